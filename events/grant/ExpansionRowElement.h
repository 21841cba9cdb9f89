// One row of the level grant track: the level it needs and its three rewards (free, and the two
// paid tiers), bright once the player has reached the level.
#pragma once

#include <vector>

#include "events/grant/ExpansionButtonUI.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

class ExpansionRowElement : public engine::Component {
 public:
  engine::Ref<engine::Image> fill;
  engine::Ref<engine::Text> txtLevel;
  std::vector<engine::Ref<ExpansionButtonUI>> buttons;
  std::vector<engine::Ref<engine::Image>> imgButtons;
  engine::Ref<engine::Image> imgLevel;
  // Looks of the level badge and the buttons of an open and a closed row (colours stand in for
  // the sprites).
  engine::Color spriteOnLevel = engine::Color::FromBytes(255, 214, 107, 255);
  engine::Color spriteOffLevel = engine::Color::FromBytes(72, 84, 112, 255);
  engine::Color btnOffSprite = engine::Color::FromBytes(54, 62, 82, 255);
  engine::Color btnOnSprite = engine::Color::FromBytes(76, 187, 96, 255);
  engine::Color btnOnSprite1 = engine::Color::FromBytes(61, 139, 253, 255);
  engine::Color btnOnSprite2 = engine::Color::FromBytes(155, 107, 255, 255);
  bool isOpen = false;

  void SetupUI(const ExpansionGrant& grant, const ExpansionGrant& grant1, const ExpansionGrant& grant2, int level);

  static void Describe(engine::Fields<ExpansionRowElement>& f) {
    f("fill", &ExpansionRowElement::fill)("txtLevel", &ExpansionRowElement::txtLevel)("buttons", &ExpansionRowElement::buttons)(
        "imgButtons", &ExpansionRowElement::imgButtons)("imgLevel", &ExpansionRowElement::imgLevel)(
        "spriteOnLevel", &ExpansionRowElement::spriteOnLevel)("spriteOffLevel", &ExpansionRowElement::spriteOffLevel)(
        "btnOffSprite", &ExpansionRowElement::btnOffSprite)("btnOnSprite", &ExpansionRowElement::btnOnSprite)(
        "btnOnSprite1", &ExpansionRowElement::btnOnSprite1)("btnOnSprite2", &ExpansionRowElement::btnOnSprite2);
  }
};

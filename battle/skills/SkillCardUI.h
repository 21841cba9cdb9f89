// One card slot of the skill draft: shows a drawn card (name, picture, the text of the level a
// pick would reach, its kind's background and a star per level) and takes the draft's one pick.
#pragma once

#include <vector>

#include "battle/hud/SpriteLook.h"
#include "battle/skills/SkillCard.h"
#include "platform/engine/Component.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

class SkillCardUI : public engine::Component {
 public:
  static constexpr float kPickTime = 0.2f;

  bool isReady = false;
  SkillCard* skill = nullptr;
  engine::Ref<engine::Text> skillName;
  engine::Ref<engine::Image> imgPreview;
  engine::Ref<engine::Text> skillDiscription;
  engine::Ref<engine::Button> skillButton;
  engine::Ref<engine::Image> cardBg;
  SpriteLook atkSkillBg;
  SpriteLook spSkillBg;
  SpriteLook starYellow;
  SpriteLook starBlue;
  std::vector<engine::Ref<engine::Image>> starObjects;

  void OnFirstFrame() override;
  void SetUpSkillCard();
  void SetSkill(SkillCard* _skill) {
    skill = _skill;
    SetUpSkillCard();
  }
  void OnSkillButtonClicked();
  void TurnOffSkillPanel();

  static void Describe(engine::Fields<SkillCardUI>& f) {
    f("skillName", &SkillCardUI::skillName)("imgPreview", &SkillCardUI::imgPreview)(
        "skillDiscription", &SkillCardUI::skillDiscription)("skillButton", &SkillCardUI::skillButton)(
        "cardBg", &SkillCardUI::cardBg)("atkSkillBg", &SkillCardUI::atkSkillBg)("spSkillBg", &SkillCardUI::spSkillBg)(
        "starYellow", &SkillCardUI::starYellow)("starBlue", &SkillCardUI::starBlue)(
        "starObjects", &SkillCardUI::starObjects);
  }

 private:
  void DrawStars();
  bool wired_ = false;
};

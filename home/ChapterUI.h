// An icon holder on a chapter entry; the template names the sprite it shows.
#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/ui/Image.h"

class ChapterUI : public engine::Component {
 public:
  engine::Ref<engine::Image> icon;

  void SetUpIcon(const std::string& sprIcon) {
    if (engine::Image* i = icon.Get()) i->sprite = sprIcon;
  }

  static void Describe(engine::Fields<ChapterUI>& f) { f("icon", &ChapterUI::icon); }
};

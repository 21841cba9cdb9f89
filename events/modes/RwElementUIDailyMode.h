// One reward tile of a daily-mode card: a picture and "x" + amount.
#pragma once

#include <string>

#include "platform/engine/TypeRegistry.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

class RwElementUIDailyMode : public engine::Component {
 public:
  engine::Ref<engine::Image> preview;
  engine::Ref<engine::Text> value;

  static void Describe(engine::Fields<RwElementUIDailyMode>& f) {
    f("preview", &RwElementUIDailyMode::preview)("value", &RwElementUIDailyMode::value);
  }

  void Setup(int amount, const std::string& picture);
};

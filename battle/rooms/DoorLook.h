// Colours a door's leaves by whether they stand open or closed, so the way on reads at a glance.
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/TypeRegistry.h"

class DoorLook : public engine::Component {
 public:
  engine::Color openColor{0.3f, 0.85f, 0.4f, 1};
  engine::Color closedColor{0.85f, 0.3f, 0.25f, 1};

  void OnFirstFrame() override { Apply(); }
  void LateTick() override { Apply(); }

  static void Describe(engine::Fields<DoorLook>& f) {
    f("openColor", &DoorLook::openColor);
    f("closedColor", &DoorLook::closedColor);
  }

 private:
  void Apply();
};

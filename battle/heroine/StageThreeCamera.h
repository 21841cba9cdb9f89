// The follow camera of the levels that look at the rooms from the other side.
#pragma once

#include "battle/heroine/CameraController.h"

class StageThreeCamera : public CameraController {
 public:
  static constexpr float kStageThreeYaw = -220;

  void OnCreated() override;

  static void Describe(engine::Fields<StageThreeCamera>& f) { CameraController::Describe(f); }
};

/*
 * Runs the base camera's set-up, then sets the pitch and this class's yaw.
 */
#include "battle/heroine/StageThreeCamera.h"

#include "platform/engine/Transform.h"

ENGINE_REGISTER_COMPONENT(StageThreeCamera)

void StageThreeCamera::OnCreated() {
  CameraController::OnCreated();
  transform().SetEulerAngles({kPitch, kStageThreeYaw, 0});
}

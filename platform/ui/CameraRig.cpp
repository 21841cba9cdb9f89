/*
 * Copies the transform, projection settings and screen size into a new Camera on each request, and
 * is listed with the Screen while active. When no Screen is found, activation and deactivation do
 * nothing.
 */
#include "platform/ui/CameraRig.h"

#include "platform/engine/Transform.h"
#include "platform/ui/Screen.h"

namespace engine {

Camera CameraRig::ToCamera() const {
  Camera cam;
  cam.position = transform().position();
  cam.rotation = transform().rotation();
  cam.fieldOfView = fieldOfView;
  cam.nearClip = nearClip;
  cam.farClip = farClip;
  cam.viewportSize = Screen::LogicalSizeOrDefault();
  return cam;
}

void CameraRig::OnActivated() { if (Screen* s = Screen::Find()) s->AddCameraRig(*this); }

void CameraRig::OnDeactivated() {
  if (Screen* s = Screen::Find()) s->RemoveCameraRig(*this);
}

ENGINE_REGISTER_COMPONENT(CameraRig)

}  // namespace engine

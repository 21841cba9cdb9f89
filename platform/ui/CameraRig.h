// Marks the object whose transform is the world camera: the screen draws the world through the
// first active rig, with the projection set here and the screen's logical size as viewport.
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/render/Camera.h"

namespace engine {

class CameraRig : public Component {
 public:
  float fieldOfView = 60;
  float nearClip = 0.3f;
  float farClip = 1000;

  static void Describe(Fields<CameraRig>& f) {
    f("fieldOfView", &CameraRig::fieldOfView)("nearClip", &CameraRig::nearClip)("farClip", &CameraRig::farClip);
  }

  // The projection as it stands now (for world-to-screen conversions, e.g. health bars).
  Camera ToCamera() const;

  void OnActivated() override;
  void OnDeactivated() override;
};

}  // namespace engine

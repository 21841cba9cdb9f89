// Shortcuts on transforms: the children as a list, and one-line reads and writes of single
// coordinates, scale and rotation.
#pragma once

#include <vector>

#include "platform/engine/Math.h"

namespace engine {
class Transform;
}

class TransformExtensions {
 public:
  // The direct children in sibling order.
  static std::vector<engine::Transform*> GetChilds(engine::Transform& transform);

  static void SetX(engine::Transform& t, float x);
  static void SetY(engine::Transform& t, float y);
  static void SetLocalX(engine::Transform& t, float x);
  static void SetLocalY(engine::Transform& t, float y);
  static void SetLocalZ(engine::Transform& t, float z);
  static float GetPosX(const engine::Transform& t);
  static float GetPosY(const engine::Transform& t);
  static float GetLocalPosY(const engine::Transform& t);
  static void SetScale(engine::Transform& t, float value);
  static void SetScale(engine::Transform& t, float x, float y);  // z stays 1
  static engine::Vec3 GetEulerAngles(const engine::Transform& t);
  static void SetEulerAngles(engine::Transform& t, engine::Vec3 euler);
  static engine::Vec3 GetLocalEulerAngles(const engine::Transform& t);
  static void SetLocalEulerAngles(engine::Transform& t, engine::Vec3 euler);
  // The world z angle, read back in -180..180.
  static float GetRotation2D(const engine::Transform& t);
  static void SetRotation2D(engine::Transform& t, float angle);
};

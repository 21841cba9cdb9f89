/*
 * The single-coordinate setters read the whole vector, replace one component and write it back, so
 * the other two keep their values. Names with Local work relative to the parent; the remaining
 * position and angle helpers use world space, while both SetScale forms write the local scale.
 */
#include "services/TransformExtensions.h"

#include "platform/engine/Transform.h"

using engine::Transform;
using engine::Vec3;

// The list is a snapshot of non-owning pointers, so a caller can reparent children while walking
// it.
std::vector<Transform*> TransformExtensions::GetChilds(Transform& transform) {
  std::vector<Transform*> out;
  out.reserve(static_cast<size_t>(transform.childCount()));
  for (int i = 0; i < transform.childCount(); ++i) out.push_back(transform.GetChild(i));
  return out;
}

void TransformExtensions::SetX(Transform& t, float x) {
  Vec3 p = t.position();
  p.x = x;
  t.SetPosition(p);
}

void TransformExtensions::SetY(Transform& t, float y) {
  Vec3 p = t.position();
  p.y = y;
  t.SetPosition(p);
}

void TransformExtensions::SetLocalX(Transform& t, float x) {
  Vec3 p = t.localPosition();
  p.x = x;
  t.SetLocalPosition(p);
}

void TransformExtensions::SetLocalY(Transform& t, float y) {
  Vec3 p = t.localPosition();
  p.y = y;
  t.SetLocalPosition(p);
}

void TransformExtensions::SetLocalZ(Transform& t, float z) {
  Vec3 p = t.localPosition();
  p.z = z;
  t.SetLocalPosition(p);
}

float TransformExtensions::GetPosX(const Transform& t) { return t.position().x; }
float TransformExtensions::GetPosY(const Transform& t) { return t.position().y; }
float TransformExtensions::GetLocalPosY(const Transform& t) { return t.localPosition().y; }

void TransformExtensions::SetScale(Transform& t, float value) { t.SetLocalScale({value, value, value}); }
// Overwrites any earlier z scale with 1.
void TransformExtensions::SetScale(Transform& t, float x, float y) { t.SetLocalScale({x, y, 1}); }

Vec3 TransformExtensions::GetEulerAngles(const Transform& t) { return t.eulerAngles(); }
void TransformExtensions::SetEulerAngles(Transform& t, Vec3 euler) { t.SetEulerAngles(euler); }
Vec3 TransformExtensions::GetLocalEulerAngles(const Transform& t) { return t.localEulerAngles(); }
void TransformExtensions::SetLocalEulerAngles(Transform& t, Vec3 euler) { t.SetLocalEulerAngles(euler); }

float TransformExtensions::GetRotation2D(const Transform& t) {
  float z = t.eulerAngles().z;
  // Angles above 180 drop a full turn: 270 reads as -90, while 180 stays 180.
  return z > 180 ? z - 360 : z;
}

void TransformExtensions::SetRotation2D(Transform& t, float angle) {
  // Starts from the current world angles so that x and y are passed back unchanged.
  Vec3 e = t.eulerAngles();
  e.z = angle;
  t.SetEulerAngles(e);
}

#include "platform/physics/PoseInterpolation.h"

#include "platform/engine/Transform.h"

namespace engine {

void PoseInterpolation::PutBack() {
  for (Moving& m : moving_) {
    GameObject* go = m.object.Get();
    if (!go || !m.shown) continue;
    Transform& t = go->transform();
    // A pose that is no longer the one shown was set by the game since: it stands.
    if (m.position && t.localPosition() == m.shownPosition) t.SetLocalPosition(m.toPosition);
    if (m.rotation && t.localRotation() == m.shownRotation) t.SetLocalRotation(m.toRotation);
    m.shown = false;
  }
}

void PoseInterpolation::BeforeStep(const std::vector<GameObject*>& objects) {
  PutBack();
  moving_.clear();
  starts_.clear();
  starts_.reserve(objects.size());
  for (GameObject* go : objects) {
    const Transform& t = go->transform();
    starts_.push_back({Ref<GameObject>(go), t.localPosition(), t.localRotation()});
  }
}

void PoseInterpolation::AfterSteps(bool stepped, float fraction) {
  if (stepped) {
    moving_.clear();
    // The starts are done with once read (the next step notes its own): their handles move on.
    for (Start& s : starts_) {
      GameObject* go = s.object.Get();
      if (!go) continue;
      const Transform& t = go->transform();
      const Vec3 to = t.localPosition();
      const Quat toRotation = t.localRotation();
      const bool position = !(s.position == to), rotation = !(s.rotation == toRotation);
      if (!position && !rotation) continue;
      Moving& m = moving_.emplace_back();
      m.object = std::move(s.object);
      m.fromPosition = s.position;
      m.toPosition = to;
      m.fromRotation = s.rotation;
      m.toRotation = toRotation;
      m.position = position;
      m.rotation = rotation;
    }
  }
  std::erase_if(moving_, [&](Moving& m) {
    GameObject* go = m.object.Get();
    if (!go) return true;
    Transform& t = go->transform();
    if (m.shown) {
      // Placed by the game in a frame without a step: that part is the game's from now on.
      if (m.position && !(t.localPosition() == m.shownPosition)) m.position = false;
      if (m.rotation && !(t.localRotation() == m.shownRotation)) m.rotation = false;
      if (!m.position && !m.rotation) return true;
    }
    if (m.position) {
      t.SetLocalPosition(Vec3::Lerp(m.fromPosition, m.toPosition, fraction));
      m.shownPosition = t.localPosition();
    }
    if (m.rotation) {
      t.SetLocalRotation(Quat::Slerp(m.fromRotation, m.toRotation, fraction));
      m.shownRotation = t.localRotation();
    }
    m.shown = true;
    return false;
  });
}

}  // namespace engine

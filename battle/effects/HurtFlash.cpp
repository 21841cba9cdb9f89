#include "battle/effects/HurtFlash.h"

ENGINE_REGISTER_COMPONENT(HurtFlash)

void HurtFlash::Flash() {
  if (!flashing_) {
    engine::GameObject& root = model ? *model : gameObject();
    saved_.clear();
    for (ShapeRenderer* shape : root.GetComponentsInChildren<ShapeRenderer>()) {
      saved_.push_back({engine::Ref<ShapeRenderer>(shape), shape->color});
      shape->color = {flashColor.r, flashColor.g, flashColor.b, shape->color.a};
    }
    flashing_ = true;
  }
  CancelInvoke("HurtFlash");
  Invoke("HurtFlash", flashTime, [this] { Restore(); });
}

void HurtFlash::Restore() {
  CancelInvoke("HurtFlash");
  if (!flashing_) return;
  for (const Saved& s : saved_)
    if (s.shape) s.shape->color = s.color;
  saved_.clear();
  flashing_ = false;
}

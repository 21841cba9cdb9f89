#include "battle/effects/HurtFlash.h"

ENGINE_REGISTER_COMPONENT(HurtFlash)

void HurtFlash::Flash() {
  if (!flashing_) {
    // The model's shapes are the same from hit to hit; they are looked up once.
    if (saved_.empty()) {
      engine::GameObject& root = model ? *model : gameObject();
      for (ShapeRenderer* shape : root.GetComponentsInChildren<ShapeRenderer>(true))
        saved_.push_back({engine::Ref<ShapeRenderer>(shape), shape->color});
    }
    for (Saved& s : saved_) {
      if (!s.shape) continue;
      s.color = s.shape->color;
      s.shape->color = {flashColor.r, flashColor.g, flashColor.b, s.color.a};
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
  flashing_ = false;
}

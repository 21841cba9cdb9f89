#include "battle/effects/HurtFlash.h"

#include "platform/engine/Engine.h"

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
  // Hits come many a step in a crowd: a later hit moves the end of the flash, and the one
  // restore already waiting waits on for it, rather than every hit searching the engine's
  // delayed calls to cancel and queue one anew.
  restoreAt_ = engine::Engine::Current().time() + flashTime;
  if (!restoreQueued_) QueueRestore(flashTime);
}

void HurtFlash::QueueRestore(float delay) {
  restoreQueued_ = true;
  Invoke("HurtFlash", delay, [this] {
    restoreQueued_ = false;
    const double left = restoreAt_ - engine::Engine::Current().time();
    if (left > kEarly) QueueRestore(static_cast<float>(left));
    else Restore();
  });
}

void HurtFlash::Restore() {
  if (restoreQueued_) CancelInvoke("HurtFlash");
  restoreQueued_ = false;
  if (!flashing_) return;
  for (const Saved& s : saved_)
    if (s.shape) s.shape->color = s.color;
  flashing_ = false;
}

#include "platform/tween/TweenCore.h"

namespace engine {

namespace {
// Frame deltas are floats: 18 frames of 1/60 s must finish a 0.3 s tween, not leave a sliver.
constexpr double kTimeEpsilon = 1e-5;
}  // namespace

TweenCore::TweenCore(Object& target, float duration)
    : target_(&target), duration_(duration > 0 ? duration : 0) {}

void TweenCore::SetLoops(int loops, LoopType type) {
  loops_ = loops < 0 ? -1 : (loops == 0 ? 1 : loops);
  loopType_ = type;
}

float TweenCore::EasedAt(int loop, double elapsed) const {
  float t = duration_ > 0 ? static_cast<float>(elapsed / duration_) : 1.0f;
  bool backwards = loopType_ == LoopType::Yoyo && (loop % 2) == 1;
  return Easing::Evaluate(ease_, backwards ? 1 - t : t);
}

void TweenCore::Advance(float dt) {
  if (dead_) return;
  if (!target_) {
    dead_ = true;
    return;
  }
  if (delayLeft_ > 0) {
    delayLeft_ -= dt;
    if (delayLeft_ > kTimeEpsilon) return;
    dt = delayLeft_ < 0 ? static_cast<float>(-delayLeft_) : 0.0f;
    delayLeft_ = 0;
  }
  if (!started_) {
    started_ = true;
    Capture();
  }
  elapsed_ += dt;
  while (elapsed_ >= duration_ - kTimeEpsilon) {
    if (loops_ > 0 && loop_ + 1 >= loops_) {
      Finish();
      return;
    }
    ++loop_;
    // A zero-length looping tween completes one loop per frame instead of spinning here.
    if (duration_ <= 0) {
      Apply(EasedAt(loop_ - 1, 0));
      elapsed_ = 0;
      return;
    }
    elapsed_ = elapsed_ > duration_ ? elapsed_ - duration_ : 0;
  }
  Apply(EasedAt(loop_, elapsed_));
}

void TweenCore::Finish() {
  dead_ = true;
  if (!target_) return;
  if (!started_) {
    started_ = true;
    Capture();
  }
  // The end of the last loop: a yoyo with an even number of loops ends where it started.
  int last = loops_ > 0 ? loops_ - 1 : 0;
  bool backwards = loopType_ == LoopType::Yoyo && (last % 2) == 1;
  Apply(backwards ? 0.0f : 1.0f);
  if (auto done = std::move(onComplete_)) done();
}

void TweenCore::Kill(bool complete) {
  if (dead_) return;
  if (complete) {
    Finish();
    return;
  }
  dead_ = true;
  onComplete_ = nullptr;
}

}  // namespace engine

// The timing of one tween: delay, duration, ease, loops and completion, independent of what is
// animated. Subclasses read the start value and write an eased value; this class makes sure they
// are never called once the target object is gone.
#pragma once

#include <cstdint>
#include <functional>

#include "platform/engine/Object.h"
#include "platform/tween/Ease.h"

namespace engine {

enum class LoopType {
  Restart,  // every loop runs from the start value to the end value
  Yoyo,     // odd loops run back from the end value to the start value
};

class TweenCore {
 public:
  TweenCore(Object& target, float duration);
  virtual ~TweenCore() = default;
  TweenCore(const TweenCore&) = delete;
  TweenCore& operator=(const TweenCore&) = delete;

  void SetEase(Ease ease) { ease_ = ease; }
  // `loops` < 0 (or -1) loops forever; 0 counts as 1.
  void SetLoops(int loops, LoopType type);
  void SetDelay(float seconds) { delayLeft_ = seconds > 0 ? seconds : 0; }
  void SetUnscaled(bool unscaled) { unscaled_ = unscaled; }
  void SetOnComplete(std::function<void()> action) { onComplete_ = std::move(action); }

  bool unscaled() const { return unscaled_; }
  // Still running: neither completed nor killed, and the target lives.
  bool IsActive() const { return !dead_ && target_; }
  bool TargetIs(const Object& o) const { return target_.Get() == &o; }
  // The engine frame the tween was made in; it first advances in the frame after.
  int64_t createdFrame() const { return createdFrame_; }
  void SetCreatedFrame(int64_t frame) { createdFrame_ = frame; }

  // Moves the tween on by `dt` seconds (game or real, as the tween was set up).
  void Advance(float dt);
  // Ends the tween; with `complete` it first jumps to its final value and runs its completion.
  // A tween whose target is gone ends without touching anything either way.
  void Kill(bool complete);

 protected:
  // Reads the value the tween starts from (when the delay is over, so it starts from where the
  // target is then, not where it was when the tween was made).
  virtual void Capture() = 0;
  // Writes start + (end - start) * `eased`; `eased` may leave [0, 1] for overshooting eases.
  virtual void Apply(float eased) = 0;

 private:
  float EasedAt(int loop, double elapsed) const;
  void Finish();

  Ref<Object> target_;
  float duration_;
  Ease ease_ = Easing::kDefault;
  int loops_ = 1;
  LoopType loopType_ = LoopType::Restart;
  double delayLeft_ = 0;
  bool unscaled_ = false;
  std::function<void()> onComplete_;

  double elapsed_ = 0;  // within the current loop
  int loop_ = 0;        // loops completed
  bool started_ = false;
  bool dead_ = false;
  int64_t createdFrame_ = 0;
};

}  // namespace engine

/*
 * Builds tweens and hands them to the TweenSystem, which owns them, while callers keep a weak
 * handle. Most factories wrap a property in a getter and a setter and pass through To; the shake
 * has a core of its own. The core calls Capture once, after the delay, and then Apply on later
 * steps, so start values are read late. Lambdas hold the Transform by reference, relying on its
 * game object being the tween's target, which the core checks before calling them.
 */
#include "platform/tween/Tween.h"

#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/tween/TweenSystem.h"

namespace engine {

namespace {

// A shake is a path of random offsets decided when it starts; each leg takes its share of the
// duration and the last leg returns to the start.
class ShakeTweenCore : public TweenCore {
 public:
  ShakeTweenCore(Transform& t, float duration, float strength, int vibrato, float randomness, bool fadeOut)
      : TweenCore(t.gameObject(), duration),
        transform_(&t),
        shakeDuration_(duration),
        strength_(strength),
        vibrato_(vibrato),
        randomness_(randomness),
        fadeOut_(fadeOut) {}

 protected:
  // Plans the whole path once, so looping repeats the same shake. For example, duration 0.5 and
  // vibrato 10 give 5 legs; fading lengths 0.2, 0.4, 0.6, 0.8 and 1 sum to 3, so the legs end at
  // about 0.07, 0.2, 0.4, 0.67 and 1. With strength 1 the offsets measure 1, 0.8, 0.6 and 0.4
  // before the return.
  void Capture() override {
    origin_ = transform_->localPosition();
    int legs = static_cast<int>(static_cast<float>(vibrato_) * shakeDuration_);
    // One leg goes out and one comes back; a single leg would never leave the origin, and zero
    // would break the divisions and back() below.
    if (legs < 2) legs = 2;
    // Fading legs grow longer as they shrink, so the shake settles rather than stopping dead.
    std::vector<float> lengths(legs);
    float sum = 0;
    for (int i = 0; i < legs; ++i) {
      lengths[i] = fadeOut_ ? static_cast<float>(i + 1) / legs : 1.0f;
      sum += lengths[i];
    }
    float magnitude = strength_;
    const float decay = strength_ / legs;
    float angle = Random::Range(0.0f, 360.0f);
    ends_.assign(legs, 0.0f);
    points_.assign(legs, Vec3{});
    float at = 0;
    for (int i = 0; i < legs; ++i) {
      at += lengths[i] / sum;
      ends_[i] = at;
      if (i == legs - 1) break;  // back to the origin
      // Swings to the opposite side, give or take the randomness: with none, 30 degrees is
      // followed by -150.
      if (i > 0) angle = angle - 180 + Random::Range(-randomness_, randomness_);
      Vec3 dir{std::cos(angle * kDeg2Rad) * magnitude, std::sin(angle * kDeg2Rad) * magnitude, 0};
      // Turning about the up axis tips the flat offset into depth without changing its length.
      points_[i] = Quat::AngleAxis(Random::Range(-randomness_, randomness_), Vec3::Up()) * dir;
      if (fadeOut_) magnitude -= decay;
    }
    // Summed fractions may round to just off 1, so the last end is pinned.
    ends_.back() = 1;
  }

  void Apply(float eased) override {
    // Writes the stored origin itself, so no rounding drift is left behind. Eases that overshoot
    // past 1 also rest here.
    if (eased >= 1) {
      transform_->SetLocalPosition(origin_);
      return;
    }
    size_t i = 0;
    while (i + 1 < ends_.size() && eased > ends_[i]) ++i;
    // With ends 0.2 and 0.4 around it, eased 0.3 picks the third leg and gives u = 0.5, halfway
    // between its two offsets.
    float from = i == 0 ? 0.0f : ends_[i - 1];
    Vec3 a = i == 0 ? Vec3{} : points_[i - 1];
    float span = ends_[i] - from;
    float u = span > 0 ? (eased - from) / span : 1.0f;
    transform_->SetLocalPosition(origin_ + TweenLerp(a, points_[i], Mathf::Clamp01(u)));
  }

 private:
  // Not owned; the base class checks the target game object before Capture or Apply uses it.
  Transform* transform_;
  // Kept here because the base class's own duration is private and Capture needs it for the leg
  // count.
  float shakeDuration_;
  float strength_;
  int vibrato_;
  float randomness_;
  bool fadeOut_;
  Vec3 origin_{};
  std::vector<float> ends_;  // progress at which each leg ends
  std::vector<Vec3> points_;  // offset each leg ends at
};

}  // namespace

// The weak handle has to be made before the core is moved into the system.
Tween Tween::Start(std::shared_ptr<TweenCore> core) {
  Tween handle{std::weak_ptr<TweenCore>(core)};
  TweenSystem::Current().Add(std::move(core));
  return handle;
}

// Like the other setters, locks the core for the length of the call and returns a copy of the
// handle for chaining.
Tween Tween::SetEase(Ease ease) const {
  if (auto c = core_.lock()) c->SetEase(ease);
  return *this;
}

Tween Tween::SetLoops(int loops, LoopType type) const {
  if (auto c = core_.lock()) c->SetLoops(loops, type);
  return *this;
}

// Replaces the remaining delay rather than adding to it.
Tween Tween::SetDelay(float seconds) const {
  if (auto c = core_.lock()) c->SetDelay(seconds);
  return *this;
}

Tween Tween::SetUpdate(bool unscaledTime) const {
  if (auto c = core_.lock()) c->SetUnscaled(unscaledTime);
  return *this;
}

// Holds one action, so a second call replaces the first. An endless tween runs it only through
// Kill(true).
Tween Tween::OnComplete(std::function<void()> action) const {
  if (auto c = core_.lock()) c->SetOnComplete(std::move(action));
  return *this;
}

// With `complete`, the completion action runs inside this call, before it returns.
void Tween::Kill(bool complete) const {
  if (auto c = core_.lock()) c->Kill(complete);
}

bool Tween::IsActive() const {
  auto c = core_.lock();
  return c && c->IsActive();
}

Tween Tween::ColorTo(Object& target, std::function<engine::Color()> getter,
                   std::function<void(engine::Color)> setter, engine::Color end, float duration) {
  return To<engine::Color>(target, std::move(getter), std::move(setter), end, duration);
}

// Both lambdas need the getter, so each copies it. A missing getter starts the fade from 0, and a
// step without both functions writes nothing.
Tween Tween::Fade(Object& target, std::function<engine::Color()> getter,
                  std::function<void(engine::Color)> setter, float endAlpha, float duration) {
  auto get = [getter] { return getter ? getter().a : 0.0f; };
  auto set = [getter, setter](float a) {
    if (!getter || !setter) return;
    engine::Color c = getter();
    c.a = a;
    setter(c);
  };
  return To<float>(target, get, set, endAlpha, duration);
}

Tween Tween::Move(Transform& t, Vec3 end, float duration) {
  return To<Vec3>(t.gameObject(), [&t] { return t.position(); }, [&t](Vec3 v) { t.SetPosition(v); }, end, duration);
}

Tween Tween::LocalMove(Transform& t, Vec3 end, float duration) {
  return To<Vec3>(t.gameObject(), [&t] { return t.localPosition(); }, [&t](Vec3 v) { t.SetLocalPosition(v); },
                  end, duration);
}

Tween Tween::LocalMoveX(Transform& t, float end, float duration) {
  return To<float>(
      t.gameObject(), [&t] { return t.localPosition().x; },
      [&t](float x) {
        // Read afresh at each step; a stored position would undo changes made to y and z since.
        Vec3 p = t.localPosition();
        p.x = x;
        t.SetLocalPosition(p);
      },
      end, duration);
}

Tween Tween::LocalMoveY(Transform& t, float end, float duration) {
  return To<float>(
      t.gameObject(), [&t] { return t.localPosition().y; },
      [&t](float y) {
        Vec3 p = t.localPosition();
        p.y = y;
        t.SetLocalPosition(p);
      },
      end, duration);
}

Tween Tween::Scale(Transform& t, float uniformEnd, float duration) {
  return Scale(t, Vec3{uniformEnd, uniformEnd, uniformEnd}, duration);
}

Tween Tween::Scale(Transform& t, Vec3 end, float duration) {
  return To<Vec3>(t.gameObject(), [&t] { return t.localScale(); }, [&t](Vec3 v) { t.SetLocalScale(v); }, end,
                  duration);
}

namespace {
// Rotations go through a progress value so that the start and end can be slerped.
Tween RotateBetween(Transform& t, Quat end, float duration, bool local) {
  // Getter and setter are separate function objects, so they share the start rotation through this
  // pointer. Capture calls the getter, which stores the rotation and returns 0; with an end of 1,
  // the value reaching the setter is the eased progress itself.
  auto start = std::make_shared<Quat>();
  return Tween::To<float>(
      t.gameObject(),
      [&t, start, local] {
        *start = local ? t.localRotation() : t.rotation();
        return 0.0f;
      },
      [&t, start, end, local](float u) {
        Quat q = Quat::Slerp(*start, end, u);
        if (local)
          t.SetLocalRotation(q);
        else
          t.SetRotation(q);
      },
      1.0f, duration);
}
}  // namespace

// Only the final orientation counts: from 0, an end of 350 degrees turns 10 degrees back.
Tween Tween::Rotate(Transform& t, Vec3 endEuler, float duration) {
  return RotateBetween(t, Quat::Euler(endEuler), duration, false);
}

Tween Tween::LocalRotate(Transform& t, Vec3 endEuler, float duration) {
  return RotateBetween(t, Quat::Euler(endEuler), duration, true);
}

Tween Tween::ShakePosition(Transform& t, float duration, float strength, int vibrato, float randomness,
                           bool fadeOut) {
  // Leg timing is already in the path, and the default ease would distort it.
  return Start(std::make_shared<ShakeTweenCore>(t, duration, strength, vibrato, randomness, fadeOut))
      .SetEase(Ease::Linear);
}

// Matches the exact target object, so a tween aimed at a component is not found through its game
// object.
int Tween::KillTweensOf(const Object& target, bool complete) {
  return TweenSystem::Current().KillTweensOf(target, complete);
}

// Transform tweens are registered under the game object, so that is what must be matched.
int Tween::KillTweensOf(Transform& t, bool complete) { return KillTweensOf(t.gameObject(), complete); }

int Tween::KillAll(bool complete) { return TweenSystem::Current().KillAll(complete); }

}  // namespace engine

/*
 * Steps a state machine once a frame: Evaluate adds to the time in the current state, walks the
 * transitions in list order and takes the first that holds. Changed bools, new triggers and Play
 * set reconsider_; a walk that takes nothing clears it, so later frames can skip the walk.
 */
#include "platform/anim/Animator.h"

#include "platform/engine/Engine.h"

namespace engine {

namespace {
template <class M, class V>
V Read(const M& map, const std::string& name, V fallback) {
  auto it = map.find(name);
  return it == map.end() ? fallback : it->second;
}
}  // namespace

bool Animator::GetBool(const std::string& name) const { return Read(bools_, name, false); }
float Animator::GetFloat(const std::string& name) const { return Read(floats_, name, 0.0f); }
int Animator::GetInteger(const std::string& name) const { return Read(ints_, name, 0); }

void Animator::SetBool(const std::string& name, bool value) {
  auto [it, added] = bools_.try_emplace(name, value);
  if (!added) {
    if (it->second == value) return;
    it->second = value;
  }
  reconsider_ = true;
}

void Animator::SetTrigger(const std::string& name) {
  // The second value is true only for a newly inserted trigger, so setting one that is already
  // waiting causes no new walk.
  if (triggers_.insert_or_assign(name, true).second) reconsider_ = true;
}

void Animator::Play(const std::string& state) {
  state_ = state;
  entered_ = true;
  stateTime_ = 0;
  reconsider_ = true;
}

const std::string& Animator::currentState() const { return entered_ ? state_ : defaultState; }

void Animator::Evaluate(float dt) {
  if (!entered_) Play(defaultState);
  stateTime_ += dt * speed;
  // The size comparison also forces a walk after rules were added or removed.
  if (!reconsider_ && !waitsOnTime_ && walkedTransitions_ == transitions.size()) return;
  bool waitsOnTime = false;
  for (const AnimatorTransition& t : transitions) {
    if (!t.from.empty() && t.from != state_) continue;
    // An any-state rule held by a bool would re-enter its own state every frame.
    if (!t.from.empty() || t.to != state_ || !t.trigger.empty()) {
      bool take = false;
      // Only one condition counts per rule: the trigger, else the bool, else the exit time. A rule
      // with none of them is not taken.
      if (!t.trigger.empty()) {
        take = IsTriggerSet(t.trigger);
      } else if (!t.boolParameter.empty()) {
        take = GetBool(t.boolParameter) == t.boolValue;
      } else if (t.exitTime >= 0) {
        take = stateTime_ >= t.exitTime;
        waitsOnTime = true;
      }
      if (!take) continue;
      if (!t.trigger.empty()) triggers_.erase(t.trigger);
      Play(t.to);
      // Play has set reconsider_ again, so the new state's own rules are walked on the next call.
      return;
    }
  }
  reconsider_ = false;
  waitsOnTime_ = waitsOnTime;
  walkedTransitions_ = transitions.size();
}

void Animator::LateTick() { Evaluate(Time::deltaTime()); }

}  // namespace engine

using engine::Animator;
ENGINE_REGISTER_COMPONENT(Animator)

// An animation state machine reduced to what game logic and a renderer can see: named
// parameters, the current state and the time spent in it. Transitions (content) move it from
// state to state when their condition holds; a transition taken on a trigger consumes it, and
// a trigger no transition takes stays set until ResetTrigger.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/TypeRegistry.h"

namespace engine {

struct AnimatorTransition {
  std::string from;     // empty: from any state
  std::string to;
  std::string trigger;  // taken when this trigger is set (consumes it)
  std::string boolParameter;  // or when this bool has `boolValue`
  bool boolValue = true;
  float exitTime = -1;  // or, when >= 0, once this many seconds were spent in `from`

  static void Describe(Fields<AnimatorTransition>& f) {
    f("from", &AnimatorTransition::from);
    f("to", &AnimatorTransition::to);
    f("trigger", &AnimatorTransition::trigger);
    f("boolParameter", &AnimatorTransition::boolParameter);
    f("boolValue", &AnimatorTransition::boolValue);
    f("exitTime", &AnimatorTransition::exitTime);
  }
};

class Animator : public Component {
 public:
  std::string defaultState = "Idle";
  std::vector<AnimatorTransition> transitions;
  // Scales the time spent in states (0 freezes them).
  float speed = 1.0f;

  static void Describe(Fields<Animator>& f) {
    f("defaultState", &Animator::defaultState);
    f("transitions", &Animator::transitions);
    f("speed", &Animator::speed);
  }

  void SetBool(const std::string& name, bool value);
  void SetFloat(const std::string& name, float value) { floats_[name] = value; }
  void SetInteger(const std::string& name, int value) { ints_[name] = value; }
  void SetTrigger(const std::string& name);
  void ResetTrigger(const std::string& name) { triggers_.erase(name); }
  // Unset parameters read as false / 0.
  bool GetBool(const std::string& name) const;
  float GetFloat(const std::string& name) const;
  int GetInteger(const std::string& name) const;
  bool IsTriggerSet(const std::string& name) const { return triggers_.count(name) != 0; }

  // Enters the state at once, from its start.
  void Play(const std::string& state);
  // Blends are not modelled: the state is entered at once whatever the duration.
  void CrossFade(const std::string& state, float duration) { Play(state); }

  const std::string& currentState() const;
  bool IsInState(const std::string& state) const { return currentState() == state; }
  float stateTime() const { return stateTime_; }

  // Advances the state time and takes at most one transition; the engine runs it in LateTick
  // so that parameters set in this frame's Ticks count.
  void Evaluate(float dt);
  void LateTick() override;

 private:
  std::map<std::string, bool> bools_;
  std::map<std::string, float> floats_;
  std::map<std::string, int> ints_;
  std::map<std::string, bool> triggers_;
  std::string state_;
  bool entered_ = false;
  float stateTime_ = 0;
  // Most animators sit in one state for many frames while their owners restate the same
  // parameters every frame: the transitions are only walked again once a bool, a trigger or the
  // state changed, or while a rule waits on the time spent in the state.
  bool reconsider_ = true;
  bool waitsOnTime_ = false;
  std::size_t walkedTransitions_ = 0;
};

}  // namespace engine

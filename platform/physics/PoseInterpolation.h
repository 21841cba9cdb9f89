// Bodies move in fixed steps of 0.02 s while frames come at their own rate, so an object moved
// only by the steps would be drawn still in one frame and jumping in the next. Between the
// steps, an object the last step moved is shown part of the way from its pose before that step
// to its pose after it (how far: the clock's fraction towards the next step), and put back
// where the simulation has it before the next step runs. The simulation never sees the shown
// pose. Game code that places such an object between the steps wins: that placement is kept.
// Poses are local to the parent, so putting one back is exact.
#pragma once

#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"

namespace engine {

class PoseInterpolation {
 public:
  // Before a fixed step: shown objects go back to their simulated pose, then `objects` are
  // noted where they start the step.
  void BeforeStep(const std::vector<GameObject*>& objects);
  // After the frame's fixed steps (`stepped`: at least one ran): shows what the last step moved
  // `fraction` (0..1) of the way from its pose before the step to its pose after it.
  void AfterSteps(bool stepped, float fraction);

 private:
  struct Start {
    Ref<GameObject> object;
    Vec3 position;
    Quat rotation;
  };
  struct Moving {
    Ref<GameObject> object;
    Vec3 fromPosition, toPosition, shownPosition;
    Quat fromRotation, toRotation, shownRotation;
    bool position = false, rotation = false;  // which of the two the step moved
    bool shown = false;
  };
  void PutBack();

  std::vector<Start> starts_;
  std::vector<Moving> moving_;  // one per object: the objects of a step are told apart
};

}  // namespace engine

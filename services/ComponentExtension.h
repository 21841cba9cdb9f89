// Runs an action after a delay of game time, as a routine owned by a component: it never runs
// if the component's object is deactivated or destroyed first, and it stands still at time
// scale 0. A delay of 0 runs the action in the next frame.
#pragma once

#include <functional>

#include "platform/engine/Component.h"

namespace ComponentExtension {
engine::Routine IEWaitTime(float time, std::function<void()> action);
engine::RoutineHandle ActionWaitForSeconds(engine::Component& component, float time, std::function<void()> action);
}  // namespace ComponentExtension

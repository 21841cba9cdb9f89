/*
 * Waits in a coroutine that takes its action by value, so the callable lives in the routine's
 * frame through the delay.
 */
#include "services/ComponentExtension.h"

namespace ComponentExtension {

engine::Routine IEWaitTime(float time, std::function<void()> action) {
  co_await engine::WaitForSeconds{time};
  if (action) action();
}

engine::RoutineHandle ActionWaitForSeconds(engine::Component& component, float time, std::function<void()> action) {
  return component.StartRoutine(IEWaitTime(time, std::move(action)));
}

}  // namespace ComponentExtension

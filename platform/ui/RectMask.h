// Clips the widgets below it to its own rectangle, for drawing and for the pointer alike (the
// viewport of a scroll view).
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/TypeRegistry.h"

namespace engine {

class RectMask : public Component {
 public:
  static void Describe(Fields<RectMask>&) {}
};

}  // namespace engine

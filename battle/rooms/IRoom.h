// A room's box in the level: the heroine starts at the first room's centre.
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/TypeRegistry.h"

class IRoom : public engine::Component {
 public:
  engine::Vec3 roomSize;
  engine::Vec3 center;

  template <class S>
  static void Describe(engine::Fields<S>& f) {
    f("roomSize", &IRoom::roomSize);
    f("center", &IRoom::center);
  }
};

// Parts of the heroine's object that carry no data and do nothing; her template lists them.
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/TypeRegistry.h"

class PlayerAction : public engine::Component {
 public:
  static void Describe(engine::Fields<PlayerAction>&) {}
};
class PlayerPhysical : public engine::Component {
 public:
  static void Describe(engine::Fields<PlayerPhysical>&) {}
};
class PlayerGradeOnGame : public engine::Component {
 public:
  static void Describe(engine::Fields<PlayerGradeOnGame>&) {}
};

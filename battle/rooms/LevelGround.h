// Turns the physics ground plane of a battle level on with the level's ground layer and tag, so
// grenades, bullets and seeds meet the floor and the navigation mesh has its walkable base.
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/TypeRegistry.h"

class LevelGround : public engine::Component {
 public:
  int layer = 0;

  void OnCreated() override;

  static void Describe(engine::Fields<LevelGround>& f) { f("layer", &LevelGround::layer); }
};

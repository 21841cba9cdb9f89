// Turns its object endlessly about the view axis at a steady pace: the glow behind offer art.
#pragma once

#include "platform/engine/TypeRegistry.h"

class LightRotate : public engine::Component {
 public:
  float secondsPerTurn = 5;

  void Tick() override;

  static void Describe(engine::Fields<LightRotate>& f) { f("secondsPerTurn", &LightRotate::secondsPerTurn); }

 private:
  float angle_ = 0;
};

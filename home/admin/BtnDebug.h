// A hidden debug button: after enough taps, each further tap opens the stage select, so a tester
// can jump to any open level.
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/ui/Button.h"

class BtnDebug : public engine::Component {
 public:
  // Taps that open nothing; the next and every later one opens the stage select.
  static constexpr int kTapsBeforeOpen = 5;

  engine::Ref<engine::Button> selfBtn;
  int _count = 0;

  static void Describe(engine::Fields<BtnDebug>&) {}

  void OnCreated() override;
  void OnTap();
};

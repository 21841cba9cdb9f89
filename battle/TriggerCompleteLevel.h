// The level's end zone: the heroine reaching it wins the run.
#pragma once

#include "framework/Tesk_Singleton.h"
#include "platform/engine/TypeRegistry.h"

namespace engine {
class Collider;
}

class TriggerCompleteLevel : public Tesk_Singleton<TriggerCompleteLevel> {
 public:
  bool isTrigger = false;

  void OnTriggerEnter(engine::Collider& other) override;

  static void Describe(engine::Fields<TriggerCompleteLevel>&) {}
};

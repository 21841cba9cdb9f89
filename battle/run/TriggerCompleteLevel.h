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

  // A solid end zone counts as much as a trigger zone.
  void OnTriggerEnter(engine::Collider& other) override;
  void OnCollisionEnter(engine::Collider& other) override { OnTriggerEnter(other); }

  static void Describe(engine::Fields<TriggerCompleteLevel>&) {}
};

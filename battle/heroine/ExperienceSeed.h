// The experience drop every enemy leaves where it dies: once the heroine is within her loot
// radius it flies to her, and on touching her gives her one share of experience. A seed that is
// never collected ends after its lifetime, so the pool never runs dry.
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/physics/Rigidbody.h"

class ExperienceSeed : public engine::Component {
 public:
  // Frames between two looks at the heroine.
  static constexpr int kCheckFrames = 3;
  static constexpr float kPullSpeed = 20;
  // Seconds of play after which an uncollected seed is gone.
  static constexpr float kLifeTime = 30;

  engine::Ref<engine::Rigidbody> rb;
  float distanceToPlayer = 0;

  void OnCreated() override;
  void OnActivated() override { lifeLeft_ = kLifeTime; }
  void Tick() override;
  void OnTriggerEnter(engine::Collider& other) override { OnContactEnter(other); }
  void OnCollisionEnter(engine::Collider& other) override { OnContactEnter(other); }

  static void Describe(engine::Fields<ExperienceSeed>& f) { f("rb", &ExperienceSeed::rb); }

 private:
  void OnContactEnter(engine::Collider& other);
  float lifeLeft_ = kLifeTime;
};

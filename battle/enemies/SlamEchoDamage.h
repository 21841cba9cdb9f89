// The damage zone of a boss's attack effect: live from the effect's activation, it hits the
// heroine once (as a boss's hit) and then closes, so standing in it for the whole attack costs
// one hit. The escort is not hurt by it.
#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/engine/Component.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/physics/Collider.h"

class SlamEchoDamage : public engine::Component {
 public:
  float _damage = 0;
  engine::Ref<engine::Collider> col;
  engine::AudioClip effSound;

  // The zone on a boss's attack effect hits for twice the boss's damage.
  static void Arm(const engine::Component* effect, float bossDamage);

  void OnCreated() override;
  void OnActivated() override;
  void OnTriggerEnter(engine::Collider& other) override { OnContactEnter(other); }
  void OnCollisionEnter(engine::Collider& other) override { OnContactEnter(other); }

  static void Describe(engine::Fields<SlamEchoDamage>& f) { f("effSound", &SlamEchoDamage::effSound); }

 private:
  void OnContactEnter(engine::Collider& other);
};

// Marks a boss template's parts; they have no behaviour.
class BossController : public engine::Component {
 public:
  static void Describe(engine::Fields<BossController>&) {}
};
class BossWarningSkill : public engine::Component {
 public:
  static void Describe(engine::Fields<BossWarningSkill>&) {}
};

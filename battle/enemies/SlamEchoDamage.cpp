/*
 * Makes a boss's effect object hurt the heroine: activation enables the collider, and a contact
 * with her deals the damage and disables it until the next activation. Arm has to set the damage
 * beforehand. Two further component types are registered here as well.
 */
#include "battle/enemies/SlamEchoDamage.h"

#include "battle/heroine/Player.h"
#include "battle/run/GAME_TAGS.h"
#include "battle/run/OnGameManager.h"
#include "services/SoundManager.h"

ENGINE_REGISTER_COMPONENT(SlamEchoDamage)
ENGINE_REGISTER_COMPONENT(BossController)
ENGINE_REGISTER_COMPONENT(BossWarningSkill)

void SlamEchoDamage::Arm(const engine::Component* effect, float bossDamage) {
  if (!effect) return;
  // Assigned from the boss's damage and not multiplied in place, so arming again at a later set-up
  // still turns 30 into 60. An effect without this component is left alone.
  if (auto* zone = effect->GetComponent<SlamEchoDamage>()) zone->_damage = bossDamage * 2;
}

void SlamEchoDamage::OnCreated() { col = engine::Ref<engine::Collider>(GetComponent<engine::Collider>()); }

void SlamEchoDamage::OnActivated() {
  if (col) col->SetEnabled(true);
  if (effSound.IsSet() && OnGameManager::HasInstance() && OnGameManager::Instance()->isSoundOn &&
      SoundManager::HasInstance())
    SoundManager::Instance()->PlaySingleSound(effSound, 0.5f);
}

void SlamEchoDamage::OnContactEnter(engine::Collider& other) {
  // The escort and other objects pass through without using up the zone.
  if (!other.gameObject().CompareTag(GAME_TAGS::TagPlayer)) return;
  if (Player* hero = other.gameObject().GetComponent<Player>()) hero->Beaten(EnemyMode::Boss, _damage);
  if (col) col->SetEnabled(false);
}

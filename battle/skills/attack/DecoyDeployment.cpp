/*
 * Places one reused decoy at the heroine's position whenever the cooldown has passed and she sees
 * an enemy. Level 1 activates the skill and sets the decoy's life time; later levels change the
 * stun, the radius and whether bosses are stunned, which reach the decoy at its next placing.
 */
#include "battle/skills/attack/DecoyDeployment.h"

#include "battle/heroine/Player.h"
#include "data/RemoteConfig.h"
#include "platform/engine/Engine.h"

ENGINE_REGISTER_COMPONENT(DecoyDeployment)

SkillRemoteConfig DecoyDeployment::Radar() const {
  return RemoteConfig::HasInstance() ? RemoteConfig::Instance()->RadarConfig : builtInRadar;
}

void DecoyDeployment::OnFirstFrame() {
  AttackSkill::OnFirstFrame();
  if (decoy) decoy->gameObject().SetActive(false);
}

void DecoyDeployment::Tick() {
  if (HeroineLive() && isActivated && engine::Time::time() >= nextTimeToAttack) InstantiateDecoyObj();
}

float DecoyDeployment::BurstRadius() const {
  const SkillCard* card = Card();
  const float base = card && card->baseAttackRadius > 0 ? card->baseAttackRadius : attackRadius;
  // Scales the configured radius by the skill's own growth: a radius of 5, a base of 10 and an
  // attackRadius of 12 give 6.
  return base > 0 ? Radar().radius * attackRadius / base : Radar().radius;
}

void DecoyDeployment::InstantiateDecoyObj() {
  // The cooldown is not restarted here, so the next Tick tries again.
  if (!Player::SeesEnemy() || !decoy) return;
  decoy->transform().SetPosition(HeroinePosition());
  decoy->SetUp(liveTime(), BurstRadius(), stunnedTime, isStunBoss);
  decoy->gameObject().SetActive(true);
  if (!blinking_) StartRoutine(IEImageAnim());
  nextTimeToAttack = engine::Time::time() + Radar().cooldown;
}

engine::Routine DecoyDeployment::IEImageAnim() {
  // Without images the endless loop below would never reach a wait and would hang the game.
  if (images.empty()) co_return;
  blinking_ = true;
  for (;;) {
    for (const auto& image : images)
      if (image) image->SetActive(false);
    // Counts down without the unsigned index wrapping: three images light up as 2, 1, 0.
    for (size_t i = images.size(); i-- > 0;) {
      co_await engine::WaitForSeconds{kBlinkStep};
      if (images[i]) images[i]->SetActive(true);
    }
  }
}

void DecoyDeployment::SetUpSkill() {
  PlayerSkill::SetUpSkill();
  switch (SKILL_LEVEL) {
    case 1:
      isActivated = true;
      isStunBoss = false;
      SetInitLiveTime(Radar().live_time);
      AddLiveTime(Evo(SpecialEvoIdentity::IncreaseRadarExistTime));
      break;
    case 2:
      isStunBoss = false;
      IncreaseStunnedTime(kStunRaise);
      break;
    case 3:
      isStunBoss = false;
      IncreaseAttackRadius(20);
      break;
    case 4: isStunBoss = true; break;
    case 5:
      isStunBoss = true;
      IncreaseStunnedTime(kStunRaise);
      break;
    default: break;
  }
}

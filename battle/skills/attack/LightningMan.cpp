/*
 * Turns each volley into a short row of strikes, with levels that raise the radius, the attack
 * rate and the number of strikes.
 */
#include "battle/skills/attack/LightningMan.h"

#include "battle/heroine/Player.h"
#include "battle/pools/LightningExplosionPooling.h"

ENGINE_REGISTER_COMPONENT(LightningMan)

void LightningMan::OnFirstFrame() {
  Launcher::OnFirstFrame();
  IncreaseAttackRadius(Evo(SpecialEvoIdentity::IncreaseThunderExplodeRange));
  grenadeAmount = 1;
}

void LightningMan::SetUpSkill() {
  PlayerSkill::SetUpSkill();
  switch (SKILL_LEVEL) {
    case 1:
      isActivated = true;
      InitDamage(1, SpecialEvoIdentity::IncreaseThunderDamg);
      break;
    case 2: IncreaseAttackRadius(50); break;
    case 3: grenadeAmount = 2; break;
    case 4: IncreaseAttackRate(50); break;
    case 5: grenadeAmount = 3; break;
    default: break;
  }
}

engine::Routine LightningMan::Volley() {
  // The position is taken once for the whole volley, so the strikes do not follow an enemy that
  // moves. With the enemy at x = 4, three strikes land at x = 4, 5 and 6.
  const std::optional<engine::Vec3> target = Player::RandomVisibleTarget();
  // The cooldown was set before the volley began, so it is spent even when nobody is left to
  // strike.
  if (!target) co_return;
  for (int i = 0; i < grenadeAmount; ++i) {
    if (LightningExplosionPooling::HasInstance())
      LightningExplosionPooling::Instance()->SpawExplosionFx(*target + engine::Vec3{static_cast<float>(i), 0, 0},
                                                             attackRadius, attackDmg());
    co_await engine::NextFrame{};
  }
}

/*
 * Gives the launcher loop its grenade volley, with levels that raise the number thrown and the
 * blast radius.
 */
#include "battle/skills/attack/GrenadeMan.h"

#include "battle/heroine/Player.h"
#include "battle/pools/NadePooling.h"

ENGINE_REGISTER_COMPONENT(GrenadeMan)

void GrenadeMan::OnFirstFrame() {
  Launcher::OnFirstFrame();
  grenadeAmount = 1;
}

void GrenadeMan::SetUpSkill() {
  PlayerSkill::SetUpSkill();
  switch (SKILL_LEVEL) {
    case 1:
      isActivated = true;
      InitDamage(1, SpecialEvoIdentity::IncreaseGrenadeDamg);
      break;
    case 2: grenadeAmount = 2; break;
    case 3: IncreaseAttackRadius(20); break;
    case 4: grenadeAmount = 3; break;
    case 5: IncreaseAttackRadius(30); break;
    default: break;
  }
}

engine::Routine GrenadeMan::Volley() {
  // The amount is read again on each pass, so a level gained during a volley can lengthen it.
  for (int i = 0; i < grenadeAmount; ++i) {
    // The origin is taken before the wait, so a held-back grenade leaves from where the heroine
    // stood when its turn came.
    const engine::Vec3 origin = HeroinePosition() + engine::Vec3{0, kThrowHeight, 0};
    while (!Player::SeesEnemy()) co_await engine::NextFrame{};
    if (NadePooling::HasInstance()) NadePooling::Instance()->SpawnNade(origin, attackDmg(), attackRadius);
    co_await engine::WaitForSeconds{kThrowGap};
  }
}

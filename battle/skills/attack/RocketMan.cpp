/*
 * Launches the rockets of a volley one after another, with levels that raise their damage, rate
 * and number.
 */
#include "battle/skills/attack/RocketMan.h"

#include "battle/pools/RocketPooling.h"
#include "services/SoundManager.h"

ENGINE_REGISTER_COMPONENT(RocketMan)

void RocketMan::OnFirstFrame() {
  Launcher::OnFirstFrame();
  // The radius grows once here, and SetUpSkill leaves it alone.
  IncreaseAttackRadius(Evo(SpecialEvoIdentity::IncreaseRocketExplodeRange));
  rocketAmount = 1;
}

void RocketMan::SetUpSkill() {
  PlayerSkill::SetUpSkill();
  switch (SKILL_LEVEL) {
    case 1:
      isActivated = true;
      InitDamage(1, SpecialEvoIdentity::IncreaseRocketDamg);
      break;
    case 2: IncreaseAttackDmg(50); break;
    case 3: rocketAmount = 2; break;
    case 4: IncreaseAttackRate(50); break;
    case 5: rocketAmount = 3; break;
    default: break;
  }
}

engine::Routine RocketMan::Volley() {
  for (int i = 0; i < rocketAmount; ++i) {
    // The heroine's position is read for each rocket, so a volley fired on the move starts from
    // several places.
    if (RocketPooling::HasInstance())
      RocketPooling::Instance()->SpawnRocket(HeroinePosition() + engine::Vec3{0, kLaunchHeight, 0}, attackDmg(),
                                             attackRadius);
    if (SoundManager::HasInstance()) SoundManager::Instance()->PlayRocketLaunch();
    // The wait also follows the last rocket: three rockets leave at about 0, 0.5 and 1 second, and
    // the routine ends at about 1.5.
    co_await engine::WaitForSeconds{kLaunchGap};
  }
}

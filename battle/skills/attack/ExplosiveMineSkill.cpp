/*
 * Lays mines through a waiting routine and keeps their number in minePlaced. Tick reserves a place
 * in that count before it starts SpawnMine; the place is given back when the pool yields no mine
 * or when a mine's callback reports its explosion. SpawnMine checks each frame whether the heroine
 * is far enough from the last mine, and isPlacing keeps Tick from starting a second wait
 * meanwhile. A move to a later room cancels the wait and sets the count back to zero.
 */
#include "battle/skills/attack/ExplosiveMineSkill.h"

#include "battle/pools/ExplosiveMinePooling.h"
#include "battle/run/BattleLinks.h"
#include "battle/run/OnGameManager.h"
#include "platform/engine/Engine.h"

ENGINE_REGISTER_COMPONENT(ExplosiveMineSkill)

namespace {
engine::Ref<ExplosiveMineSkill> current;
}

void ExplosiveMineSkill::CheckForRoomChanged() {
  if (ExplosiveMineSkill* skill = current.Get()) skill->CheckNewRoom();
}

void ExplosiveMineSkill::OnFirstFrame() {
  AttackSkill::OnFirstFrame();
  current = engine::Ref<ExplosiveMineSkill>(this);
  BattleLinks::checkForRoomChanged = [] { CheckForRoomChanged(); };
  recordedRoom = OnGameManager::Instance()->currentRoomID;
}

void ExplosiveMineSkill::OnDestroyed() {
  // If a newer skill has registered itself, the room hook must go on reaching that one.
  if (current.Get() == this) current = {};
}

void ExplosiveMineSkill::Tick() {
  if (!HeroineLive() || !isActivated || minePlaced >= maxMineCanBeUsed || isPlacing ||
      engine::Time::time() < nextTimeToAttack)
    return;
  isPlacing = true;
  minePlaced += 1;
  StartRoutine(SpawnMine());
  nextTimeToAttack = GetNextTimeToAttack(1);
}

ExplosiveMine* ExplosiveMineSkill::LastMine() const {
  // A live reference is not enough: a mine that has been switched off counts as gone.
  ExplosiveMine* mine = lastMine_.Get();
  return mine && mine->gameObject().activeSelf() ? mine : nullptr;
}

engine::Routine ExplosiveMineSkill::SpawnMine() {
  for (;;) {
    co_await engine::NextFrame{};
    // The count already includes the mine being placed, so only a value above 1 means an earlier
    // one may be out. Without an earlier mine the loop ends after a single frame.
    const ExplosiveMine* previous = minePlaced > 1 ? LastMine() : nullptr;
    if (!previous || engine::Vec3::Distance(HeroinePosition(), previous->transform().position()) >=
                         static_cast<float>(distanceToAvoidOverlapping))
      break;
  }
  ExplosiveMine* mine = ExplosiveMinePooling::HasInstance()
                            ? ExplosiveMinePooling::Instance()->SpawnExplosiveMine(attackDmg(), attackRadius,
                                                                                   [this] { MineExploded(); })
                            : nullptr;
  if (mine)
    lastMine_ = engine::Ref<ExplosiveMine>(mine);
  else
    minePlaced -= 1;
  isPlacing = false;
}

void ExplosiveMineSkill::MineExploded() {
  minePlaced -= 1;
  // An explosion restarts the cooldown, so the freed place is not filled at once.
  nextTimeToAttack = GetNextTimeToAttack(1);
}

void ExplosiveMineSkill::CheckNewRoom() {
  const int room = OnGameManager::Instance()->currentRoomID;
  // Only a higher room id counts as a new room; with 3 recorded, 4 clears the mines while 3 or 2
  // changes nothing.
  if (recordedRoom >= room) return;
  recordedRoom = room;
  // A placement still waiting would lay a mine the count no longer holds.
  StopAllRoutines();
  // The stopped routine can no longer clear this flag, and left set it would keep Tick from
  // placing another mine.
  isPlacing = false;
  if (ExplosiveMinePooling::HasInstance()) ExplosiveMinePooling::Instance()->DeactivateMines();
  minePlaced = 0;
  nextTimeToAttack = GetNextTimeToAttack(5);
}

void ExplosiveMineSkill::SetUpSkill() {
  PlayerSkill::SetUpSkill();
  switch (SKILL_LEVEL) {
    case 1:
      isActivated = true;
      nextTimeToAttack = engine::Time::time() + kFirstMineDelay;
      maxMineCanBeUsed = 1;
      InitDamage(2, SpecialEvoIdentity::IncreaseMineDamg);
      IncreaseAttackRadius(Evo(SpecialEvoIdentity::IncreaseMineExplodeRange));
      break;
    case 2: IncreaseAttackRadius(25); break;
    case 3: maxMineCanBeUsed = 2; break;
    case 4: IncreaseAttackRadius(30); break;
    case 5: maxMineCanBeUsed = 3; break;
    default: break;
  }
}

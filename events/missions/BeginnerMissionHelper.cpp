/*
 * Turns game events into stored progress for the beginner quests, through the asset handed to
 * Setup. The counting hooks add to the total of their quest kind, while the level and equipment
 * hooks overwrite it with a current value. The equipment hooks share one pattern: they read the
 * equipped copy of each kind they test and record 1 only if none fails. With no asset, or while
 * the missions are inactive, a call leaves progress untouched.
 */
#include "events/missions/BeginnerMissionHelper.h"

#include "data/UserConfigs.h"
#include "events/missions/BeginnerMissionAsset.h"
#include "events/rewards/RewardGrants.h"

namespace {

constexpr int kKinds = 6;  // gun, helmet, glove, armor, belt, shoe

// An equipment code packs rank and level together: code 305 gives level 305 % 100 = 5 and rank 305
// / 100 - 1 = 2.
int LevelOf(int code) { return code % 100; }
int RankOf(int code) { return code / 100 - 1; }

}  // namespace

bool BeginnerMissionHelper::Active() const { return asset && asset->isActive; }

template <class Test>
void BeginnerMissionHelper::CheckEquippedSet(int minDay, BeginnerMissionID id, Test passes) {
  if (!Active() || asset->atDay < minDay) return;
  for (int kind = 0; kind < kKinds; ++kind) {
    const int code = RewardGrants::EquippedCopy(kind);
    // A code of zero or less fails the set before the test sees it. One failing kind ends the
    // check without clearing progress recorded earlier.
    if (code <= 0 || !passes(code)) return;
  }
  asset->SetQuestProgress(1, id);
}

void BeginnerMissionHelper::CheckEquipWearFull() {
  if (!Active()) return;
  // The gun is always held, so only the five other kinds are tested.
  for (int kind = 1; kind < kKinds; ++kind)
    if (RewardGrants::EquippedCopy(kind) <= 0) return;
  asset->SetQuestProgress(1, BeginnerMissionID::WearFullEquip);
}

void BeginnerMissionHelper::CheckEquipWearLv5() {
  // Mission days count from 0, so 1 holds this quest back until the second day.
  CheckEquippedSet(1, BeginnerMissionID::WearFullLv5Equip, [](int code) { return LevelOf(code) >= 5; });
}
void BeginnerMissionHelper::CheckEquipWearRankB() {
  CheckEquippedSet(2, BeginnerMissionID::WearFullRankBEquip, [](int code) { return RankOf(code) >= 1; });
}
void BeginnerMissionHelper::CheckEquipWearLv10() {
  CheckEquippedSet(3, BeginnerMissionID::WearFullLv10Equip, [](int code) { return LevelOf(code) >= 10; });
}
void BeginnerMissionHelper::CheckEquipWearRankA() {
  CheckEquippedSet(4, BeginnerMissionID::WearFullRankAEquip, [](int code) { return RankOf(code) >= 2; });
}
void BeginnerMissionHelper::CheckEquipWearLv15() {
  CheckEquippedSet(5, BeginnerMissionID::WearFullLv15Equip, [](int code) { return LevelOf(code) >= 15; });
}
void BeginnerMissionHelper::CheckEquipWearRankS() {
  CheckEquippedSet(6, BeginnerMissionID::WearFullRankSEquip, [](int code) { return RankOf(code) >= 3; });
}

void BeginnerMissionHelper::CheckKillMonsters(int kills) {
  if (Active()) asset->AddQuestProgress(kills, BeginnerMissionID::KillMonster);
}
void BeginnerMissionHelper::CheckGoldObtain(int golds) {
  if (Active()) asset->AddQuestProgress(golds, BeginnerMissionID::ObtainGold);
}
void BeginnerMissionHelper::CheckCashObtain(int cash) {
  if (Active()) asset->AddQuestProgress(cash, BeginnerMissionID::ObtainCash);
}
void BeginnerMissionHelper::CheckUserLevel() {
  if (Active()) asset->SetQuestProgress(UserConfigs::GetUserLevel() + 1, BeginnerMissionID::ReachLv);
}
void BeginnerMissionHelper::CheckCompleteNormalEvo(int add) {
  if (Active()) asset->AddQuestProgress(add, BeginnerMissionID::CompleteNormalEvo);
}
void BeginnerMissionHelper::CheckCompleteSpecialEvo(int add) {
  if (Active()) asset->AddQuestProgress(add, BeginnerMissionID::CompleteSpecialEvo);
}

/*
 * Switches four badges that tell the player whether something waits to be claimed to the left or
 * right of the selected stage and level. Stage badges look at the stage reward and at every
 * scanned level of the other stages; level badges look only at levels within the selected stage.
 * Both rest on LevelHasClaim, and each scan stops at the first hit. Nothing is stored here, so the
 * check has to be run again after a claim or a change of selection.
 */
#include "events/adventure/AdventureChestNoties.h"

#include "data/GlobalConfig.h"
#include "data/LevelsConfig.h"
#include "home/HomeUi.h"

ENGINE_REGISTER_COMPONENT(AdventureChestNoties)

namespace {

constexpr int kGoals = 3;
// Level indices above the last never hold a reached goal; the scan still reads this far.
constexpr int kScanLevels = 9;

// A goal counts when it is opened but not yet claimed. The loop is bounded by the config list as
// well, which may hold fewer than three goals.
bool LevelHasClaim(const IStage& stage, int level) {
  const std::vector<Adventure>& goals = LevelsConfig::Instance()->adventureLevelData.listAdventures;
  for (int i = 0; i < kGoals && i < static_cast<int>(goals.size()); ++i) {
    const Adventure::TYPE_ADVENTURE kind = goals[i].typeAdventure;
    if (stage.IsAdventureOpened(kind, level) && !stage.IsAdventureClaimed(kind, level)) return true;
  }
  return false;
}

// Null for an index outside the table, which the level scans treat as nothing to claim.
const IStage* StageAt(int stage) {
  const std::vector<IStage>& stages = LevelsConfig::Instance()->stages;
  return stage >= 0 && stage < static_cast<int>(stages.size()) ? &stages[stage] : nullptr;
}

}  // namespace

void AdventureChestNoties::CheckNoties(int levelSelected, int stageSelected) {
  CheckNotiStages(stageSelected);
  CheckNotiLevels(levelSelected, stageSelected);
}

void AdventureChestNoties::CheckNotiStages(int stage) {
  CheckStageNotiLeft(stage);
  CheckStageNotiRight(stage);
}

void AdventureChestNoties::CheckNotiLevels(int level, int stage) {
  CheckNotiLevelLeft(level, stage);
  CheckNotiLevelRight(level, stage);
}

bool AdventureChestNoties::CheckStageReward(int stage) {
  const std::vector<StageReward>& rewards = GlobalConfig::Instance()->listRewardStage;
  // Only the status Unlock counts; a reward in any other state lights no badge.
  return stage >= 0 && stage < static_cast<int>(rewards.size()) && rewards[stage].status == StageRewardIndentity::Unlock;
}

// Includes targetLevel itself; with -1 the loop does not run and the answer is false.
bool AdventureChestNoties::CheckLevelsFromLeft(int stage, int targetLevel) {
  const IStage* s = StageAt(stage);
  if (!s) return false;
  for (int level = 0; level <= targetLevel; ++level)
    if (LevelHasClaim(*s, level)) return true;
  return false;
}

bool AdventureChestNoties::CheckLevelsFromRight(int stage, int targetLevel) {
  const IStage* s = StageAt(stage);
  if (!s) return false;
  // Starts at targetLevel and includes the stage's last level; a start beyond it finds nothing.
  for (int level = targetLevel; level <= IStage::MaxLevelInStage; ++level)
    if (LevelHasClaim(*s, level)) return true;
  return false;
}

bool AdventureChestNoties::HasSomethingToClaim(int stage) {
  // The scan from level 0 up to kScanLevels stands for the whole stage, whichever side it lies on.
  return CheckStageReward(stage) || CheckLevelsFromLeft(stage, kScanLevels);
}

void AdventureChestNoties::CheckStageNotiLeft(int stageSelected) {
  bool on = false;
  // The selected stage is left out, so with stage 0 selected the left badge is off.
  for (int s = 0; s < stageSelected && !on; ++s) on = HasSomethingToClaim(s);
  home_ui::Show(stageNotiLeft, on);
}

void AdventureChestNoties::CheckStageNotiRight(int stageSelected) {
  bool on = false;
  // The size is cast before 1 is subtracted: an empty table gives -1 and no loop, where unsigned
  // arithmetic would wrap round.
  const int last = static_cast<int>(LevelsConfig::Instance()->stages.size()) - 1;
  for (int s = stageSelected + 1; s <= last && !on; ++s) on = HasSomethingToClaim(s);
  home_ui::Show(stageNotiRight, on);
}

void AdventureChestNoties::CheckNotiLevelLeft(int levelSelected, int stageSelected) {
  // The selected level is left out on both sides: with level 3 selected, this scans 0 to 2 and the
  // right badge starts at 4.
  home_ui::Show(levelNotiLeft, CheckLevelsFromLeft(stageSelected, levelSelected - 1));
}

void AdventureChestNoties::CheckNotiLevelRight(int levelSelected, int stageSelected) {
  home_ui::Show(levelNotiRight, CheckLevelsFromRight(stageSelected, levelSelected + 1));
}

// The red dots beside the adventure popup's four arrows: something is left to claim on an earlier
// or later stage, or on an earlier or later level of the stage shown.
#pragma once

#include "platform/engine/TypeRegistry.h"

class AdventureChestNoties : public engine::Component {
 public:
  engine::Ref<engine::GameObject> stageNotiLeft, stageNotiRight, levelNotiLeft, levelNotiRight;

  void CheckNoties(int levelSelected, int stageSelected);
  void CheckNotiStages(int stage);
  void CheckNotiLevels(int level, int stage);
  void CheckStageNotiLeft(int stageSelected);
  void CheckStageNotiRight(int stageSelected);
  void CheckNotiLevelLeft(int levelSelected, int stageSelected);
  void CheckNotiLevelRight(int levelSelected, int stageSelected);

  // The stage's reward waits for its claim.
  static bool CheckStageReward(int stage);
  // A goal of a level 0..targetLevel (from targetLevel up to the last level) is reached and not
  // claimed.
  static bool CheckLevelsFromLeft(int stage, int targetLevel);
  static bool CheckLevelsFromRight(int stage, int targetLevel);
  // The stage's reward or one of its goals can be claimed.
  static bool HasSomethingToClaim(int stage);

  static void Describe(engine::Fields<AdventureChestNoties>& f) {
    f("stageNotiLeft", &AdventureChestNoties::stageNotiLeft)("stageNotiRight", &AdventureChestNoties::stageNotiRight)(
        "levelNotiLeft", &AdventureChestNoties::levelNotiLeft)("levelNotiRight", &AdventureChestNoties::levelNotiRight);
  }
};

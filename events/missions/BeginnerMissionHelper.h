// The hooks through which equipment, the run's end, the top bar, experience and evolutions report
// beginner-mission progress. Every hook does nothing while the missions are not running; the
// equipment hooks also wait for the mission day that introduces their quest. Reached as
// GlobalConfig::Instance()->beginnerMission.helper.
#pragma once

#include "events/missions/BeginnerMissionData.h"

class BeginnerMissionAsset;

class BeginnerMissionHelper {
 public:
  BeginnerMissionAsset* asset = nullptr;

  void Setup(BeginnerMissionAsset* missions) { asset = missions; }

  // After equipping, upgrading or merging: each records 1 once the equipped set meets its test.
  void CheckEquipWearFull();
  void CheckEquipWearLv5();
  void CheckEquipWearRankB();
  void CheckEquipWearLv10();
  void CheckEquipWearRankA();
  void CheckEquipWearLv15();
  void CheckEquipWearRankS();

  // Once when a run ends, won or lost.
  void CheckKillMonsters(int kills);
  // Every gain of coins or cash (the top bar's adds and the result popups' direct adds).
  void CheckGoldObtain(int golds);
  void CheckCashObtain(int cash);
  // After every experience gain: the level as shown.
  void CheckUserLevel();
  void CheckCompleteNormalEvo(int add);
  void CheckCompleteSpecialEvo(int add);

 private:
  bool Active() const;
  // Records `id` when the missions have reached `minDay` and every kind's equipped copy passes.
  template <class Test>
  void CheckEquippedSet(int minDay, BeginnerMissionID id, Test passes);
};

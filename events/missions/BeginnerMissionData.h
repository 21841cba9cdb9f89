// One beginner quest as the editor sets it, and the kinds of progress the quests count.
#pragma once

#include <string>

#include "platform/prefs/RecordJson.h"

// The number is part of the preference keys.
enum class BeginnerMissionID {
  LoginFor = 0,
  KillMonster = 1,
  ObtainGold = 2,
  ReachLv = 3,
  CompleteNormalEvo = 4,
  CompleteSpecialEvo = 5,
  ObtainCash = 6,
  WearFullEquip = 7,
  WearFullLv5Equip = 8,
  WearFullRankBEquip = 9,
  WearFullLv10Equip = 10,
  WearFullLv15Equip = 11,
  WearFullRankAEquip = 12,
  WearFullRankSEquip = 13,
};

struct BeginnerMissionData {
  // Only Incomplete and Claimed are ever stored.
  enum class State { Incomplete = 0, Completed = 1, Claimed = 2 };

  BeginnerMissionID id = BeginnerMissionID::LoginFor;
  std::string name;
  int currentProgress = 0;  // a copy of the stored progress of `id`
  int condition = 0;
  int pointReward = 0;
  int cashReward = 0;
  State state = State::Incomplete;  // not read: the state lives in the preference store

  static void Describe(engine::RecordFields<BeginnerMissionData>& f) {
    f.Field("id", &BeginnerMissionData::id)
        .Field("name", &BeginnerMissionData::name)
        .Field("condition", &BeginnerMissionData::condition)
        .Field("pointReward", &BeginnerMissionData::pointReward)
        .Field("cashReward", &BeginnerMissionData::cashReward);
  }
};

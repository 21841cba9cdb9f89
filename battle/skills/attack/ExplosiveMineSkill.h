// The mine skill: as the heroine moves it lays mines at her feet, a few at most at once and never
// within three units of the mine laid last; a mine that goes off frees its place, and every mine
// is cleared when the run moves on to a new room. A mine the pool cannot give frees its place
// again, so the skill never stalls where rooms do not change.
#pragma once

#include "battle/skills/AttackSkill.h"
#include "battle/weapons/ExplosiveMine.h"
#include "platform/engine/Routine.h"

class ExplosiveMineSkill : public AttackSkill {
 public:
  static constexpr int distanceToAvoidOverlapping = 3;
  static constexpr float kFirstMineDelay = 10;

  int maxMineCanBeUsed = 1;
  int minePlaced = 0;
  float nextTimeToAttack = 3.5f;
  int recordedRoom = 0;
  bool isPlacing = false;

  // The room-change hook the doors raise; it reaches the mine skill of the current battle scene
  // and nothing once that scene is gone.
  static void CheckForRoomChanged();

  void OnFirstFrame() override;
  void OnDestroyed() override;
  void Tick() override;
  void SetUpSkill() override;
  void CheckNewRoom();
  void MineExploded();
  // The mine laid last while it is still out.
  ExplosiveMine* LastMine() const;

  static void Describe(engine::Fields<ExplosiveMineSkill>& f) { AttackSkill::Describe(f); }

 private:
  engine::Routine SpawnMine();
  engine::Ref<ExplosiveMine> lastMine_;
};

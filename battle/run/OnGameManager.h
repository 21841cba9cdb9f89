// Drives one run of a level: its state, the broadcast of every state change to the
// subscribers, the spawn and kill counts, the daily goals, the room chain of the main modes, and
// what a finished run records before any result popup opens.
#pragma once

#include <string>
#include <vector>

#include "battle/run/GAME_STATE.h"
#include "battle/run/IGameSubscriber.h"
#include "battle/rooms/RoomManager.h"
#include "data/SpawnAssets.h"
#include "framework/Tesk_Singleton.h"
#include "platform/engine/TypeRegistry.h"
#include "services/OnGameAnalytic.h"

class OnGameManager : public Tesk_Singleton<OnGameManager> {
 public:
  std::vector<engine::Ref<RoomManager>> rooms;
  int killedEnemy = 0;
  int totalEnemy = 0;
  // The level's enemy set, read from this content file when the manager is created.
  std::string enemiesOnLevelAsset;
  EnemySpawnAsset EnemiesOnLevel;
  bool isSoundOn = true;
  bool isHotGirlMode = false;
  float startTime = 0;
  GAME_STATE game_State = GAME_STATE::GAME_COMPLETE;
  bool isLoaded = false;
  int currentRoomID = 0;
  bool _isClearedRoom = true;

  void OnCreated() override;

  void AddSubcriber(IGameSubscriber* s);
  void RemoveSubcriber(IGameSubscriber* s);
  size_t SubscriberCount() const { return gameSubcribers.size(); }

  void GamePrepare();
  void GameStart();
  void GamePause();
  void GameResume();
  void GameRevival();
  void GameOver();
  void GameCompleted();
  void KillEnemy();
  void AddEnemySpawned();

  bool IsPreparing() const { return game_State == GAME_STATE::GAME_PREPARE; }
  bool IsPausing() const { return game_State == GAME_STATE::GAME_PAUSE; }
  // A result has been recorded; nothing changes the run's state any more.
  bool IsEnded() const { return game_State == GAME_STATE::GAME_COMPLETE || game_State == GAME_STATE::GAME_OVER; }

  // Room chain.
  void SetupRooms();
  void SetCurrentRoom(int roomID);
  bool SetRoomOpen();
  engine::Transform* GetNextDoorForArrow() const;
  bool IsLastRoom() const { return static_cast<int>(rooms.size()) == currentRoomID + 1; }

  // The heroine's transform (the object tagged "Player"), none when the scene has none.
  engine::Transform* Heroine();

  // Rounded to whole seconds with halves to even, as the run's play time is.
  static int RoundDuration(float seconds);

  static void Describe(engine::Fields<OnGameManager>& f) {
    f("rooms", &OnGameManager::rooms);
    f("enemiesOnLevelAsset", &OnGameManager::enemiesOnLevelAsset);
    f("isHotGirlMode", &OnGameManager::isHotGirlMode);
  }

 private:
  using EventCall = void (IGameSubscriber::*)();
  struct Subscriber {
    IGameSubscriber* subscriber = nullptr;
    // Set for subscribers that are engine objects, so one destroyed mid-run is passed over.
    engine::Ref<engine::Object> life;
    bool isObject = false;
  };

  void CallEvent(EventCall call);
  engine::Routine IEGamePrepare();
  void EndRun(bool won);
  void CheckDailyModeComplete();
  static GAME_MODE Mode();
  static void FillAnalyticContext();

  std::vector<Subscriber> gameSubcribers;
  engine::Ref<engine::GameObject> heroine_;
  OnGameAnalytic analytic_;
  // A result was recorded since the last GamePrepare (the state alone cannot tell: it starts
  // at GAME_COMPLETE before any run).
  bool resultRecorded_ = false;
};

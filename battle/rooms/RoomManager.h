// One room of the chain: its batches of enemies, the idle enemies that wait at its spawn points
// while the heroine is in the room before, the timed passes once she enters, and the mini-boss
// or boss that closes its main pass.
#pragma once

#include <vector>

#include "battle/rooms/Door.h"
#include "battle/rooms/IRoom.h"
#include "platform/engine/Math.h"

class EnemyController;

class RoomManager : public IRoom {
 public:
  // A spawn point farther than this from the heroine is a valid place for an enemy to appear.
  static constexpr float kMinSpawnDistance = 8.0f;

  engine::Ref<Door> startDoor;
  std::vector<engine::Ref<engine::GameObject>> listSpawnPoint;
  engine::Color roomColor;
  int _roomIndex = 0;
  int enemiesAmounts = 0;
  std::vector<int> SpawnningList;
  float timerSpawn = 1;
  int countSpawntimer = 0;
  int _enemyPerSec = 0;
  bool isStopSpawn = false;
  bool isLastRoom = false;
  bool isSpawningBoss = false;
  std::vector<engine::Ref<EnemyController>> listEnemyOnRoom;
  int mele_count = 0;
  int range_count = 0;
  engine::Vec3 _tmpPos;

  void Setup(int roomIndex);
  void SpawnWaitingEnemy();
  void StartSpawnEnemy(bool isLast);
  void CloseDoor();
  void OpenDoor();
  engine::Vec3 RandomPosition() const;
  void SpawnBoss();
  void SpawnMiniBoss();
  bool isSpawnMele();
  bool isPosValid(engine::Vec3 pos);

  static void Describe(engine::Fields<RoomManager>& f) {
    IRoom::Describe(f);
    f("startDoor", &RoomManager::startDoor);
    f("listSpawnPoint", &RoomManager::listSpawnPoint);
    f("roomColor", &RoomManager::roomColor);
  }

 private:
  engine::Routine SpawnPass(int amount);
  // A spawn point at least kMinSpawnDistance from the heroine; false when the room has none.
  bool DrawSpawnPosition(engine::Vec3& out);
  void SpawnClosing(bool boss);
  void Place(EnemyController& enemy, bool detectable, bool randomYaw);
  // Bad content is reported once per room set-up, not once per enemy.
  bool warnedNearPoints_ = false;
  bool warnedNoPoints_ = false;
  bool warnedNoIds_ = false;
};

// The room spawner: batch lists, the melee/ranged alternation, the chain of rooms from the empty
// first room through the mini-boss to the boss, and rooms whose content cannot be served.
#include <gtest/gtest.h>

#include "battle/heroine/Player.h"
#include "battle/rooms/Door.h"
#include "battle/enemies/EnemiesManager.h"
#include "battle/pools/EnemiesPooling.h"
#include "battle/enemies/EnemyController.h"
#include "battle/rooms/RoomManager.h"
#include "battle/rooms/RoomUtilities.h"
#include "data/LevelsConfig.h"
#include "platform/engine/Log.h"
#include "platform/physics/BoxCollider.h"
#include "tests/battle/BattleTestSupport.h"

namespace battle_test {
namespace {

// Tests the room spawner from its pure parts up to a whole level. Table cases check how a room's
// total is split into batches and how melee and ranged spawns alternate. ChainWorld then builds
// rooms joined by doors, and its tests prepare the game, touch a door and run frames, so that
// opening a door wakes the room ahead, fills the one after it and starts timed batches that end
// with a mini-boss or boss. Killing that closing enemy clears the way to the next door or wins the
// run.
struct BatchCase {
  const char* name;
  // GoogleTest finds this function and prints the case by name in a failure message instead of
  // dumping its bytes.
  friend void PrintTo(const BatchCase& c, std::ostream* os) { *os << c.name; }
  int total, room, minSpawn, maxSpawn;
  std::vector<int> batches;
};

class BatchListTest : public ::testing::TestWithParam<BatchCase> {};

TEST_P(BatchListTest, SplitsTheRoomTotal) {
  const BatchCase& c = GetParam();
  engine::LogCapture capture;
  EXPECT_EQ(RoomUtilities::GetListSpawner(c.total, c.room, c.minSpawn, c.maxSpawn), c.batches);
  // The log line is due only when there are enemies to place and no batch can hold one. A total of
  // 0 gives its single empty batch without logging.
  EXPECT_EQ(capture.Contains("max_spawn"), c.maxSpawn < 1 && c.total > 0) << capture.Text();
}

// A batch starts at minSpawn plus the room number and grows slowly up to maxSpawn, and the last
// one takes what is left. With 11 enemies from 3: 3 + 3 + 4 = 10, so the last batch is 1. Room 2
// with minSpawn 1 also starts at 3: 3 + 3 + 4 + 4 + 4 = 18 of 20 leaves 2.
INSTANTIATE_TEST_SUITE_P(Rooms, BatchListTest,
                         ::testing::Values(BatchCase{"LastBatchIsCut", 11, 0, 3, 5, {3, 3, 4, 1}},
                                           BatchCase{"ExactTotalHasNoCutBatch", 10, 0, 3, 5, {3, 3, 4}},
                                           BatchCase{"RoomTwoStartsHigher", 20, 2, 1, 8, {3, 3, 4, 4, 4, 2}},
                                           BatchCase{"CappedAtMaxSpawn", 30, 0, 3, 4, {3, 3, 4, 4, 4, 4, 4, 4}},
                                           BatchCase{"NoEnemiesGivesOneEmptyBatch", 0, 0, 1, 8, {0}},
                                           BatchCase{"MaxSpawnZeroEndsWithALogLine", 12, 0, 1, 0, {}},
                                           BatchCase{"NegativeMaxSpawnEndsWithALogLine", 5, 1, 1, -2, {}}),
                         [](const ::testing::TestParamInfo<BatchCase>& info) { return std::string(info.param.name); });

// A level of `roomCount` rooms in a row along z, doors between them, spawn points 10 units
// into each room, the heroine at the first room's centre.
struct ChainWorld : BattleWorld {
  std::vector<RoomManager*> rooms;
  // One shorter than rooms, since the first room has no entrance: doors[i - 1] is the start door
  // of rooms[i].
  std::vector<Door*> doors;
  engine::GameObject* hero = nullptr;
  EnemiesPooling* pool = nullptr;
  GamePanel* hud = nullptr;
  int BossWarnings() { return TimesShown(hud->bossWarning); }
  engine::GameObject* arrow = nullptr;

  explicit ChainWorld(int roomCount, int pointsPerRoom = 3) {
    LevelsConfig& level = *LevelsConfig::Instance();
    // With nothing added per room, a room's timed pass has 4 enemies, which the counts in the
    // tests rely on.
    level.EnemyAmount = 4;
    level.AddPerRoom = 0;
    level.TimerSpawnPerRoom = 2;
    hud = &Hud();
    User().SetIsFirstTimePlay(false);
    // The ids index the manager's prefab lists below, so each list holds one prefab and each id is
    // 0.
    game->EnemiesOnLevel.meleEnemies = {0};
    game->EnemiesOnLevel.rangeEnemies = {0};
    game->EnemiesOnLevel.BossID = 0;
    game->EnemiesOnLevel.mele = 2;
    game->EnemiesOnLevel.range = 1;
    auto& manager = engine::GameObject::Create("EnemiesManager").AddComponent<EnemiesManager>();
    manager.MeleEnemies = {"Battle/Enemies/Melee0"};
    manager.RangeEnemies = {"Battle/Enemies/Range0"};
    manager.Bosses = {"Battle/Enemies/Boss0"};
    manager.MiniBoss = {"Battle/Enemies/MiniBoss0"};
    pool = &engine::GameObject::Create("EnemiesPooling").AddComponent<EnemiesPooling>();
    hero = &engine::GameObject::Create("Heroine");
    hero->SetTag("Player");
    hero->AddComponent<engine::BoxCollider>();
    // Her guide arrow, which a mini-boss's death shows.
    auto& movement = hero->AddComponent<PlayerMovement>();
    hero->AddComponent<Player>().playerMovement = &movement;
    arrow = &engine::GameObject::Create("Arrow", &hero->transform());
    arrow->SetActive(false);
    movement.dirrectArrow = arrow;
    for (int i = 0; i < roomCount; ++i) {
      auto& go = engine::GameObject::Create("Room" + std::to_string(i));
      auto& room = go.AddComponent<RoomManager>();
      room.center = {0, 0, 30.0f * i};
      for (int p = 0; p < pointsPerRoom; ++p) {
        auto& point = engine::GameObject::Create("Point" + std::to_string(p), &go.transform());
        // Three points of room 1 stand at x = -4, 0 and 4 with z = 30 + 10 = 40.
        point.transform().SetPosition({-4.0f + 4.0f * p, 0, 30.0f * i + 10});
        room.listSpawnPoint.emplace_back(&point);
      }
      if (i > 0) {
        auto& doorGo = engine::GameObject::Create("Door" + std::to_string(i));
        auto& left = engine::GameObject::Create("L", &doorGo.transform());
        left.transform().SetLocalPosition({1, 0, 0});
        auto& right = engine::GameObject::Create("R", &doorGo.transform());
        right.transform().SetLocalPosition({-1, 0, 0});
        auto& door = doorGo.AddComponent<Door>();
        door.transDoorL = &left;
        door.transDoorR = &right;
        // The leaves must be assigned by now, as the door is set up here by hand.
        door.OnCreated();
        room.startDoor = &door;
        doors.push_back(&door);
      }
      rooms.push_back(&room);
      game->rooms.emplace_back(&room);
    }
  }

  // Hands the heroine's collider straight to the door, so she need not stand next to it.
  void Touch(Door& door) { door.OnTriggerStay(*hero->GetComponent<engine::BoxCollider>()); }

  // Finds the mini-boss or boss of a room by its mode, or returns null when the room has none.
  // Empty references in the list are skipped.
  EnemyController* Closing(RoomManager& room, EnemyMode mode) {
    for (const auto& e : room.listEnemyOnRoom)
      if (e && e->mode() == mode) return e.Get();
    return nullptr;
  }
};

// Walks the whole chain of three rooms. The order matters: a door opens only once the room before
// it is cleared, and the count of enemies builds up from step to step.
TEST(RoomChainTest, ClearedRoomsOpenTheNextDoorAndTheLastRoomEndsWithTheBoss) {
  ChainWorld w(3);
  w.game->GamePrepare();
  w.eng.Frames(1);
  EXPECT_EQ(w.hero->transform().position(), w.rooms[0]->center);
  // The empty first room spawns nothing; the next room's enemies wait, out of the heroine's aim.
  EXPECT_TRUE(w.rooms[0]->listEnemyOnRoom.empty());
  // Room 1 is filled ahead of time while the heroine is still in room 0; room 2 follows when she
  // opens the first door.
  ASSERT_EQ(w.rooms[1]->listEnemyOnRoom.size(), 3u);
  for (const auto& e : w.rooms[1]->listEnemyOnRoom) EXPECT_FALSE(e->isCanPlayerDetect);
  EXPECT_EQ(w.game->totalEnemy, 3);

  // The empty first room needs no clearing, so this door opens at once. One contact moves the run
  // on, makes the waiting enemies targets and fills the room beyond.
  w.Touch(*w.doors[0]);
  EXPECT_TRUE(w.doors[0]->isOpened);
  EXPECT_EQ(w.game->currentRoomID, 1);
  EXPECT_FALSE(w.game->_isClearedRoom);
  for (const auto& e : w.rooms[1]->listEnemyOnRoom) EXPECT_TRUE(e->isCanPlayerDetect);
  EXPECT_EQ(w.rooms[2]->listEnemyOnRoom.size(), 3u);
  EXPECT_EQ(w.game->GetNextDoorForArrow(), &w.doors[1]->transform());

  // The next door stays shut until the mini-boss dies.
  w.Touch(*w.doors[1]);
  EXPECT_FALSE(w.doors[1]->isOpened);
  // 200 frames of 0.02 s are 4 seconds of play, enough for both batches and the closing enemy.
  w.eng.Frames(200, 0.02f);
  // Room 1 with the built-in bounds (min_spawn 1, max_spawn 8): batches of 2.
  EXPECT_EQ(w.rooms[1]->SpawnningList, (std::vector<int>{2, 2}));
  EXPECT_TRUE(w.rooms[1]->isStopSpawn);
  EnemyController* miniBoss = w.Closing(*w.rooms[1], EnemyMode::MiniBoss);
  ASSERT_NE(miniBoss, nullptr);
  // Room 1 is not the last room, so it closes with a mini-boss and without the boss warning.
  EXPECT_EQ(w.Closing(*w.rooms[1], EnemyMode::Boss), nullptr);
  EXPECT_EQ(w.BossWarnings(), 0);
  // Three waiting in room 1, three waiting in room 2, the four of the timed pass and the mini-boss
  // make 11.
  EXPECT_EQ(w.game->totalEnemy, 3 + 3 + 4 + 1);
  // Damage far beyond any health here, so one hit kills. The mini-boss's death alone clears the
  // room, although the ordinary enemies were never beaten.
  miniBoss->Beaten(1e9f, false, false, -1, false);
  EXPECT_TRUE(w.game->_isClearedRoom);
  EXPECT_TRUE(w.arrow->activeSelf());

  w.Touch(*w.doors[1]);
  EXPECT_TRUE(w.doors[1]->isOpened);
  EXPECT_EQ(w.game->currentRoomID, 2);
  EXPECT_TRUE(w.game->IsLastRoom());
  // The last room has no door ahead, so the arrow gets no target.
  EXPECT_EQ(w.game->GetNextDoorForArrow(), nullptr);
  // The door into the room just left closes behind her, and that room runs a trailing pass.
  EXPECT_FALSE(w.doors[0]->LeavesOpen());
  EXPECT_TRUE(w.rooms[1]->isLastRoom);
  w.eng.Frames(200, 0.02f);
  EnemyController* boss = w.Closing(*w.rooms[2], EnemyMode::Boss);
  ASSERT_NE(boss, nullptr);
  EXPECT_EQ(w.BossWarnings(), 1);
  EXPECT_EQ(w.Closing(*w.rooms[1], EnemyMode::Boss), nullptr) << "a trailing pass ends without a closing enemy";
  // In the last room the closing enemy's death wins the run instead of opening a door.
  boss->Beaten(1e9f, false, false, -1, false);
  EXPECT_EQ(w.game->game_State, GAME_STATE::GAME_COMPLETE);
}

TEST(RoomChainTest, AOneRoomLevelSpawnsNothingAndOpensNoDoor) {
  ChainWorld w(1);
  w.game->GamePrepare();
  w.eng.Frames(120, 0.02f);
  EXPECT_TRUE(w.rooms[0]->listEnemyOnRoom.empty());
  EXPECT_EQ(w.game->totalEnemy, 0);
  // With no second room there is nothing to open, and the call has to report that.
  EXPECT_FALSE(w.game->SetRoomOpen());
}

// Room 1 is the last room here, so it closes with the boss and one warning, where the three-room
// level has a mini-boss in the same place.
TEST(RoomChainTest, ATwoRoomLevelClosesItsSecondRoomWithTheBoss) {
  ChainWorld w(2);
  w.game->GamePrepare();
  w.eng.Frames(1);
  w.Touch(*w.doors[0]);
  ASSERT_EQ(w.game->currentRoomID, 1);
  w.eng.Frames(200, 0.02f);
  EXPECT_NE(w.Closing(*w.rooms[1], EnemyMode::Boss), nullptr);
  EXPECT_EQ(w.Closing(*w.rooms[1], EnemyMode::MiniBoss), nullptr);
  EXPECT_EQ(w.BossWarnings(), 1);
}

TEST(RoomChainTest, DoorsStayShutDuringTheFirstPlay) {
  ChainWorld w(2);
  // ChainWorld turns the first-play flag off, so it is set again after construction and before the
  // game is prepared.
  w.User().SetIsFirstTimePlay(true);
  w.game->GamePrepare();
  w.eng.Frames(1);
  w.Touch(*w.doors[0]);
  EXPECT_FALSE(w.doors[0]->isOpened);
  EXPECT_EQ(w.game->currentRoomID, 0);
}

struct KindCase {
  const char* name;
  friend void PrintTo(const KindCase& c, std::ostream* os) { *os << c.name; }
  int mele, range;
  bool noRanged;
  // The expected order of spawns, M for melee and R for ranged; its length is also the number of
  // spawns asked for.
  const char* kinds;
};

class AlternationTest : public ::testing::TestWithParam<KindCase> {};

TEST_P(AlternationTest, SpawnsMeleeAndRangedInCycles) {
  const KindCase& c = GetParam();
  BattleWorld w;
  w.game->EnemiesOnLevel.mele = c.mele;
  w.game->EnemiesOnLevel.range = c.range;
  if (c.noRanged) w.game->EnemiesOnLevel.rangeEnemies.clear();
  auto& room = engine::GameObject::Create("Room").AddComponent<RoomManager>();
  std::string kinds;
  for (size_t i = 0; i < std::string(c.kinds).size(); ++i) {
    // The room decides from its counters and the level's cycle. Nothing is really spawned here, so
    // the test itself adds to the counter of the chosen kind.
    const bool mele = room.isSpawnMele();
    (mele ? room.mele_count : room.range_count) += 1;
    kinds += mele ? 'M' : 'R';
  }
  EXPECT_EQ(kinds, c.kinds);
}

// With mele 2, each cycle is two melee and one ranged. A range of 3 still gives a single R per
// cycle, while a range of 0 or an empty ranged list gives none.
INSTANTIATE_TEST_SUITE_P(Levels, AlternationTest,
                         ::testing::Values(KindCase{"TenMeleeOneRanged", 10, 1, false, "MMMMMMMMMMRMMMMMMMMMMR"},
                                           KindCase{"OneRangedPerCycleWhateverRangeHolds", 2, 3, false, "MMRMMRMMR"},
                                           KindCase{"NoRangedListOnlyMelee", 2, 1, true, "MMMMMMMM"},
                                           KindCase{"RangeZeroOnlyMelee", 2, 0, false, "MMMMMMMM"}),
                         [](const ::testing::TestParamInfo<KindCase>& info) { return std::string(info.param.name); });

// A room that lacks something must still end its pass, or the run would wait for it without end.
// Each case removes one thing and expects its log line and a fixed number of spawns.
TEST(RoomContentTest, RoomsThatCannotBeServedFinishTheirPassWithALogLine) {
  struct Case {
    const char* name;
    int points;
    bool nearHeroine;
    bool noIds;
    const char* logged;
    int spawned;  // ordinary enemies of the main pass (4 in two batches of 2)
  };
  // Points too near the heroine are still used, so 4 enemies come. Without points or ids no
  // ordinary enemy can be placed.
  for (const Case& c : {Case{"AllPointsNearTheHeroine", 3, true, false, "no spawn point is", 4},
                        Case{"NoSpawnPoints", 0, false, false, "no spawn points", 0},
                        Case{"EmptyIdLists", 3, false, true, "lists no melee enemy ids", 0}}) {
    SCOPED_TRACE(c.name);
    ChainWorld w(2, c.points);
    if (c.noIds) {
      w.game->EnemiesOnLevel.meleEnemies.clear();
      w.game->EnemiesOnLevel.rangeEnemies.clear();
    }
    engine::LogCapture capture;
    w.game->GamePrepare();
    w.eng.Frames(1);
    // She stands on the middle point, at x = 0 and z = 40, with the other two just 4 units to
    // either side.
    if (c.nearHeroine) w.hero->transform().SetPosition(w.rooms[1]->listSpawnPoint[1]->transform().position());
    w.rooms[1]->listEnemyOnRoom.clear();
    // Taken after the waiting enemies were placed, so the difference holds the timed pass and the
    // closing enemy. The level has no third room to add more.
    const int before = w.game->totalEnemy;
    w.Touch(*w.doors[0]);
    w.eng.Frames(200, 0.02f);
    EXPECT_TRUE(w.rooms[1]->isStopSpawn);
    EXPECT_TRUE(capture.Contains(c.logged)) << capture.Text();
    // The boss needs a spawn point but not the melee and ranged id lists, so the case with empty
    // lists still counts 0 + 1, and the one without points 0 + 0.
    const int closing = c.points > 0 ? 1 : 0;
    EXPECT_EQ(w.game->totalEnemy - before, c.spawned + closing);
  }
}

}  // namespace
}  // namespace battle_test

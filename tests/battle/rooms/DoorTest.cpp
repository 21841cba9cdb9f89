// Doors and the level's contact zones: who may open a door, a closed door staying shut, the
// closing zone, and the end trigger winning once.
#include <gtest/gtest.h>

#include "battle/rooms/Door.h"
#include "battle/rooms/DoorClose.h"
#include "battle/run/TriggerCompleteLevel.h"
#include "platform/physics/BoxCollider.h"
#include "tests/battle/BattleTestSupport.h"

namespace battle_test {
namespace {

// Builds a door with two leaves in a level of two rooms and drives it, the closing zone and the
// end trigger by calling their contact callbacks with tagged colliders, so no physics step is
// needed. A callback starts the movement, and the frames run afterwards let the leaves arrive
// before their positions are read. The left leaf rests at x = 1 and the right at -1; opening moves
// each 2 units outward, while the closing zone brings both to 0.
struct DoorWorld : BattleWorld {
  Door* door = nullptr;
  engine::GameObject* left = nullptr;
  engine::GameObject* right = nullptr;

  DoorWorld() {
    // Doors stay shut during the first play, so the flag has to be off for contacts to open them.
    User().SetIsFirstTimePlay(false);
    // Opening the door moves the run on to room 1, so a second room has to exist.
    for (int i = 0; i < 2; ++i)
      game->rooms.emplace_back(&engine::GameObject::Create("Room").AddComponent<RoomManager>());
    auto& go = engine::GameObject::Create("Door");
    left = &engine::GameObject::Create("L", &go.transform());
    left->transform().SetLocalPosition({1, 0, 0});
    right = &engine::GameObject::Create("R", &go.transform());
    right->transform().SetLocalPosition({-1, 0, 0});
    door = &go.AddComponent<Door>();
    door->transDoorL = left;
    door->transDoorR = right;
    // Called by hand after the leaves are assigned, so that the door's setup finds them.
    door->OnCreated();
  }

  // The tag alone decides who is touching: the object carries a collider and no heroine or enemy
  // component.
  engine::Collider& Toucher(const char* tag) {
    auto& go = engine::GameObject::Create(tag);
    go.SetTag(tag);
    return go.AddComponent<engine::BoxCollider>();
  }
  float LeftX() const { return left->transform().localPosition().x; }
  float RightX() const { return right->transform().localPosition().x; }
};

TEST(DoorTest, OpensForTheHeroineOrTheEscortOnly) {
  for (auto [tag, opens] : {std::pair{"Player", true}, std::pair{"GirlPlayer", true}, std::pair{"Enemy", false}}) {
    SCOPED_TRACE(tag);
    // A new world for each tag, so that a door opened by one case is not found open by the next.
    DoorWorld w;
    int roomChanged = 0;
    // Counts the door's report of a room change, which is due once on opening and not at all for a
    // refused contact.
    BattleLinks::checkForRoomChanged = [&] { ++roomChanged; };
    w.door->OnTriggerStay(w.Toucher(tag));
    EXPECT_EQ(w.door->isOpened, opens);
    w.eng.Frames(40);
    EXPECT_FLOAT_EQ(w.LeftX(), opens ? 3 : 1);
    EXPECT_FLOAT_EQ(w.RightX(), opens ? -3 : -1);
    EXPECT_EQ(roomChanged, opens ? 1 : 0);
  }
}

TEST(DoorTest, AClosedDoorNeverReopensUnlessItMayNotClose) {
  for (bool shouldNotClose : {false, true}) {
    SCOPED_TRACE(shouldNotClose ? "shouldNotClose" : "closes");
    DoorWorld w;
    w.door->shouldNotClose = shouldNotClose;
    engine::Collider& hero = w.Toucher("Player");
    w.door->OnTriggerStay(hero);
    w.eng.Frames(40);
    w.door->Close();
    w.eng.Frames(40);
    EXPECT_FLOAT_EQ(w.LeftX(), shouldNotClose ? 3 : 1);
    EXPECT_EQ(w.door->LeavesOpen(), shouldNotClose);
    // The heroine touches the door again after Close. A closed door stays at 1, and one that may
    // not close is still at 3.
    w.door->OnTriggerStay(hero);
    w.eng.Frames(40);
    EXPECT_FLOAT_EQ(w.LeftX(), shouldNotClose ? 3 : 1);
    // The first contact moved the run from room 0 to room 1; the second must not advance it again.
    EXPECT_EQ(w.game->currentRoomID, 1);
  }
}

TEST(DoorTest, TheClosingZonePullsBothLeavesShutWhileTheHeroineIsInside) {
  DoorWorld w;
  auto& zone = engine::GameObject::Create("Zone").AddComponent<DoorClose>();
  zone.transDoorL = w.left;
  zone.transDoorR = w.right;
  // The enemy goes first, while the leaves are still at 1, so any pull by the wrong tag would be
  // seen.
  zone.OnTriggerStay(w.Toucher("Enemy"));
  w.eng.Frames(40);
  EXPECT_FLOAT_EQ(w.LeftX(), 1);
  zone.OnTriggerStay(w.Toucher("Player"));
  w.eng.Frames(40);
  EXPECT_FLOAT_EQ(w.LeftX(), 0);
  EXPECT_FLOAT_EQ(w.RightX(), 0);
}

TEST(DoorTest, ZonesAnswerSolidContactsAsTheyAnswerTriggers) {
  DoorWorld w;
  auto& zone = engine::GameObject::Create("Zone").AddComponent<DoorClose>();
  zone.transDoorL = w.left;
  zone.transDoorR = w.right;
  zone.OnCollisionStay(w.Toucher("Player"));
  w.eng.Frames(40);
  EXPECT_FLOAT_EQ(w.LeftX(), 0);
  EXPECT_FLOAT_EQ(w.RightX(), 0);

  w.Subscriber("A");
  // The run has to be started before the end trigger can complete it.
  w.game->GameStart();
  auto& end = engine::GameObject::Create("End").AddComponent<TriggerCompleteLevel>();
  end.OnCollisionEnter(w.Toucher("Player"));
  EXPECT_TRUE(end.isTrigger);
  EXPECT_EQ(w.game->game_State, GAME_STATE::GAME_COMPLETE);
}

TEST(TriggerCompleteLevelTest, TheFirstHeroineContactWinsTheRunOnce) {
  BattleWorld w;
  w.Subscriber("A");
  w.game->GameStart();
  auto& end = engine::GameObject::Create("End").AddComponent<TriggerCompleteLevel>();
  auto& enemy = engine::GameObject::Create("Enemy");
  enemy.SetTag("Enemy");
  end.OnTriggerEnter(enemy.AddComponent<engine::BoxCollider>());
  EXPECT_FALSE(end.isTrigger);
  auto& hero = engine::GameObject::Create("Hero");
  hero.SetTag("Player");
  auto& collider = hero.AddComponent<engine::BoxCollider>();
  end.OnTriggerEnter(collider);
  // The same contact again: a second win would add another Completed to the log compared below.
  end.OnTriggerEnter(collider);
  EXPECT_TRUE(end.isTrigger);
  EXPECT_EQ(w.log, (std::vector<std::string>{"A:Start", "A:Completed"}));
  EXPECT_FALSE(w.game->isSoundOn);
}

}  // namespace
}  // namespace battle_test

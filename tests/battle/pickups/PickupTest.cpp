// Equipment picked up in a run: the picked item takes the place of the equipped one of its kind
// in the run's totals, the heroine keeps her raises and her health, the stored totals that the
// equipment screens show stay as they were, and the run never stays frozen.
#include <gtest/gtest.h>

#include "battle/heroine/Player.h"
#include "battle/heroine/PlayerData.h"
#include "battle/pickups/ItemInGame.h"
#include "battle/pickups/PickupLinks.h"
#include "battle/pickups/PlayerItemPicker.h"
#include "battle/run/GameModeConfigs.h"
#include "battle/run/OnGameManager.h"
#include "data/DataManager.h"
#include "data/UserData.h"
#include "battle/results/InfoInfinityPopup.h"
#include "equipment/EquipmentManager.h"
#include "platform/engine/SceneManager.h"
#include "tests/support/TestContent.h"

namespace {

// Drives equipment pickups against a heroine in a real campaign level and checks what each one
// does to her run. The fixture loads the scene, prepares the run and puts a picker on her; the
// tests then hand it items directly, or touch pickups placed in the scene. Results are read from
// the picker's list and attack total, the heroine's live record and the stored user data. The
// campaign mode has to be set before the scene loads, and the heroine exists only after it. The
// pickup hooks and the time scale are shared by the whole process, not held by the fixture.
class PickupTest : public testing::Test {
 protected:
  // A failed load ends only SetUp, but googletest then skips the test body, so the null pointers
  // below are never used; TearDown still runs.
  void SetUp() override {
    PickupLinks::Reset();
    GameModeConfigs::Instance()->SetupCurrentMode(GAME_MODE::Campaign);
    std::string error;
    ASSERT_TRUE(engine::SceneManager::LoadScene("00_01", &error)) << error;
    eng.Frames(2);
    OnGameManager::Instance()->GamePrepare();
    eng.Frames(3);
    heroine = Player::Instance();
    picker = &heroine->gameObject().AddComponent<PlayerItemPicker>();
    // Points into her live data, so each read through it sees the current value; a test that needs
    // an earlier value has to copy it first.
    record = &heroine->playerData->attributes;
  }
  // One test replaces the popup hook; without this reset its lambda would stay in place for the
  // tests that follow.
  void TearDown() override { PickupLinks::Reset(); }

  // The id is used directly as an index into the list of that kind, with no range check.
  int Stat(IEquipment_TYPE kind, int id, int rank, int level) {
    return (*EquipmentManager::Instance()->GetListItem(static_cast<int>(kind)))[static_cast<size_t>(id)].GetStatsWithRankAndLevel(
        rank, level);
  }

  testing_support::TestEngine eng{true};
  Player* heroine = nullptr;
  PlayerItemPicker* picker = nullptr;
  IAttributes* record = nullptr;
};

TEST_F(PickupTest, APickedHelmetReplacesTheEquippedOneAndTheLaterOfTwoCounts) {
  ASSERT_EQ(EquipmentManager::Instance()->GetEquippedItem(IEquipment_TYPE::HELMET), nullptr) << "a new player wears no helmet";
  const float before = picker->TotalAttackNewIngamePickupItem();
  // Rank 0 brings no grades, so each helmet adds its stat times the same grade factor.
  const int first = Stat(IEquipment_TYPE::HELMET, 1, 0, 1), second = Stat(IEquipment_TYPE::HELMET, 2, 0, 5);
  // The braces hold id, level, rank and kind, while Stat takes kind, id, rank and level; both
  // describe helmet 1 at level 1, rank 0.
  picker->PickItem({1, 1, 0, IEquipment_TYPE::HELMET});
  const float one = picker->TotalAttackNewIngamePickupItem();
  EXPECT_GT(one, before);
  picker->PickItem({2, 5, 0, IEquipment_TYPE::HELMET});
  const float two = picker->TotalAttackNewIngamePickupItem();
  // The replaced helmet stays in the list; only the total leaves it out.
  EXPECT_EQ(picker->listEquipmentPicked.size(), 2u);
  // The gains must stand in the ratio of the two stats, written as products to avoid a division.
  // With stats of 10 and 25 and a grade factor k, the gains are 10k and 25k, and both sides give
  // 250k; if both helmets counted, the left side would be 350k.
  EXPECT_NEAR((two - before) * static_cast<float>(first), (one - before) * static_cast<float>(second), 1e-2f)
      << "only the later helmet counts";
}

TEST_F(PickupTest, ThePickupKeepsHerRaisesAndLeavesTheStoredTotalsAlone) {
  UserData* user = DataManager::Instance()->userData.Get();
  const int storedAtk = user->PlayerATK(), storedHp = user->PlayerHP();
  PlayerData& data = *heroine->playerData;
  data.IncreaseDamageInPercentage(20);  // a support skill's raise earlier in the run
  // Both values are copied after the raise and before the pickup, so the ratio below measures the
  // pickup alone.
  const float raised = record->Damage, run = data.runAttack;
  const float before = picker->TotalAttackNewIngamePickupItem();
  picker->PickItem({3, 10, 2, IEquipment_TYPE::GLOVE});
  const float after = picker->TotalAttackNewIngamePickupItem();
  EXPECT_NEAR(data.runAttack, run * after / before, 1e-3f) << "the run's total follows the pickup";
  // With a total going from 100 to 130, a raised damage of 120 must become 156: the pickup scales
  // the raised value instead of rebuilding it without the raise.
  EXPECT_NEAR(record->Damage, raised * after / before, 1e-3f) << "the raise keeps its share";
  EXPECT_EQ(user->PlayerATK(), storedAtk);
  EXPECT_EQ(user->PlayerHP(), storedHp);
}

TEST_F(PickupTest, APickedArmorMovesTheMaximumButNotHerHealth) {
  // At half health, a refill to the maximum or a rescaling along with it would both change the
  // number and be caught.
  record->Health = record->MaxHealth * 0.5f;
  const float health = record->Health, max = record->MaxHealth;
  picker->PickItem({4, 20, 3, IEquipment_TYPE::ARMOR});
  EXPECT_FLOAT_EQ(record->Health, health);
  EXPECT_NE(record->MaxHealth, max);
}

TEST_F(PickupTest, ATouchedPickupIsTakenOnceAndTheRunGoesOnWithoutItsPopup) {
  PickupLinks::showPickedItem = [](int, int, int) { return false; };  // a popup that cannot open
  engine::GameObject* helmet = engine::GameObject::Find("Pickups/Helmet");
  ASSERT_NE(helmet, nullptr);
  ItemInGame* item = helmet->GetComponent<ItemInGame>();
  auto* body = heroine->GetComponent<engine::Collider>();
  ASSERT_NE(body, nullptr);
  // The contact is delivered by hand, so no physics step or movement is involved.
  item->OnContactEnter(*body);
  EXPECT_FALSE(helmet->activeSelf());
  EXPECT_EQ(engine::Time::timeScale(), 1) << "no popup to give the time back: it comes back at once";
  EXPECT_EQ(picker->listEquipmentPicked.size(), 1u);
  EXPECT_EQ(picker->listEquipmentPicked[0].type, IEquipment_TYPE::HELMET);
  // The item is already inactive here, yet a repeated contact must still add nothing to the list.
  item->OnContactEnter(*body);
  EXPECT_EQ(picker->listEquipmentPicked.size(), 1u);

  // With the run's picked-item popup, the time stays stopped until its Equip button.
  PickupLinks::Reset();
  // A second pickup is needed because the helmet has already been taken.
  engine::GameObject* gun = engine::GameObject::Find("Pickups/Gun");
  gun->GetComponent<ItemInGame>()->OnContactEnter(*body);
  InfoInfinityPopup* popup = InfoInfinityPopup::instance();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->typeGun, static_cast<int>(IEquipment_TYPE::GUN));
  EXPECT_EQ(engine::Time::timeScale(), 0);
  popup->btEquip->Press();
  EXPECT_EQ(engine::Time::timeScale(), 1);
}

}  // namespace

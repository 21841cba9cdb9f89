// The inventory through the preference store into a run: a copy granted and worn in one launch
// shapes and dresses the heroine of the next launch's first level, and selling it pays its refund
// once, also across a restart.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "battle/heroine/Player.h"
#include "data/DataManager.h"
#include "data/USER_DATA.h"
#include "equipment/EquipUtilities.h"
#include "equipment/EquipmentManager.h"
#include "home/BattlePanel.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneManager.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/ui/Screen.h"
#include "services/LoadingPanel.h"
#include "tests/data/launch/LaunchTestSupport.h"

namespace {

using K = IEquipment_TYPE;

class StoreToRunTest : public testing::Test {
 protected:
  template <class F>
  bool RunUntil(F done, float seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60) && !done(); ++i) {
      l.Frames(1);
      engine::Task::JoinWorkers();
    }
    return done();
  }
  static std::string ActiveScene() { return engine::SceneManager::GetActiveScene().name(); }

  // A fresh process on the same data folder, routed to "Home".
  void LaunchToHome() {
    l.Launch();
    engine::Screen::Of();
    engine::PlayerPrefs::SetInt(USER_DATA::IsFirstTimePlay, 0);
    ASSERT_TRUE(engine::SceneManager::LoadScene("Init"));
    ASSERT_TRUE(RunUntil([] { return ActiveScene() == "Home"; }, 20)) << "routed to " << ActiveScene();
    l.Frames(2);
  }
  // The battle tab's Play, up to the prepared first level.
  Player* PlayFirstLevel() {
    auto* battle = engine::Engine::Current().FindObjectOfType<BattlePanel>();
    if (!battle || !battle->btnPlay) return nullptr;
    battle->btnPlay->Press();
    LoadingPanel* panel = LoadingPanel::Instance();
    if (!RunUntil([] { return ActiveScene() == "00_00"; }, 20)) return nullptr;
    if (!RunUntil([&] { return panel->canvas && !panel->canvas->activeSelf(); }, 5)) return nullptr;
    return engine::Engine::Current().FindObjectOfType<Player>();
  }
  static IEquipment& Item(K kind, int id) { return (*EquipmentManager::Instance()->GetListItem(static_cast<int>(kind)))[id]; }
  // The look the kept inventory's costume table gives the male character's armor; a negative copy
  // is bare.
  static std::pair<std::string, std::string> ArmorCostume(int id, int copy) {
    const EquipCostumeHolder* table = EquipmentManager::Instance()->equipCostumeHolder.Get();
    if (!table) return {};
    const int armor = static_cast<int>(K::ARMOR), ryder = static_cast<int>(CharacterID::Ryder);
    return {table->GetMesh(armor, id, copy, ryder), table->GetMat(armor, id, copy, ryder)};
  }
  static std::pair<std::string, std::string> WornArmor(const Player& hero) {
    const SkinnedMeshRenderer* armor = hero.playerCostume ? hero.playerCostume->armor.Get() : nullptr;
    if (!armor) return {"(no armor part)", ""};
    return {armor->sharedMesh(), armor->sharedMaterial()};
  }

  launch_test::Launches l;
};

TEST_F(StoreToRunTest, AWornGrantShapesTheNextRunAndItsSaleRefundsOnce) {
  LaunchToHome();
  Player* hero = PlayFirstLevel();
  ASSERT_NE(hero, nullptr);
  EXPECT_EQ(hero->playerData->attributes.Damage, 30);  // the first gun and the character
  EXPECT_EQ(hero->playerData->attributes.MaxHealth, 300);
  ASSERT_NE(EquipmentManager::Instance()->equipCostumeHolder.Get(), nullptr);
  const auto bare = ArmorCostume(0, -1);
  EXPECT_EQ(WornArmor(*hero), bare);

  // Rewards grant by rank from 0; the new copies are the last of their lists.
  EquipmentManager* equipment = EquipmentManager::Instance();
  equipment->AddItem(static_cast<int>(K::GUN), RANK_TYPE::A, 5, 3, 1);
  equipment->AddItem(static_cast<int>(K::ARMOR), RANK_TYPE::B, 1, 2, 1);
  const int gunCopy = static_cast<int>(Item(K::GUN, 3).items.size()) - 1;
  const int armorCopy = static_cast<int>(Item(K::ARMOR, 2).items.size()) - 1;
  ASSERT_TRUE(EquipUtilities::EquipItem(Item(K::GUN, 3), gunCopy));
  ASSERT_TRUE(EquipUtilities::EquipItem(Item(K::ARMOR, 2), armorCopy));

  LaunchToHome();
  hero = PlayFirstLevel();
  ASSERT_NE(hero, nullptr);
  // Gun 3 at rank A level 5: 35 + 5 x 3 x 3 = 80, with its 20 % damage grades 96; with the
  // character's 6 and her 5 % attack: 102 x 1.05 = 107.1.
  EXPECT_EQ(hero->playerData->attributes.Damage, 107);
  // Armor 2 at rank B level 1: 140 + 15 x 2 = 170, with its 15 % health grade 195.5; with the
  // character's 300: 495.
  EXPECT_EQ(hero->playerData->attributes.MaxHealth, 495);
  ASSERT_GT(hero->playerData->weaponsPlayer.size(), 3u);
  EXPECT_EQ(hero->playerData->weaponPlayer.Get(), hero->playerData->weaponsPlayer[3].Get());
  // She wears armor 2's costume from the kept table.
  EXPECT_EQ(WornArmor(*hero), ArmorCostume(2, armorCopy));
  EXPECT_NE(WornArmor(*hero), bare);

  IEquipment& armor = Item(K::ARMOR, 2);
  const int coins = DataManager::Instance()->Coin.GetValue();
  const int books = armor.BookDesign();
  EXPECT_FALSE(armor.SellItem(armorCopy, {}));  // worn: not for sale
  EquipUtilities::UnEquipItem(armor);
  ASSERT_TRUE(armor.SellItem(armorCopy, {}));
  // Level 1 at 700 gold and 4 books a level: half of each.
  EXPECT_EQ(DataManager::Instance()->Coin.GetValue(), coins + 350);
  EXPECT_EQ(armor.BookDesign(), books + 2);
  EXPECT_FALSE(armor.SellItem(armorCopy, {}));
  EXPECT_EQ(DataManager::Instance()->Coin.GetValue(), coins + 350);

  LaunchToHome();
  EXPECT_EQ(DataManager::Instance()->Coin.GetValue(), coins + 350);
  EXPECT_EQ(Item(K::ARMOR, 2).GetItemRank(armorCopy), -1);
  EXPECT_FALSE(Item(K::ARMOR, 2).SellItem(armorCopy, {}));
  hero = PlayFirstLevel();
  ASSERT_NE(hero, nullptr);
  EXPECT_EQ(hero->playerData->attributes.MaxHealth, 300);
  EXPECT_EQ(hero->playerData->attributes.Damage, 107);
  EXPECT_EQ(WornArmor(*hero), bare);
}

}  // namespace

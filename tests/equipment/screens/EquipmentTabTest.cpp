// The equipment tab as a player uses it, by taps only: equip and take off copies (the preview and
// the totals follow), upgrade one for gold and books, sell one, merge three into the next rank
// with the result effect, and start a run that takes the new totals.
#include <gtest/gtest.h>

#include "battle/heroine/PlayerCostume.h"
#include "battle/heroine/PlayerData.h"
#include "data/DataManager.h"
#include "equipment/EquipUpgradeUtilities.h"
#include "equipment/screens/MergeEquipmentVFXPopup.h"
#include "equipment/screens/PreviewOutfit.h"
#include "home/BattlePanel.h"
#include "tests/equipment/screens/EquipmentScreensTestSupport.h"

namespace equipment_screens_test {
namespace {

IEquipment& Def(IEquipment_TYPE kind, int id) { return *EquipmentManager::Instance()->GetItemType(kind, id); }

int Shown(const engine::Ref<engine::Text>& label) { return std::stoi(label->text); }

TEST(EquipmentTabTest, APlayerEquipsUpgradesSellsAndMergesByTapsAndTheNextRunWearsIt) {
  EquipmentWorld w;
  // Four caps of rank C and a rank-B vest besides the starting gun.
  w.Launch({{"HELMET0", "101;101;101;101"}, {"ARMOR0", "201"}});
  w.OpenTab();
  EquipmentManager& inventory = *EquipmentManager::Instance();
  IEquipment& cap = Def(IEquipment_TYPE::HELMET, 0);
  IEquipment& vest = Def(IEquipment_TYPE::ARMOR, 0);
  PlayerCostume* costume = w.Panel().GetPlayerCostume();
  ASSERT_NE(costume, nullptr);
  ASSERT_NE(costume->GetComponent<PreviewOutfit>(), nullptr);
  auto helmetLook = [&] { return costume->helmet->gameObject().GetComponentInChildren<engine::Text>(true)->text; };
  auto helmetColor = [&] { return costume->helmet->GetComponent<engine::Image>()->color; };
  EXPECT_EQ(helmetLook(), "");
  const engine::Color bare = helmetColor();

  // Equip a cap: the popup closes, the preview wears it and the attack counts up to the new total.
  const int atkBefore = Shown(w.Header().playerAtk);
  w.Tap(w.InventoryCell(IEquipment_TYPE::HELMET, 0, 0)->gameObject());
  EquipmentInfoPopup* info = w.InfoPopup();
  ASSERT_NE(info, nullptr);
  w.TapRef(info->btnEquip);
  w.Seconds(1);
  EXPECT_EQ(PopupUI<EquipmentInfoPopup>::instance(), nullptr);
  EXPECT_EQ(cap.EquipIndex(), 0);
  EXPECT_EQ(helmetLook(), "Cap");
  EXPECT_NE(helmetColor(), bare) << "she wears the cap's costume";
  const EquipCostumeHolder& table = *inventory.equipCostumeHolder;
  const int ryder = static_cast<int>(CharacterID::Ryder);
  EXPECT_EQ(costume->helmet->sharedMesh(), table.GetMesh(static_cast<int>(IEquipment_TYPE::HELMET), 0, 0, ryder));
  EXPECT_EQ(costume->helmet->sharedMaterial(), table.GetMat(static_cast<int>(IEquipment_TYPE::HELMET), 0, 0, ryder));
  EXPECT_EQ(Shown(w.Header().playerAtk), static_cast<int>(inventory.TotalAttackByEquipment()));
  EXPECT_GT(Shown(w.Header().playerAtk), atkBefore);

  // Wear the vest from its cell, then take it off again through its filled slot.
  const int hpBare = Shown(w.Header().playerHp);
  w.Tap(w.InventoryCell(IEquipment_TYPE::ARMOR, 0, 0)->gameObject());
  w.TapRef(w.InfoPopup()->btnEquip);
  w.Seconds(1);
  EXPECT_GT(Shown(w.Header().playerHp), hpBare);
  w.TapRef(w.Header().ArmorSlot);
  info = w.InfoPopup();
  ASSERT_NE(info, nullptr);
  EXPECT_FALSE(info->btnSell->gameObject().activeSelf()) << "a worn copy is not for sale";
  w.TapRef(info->btnUnEquip);
  w.Seconds(1);
  EXPECT_EQ(vest.EquipIndex(), -1);
  EXPECT_EQ(costume->armor->GetComponent<engine::Image>()->color, bare) << "the bare look again";
  EXPECT_EQ(costume->armor->sharedMesh(), table.GetDefaultMesh(static_cast<int>(IEquipment_TYPE::ARMOR), ryder));
  EXPECT_EQ(Shown(w.Header().playerHp), hpBare);

  // Upgrade the worn cap once: gold and books go, the level rises.
  DataManager& data = *DataManager::Instance();
  const int gold = data.Coin.GetValue(), books = cap.BookDesign();
  const int cost = EquipUpgradeUtilities::GetCostRequire(cap, 0), bookCost = EquipUpgradeUtilities::GetBookRequire(cap, 0);
  w.TapRef(w.Header().HelmetSlot);
  info = w.InfoPopup();
  w.TapRef(info->btnUpgrade);
  w.Seconds(1);
  EXPECT_EQ(cap.GetItemLevel(0), 2);
  EXPECT_EQ(data.Coin.GetValue(), gold - cost);
  EXPECT_EQ(cap.BookDesign(), books - bookCost);
  EXPECT_EQ(info->txtCurrentItemLevel->text, "2/10");
  w.TapRef(info->btnClose);
  w.Seconds(0.5f);

  // Sell the fourth cap: it leaves the list and pays back.
  const int goldBeforeSale = data.Coin.GetValue();
  w.Tap(w.InventoryCell(IEquipment_TYPE::HELMET, 0, 3)->gameObject());
  info = w.InfoPopup();
  w.TapRef(info->btnSell);
  w.TapRef(info->sellItemUI->btnYes);
  w.Seconds(0.5f);
  EXPECT_EQ(cap.GetItemRank(3), -1);
  EXPECT_GT(data.Coin.GetValue(), goldBeforeSale);
  EXPECT_EQ(w.InventoryCell(IEquipment_TYPE::HELMET, 0, 3), nullptr);

  // Merge the three caps left (the worn one as the main copy) into one of rank B.
  w.TapRef(w.Header().btnMerge);
  MergeItemPopup* merge = MergeItemPopup::Instance();
  ASSERT_TRUE(merge->gameObject().activeInHierarchy());
  for (int index : {0, 1, 2}) {
    w.Tap(w.MergeCell(IEquipment_TYPE::HELMET, 0, index)->gameObject());
    w.Seconds(0.5f);
  }
  ASSERT_TRUE(merge->readyToMerge);
  w.TapRef(merge->btnMerge);
  MergeEquipmentVFXPopup* effect = PopupUI<MergeEquipmentVFXPopup>::instance();
  ASSERT_NE(effect, nullptr);
  EXPECT_TRUE(w.RunUntil([&] { return effect->Finished(); }, 20));
  EXPECT_EQ(cap.GetItemRank(0), static_cast<int>(RANK_TYPE::B));
  EXPECT_EQ(cap.GetItemLevel(0), 2);
  EXPECT_EQ(cap.GetItemRank(1), -1);
  EXPECT_EQ(cap.GetItemRank(2), -1);
  EXPECT_EQ(cap.EquipIndex(), 0) << "the worn main copy stays worn at its new rank";
  w.TapRef(effect->tapToClose);
  w.Seconds(0.5f);
  EXPECT_EQ(PopupUI<MergeEquipmentVFXPopup>::instance(), nullptr);
  w.TapRef(merge->closeBtn);
  w.Seconds(1.5f);
  EXPECT_EQ(Shown(w.Header().playerAtk), static_cast<int>(inventory.TotalAttackByEquipment()));

  // The next run starts from the totals the tab shows.
  const int attack = static_cast<int>(inventory.TotalAttackByEquipment());
  const int health = static_cast<int>(inventory.TotalHPByEquipment());
  w.Tap("Home/Canvas/BottomBar/Row/Battle");
  w.Tap("Home/Canvas/Pages/Battle/Column/Play");
  ASSERT_TRUE(w.RunUntil([] { return home_test::ActiveScene() == "00_00"; }, 20));
  PlayerData* hero = nullptr;
  ASSERT_TRUE(w.RunUntil([&] {
    hero = engine::FindObjectOfType<PlayerData>();
    return hero && hero->GetMaxHealth() > 0;
  }, 5)) << "the run set-up did not run";
  EXPECT_EQ(static_cast<int>(hero->GetDamage()), attack);
  EXPECT_EQ(static_cast<int>(hero->GetMaxHealth()), health);
}

}  // namespace
}  // namespace equipment_screens_test

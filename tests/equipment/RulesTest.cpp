// The rules that change copies: level-up costs and caps, the sale refund, equipping, and which
// copies may merge.
#include <gtest/gtest.h>

#include "data/QuestNames.h"
#include "equipment/EquipUpgradeUtilities.h"
#include "equipment/EquipUtilities.h"
#include "equipment/MergeUtilities.h"
#include "tests/equipment/EquipmentTestSupport.h"

namespace {

using equipment_test::Inventory;
using K = IEquipment_TYPE;
using U = EquipUpgradeUtilities;

// Gives -1 for an unknown id, so a missing achievement can't pass for one whose progress is still
// 0.
int Progress(const char* id) {
  for (const AchievementData& a : GlobalConfig::Instance()->achievementQuestDatas)
    if (a.AchievementID == id) return a.ProgressCurrent;
  return -1;
}

// books and gold are the price of the next level, paid at the copy's current level. The refund
// pair is what a sale of the copy gives back.
struct CostCase {
  const char* name;
  float baseBook;
  int code;
  int books, gold, maxLevel;
  int refundGold, refundBooks;
};

class CostTest : public testing::TestWithParam<CostCase> {};

TEST_P(CostTest, NextLevelPriceCapAndRefund) {
  const CostCase& c = GetParam();
  Inventory inv;
  IEquipment& item = inv.Own(K::BELT, 1, {c.code});
  item.baseBook = c.baseBook;
  EXPECT_EQ(U::GetBookRequire(item, 0), c.books);
  EXPECT_EQ(U::GetCostRequire(item, 0), c.gold);
  EXPECT_EQ(U::GetMaxLevel(item, 0), c.maxLevel);
  EXPECT_EQ(U::GetSellCost(item, 0), std::make_pair(c.refundGold, c.refundBooks));
}

// Books for a level are baseBook x level rounded down, gold is 100 x level, and the cap is ten
// levels per rank. At code 103 with 1.5 books the price is 4 books and 300 gold. The refund adds
// up the levels already paid, 1 + 3 books and 100 + 200 gold, and halves both to 2 and 150.
INSTANTIATE_TEST_SUITE_P(
    Costs, CostTest,
    testing::Values(CostCase{"HalfBookLevel1", 1.5f, 101, 1, 100, 10, 50, 1}, CostCase{"HalfBookLevel2", 1.5f, 102, 3, 200, 10, 50, 1},
                    CostCase{"HalfBookLevel3", 1.5f, 103, 4, 300, 10, 150, 2},
                    // a level-1 copy refunds half its first level-up, as a level-2 copy does
                    CostCase{"Level1", 2.5f, 101, 2, 100, 10, 50, 1}, CostCase{"Level2", 2.5f, 102, 5, 200, 10, 50, 1},
                    CostCase{"Level3", 2.5f, 103, 7, 300, 10, 150, 4}, CostCase{"RankBCap", 2.5f, 220, 50, 2000, 20, 9500, 235},
                    CostCase{"RankSSSCap", 2.5f, 660, 150, 6000, 60, 88500, 2205},
                    CostCase{"RemovedCopy", 2.5f, 0, 0, 0, 0, 0, 0}),
    [](const testing::TestParamInfo<CostCase>& i) { return std::string(i.param.name); });

TEST(LevelUpTest, PaysGoldAndBooksOfTheOldLevelAndStopsAtTheRankCap) {
  Inventory inv;
  IEquipment& gun = inv.Own(K::GUN, 0, {108, 205});
  gun.SetBookDesign(100);
  inv.data->Coin.SetValue(5000);
  const int coins = inv.data->Coin.GetValue();
  auto levelUp = [&](int index) {
    // done starts false, so a true result can come just from the callback.
    bool done = false;
    U::LevelUpItem(gun, index, [&](bool ok) { done = ok; });
    return done;
  };
  ASSERT_TRUE(levelUp(0));
  EXPECT_EQ(inv.Stored(K::GUN, 0), "109;205");
  EXPECT_EQ(inv.data->Coin.GetValue(), coins - 800);
  EXPECT_EQ(gun.BookDesign(), 100 - 20);  // floor(2.5 + 2.5 x 7), the price at the old level
  // The event carries the code after the level-up, while the price above was taken at the level
  // before it.
  EXPECT_EQ(inv.Logged("Upgrade_Item"), "109");
  EXPECT_EQ(inv.Logged("Upgrade_Item_Level"), "00_00");
  EXPECT_EQ(Progress(ACHIEVEMENT_NAME::ReachLvForEquipment), 0);

  ASSERT_TRUE(levelUp(0));  // level 10: the level-10 achievement
  EXPECT_EQ(Progress(ACHIEVEMENT_NAME::ReachLvForEquipment), 1);
  EXPECT_TRUE(U::IsMaxLevel(gun, 0));
  const int booksAtCap = gun.BookDesign();
  // The purse could still pay: 5000 - 800 - 900 leaves 3300 gold and 80 - 22 leaves 58 books,
  // against 1000 gold and 25 books for level 10. The refusal therefore comes from the rank cap
  // alone.
  EXPECT_FALSE(levelUp(0));  // rank C stops at 10
  EXPECT_EQ(inv.Stored(K::GUN, 0), "110;205");
  EXPECT_EQ(gun.BookDesign(), booksAtCap);
  EXPECT_FALSE(levelUp(1 + 5));  // no such copy
}

TEST(LevelUpTest, TooFewBooksOrTooLittleGoldChangesNothing) {
  Inventory inv;
  IEquipment& glove = inv.Own(K::GLOVE, 0, {108, 101});
  // level 8 needs 20 books; a new player holds 10
  EXPECT_FALSE(U::IsCanLevelUp(glove, 0));
  // Starting from true makes the test fail if a refusal leaves the callback uncalled; LevelUpItem
  // reports failure through it.
  bool done = true;
  U::LevelUpItem(glove, 0, [&](bool ok) { done = ok; });
  EXPECT_FALSE(done);

  // gold plays no part in IsCanLevelUp, but the payment refuses
  inv.data->Coin.SetValue(50);
  // Level 1 needs 2 books of the 10 held, so the book check passes; its 100 gold is more than the
  // 50 in the purse. A caller that shows a level-up as possible has to ask both.
  EXPECT_TRUE(U::IsCanLevelUp(glove, 1));
  EXPECT_FALSE(U::IsEnoughCoin(glove, 1));
  done = true;
  U::LevelUpItem(glove, 1, [&](bool ok) { done = ok; });
  EXPECT_FALSE(done);
  // Neither the copy nor either currency may change, so a refusal for gold must not have taken the
  // books first.
  EXPECT_EQ(inv.Stored(K::GLOVE, 0), "108;101");
  EXPECT_EQ(glove.BookDesign(), 10);
  EXPECT_EQ(inv.data->Coin.GetValue(), 50);
}

TEST(EquipTest, OneCopyPerKindAndUnequipClearsTheKind) {
  Inventory inv;
  IEquipment& a = inv.Own(K::SHOE, 2, {101, 101, 101, 201});
  // Both definitions hold the same codes, so the stored definition id is all that tells copy 3 of
  // one from copy 3 of the other.
  IEquipment& b = inv.Own(K::SHOE, 3, {101, 101, 101, 201});
  ASSERT_TRUE(EquipUtilities::EquipItem(a, 3));
  EXPECT_TRUE(EquipUtilities::IsEquiped(a, 3));
  EXPECT_FALSE(EquipUtilities::IsEquiped(a, 2));
  EXPECT_FALSE(EquipUtilities::IsEquiped(b, 3));  // same index, other definition
  EXPECT_EQ(inv.Logged("Equip_Item"), "201");
  EXPECT_EQ(inv.Logged("Equip_Item_Level"), "00_00");
  // b isn't the worn definition, yet unequipping through it takes a off, because the worn id and
  // index are kept once per kind. The id falls back to 0, which is also a real definition, so the
  // index -1 is what marks the kind as empty.
  EquipUtilities::UnEquipItem(b);
  EXPECT_EQ(a.EquipID(), 0);
  EXPECT_EQ(a.EquipIndex(), -1);
  EXPECT_FALSE(EquipUtilities::EquipItem(a, 9));  // no such copy: nothing worn
  EXPECT_EQ(a.EquipIndex(), -1);
}

struct JoinCase {
  const char* name;
  K kind;
  int id;
  int index;
  bool joins;
};

class MergeJoinTest : public testing::TestWithParam<JoinCase> {};

// Main copy: helmet 2, index 0, rank B; helmet 2 copy 3 is worn.
TEST_P(MergeJoinTest, OnlyUnwornCopiesOfTheMainCopysKindDefinitionAndRank) {
  const JoinCase& c = GetParam();
  Inventory inv;
  // Apart from the main copy, the list offers one candidate of the same rank, one of another rank,
  // one that gets worn and one removed. The level plays no part: 210 may join 205.
  IEquipment& main = inv.Own(K::HELMET, 2, {205, 210, 101, 201, 0});
  inv.Own(K::HELMET, 1, {201});
  inv.Own(K::GLOVE, 2, {201});
  inv.Wear(K::HELMET, 2, 3);
  EXPECT_EQ(MergeUtilities::IsCanAddToMerge(main, 0, inv.Item(c.kind, c.id), c.index), c.joins);
}

// The worn copy and those of the other definition and the other kind are all rank B like the main
// copy, so their rank can't be what refuses them.
INSTANTIATE_TEST_SUITE_P(Candidates, MergeJoinTest,
                         testing::Values(JoinCase{"SameRankOtherLevel", K::HELMET, 2, 1, true},
                                         JoinCase{"TheMainCopyItself", K::HELMET, 2, 0, false},
                                         JoinCase{"OtherRank", K::HELMET, 2, 2, false}, JoinCase{"Worn", K::HELMET, 2, 3, false},
                                         JoinCase{"Removed", K::HELMET, 2, 4, false}, JoinCase{"Missing", K::HELMET, 2, 9, false},
                                         JoinCase{"OtherDefinition", K::HELMET, 1, 0, false},
                                         JoinCase{"SameIdOtherKind", K::GLOVE, 2, 0, false}),
                         [](const testing::TestParamInfo<JoinCase>& i) { return std::string(i.param.name); });

TEST(MergeTest, MainCopyRisesARankKeepingItsLevelAndStaysWorn) {
  Inventory inv;
  IEquipment& armor = inv.Own(K::ARMOR, 1, {110, 103, 0, 101});
  inv.Wear(K::ARMOR, 1, 0);
  bool done = false;
  MergeUtilities::MergeItem(armor, 0, 3, 1, [&](bool ok) { done = ok; });
  ASSERT_TRUE(done);
  // The subs turn into 0 in place and the main copy goes from 110 to 210, so its index, and with
  // it the equipped state, stays valid. The levels of the used-up copies are not added.
  EXPECT_EQ(inv.Stored(K::ARMOR, 1), "210;0;0;0");
  EXPECT_TRUE(EquipUtilities::IsEquiped(armor, 0));
  EXPECT_FALSE(U::IsMaxLevel(armor, 0));  // rank B levels on to 20
  // True although a single live copy is left among the four places, so a true answer doesn't
  // promise that MergeItem will find two subs. The list with two entries gives false.
  EXPECT_TRUE(MergeUtilities::IsCanMerrge(armor));
  EXPECT_FALSE(MergeUtilities::IsCanMerrge(inv.Own(K::ARMOR, 2, {101, 101})));
}

struct MergeCase {
  const char* name;
  std::vector<int> codes;
  int worn;  // index of the worn copy, -1 for none
  int main, sub1, sub2;
};

class MergeRefusalTest : public testing::TestWithParam<MergeCase> {};

TEST_P(MergeRefusalTest, RefusesAndChangesNothing) {
  const MergeCase& c = GetParam();
  Inventory inv;
  IEquipment& belt = inv.Own(K::BELT, 0, c.codes);
  if (c.worn >= 0) inv.Wear(K::BELT, 0, c.worn);
  const std::string before = inv.Stored(K::BELT, 0);
  // Starting from true shows that a refusal is reported through the callback.
  bool done = true;
  MergeUtilities::MergeItem(belt, c.main, c.sub1, c.sub2, [&](bool ok) { done = ok; });
  EXPECT_FALSE(done);
  EXPECT_EQ(inv.Stored(K::BELT, 0), before);
  // The list in memory is compared as well as the stored text, since a merge that changed copies
  // before its last check could leave the two apart.
  EXPECT_EQ(belt.items, c.codes);
}

// A merge needs a live main copy below the top rank and two different live subs of its rank,
// neither of them worn nor the main copy itself. In the last case three copies of code 601 meet
// all of this but the rank limit, as there is no rank above 6 to rise to.
INSTANTIATE_TEST_SUITE_P(
    Refusals, MergeRefusalTest,
    testing::Values(MergeCase{"TwoEntries", {101, 101}, -1, 0, 1, 1}, MergeCase{"SameSubTwice", {101, 101, 101}, -1, 0, 1, 1},
                    MergeCase{"MainAsSub", {101, 101, 101}, -1, 0, 0, 2}, MergeCase{"WornSub", {101, 101, 101}, 2, 0, 1, 2},
                    MergeCase{"SubOfOtherRank", {101, 101, 201}, -1, 0, 1, 2}, MergeCase{"RemovedSub", {101, 101, 0}, -1, 0, 1, 2},
                    MergeCase{"MissingSub", {101, 101, 101}, -1, 0, 1, 7}, MergeCase{"RemovedMain", {0, 101, 101}, -1, 0, 1, 2},
                    MergeCase{"MainAtTopRank", {601, 601, 601}, -1, 0, 1, 2}),
    [](const testing::TestParamInfo<MergeCase>& i) { return std::string(i.param.name); });

}  // namespace

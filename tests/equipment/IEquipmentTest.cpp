// Owned copies: the code, the stored list (removed copies keep their place), adding copies with
// their counters, the per-kind keys of a new player, selling, and the stat of a copy.
#include <gtest/gtest.h>

#include "data/LevelsConfig.h"
#include "data/QuestNames.h"
#include "equipment/EquipUtilities.h"
#include "platform/engine/Log.h"
#include "tests/equipment/EquipmentTestSupport.h"

namespace {

using equipment_test::Inventory;
using K = IEquipment_TYPE;

// rank counts from 0, while the hundreds of a code count from 1: 205 is rank 1, level 5. Rank -1
// with level 0 stands for a removed copy.
struct CodeCase {
  const char* name;
  int code;
  int rank, level;
};

class CopyCodeTest : public testing::TestWithParam<CodeCase> {};

TEST_P(CopyCodeTest, DecodesRankAndLevel) {
  const CodeCase& c = GetParam();
  EXPECT_EQ(IEquipment::RankOfCode(c.code), c.rank);
  EXPECT_EQ(IEquipment::LevelOfCode(c.code), c.level);
  // Removed and invalid codes all decode to the same pair, -1 and 0, so there is no way back to
  // the code. The round trip is checked just for real ranks: rank 1 and level 5 give 205 again.
  if (c.rank >= 0) {
    EXPECT_EQ(IEquipment::CodeOf(RankFromOne(c.rank + 1), c.level), c.code);
  }
}

INSTANTIATE_TEST_SUITE_P(Codes, CopyCodeTest,
                         testing::Values(CodeCase{"RankCLevel1", 101, 0, 1}, CodeCase{"RankBLevel5", 205, 1, 5},
                                         CodeCase{"RankSSSLevel12", 612, 5, 12}, CodeCase{"RankSSSTop", 660, 5, 60},
                                         CodeCase{"Removed", 0, -1, 0},
                                         // codes no rule writes read as removed copies
                                         CodeCase{"PastTopRank", 750, -1, 0}, CodeCase{"LevelZero", 300, -1, 0},
                                         CodeCase{"Negative", -101, -1, 0}),
                         [](const testing::TestParamInfo<CodeCase>& i) { return std::string(i.param.name); });

TEST(CopyListTest, StoredTextKeepsRemovedPlacesAndReadsDamageAsRemoved) {
  Inventory inv;
  IEquipment& belt = inv.Own(K::BELT, 3, {101, 0, 205});
  // The preference key is the kind's name followed by the definition id, and the same key is used
  // below to damage the stored text.
  EXPECT_EQ(belt._itemString, "BELT3");
  EXPECT_EQ(inv.Stored(K::BELT, 3), "101;0;205");
  EXPECT_EQ(belt.GetItemRank(2), 1);
  EXPECT_EQ(belt.GetItemRank(1), -1);
  EXPECT_EQ(belt.GetItemLevel(1), 0);

  engine::LogCapture log;
  engine::PlayerPrefs::SetString("BELT3", "101;x7;205");
  // Setup reads the list again from the store. The unreadable middle entry becomes 0 instead of
  // being dropped, since dropping it would move 205 to index 1 and make a stored equipped index
  // name another copy.
  belt.Setup(inv.manager);
  EXPECT_EQ(belt.items, (std::vector<int>{101, 0, 205}));  // the copy after it keeps index 2
  EXPECT_TRUE(log.Contains("BELT3"));
}

TEST(CopyListTest, IndexesOutsideTheListReadAsRemovedCopies) {
  Inventory inv;
  IEquipment& gun = inv.Own(K::GUN, 0, {205});
  // With one copy in the list these are an index below it, the first one past it and one far past
  // it. Giving an explicit rank to GetStats doesn't bring a missing copy to life: it still answers
  // 0.
  for (int index : {-1, 1, 99}) {
    EXPECT_EQ(gun.GetItemRank(index), -1) << index;
    EXPECT_EQ(gun.GetItemLevel(index), 0) << index;
    EXPECT_EQ(gun.GetStats(index), 0) << index;
    EXPECT_EQ(gun.GetStats(index, 3), 0) << index;
  }
  // Reading a missing index must not add places to the list.
  EXPECT_EQ(gun.items.size(), 1u);
}

TEST(CopyListTest, NewPlayerWearsTheFirstGunCopyWithTenBooksPerKind) {
  Inventory inv(true);
  const IEquipment& gun = inv.Item(K::GUN, 0);
  // The starting copy is in the list although nothing has been written under its key, so a missing
  // key doesn't mean that the player owns no such gun.
  EXPECT_FALSE(engine::PlayerPrefs::HasKey("GUN0"));
  ASSERT_FALSE(gun.items.empty());  // the content's starting copy
  EXPECT_EQ(gun.EquipID(), 0);
  EXPECT_EQ(gun.EquipIndex(), 0);
  for (int kind = 0; kind < 6; ++kind) {
    const IEquipment& first = inv.Item(static_cast<K>(kind), 0);
    EXPECT_EQ(first.BookDesign(), 10) << kind;
    // Kind 0 is the gun, the one kind worn from the start. For the others it is the index -1 that
    // says nothing is worn.
    if (kind > 0) {
      EXPECT_EQ(first.EquipIndex(), -1) << kind;
    }
  }
}

// rankFromOne is 1 for rank C up to 6 for rank SSS. When added is false, code isn't looked at,
// because the stored list has to stay as it was.
struct AddCase {
  const char* name;
  int rankFromOne, level;
  bool added;
  int code;
  int rankA, rankS;  // the "mission_02" progress and the rank-S counter afterwards
};

class AddItemTest : public testing::TestWithParam<AddCase> {};

TEST_P(AddItemTest, AppendsOneCopyAndRaisesItsCounters) {
  const AddCase& c = GetParam();
  Inventory inv;
  IEquipment& glove = inv.Own(K::GLOVE, 2, {101});
  engine::LogCapture log;
  EXPECT_EQ(glove.AddItem(RankFromOne(c.rankFromOne), c.level), c.added);
  if (c.added) {
    // The new copy goes to the end, so indexes held elsewhere, such as the equipped one, keep
    // their meaning.
    EXPECT_EQ(inv.Stored(K::GLOVE, 2), "101;" + std::to_string(c.code));
  } else {
    EXPECT_EQ(inv.Stored(K::GLOVE, 2), "101");
    EXPECT_TRUE(log.Contains("GLOVE2"));
  }
  int rankA = 0;
  for (const AchievementData& a : GlobalConfig::Instance()->achievementQuestDatas)
    if (a.AchievementID == ACHIEVEMENT_NAME::GetEquipmentRank) rankA = a.ProgressCurrent;
  // Each counter answers to one rank and not to the ranks above it: rank A raises the first, rank
  // S the second, and ranks SS and SSS raise neither.
  EXPECT_EQ(rankA, c.rankA);
  EXPECT_EQ(inv.user->TotalEquipmentRankSUnlocked(), c.rankS);
}

// The level cap is ten times the rank counted from 1. Rank 1 asked for level 99 is stored as 110,
// while rank 2 at level 20 is just inside its cap and stays 220. A bad level is corrected, but a
// bad rank refuses the whole grant.
INSTANTIATE_TEST_SUITE_P(
    Ranks, AddItemTest,
    testing::Values(AddCase{"RankC", 1, 1, true, 101, 0, 0}, AddCase{"RankA", 3, 1, true, 301, 1, 0},
                    AddCase{"RankS", 4, 1, true, 401, 0, 1}, AddCase{"RankSSS", 6, 1, true, 601, 0, 0},
                    AddCase{"RankSS", 5, 7, true, 507, 0, 0},
                    // a rank counted from 0 passed by mistake, and one past the top
                    AddCase{"RankZeroRefused", 0, 1, false, 0, 0, 0}, AddCase{"RankSevenRefused", 7, 1, false, 0, 0, 0},
                    // levels are kept within the rank's 1..maximum
                    AddCase{"LevelZeroBecomesOne", 2, 0, true, 201, 0, 0}, AddCase{"LevelPastRankMax", 1, 99, true, 110, 0, 0},
                    AddCase{"LevelAtRankMax", 2, 20, true, 220, 0, 0}),
    [](const testing::TestParamInfo<AddCase>& i) { return std::string(i.param.name); });

TEST(SellTest, PaysHalfTheUpgradesOnceAndKeepsTheOtherIndexes) {
  Inventory inv;
  IEquipment& helmet = inv.Own(K::HELMET, 1, {101, 203, 301});
  // The worn copy sits after the one being sold, so removing the sold entry instead of zeroing it
  // would leave the equipped index pointing past the list.
  inv.Wear(K::HELMET, 1, 2);
  const int coins = inv.data->Coin.GetValue();
  int calls = 0;
  ASSERT_TRUE(helmet.SellItem(1, [&] { ++calls; }));
  EXPECT_EQ(inv.Stored(K::HELMET, 1), "101;0;301");
  EXPECT_EQ(calls, 1);
  // level 3 at 100 gold and 2.5 books a level: half of 100 + 200 gold, half of 2 + 5 books
  EXPECT_EQ(inv.data->Coin.GetValue(), coins + 150);
  // The books of each level are rounded down first, 2 + 5 = 7, and half of that, 3.5, is rounded
  // up to 4.
  EXPECT_EQ(helmet.BookDesign(), 10 + 4);
  EXPECT_EQ(inv.user->TotalGoldEarnedFromSellingEquipment(), 150);
  // The event carries the code the copy had before the sale, not the 0 that replaces it.
  EXPECT_EQ(inv.Logged("Sell_Item"), "203");
  EXPECT_EQ(inv.Logged("Sell_Item_Level"), "00_00");
  EXPECT_TRUE(EquipUtilities::IsEquiped(helmet, 2));  // the stored equipped index still names copy 2
  EXPECT_EQ(helmet.GetItemRank(2), 2);

  // the same copy again: already removed
  EXPECT_FALSE(helmet.SellItem(1, [&] { ++calls; }));
  EXPECT_EQ(inv.data->Coin.GetValue(), coins + 150);
  EXPECT_EQ(calls, 1);
}

TEST(SellTest, RefusesEquippedRemovedAndMissingCopies) {
  Inventory inv;
  IEquipment& armor = inv.Own(K::ARMOR, 0, {105, 0, 201});
  inv.Wear(K::ARMOR, 0, 2);
  const int coins = inv.data->Coin.GetValue();
  // Index 2 is worn, 1 is already removed, and -1 and 3 lie outside the list. A refusal doesn't
  // run the callback, so callers must look at the return value to learn of it.
  for (int index : {2, 1, -1, 3}) {
    bool called = false;
    EXPECT_FALSE(armor.SellItem(index, [&] { called = true; })) << index;
    EXPECT_FALSE(called) << index;
  }
  EXPECT_EQ(inv.Stored(K::ARMOR, 0), "105;0;201");
  EXPECT_EQ(inv.data->Coin.GetValue(), coins);
  EXPECT_EQ(armor.BookDesign(), 10);
  EXPECT_TRUE(inv.Logged("Sell_Item").empty());
}

TEST(SellTest, LogsTheLevelNameWithoutChangingTheAdventureChoice) {
  Inventory inv;
  IEquipment& shoe = inv.Own(K::SHOE, 0, {101, 101});
  LevelsConfig* levels = LevelsConfig::Instance();
  // The choice is set to level 3 so that it differs from the name expected in the log. The checks
  // after the sale would catch a change to this shared configuration made while the name is worked
  // out.
  levels->adventureStage = 0;
  levels->adventureLevel = 3;
  levels->currentSceneName = "00_03";
  // An empty callback is accepted, and the sale goes through without it.
  ASSERT_TRUE(shoe.SellItem(0, {}));
  EXPECT_EQ(inv.Logged("Sell_Item_Level"), "00_00");
  EXPECT_EQ(levels->adventureLevel, 3);
  EXPECT_EQ(levels->currentSceneName, "00_03");
}

struct StatCase {
  const char* name;
  int baseValue, upgradeValue;
  int code;
  int askRank;        // -1: the copy's own
  float damageGrade;  // at ranks 1 and 2 of the definition
  bool kindWorn;      // some copy of the kind is equipped
  int evoPercent;     // the unlocked gun evolution of the definition's id
  int stat;
};

class StatTest : public testing::TestWithParam<StatCase> {};

TEST_P(StatTest, BaseTimesGradesPlusTheEvolutionShareRoundedUp) {
  const StatCase& c = GetParam();
  Inventory inv;
  // The second copy is there to be worn in place of the first. Wearing any copy of the kind
  // switches the grades on for copy 0, which is then judged by its own rank: the worn copy is rank
  // C and would bring no grade.
  IEquipment& helmet = inv.Own(K::HELMET, 2, {c.code, 101});
  helmet.baseValue = c.baseValue;
  helmet.upgradeValue = c.upgradeValue;
  inv.AttackGrades(K::HELMET, 2, {{Grade_Attack_Type::None, 0}, {Grade_Attack_Type::Damage, c.damageGrade}, {Grade_Attack_Type::Damage, c.damageGrade}});
  if (c.kindWorn) inv.Wear(K::HELMET, 2, 1);
  GlobalConfig::Instance()->specialEvoData.data = {{SpecialEvoIdentity::IncreaseShotgunDamg, c.evoPercent, "", "", 0, 0}};
  // The table was just replaced by a single entry, and index 1 unlocks it.
  inv.user->SetPlayerSpecialEvoIndex(1);
  EXPECT_EQ(helmet.GetStats(0, c.askRank), c.stat);
}

// The level part is level x upgrade value x rank counted from 1. At rank B the level 10 copy gives
// 10 + 10 x 2 x 2 = 50, and its grade makes that 55; at its own rank C it would be 30. A 1 %
// evolution share of 30 is 0.3, which counts as 1.
INSTANTIATE_TEST_SUITE_P(
    Stats, StatTest,
    testing::Values(
        // 10 + 5 x 2 x 2 = 30; 30 x 1.1 = 33; ceiling(30 x 0.05) = 2
        StatCase{"GradeAndEvolution", 10, 2, 205, -1, 10, true, 5, 35},
        // 10 + 7 x 3 x 2 = 52; 52 x 1.15 = 59.8, truncated
        StatCase{"NoEvolutionTruncates", 10, 3, 207, -1, 15, true, 0, 59},
        StatCase{"GradesLeftOutWhileNothingOfTheKindIsWorn", 10, 2, 205, -1, 10, false, 0, 30},
        StatCase{"EvolutionShareRoundsUp", 10, 2, 205, -1, 0, false, 1, 31},
        // asked at rank B, a rank C level 10 copy reports what it would after a merge
        StatCase{"ExplicitRankUsesItForLevelsAndGrades", 10, 2, 110, 1, 10, true, 0, 55}),
    [](const testing::TestParamInfo<StatCase>& i) { return std::string(i.param.name); });

TEST(StatTest, EquipStatsAndTheComparison) {
  Inventory inv;
  IEquipment& gun = inv.Own(K::GUN, 1, {101, 210});
  IEquipment& other = inv.Own(K::GUN, 3, {105});
  inv.Wear(K::GUN, 1, 1);
  EXPECT_EQ(gun.EquipStats(), 20 + 10 * 2 * 2);
  // Starting from -1 shows that the callback really ran, since the worn copy compared with itself
  // gives 0.
  int diff = -1;
  gun.GetStatsCompare(1, [&](int d) { diff = d; });
  EXPECT_EQ(diff, 0);
  other.GetStatsCompare(0, [&](int d) { diff = d; });
  EXPECT_EQ(diff, (40 + 5 * 2) - 60);
  EquipUtilities::UnEquipItem(gun);
  EXPECT_EQ(gun.EquipStats(), 0);
  // With nothing worn the comparison is against 0, so the difference is the copy's whole stat, 40
  // + 5 x 2 = 50.
  other.GetStatsCompare(0, [&](int d) { diff = d; });
  EXPECT_EQ(diff, 50);
}

}  // namespace

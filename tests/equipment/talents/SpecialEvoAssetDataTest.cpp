// The special evolutions' lookups by talent level and by entry, the next and last unlocked
// levels, the description formats, and a list whose entries are all unlocked.
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "data/DataManager.h"
#include "data/UserConfigs.h"
#include "data/UserData.h"
#include "equipment/SpecialEvoAssetData.h"
#include "platform/prefs/PlayerPrefs.h"
#include "tests/data/DataTestSupport.h"

namespace {

using I = SpecialEvoIdentity;
// Checks the special evolutions' lookups against a three-entry list built in the fixture, with
// progress and player level written straight to the stored user data. Some lookups take a talent
// level, others an entry index, and index 0 sits at level 2. Where no entry exists, prices and
// video counts read as this largest int, so they can never be met, and texts are empty.
constexpr int kOutOfReach = std::numeric_limits<int>::max();

// Three entries (levels 2, 5 and 10) with prices and videos that tell them apart.
class SpecialEvoTest : public testing::Test {
 protected:
  SpecialEvoTest() {
    launches.Launch();
    user = launches.Create<DataManager>().userData.Get();
    // Entries 0 and 2 share an identity but differ in value, title and price, so a lookup that
    // stops at the identity gives itself away.
    evo.data = {{I::IncreaseScarLDamg, 10, "ScarL Power", "evo_2", 100, 3},
                {I::IncreaseRadarExistTime, 3, "Radar Time", "evo_45", 200, 4},
                {I::IncreaseScarLDamg, 5, "ScarL Power II", "evo_2b", 300, 5}};
  }
  // Stores the count as given, even negative or past the list, so the tests can see how the
  // lookups limit it.
  void Unlocked(int count) { user->SetPlayerSpecialEvoIndex(count); }
  // The preference counts levels from zero: a shown level 5 is stored as 4.
  static void PlayerLevel(int shown) { engine::PlayerPrefs::SetInt(UserConfigs::UserLevelString, shown - 1); }

  data_test::Launches launches;
  UserData* user = nullptr;
  SpecialEvoAssetData evo;
};

TEST_F(SpecialEvoTest, EntriesSitAtLevelTwoAndTheMultiplesOfFive) {
  // Index 0 is the exception at 2; the others are five times the index, so 3 gives 15. The list's
  // length plays no part.
  EXPECT_EQ(SpecialEvoAssetData::GetLevel(0), 2);
  EXPECT_EQ(SpecialEvoAssetData::GetLevel(1), 5);
  EXPECT_EQ(SpecialEvoAssetData::GetLevel(3), 15);
  EXPECT_EQ(SpecialEvoAssetData::GetFirstLevel(), 2);
  for (int level : {2, 5, 10, 15}) EXPECT_TRUE(SpecialEvoAssetData::HasSpecialEvo(level)) << level;
  for (int level : {0, 1, 3, 4, 6}) EXPECT_FALSE(SpecialEvoAssetData::HasSpecialEvo(level)) << level;

  // Level 15 is a special level without an entry and 3 is no special level at all; both fall back
  // the same way.
  const struct {
    int level;
    const char* header;
    int tokens;
  } byLevel[] = {{2, "ScarL Power", 100}, {5, "Radar Time", 200}, {10, "ScarL Power II", 300},
                 {15, "", kOutOfReach}, {3, "", kOutOfReach}};
  for (const auto& c : byLevel) {
    SCOPED_TRACE(c.level);
    EXPECT_EQ(evo.GetHeaderTitle(c.level), c.header);
    EXPECT_EQ(evo.GetTokenPrice(c.level), c.tokens);
    EXPECT_EQ(evo.EntryAtLevel(c.level) != nullptr, c.tokens != kOutOfReach);
  }
  EXPECT_EQ(evo.GetEvoIdentity(5), I::IncreaseRadarExistTime);
  EXPECT_EQ(evo.GetIconResourceName(10), "evo_2b");
  // From here the argument is an entry index, not a level: 1 is the entry at level 5, and -1 lies
  // before the list.
  EXPECT_EQ(evo.GetEvoTokenPriceWithPrefIndex(1), 200);
  EXPECT_EQ(evo.GetAdWatchTimesRequire(2), 5);
  EXPECT_EQ(evo.GetAdWatchTimesRequire(-1), kOutOfReach);
}

TEST_F(SpecialEvoTest, ProgressGivesTheNextAndLastUnlockedLevelsAndTheSums) {
  // With nothing unlocked the last level is that of index -1, five times -1, hence -5. The level 4
  // column turns true at two unlocked, because the entry after level 4 is the second, at level 5.
  // The ScarL value stays 10 with all three unlocked; the third entry's 5 is not added.
  const struct {
    int stored;
    int next, last;
    int scarL;
    bool radar;
    bool afterLevelOne, afterLevelFour, afterLevelFive, afterLevelTen;
  } cases[] = {
      {0, 2, -5, 0, false, false, false, false, true},
      {1, 5, 2, 10, false, true, false, false, true},
      {2, 10, 5, 10, true, true, true, false, true},
      {3, 15, 10, 15, true, true, true, true, true},
      {9, 15, 10, 15, true, true, true, true, true},  // a stored count past the list reads as all
      {-2, 2, -5, 0, false, false, false, false, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stored);
    Unlocked(c.stored);
    EXPECT_EQ(evo.NextLevel(), c.next);
    EXPECT_EQ(evo.LastUnlockedLevel(), c.last);
    EXPECT_EQ(evo.GetValueToIngame(I::IncreaseScarLDamg), c.scarL);
    EXPECT_EQ(evo.IsEvoUpgraded(I::IncreaseRadarExistTime), c.radar);
    EXPECT_EQ(evo.AfterSpecialTalentUpgraded(1), c.afterLevelOne);
    EXPECT_EQ(evo.AfterSpecialTalentUpgraded(4), c.afterLevelFour);
    EXPECT_EQ(evo.AfterSpecialTalentUpgraded(5), c.afterLevelFive);
    EXPECT_EQ(evo.AfterSpecialTalentUpgraded(10), c.afterLevelTen);  // no entry follows level 10
  }
}

TEST_F(SpecialEvoTest, OnlyTheNextEntryIsATargetAndOnlyOnceThePlayerLevelReachesIt) {
  // With one entry unlocked the next is at level 5: player level 4 is too low, 5 is enough, and 50
  // still does not open level 10 early.
  const struct {
    int stored, playerLevel;
    bool at2, at5, at10;
  } cases[] = {
      {0, 1, false, false, false},
      {0, 2, true, false, false},
      {1, 4, false, false, false},
      {1, 5, false, true, false},
      {1, 50, false, true, false},
      {3, 50, false, false, false},  // every entry unlocked: no target anywhere
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.stored) + " unlocked, player level " + std::to_string(c.playerLevel));
    Unlocked(c.stored);
    PlayerLevel(c.playerLevel);
    EXPECT_EQ(evo.IsCurrentTarget(2), c.at2);
    EXPECT_EQ(evo.IsCurrentTarget(5), c.at5);
    EXPECT_EQ(evo.IsCurrentTarget(10), c.at10);
    // Level 15 has no entry, so no progress makes it a target.
    EXPECT_FALSE(evo.IsCurrentTarget(15));
  }
  Unlocked(3);
  EXPECT_TRUE(evo.AllUnlocked());
  // The unlocked count doubles as the next entry's index. At 3 it is one past the end, so nothing
  // can be bought.
  EXPECT_EQ(evo.GetEvoTokenPriceWithPrefIndex(evo.UnlockedCount()), kOutOfReach);
  EXPECT_EQ(evo.GetAdWatchTimesRequire(evo.UnlockedCount()), kOutOfReach);
}

TEST_F(SpecialEvoTest, DescriptionsFillInTheValueAndFallBackToTheHeader) {
  // Some texts include the value and some leave it out, as with the rocket's 20. Double gold,
  // double books and the identity 3 have no format of their own and show the header.
  const struct {
    I identity;
    int value;
    const char* header;
    const char* text;
  } cases[] = {
      {I::IncreaseRadarExistTime, 3, "Radar Time", "Increase 3s Radar's Duration"},
      {I::IncreaseGatlingGunDamg, 15, "Gatling", "Increase 15% GaltingGun Damage"},
      {I::IncreaseRocketExplodeRange, 20, "Rocket Range", "Increase Rocket's Attack Range"},
      {I::ReduceMolotovCoolDown, 2, "Molotov", "Reduce Molotov CoolDown Timer"},
      {I::KillEnemyEarnX2Gold, 2, "Double Gold", "Double Gold"},
      {I::KillEnemyEarnX2DesignBook, 2, "Double Books", "Double Books"},
      {static_cast<I>(3), 1, "Unknown", "Unknown"},
  };
  for (const auto& c : cases) {
    // The single entry replaces the fixture's three and so sits at level 2.
    evo.data = {{c.identity, c.value, c.header, "", 0, 0}};
    EXPECT_EQ(evo.GetDescription(2), c.text);
  }
  // Level 5 now lies past the one-entry list, and 4 is no special level; both give an empty text.
  EXPECT_EQ(evo.GetDescription(5), "");
  EXPECT_EQ(evo.GetDescription(4), "");
}

}  // namespace

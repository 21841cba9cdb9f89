// The player record: keys, defaults, clamped writes, composed keys and the counters that feed
// achievements.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "data/DataManager.h"
#include "data/GlobalConfig.h"
#include "data/GlobalData.h"
#include "data/UserData.h"
#include "equipment/EquipUtilities.h"
#include "equipment/EquipmentManager.h"
#include "platform/engine/Log.h"
#include "platform/prefs/PlayerPrefs.h"
#include "tests/data/DataTestSupport.h"

namespace {

namespace Prefs = engine::PlayerPrefs;

// Pins down the player record as it is saved: the exact key names, the value read when a key is
// absent, and how writes are limited. Table-driven tests run a getter and setter pair against the
// raw PlayerPrefs entry, so a mistake shared by both still shows. The later tests cover rules that
// reach beyond one key, such as the daily refill, achievement rows fed by counters and the check
// over all worn equipment.
class UserDataTest : public ::testing::Test {
 protected:
  void SetUp() override {
    launches.Launch();
    // Borrowed pointers, fetched after the launch that sets up the manager; the fixture does not
    // delete them.
    user = DataManager::Instance()->userData.Get();
    global = DataManager::Instance()->globalData.Get();
  }
  int Progress(QUESTTYPE type, const std::string& id) {
    for (const auto& row : *GlobalConfig::Instance()->QuestList(type))
      if (row.AchievementID == id) return row.ProgressCurrent;
    // Keeps a missing row apart from a row whose progress is 0.
    return -1;
  }
  data_test::Launches launches;
  UserData* user = nullptr;
  GlobalData* global = nullptr;
};

// One row ties a key to its accessors. The functions take the record as a parameter, so the table
// needs no captures.
struct IntKeyCase {
  const char* key;
  // What the getter returns while the key is absent.
  int fresh;
  std::function<int(UserData&)> get;
  std::function<void(UserData&, int)> set;
};

TEST_F(UserDataTest, IntegerKeysReadTheirDefaultAndWriteTheirKey) {
  const IntKeyCase cases[] = {
      {"User_Data_Energy", 50, [](UserData& u) { return u.CurrentEnergy(); }, [](UserData& u, int v) { u.SetCurrentEnergy(v); }},
      {"TurnSpin", 1, [](UserData& u) { return u.TurnSpinRemain(); }, [](UserData& u, int v) { u.SetTurnSpinRemain(v); }},
      {"TurnBuyEnergy", 3, [](UserData& u) { return u.TurnBuyEnergy(); }, [](UserData& u, int v) { u.SetTurnBuyEnergy(v); }},
      {"TurnAdsEnergy", 3, [](UserData& u) { return u.TurnAdsEnergy(); }, [](UserData& u, int v) { u.SetTurnAdsEnergy(v); }},
      {"TimeSawAds", 0, [](UserData& u) { return u.TimeSawReward(); }, [](UserData& u, int v) { u.SetTimeSawReward(v); }},
      {"FreeCoinAdsWatchedToday", 0, [](UserData& u) { return u.FreeCoinAdsWatchedToday(); }, [](UserData& u, int v) { u.SetFreeCoinAdsWatchedToday(v); }},
      {"TotalTimePlayInGame", 0, [](UserData& u) { return u.TotalTimePlayInGame(); }, [](UserData& u, int v) { u.SetTotalTimePlayInGame(v); }},
      {"CharacterSelected", 0, [](UserData& u) { return static_cast<int>(u.CharacterIDSelectedEnum()); }, [](UserData& u, int v) { u.SetCharacterIDSelectedEnum(static_cast<CharacterID>(v)); }},
      {"PlayerBaseHP", 100, [](UserData& u) { return u.PlayerBaseHP(); }, [](UserData& u, int v) { u.SetPlayerBaseHP(v); }},
      {"PlayerBaseATK", 1, [](UserData& u) { return u.PlayerBaseATK(); }, [](UserData& u, int v) { u.SetPlayerBaseATK(v); }},
      {"TalentPlayerSpecialEvo", 0, [](UserData& u) { return u.PlayerSpecialEvoIndex(); }, [](UserData& u, int v) { u.SetPlayerSpecialEvoIndex(v); }},
      {"MetalBoxPity", 0, [](UserData& u) { return u.MetalBoxPity(); }, [](UserData& u, int v) { u.SetMetalBoxPity(v); }},
      {"SuperBoxPity", 0, [](UserData& u) { return u.SuperBoxPity(); }, [](UserData& u, int v) { u.SetSuperBoxPity(v); }},
      {"TurnFreeSilver", 0, [](UserData& u) { return u.TurnFreeSilver(); }, [](UserData& u, int v) { u.SetTurnFreeSilver(v); }},
      {"TurnFreeMetal", 0, [](UserData& u) { return u.TurnFreeMetal(); }, [](UserData& u, int v) { u.SetTurnFreeMetal(v); }},
      {"PiggyBankLevel", 0, [](UserData& u) { return u.PiggyBankLevel(); }, [](UserData& u, int v) { u.SetPiggyBankLevel(v); }},
      {"mission_00", 0, [](UserData& u) { return u.TotalCashSpend(); }, [](UserData& u, int v) { u.SetTotalCashSpend(v); }},
      {"mission_04", 0, [](UserData& u) { return u.TotalGoldEarnFromStage(); }, [](UserData& u, int v) { u.SetTotalGoldEarnFromStage(v); }},
      {"mission_06", 0, [](UserData& u) { return u.TimesPurchaseEnergy(); }, [](UserData& u, int v) { u.SetTimesPurchaseEnergy(v); }},
      {"mission_11", 0, [](UserData& u) { return u.TotalBossDefeat(); }, [](UserData& u, int v) { u.SetTotalBossDefeat(v); }},
      {"mission_12", 0, [](UserData& u) { return u.TotalChestOpen(); }, [](UserData& u, int v) { u.SetTotalChestOpen(v); }},
      {"mission_13", 0, [](UserData& u) { return u.TotalIngameEquipmentDropped(); }, [](UserData& u, int v) { u.SetTotalIngameEquipmentDropped(v); }},
      {"mission_14", 0, [](UserData& u) { return u.TotalMergeEquipmentTimes(); }, [](UserData& u, int v) { u.SetTotalMergeEquipmentTimes(v); }},
      {"mission_15", 0, [](UserData& u) { return u.TotalEnemyKilled(); }, [](UserData& u, int v) { u.SetTotalEnemyKilled(v); }},
      {"mission_16", 0, [](UserData& u) { return u.TotalPlayedMainStage(); }, [](UserData& u, int v) { u.SetTotalPlayedMainStage(v); }},
      {"mission_17", 0, [](UserData& u) { return u.TotalLoginDays(); }, [](UserData& u, int v) { u.SetTotalLoginDays(v); }},
      {"mission_18", 0, [](UserData& u) { return u.TotalEquipmentRankSUnlocked(); }, [](UserData& u, int v) { u.SetTotalEquipmentRankSUnlocked(v); }},
      {"TotalGoldEarnedFromSellingEquipment", 0, [](UserData& u) { return u.TotalGoldEarnedFromSellingEquipment(); }, [](UserData& u, int v) { u.SetTotalGoldEarnedFromSellingEquipment(v); }},
  };
  for (const IntKeyCase& c : cases) {
    SCOPED_TRACE(c.key);
    // Shows that the value read next is a default, and that no earlier row of the table has
    // written this key by accident.
    EXPECT_FALSE(Prefs::HasKey(c.key));
    EXPECT_EQ(c.get(*user), c.fresh);
    // 2 differs from each default in the table and lies inside the limits on energy (0 to 50) and
    // piggy level (0 to 3), so it must come back unchanged.
    c.set(*user, 2);
    // The unlikely fallback makes a missing key fail visibly.
    EXPECT_EQ(Prefs::GetInt(c.key, -99), 2);
    EXPECT_EQ(c.get(*user), 2);
  }
}

// These functions take no object, because the rows cover both the player record and the global
// data; the lambdas capture what they need.
struct FlagCase {
  const char* key;
  bool fresh;
  std::function<bool()> get;
  std::function<void(bool)> set;
};

TEST_F(UserDataTest, FlagsReadTrueOnlyForAStoredOne) {
  UserData& u = *user;
  GlobalData& g = *global;
  const FlagCase cases[] = {
      {"IsNoAds", false, [&] { return u.IsNoAds(); }, [&](bool v) { u.SetIsNoAds(v); }},
      {"IsBuyPackNewbie", false, [&] { return u.IsBuyPackNewbie(); }, [&](bool v) { u.SetIsBuyPackNewbie(v); }},
      {"TUTOR1", false, [&] { return u.IsCompleteTutor1(); }, [&](bool v) { u.SetIsCompleteTutor1(v); }},
      {"TUTOR2", false, [&] { return u.IsCompleteTutor2(); }, [&](bool v) { u.SetIsCompleteTutor2(v); }},
      {"IsFirstTimePlay", true, [&] { return u.IsFirstTimePlay(); }, [&](bool v) { u.SetIsFirstTimePlay(v); }},
      {"NormalSubcriptionIAP", false, [&] { return u.IsBuyNormalSubcriptionIAP(); }, [&](bool v) { u.SetIsBuyNormalSubcriptionIAP(v); }},
      {"SuperSubcriptionIAP", false, [&] { return u.IsBuySuperSubcriptionIAP(); }, [&](bool v) { u.SetIsBuySuperSubcriptionIAP(v); }},
      {"Global_Data_IsAdmin", false, [&] { return g.IsAdmin(); }, [&](bool v) { g.SetIsAdmin(v); }},
      {"Global_Data_IsFirstOpen", false, [&] { return g.IsFirstOpen(); }, [&](bool v) { g.SetIsFirstOpen(v); }},
      {"Global_Data_IsSoundOn", true, [&] { return g.IsSoundOn(); }, [&](bool v) { g.SetIsSoundOn(v); }},
      {"Global_Data_IsMusic", true, [&] { return g.IsMusicOn(); }, [&](bool v) { g.SetIsMusicOn(v); }},
      {"Global_Data_IsVibrate", true, [&] { return g.IsVibrate(); }, [&](bool v) { g.SetIsVibrate(v); }},
      {"Global_Data_IsSetupNotification", false, [&] { return g.IsSetupNotification(); }, [&](bool v) { g.SetIsSetupNotification(v); }},
      {"Global_Data_IsBuyIAPFirst", false, [&] { return g.IsBuyIAPFirst(); }, [&](bool v) { g.SetIsBuyIAPFirst(v); }},
  };
  for (const FlagCase& c : cases) {
    SCOPED_TRACE(c.key);
    EXPECT_EQ(c.get(), c.fresh);
    // Writing the opposite of the default proves that the stored value wins over it.
    c.set(!c.fresh);
    EXPECT_EQ(Prefs::GetInt(c.key, -1), c.fresh ? 0 : 1);
    Prefs::SetInt(c.key, 2);  // anything but 1 reads false
    // This holds for flags that default to true as well: the default applies only while the key is
    // absent, not when the stored value is odd.
    EXPECT_FALSE(c.get());
    Prefs::SetInt(c.key, 1);
    EXPECT_TRUE(c.get());
  }
}

TEST_F(UserDataTest, TextKeysAndDerivedDefaults) {
  EXPECT_EQ(user->MyDateTime(), "30-05-2022");
  EXPECT_EQ(global->ShutdownTime(), "");
  // The talent pair is saved as one text, with a plus sign between its two numbers.
  EXPECT_EQ(user->PlayerTalent(), std::make_pair(0, 0));
  EXPECT_EQ(user->GetBaseHP(), 0);
  EXPECT_EQ(user->GetBaseATK(), 0);
  user->SetPlayerTalent({3, 2});
  EXPECT_EQ(Prefs::GetString("TalentPlayerLevel"), "3+2");
  EXPECT_EQ(user->PlayerTalent(), std::make_pair(3, 2));

  user->SetPlayerBaseHP(140);
  // PlayerHP falls back to the base HP set just above rather than to a fixed number.
  EXPECT_EQ(user->PlayerHP(), 140);  // no key yet: the base value
  user->AddBaseHP(10);
  // GetBaseHP reports only what exceeds the starting 100: 140 + 10 - 100 = 50. Attack works the
  // same from its starting 1, so adding 4 gives 5 in total and 4 here.
  EXPECT_EQ(user->GetBaseHP(), 50);
  user->AddBaseATK(4);
  EXPECT_EQ(user->PlayerATK(), 5);
  EXPECT_EQ(user->GetBaseATK(), 4);
}

TEST_F(UserDataTest, CorruptTalentTextReadsAsZeroWithALogLine) {
  // Only two whole numbers around a single plus sign are accepted. A half-readable text is dropped
  // entirely: "3+" gives 0 and 0, not 3 and 0.
  for (const char* bad : {"", "3", "3+", "+2", "a+b", "3+2+1", "3-2"}) {
    SCOPED_TRACE(bad);
    Prefs::SetString("TalentPlayerLevel", bad);
    // A fresh record also reads 0 and 0, so the log line is what tells corrupt text from a new
    // player.
    engine::LogCapture log;
    EXPECT_EQ(user->PlayerTalent(), std::make_pair(0, 0));
    EXPECT_TRUE(log.Contains("TalentPlayerLevel"));
  }
}

TEST_F(UserDataTest, ClampedWrites) {
  // Energy is held to the nearest limit: -5 is stored as 0 and 60 as 50.
  const struct { int write; int stored; } energy[] = {{-5, 0}, {0, 0}, {7, 7}, {50, 50}, {60, 50}};
  for (const auto& c : energy) {
    SCOPED_TRACE(c.write);
    user->SetCurrentEnergy(c.write);
    EXPECT_EQ(Prefs::GetInt("User_Data_Energy", -1), c.stored);
  }
  // Past its top level of 3 the piggy bank starts over at 0 instead of staying at 3. It is not a
  // remainder either: 9 also gives 0.
  const struct { int write; int stored; } piggy[] = {{0, 0}, {3, 3}, {4, 0}, {9, 0}};
  for (const auto& c : piggy) {
    SCOPED_TRACE(c.write);
    user->SetPiggyBankLevel(c.write);
    EXPECT_EQ(Prefs::GetInt("PiggyBankLevel", -1), c.stored);
  }
  // A refill count below zero is stored as 0.
  user->SetTurnBuyEnergy(-2);
  EXPECT_EQ(Prefs::GetInt("TurnBuyEnergy", -1), 0);
}

TEST_F(UserDataTest, ComposedKeys) {
  // These texts are the save format, including the space in the free mission key; a changed
  // character would orphan stored progress.
  EXPECT_EQ(UserData::MissionDailyKey(2), "MissionDaily2");
  EXPECT_EQ(UserData::FreeMissionKey(0), "MissionDailyFree Mission0");
  EXPECT_EQ(UserData::ExpansionGrantKey(TYPE_GRANT::Elite65), "ExpansionGrantElite65");
  // The numeric overload joins its two arguments without a separator, so 1 and 12 end in 112.
  EXPECT_EQ(UserData::ExpansionGrantKey(2, 7), "ExpansionGrant27");
  EXPECT_EQ(UserData::ExpansionGrantKey(1, 12), "ExpansionGrant112");

  int told = 0;
  // The hook is installed before the purchase and has to fire exactly once for it.
  DataLinks::expansionGrantBought = [&] { ++told; };
  EXPECT_FALSE(user->IsBuyExpansionGrant(TYPE_GRANT::Expansion84));
  user->SetBuyExpansionGrant(TYPE_GRANT::Expansion84);
  EXPECT_EQ(Prefs::GetInt("ExpansionGrantExpansion84"), 1);
  EXPECT_TRUE(user->IsBuyExpansionGrant(TYPE_GRANT::Expansion84));
  EXPECT_EQ(told, 1);

  EXPECT_EQ(user->GetStatusButtonGrant(2, 7), Status_Button::Lock);
  user->SetStatusButtonGrant(2, 7, Status_Button::Claimed);
  // The status is saved as its number, so renumbering Status_Button would change the meaning of
  // existing saves.
  EXPECT_EQ(Prefs::GetInt("ExpansionGrant27"), 3);
}

TEST_F(UserDataTest, DailyModeLevelsAndFreeTurns) {
  EXPECT_TRUE(user->CanPlayFreeMission(1));
  // Starts one below the top: the first step reaches 5 and the second leaves it there.
  Prefs::SetInt("MissionDaily0", 4);
  user->UpLevelDailyMode(1, 0);
  EXPECT_EQ(user->GetCurrentLevelDailyMode(0), 5);
  user->UpLevelDailyMode(1, 0);
  EXPECT_EQ(user->GetCurrentLevelDailyMode(0), 5);
  // Gives mode 2 some progress and uses up mode 1's free turn, so the reset below has something to
  // undo in each of the three modes.
  user->UpLevelDailyMode(2, 2);
  user->SetFreeTurnMission(1, 0);
  EXPECT_FALSE(user->CanPlayFreeMission(1));

  user->ResetAllModeDailyMission();
  for (int mode = 0; mode <= 2; ++mode) {
    SCOPED_TRACE(mode);
    EXPECT_EQ(user->GetCurrentLevelDailyMode(mode), 0);
    EXPECT_TRUE(user->CanPlayFreeMission(mode));
  }
}

TEST_F(UserDataTest, RefillAllowanceStartsOverOnANewDay) {
  // Moves the clock the game reads without a new launch, so the refill has to come from the getter
  // itself.
  launches.now = engine::DateTime(2024, 3, 13, 20, 0, 0);
  user->SetTurnBuyEnergy(0);
  EXPECT_EQ(user->TurnBuyEnergy(), 0);
  launches.now = engine::DateTime(2024, 3, 14, 8, 0, 0);
  // Nothing was written on the 14th; reading on a later day than the last write is enough to give
  // 3 again.
  EXPECT_EQ(user->TurnBuyEnergy(), 3);
  // Spending reads the refilled 3 and stores 2, which now belongs to the 14th and must survive
  // further reads that day.
  user->SetTurnBuyEnergy(user->TurnBuyEnergy() - 1);
  EXPECT_EQ(user->TurnBuyEnergy(), 2);
  GlobalConfig::Instance()->SetLastDayLogin(14);  // the login calendar records the new day
  // The login calendar catching up must not grant a second refill.
  EXPECT_EQ(user->TurnBuyEnergy(), 2);
  // Exactly a month later the stored day of the month matches, but it is not the same day.
  launches.now = engine::DateTime(2024, 4, 14, 8, 0, 0);
  EXPECT_EQ(user->TurnBuyEnergy(), 3);
  EXPECT_EQ(user->TurnAdsEnergy(), 3);
}

TEST_F(UserDataTest, CountersSetTheirAchievement) {
  user->SetTotalEnemyKilled(12);
  EXPECT_EQ(Progress(QUESTTYPE::Achievement, "mission_15"), 12);
  user->SetTotalEquipmentRankSUnlocked(7);
  EXPECT_EQ(Prefs::GetInt("mission_18"), 7);
  // The stored total and the achievement row can differ: the total keeps 7 while the row shows 1.
  EXPECT_EQ(Progress(QUESTTYPE::Achievement, "mission_18"), 1);
  // Read first because the launch may already have counted a login; only the change is checked.
  const int weekLogin = Progress(QUESTTYPE::Weekly, "Week_08");
  user->SetTotalLoginDays(3);
  EXPECT_EQ(Progress(QUESTTYPE::Achievement, "mission_17"), 3);
  // The achievement takes the total of 3, while the weekly quest gains one per call whatever the
  // total is.
  EXPECT_EQ(Progress(QUESTTYPE::Weekly, "Week_08"), weekLogin + 1);
}

TEST_F(UserDataTest, AllEquippedAtRankBExactly) {
  EquipmentManager* equipment = EquipmentManager::Instance();
  // Leaves one item with the given code in the slot and marks it as worn. The list is saved before
  // the equip id and index are set to point at its only entry, 0.
  auto wear = [&](int kind, int code) {
    IEquipment& item = (*equipment->GetListItem(kind))[0];
    item.items = {code};
    item.SaveItemsToPlayerPref();
    item.SetEquipID(0);
    item.SetEquipIndex(0);
  };
  for (int kind = 0; kind < 6; ++kind) wear(kind, 201);
  // All six kinds have to be worn and of rank B; code 201 qualifies.
  EXPECT_TRUE(user->HasAllEquippedItemsAtRankB());
  // One item of another rank is enough to fail the check.
  wear(4, 301);
  EXPECT_FALSE(user->HasAllEquippedItemsAtRankB());
  // Restores the passing state first, so the last failure comes from the empty slot alone.
  wear(4, 201);
  EquipUtilities::UnEquipItem((*equipment->GetListItem(4))[0]);
  EXPECT_FALSE(user->HasAllEquippedItemsAtRankB());
}

}  // namespace

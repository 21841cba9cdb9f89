// Quest ids: a prefix and two digits, looked up by AchievementID in the stored lists.
#pragma once

// Constant id strings for three separate quest families: achievements, daily quests and weekly
// quests. The same member name can stand for a different id in each, so DefeatMonster is
// "mission_15" here, "Daily_11" in DAILY_NAME and "Week_01" in WEEK_NAME, and the struct must fit
// the list being searched. The digits are part of the text and no list position: "mission_05" is
// not defined, so PurchaseEnergy, the sixth entry, is "mission_06".
struct ACHIEVEMENT_NAME {
  static constexpr const char* SpendCashes = "mission_00";
  static constexpr const char* ReachLvForEquipment = "mission_01";
  static constexpr const char* GetEquipmentRank = "mission_02";
  static constexpr const char* ReachPlayerLv = "mission_03";
  static constexpr const char* EarnGoldFromMainStage = "mission_04";
  static constexpr const char* PurchaseEnergy = "mission_06";
  static constexpr const char* WearAllEquipmentRanked = "mission_07";
  static constexpr const char* ClearMainStage = "mission_08";
  static constexpr const char* MakePurchase = "mission_09";
  static constexpr const char* ClarAllStageChallenge = "mission_10";
  static constexpr const char* DefeatBoss = "mission_11";
  static constexpr const char* OpenChests = "mission_12";
  static constexpr const char* GetEquipmentPieces = "mission_13";
  static constexpr const char* MergeEquiment = "mission_14";
  static constexpr const char* DefeatMonster = "mission_15";
  static constexpr const char* ChallengeMainStage = "mission_16";
  static constexpr const char* Login = "mission_17";
  static constexpr const char* UnlockEquipmentRank = "mission_18";
};

// The prefix has a capital letter, unlike "mission_", which matters to an exact text comparison.
// "Daily_02" is not defined, so the third entry, BuyItemAtShop, is "Daily_03".
struct DAILY_NAME {
  static constexpr const char* Login = "Daily_00";
  static constexpr const char* PlayMainStage = "Daily_01";
  static constexpr const char* BuyItemAtShop = "Daily_03";
  static constexpr const char* EnhanceEquipment = "Daily_04";
  static constexpr const char* OpenChest = "Daily_05";
  static constexpr const char* MakeAnyPurchar = "Daily_06";
  static constexpr const char* PurcharOrWatchAdsToObtain = "Daily_07";
  static constexpr const char* MergeEquipment = "Daily_08";
  static constexpr const char* JoinDailyChallenge = "Daily_09";
  static constexpr const char* PlayDailyEvent = "Daily_10";
  static constexpr const char* DefeatMonster = "Daily_11";
  static constexpr const char* OpenRewardAds = "Daily_12";
};

// Numbered from "Week_00" to "Week_08" without a gap. The constants are plain character pointers,
// so compare them through std::string; == between two pointers compares addresses.
struct WEEK_NAME {
  static constexpr const char* MergeEquipment = "Week_00";
  static constexpr const char* DefeatMonster = "Week_01";
  static constexpr const char* DefeatBoss = "Week_02";
  static constexpr const char* PurchaseItems = "Week_03";
  static constexpr const char* ClearChallengeStage = "Week_04";
  static constexpr const char* OpenMetalBox = "Week_05";
  static constexpr const char* PlayDailyEvent = "Week_06";
  static constexpr const char* DefeatMiniBoss = "Week_07";
  static constexpr const char* Login = "Week_08";
};

// Preference keys of the player record and a few words the screens share.
#pragma once

// String constants in one place, so that code writing a stored value and code reading it name the
// same entry. There is no state and no behaviour, and the constants are used without creating an
// object. For a preference key the text is what sits in the player's saved data: change it and the
// old value is no longer found, so reads fall back to their default. The constant's own name can
// change freely, and several already differ from their text.
struct USER_DATA {
  static constexpr const char* IsFirstTimePlay = "IsFirstTimePlay";
  // The stored text carries a prefix the constant's name lacks, so search saved data for
  // User_Data_Energy.
  static constexpr const char* Energy = "User_Data_Energy";
  static constexpr const char* IsBuyPackNewbie = "IsBuyPackNewbie";
  static constexpr const char* TimeSawAds = "TimeSawAds";
  static constexpr const char* TurnSpin = "TurnSpin";
  static constexpr const char* DateTime = "DateTime";
  static constexpr const char* PlayerBaseHP = "PlayerBaseHP";
  static constexpr const char* PlayerHP = "PlayerHP";
  static constexpr const char* PlayerExp = "PlayerExp";
  static constexpr const char* PlayerBaseATK = "PlayerBaseATK";
  static constexpr const char* PlayerATK = "PlayerATK";
  // The text says Daily where the constant says Dailies, and the weekly and achievement keys below
  // differ from their names in the same way.
  static constexpr const char* DailiesQuestData = "DailyQuestData";
  static constexpr const char* WeekliesQuestData = "WeeklyQuestData";
  static constexpr const char* ArchievementsQuestData = "ArchievementQuestData";
  static constexpr const char* LastDayLogin = "LastDayLogin";
  static constexpr const char* LastWeekLogin = "LastWeekLogin";
  static constexpr const char* TalentPlayerLevel = "TalentPlayerLevel";
  static constexpr const char* TalentPlayerSpecialEvo = "TalentPlayerSpecialEvo";
  static constexpr const char* MetalBoxPity = "MetalBoxPity";
  static constexpr const char* SuperBoxPity = "SuperBoxPity";
  static constexpr const char* TurnBuyEnergy = "TurnBuyEnergy";
  static constexpr const char* TurnAdsEnergy = "TurnAdsEnergy";
  static constexpr const char* PiggyBankLevel = "PiggyBankLevel";
  static constexpr const char* PiggyBankProcess = "PiggyBankProcess";
  // The spelling is part of the key; altering it in the text here or in the next line would lose
  // sight of purchases already recorded.
  static constexpr const char* NormalSubcriptionIAP = "NormalSubcriptionIAP";
  static constexpr const char* SuperSubcriptionIAP = "SuperSubcriptionIAP";
  static constexpr const char* IsNoAds = "IsNoAds";
  static constexpr const char* TotalTimePlayInGame = "TotalTimePlayInGame";
  static constexpr const char* TurnFreeSilver = "TurnFreeSilver";
  static constexpr const char* TurnFreeMetal = "TurnFreeMetal";
  static constexpr const char* MissionDaily = "MissionDaily";
  // This key contains a space and must keep it.
  static constexpr const char* FreeTurnMission = "Free Mission";
  static constexpr const char* CharacterSelected = "CharacterSelected";
  static constexpr const char* CharacterBought = "CharacterBought";
  static constexpr const char* FreeCoinAdsWatchedToday = "FreeCoinAdsWatchedToday";
  static constexpr const char* ExpansionGrant = "ExpansionGrant";

  // From here to PowerUpContextUpgrade the values are a scene name and display words, not
  // preference keys, so changing them loses no saved data.
  static constexpr const char* HomeScene = "Home";
  static constexpr const char* SymbolPrefixAdd = "+";
  static constexpr const char* SymbolPrefixMultipler = "x";
  // The long words for the two stats are Strength and Stamina; the short forms ATK and HP have
  // constants of their own below.
  static constexpr const char* ATK = "Strength";
  static constexpr const char* HP = "Stamina";
  static constexpr const char* ATKAbreviated = "ATK";
  static constexpr const char* HPAbreviated = "HP";
  static constexpr const char* SPACE = " ";
  static constexpr const char* PowerUpContextUpgrade = "POWER UP";

  static constexpr const char* FreeSilverBoxTimer = "FreeSilverBoxTimer";
  static constexpr const char* FreeMetalBoxTimer = "FreeMetalBoxTimer";
  static constexpr const char* TurnClaimFree = "TurnClaimFree";
  static constexpr const char* TimeClaimCashFreeInGame = "TimeClaimCashFreeInGame";
  static constexpr const char* TimeEnableBuySliverChestByAdsInGame = "TimeEnableBuySliverChestByAdsInGame";
  static constexpr const char* TurnClaimByAdsSliverChest = "TurnClaimByAdsSliverChest";
  static constexpr const char* TurnClaimCoinFreeInGame = "TurnClaimCoinFreeInGame";
  static constexpr const char* TimeEnabledToEarnCoinForFree = "TimeEnabledToEarnCoinForFree";
  static constexpr const char* TurnClaimMetalFree = "TurnClaimMetalFree";
  static constexpr const char* SpecialEvoWatchADTurns = "SpecialEvoWatchADTurns";
  // The text is shorter than the constant's name, and so is the one below; both must stay as they
  // are for saved values to be found.
  static constexpr const char* TimeToBeAllowedWatchingSpecialEvoAD = "TimeWatchingSpecialEvoAD";
  static constexpr const char* TurnLeftToWatchSpecialEvoADToday = "TurnLeftSpecialEvoAD";
};

// Completion flags of the two tutorials.
struct GAME_TUTORIAL {
  // Separate keys, so each tutorial's flag is stored independently; the step in CACHE_TUTOR is a
  // further key beside them.
  static constexpr const char* TUTOR1 = "TUTOR1";
  static constexpr const char* TUTOR2 = "TUTOR2";
};

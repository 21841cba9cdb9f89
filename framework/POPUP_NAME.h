// Names of the popup templates ("Popups/" + name); for popups built on PopupUI<T> also the name
// of the popup class.
#pragma once

// Gives the popup templates' names as compile-time strings, so that code can pass a constant to
// UIHelper::ShowPopUp, which puts "Popups/" in front and instantiates that template. A constant's
// identifier and its text are independent: GameWin holds "GameWinPopup", while TreasurePopup holds
// its own name. The text is what must match the template, letter for letter. The list is not the
// only source of names: BattlePanel and UIHelper pass literals such as "QuestPopup" and "IAPShop",
// so a renamed template has to be changed there as well.
struct POPUP_NAME {
  static constexpr const char* GameWin = "GameWinPopup";
  static constexpr const char* GameLose = "GameLosePopup";
  static constexpr const char* NewItem = "NewItemPopup";
  static constexpr const char* Admin = "AdminPopup";
  static constexpr const char* Shop = "ShopPopup";
  static constexpr const char* InGameShop = "InGameShopPopup";
  static constexpr const char* Setting = "SettingPopup";
  static constexpr const char* Pause = "PausePopup";
  static constexpr const char* ShowEnoughCurrency = "ShowEnoughCurrency";
  static constexpr const char* ShowTapCurrency = "ShowTapCurrency";
  static constexpr const char* ShowUnlockItem = "ShowUnlockItem";
  static constexpr const char* DailyWheel = "DailyWheelPopup";
  static constexpr const char* ShowRewardWheel = "ShowRewardWheel";
  static constexpr const char* TreasurePopup = "TreasurePopup";
  static constexpr const char* RewardPopup = "RewardPopup";
  static constexpr const char* MergeEquipmentPopup = "MergeEquipmentPopup";
  static constexpr const char* SelectLevelPopup = "SelectLevelPopup";
  // The capital U in "PopUp" belongs to the name: BattlePanel opens the same popup with the
  // literal "DailyRewardPopUp", and the two spellings have to agree.
  static constexpr const char* DailyRewardPopUp = "DailyRewardPopUp";
  static constexpr const char* QuestPopup = "QuestPopup";
  static constexpr const char* AdventureChestPopup = "AdventureChestPopup";
  static constexpr const char* CaughtItemsPopup = "CaughtItemsPopup";
  static constexpr const char* InfinityItemInfoPopup = "InfinityItemInfoPopup";
  static constexpr const char* RewardEndLevelPopup = "RewardEndLevelPopup";
  static constexpr const char* EquipmentInfoPopup = "EquipmentInfoPopup";
  static constexpr const char* ShopRewardPopup = "ShopRewardPopup";
  static constexpr const char* MergeEquipmentVFXPopup = "MergeEquipmentVFXPopup";
  static constexpr const char* SuperItemInfoPopup = "SuperItemInfoPopup";
  static constexpr const char* EnergyShopPopup = "EnergyShopPopup";
  static constexpr const char* NewbiePackPopup = "NewbiePackPopup";
  static constexpr const char* InfinityPackPopup = "InfinityPackPopup";
  static constexpr const char* PiggyBankPopup = "PiggyBankPopup";
  static constexpr const char* NoAdsPopup = "NoAdsPopup";
  static constexpr const char* CharacterUnlockPopup = "CharacterUnlockPopup";
  static constexpr const char* WarningPopup = "WarningPopup";
  static constexpr const char* DirectDailyShopPopup = "DirectDailyShopPopup";
  static constexpr const char* BeginnerMissionPopup = "BeginnerMissionPopup";
  static constexpr const char* ExpansionGrantPopup = "ExpansionGrantPopup";
  static constexpr const char* ShopDice = "ShopDice";
  static constexpr const char* StoreConfirmPopup = "StoreConfirmPopup";
};

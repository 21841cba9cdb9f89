// The player's progress, counters, flags and daily allowances as typed properties over the
// preference store: every getter reads its key with a default, every setter writes at once, and
// nothing is cached, so what one screen writes the next read anywhere sees.
#pragma once

#include <string>
#include <utility>

#include "data/GameEnums.h"
#include "platform/engine/Component.h"

class UserData : public engine::Component {
 public:
  static constexpr int baseAtk = 1;
  static constexpr int basesHP = 100;

  bool IsNoAds() const;
  void SetIsNoAds(bool value);
  bool IsBuyPackNewbie() const;
  void SetIsBuyPackNewbie(bool value);
  bool IsCompleteTutor1() const;
  void SetIsCompleteTutor1(bool value);
  bool IsCompleteTutor2() const;
  void SetIsCompleteTutor2(bool value);
  bool IsFirstTimePlay() const;
  void SetIsFirstTimePlay(bool value);

  // Clamped to 0..EnergySystem.maxEnergy; reads the cap when nothing is stored.
  int CurrentEnergy() const;
  void SetCurrentEnergy(int value);
  int TurnSpinRemain() const;
  void SetTurnSpinRemain(int value);
  // Refills of the day (3 a day): a count stored on another day reads as a fresh allowance.
  int TurnBuyEnergy() const;
  void SetTurnBuyEnergy(int value);
  int TurnAdsEnergy() const;
  void SetTurnAdsEnergy(int value);
  int TimeSawReward() const;
  void SetTimeSawReward(int value);
  int FreeCoinAdsWatchedToday() const;
  void SetFreeCoinAdsWatchedToday(int value);
  std::string MyDateTime() const;
  void SetMyDateTime(const std::string& value);
  int TotalTimePlayInGame() const;
  void SetTotalTimePlayInGame(int value);
  CharacterID CharacterIDSelectedEnum() const;
  void SetCharacterIDSelectedEnum(CharacterID value);

  int PlayerBaseHP() const;
  void SetPlayerBaseHP(int value);
  int GetBaseHP() const;  // health that talents added
  void AddBaseHP(int add);
  int PlayerHP() const;
  void SetPlayerHP(int value);
  int PlayerBaseATK() const;
  void SetPlayerBaseATK(int value);
  int GetBaseATK() const;
  void AddBaseATK(int add);
  int PlayerATK() const;
  void SetPlayerATK(int value);
  // (talent level, slot within the level), stored as "level+slot".
  std::pair<int, int> PlayerTalent() const;
  void SetPlayerTalent(std::pair<int, int> value);
  int PlayerSpecialEvoIndex() const;
  void SetPlayerSpecialEvoIndex(int value);

  int MetalBoxPity() const;
  void SetMetalBoxPity(int value);
  int SuperBoxPity() const;
  void SetSuperBoxPity(int value);
  int TurnFreeSilver() const;
  void SetTurnFreeSilver(int value);
  int TurnFreeMetal() const;
  void SetTurnFreeMetal(int value);
  int PiggyBankLevel() const;
  void SetPiggyBankLevel(int value);  // wraps to 0 after the fourth level
  float PiggyBankProcess() const;
  void SetPiggyBankProcess(float value);
  bool IsBuyNormalSubcriptionIAP() const;
  void SetIsBuyNormalSubcriptionIAP(bool value);
  bool IsBuySuperSubcriptionIAP() const;
  void SetIsBuySuperSubcriptionIAP(bool value);

  int GetCurrentLevelDailyMode(int mode) const;
  void UpLevelDailyMode(int valueAdd, int mode);
  bool CanPlayFreeMission(int mode) const;
  void SetFreeTurnMission(int mode, int value);
  void ResetAllModeDailyMission();

  bool IsBuyExpansionGrant(TYPE_GRANT type) const;
  void SetBuyExpansionGrant(TYPE_GRANT type);
  Status_Button GetStatusButtonGrant(int col, int level) const;
  void SetStatusButtonGrant(int col, int level, Status_Button status);

  // Achievement counters: each setter also sets its achievement's progress.
  int TotalCashSpend() const;
  void SetTotalCashSpend(int value);
  int TotalGoldEarnFromStage() const;
  void SetTotalGoldEarnFromStage(int value);
  int TimesPurchaseEnergy() const;
  void SetTimesPurchaseEnergy(int value);
  int TotalBossDefeat() const;
  void SetTotalBossDefeat(int value);
  int TotalChestOpen() const;
  void SetTotalChestOpen(int value);
  int TotalIngameEquipmentDropped() const;
  void SetTotalIngameEquipmentDropped(int value);
  int TotalMergeEquipmentTimes() const;
  void SetTotalMergeEquipmentTimes(int value);
  int TotalEnemyKilled() const;
  void SetTotalEnemyKilled(int value);
  int TotalPlayedMainStage() const;
  void SetTotalPlayedMainStage(int value);
  int TotalLoginDays() const;
  void SetTotalLoginDays(int value);
  int TotalEquipmentRankSUnlocked() const;
  void SetTotalEquipmentRankSUnlocked(int value);
  // Gold from equipment sales; feeds no achievement.
  int TotalGoldEarnedFromSellingEquipment() const;
  void SetTotalGoldEarnedFromSellingEquipment(int value);

  bool HasAllEquippedItemsAtRankB() const;

  // Keys built at run time.
  static std::string MissionDailyKey(int mode);
  static std::string FreeMissionKey(int mode);
  static std::string ExpansionGrantKey(TYPE_GRANT type);
  static std::string ExpansionGrantKey(int col, int level);
  // Remembers the day on which a refill allowance was written.
  static std::string AllowanceDayKey(const char* allowanceKey);
  static constexpr const char* TotalGoldEarnedFromSellingEquipmentKey = "TotalGoldEarnedFromSellingEquipment";
  static constexpr int kDailyRefills = 3;
};

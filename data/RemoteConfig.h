// The game's remote-configuration record: its public fields are the remote keys, each holding its
// built-in value until a fetch replaces it. At the end of the launch's fetch, EndLoad turns the
// JSON tables into typed lists, hands them to their owners and routes the launch: a new player
// goes straight into the first campaign level, everyone else to the home scene.
#pragma once

#include <string>
#include <vector>

#include "data/CashRemoteConfig.h"
#include "data/CoinRemoteConfig.h"
#include "data/ConfigRecords.h"
#include "data/RemoteRecords.h"
#include "platform/engine/TypeRegistry.h"
#include "services/RemoteConfigSDK.h"

class RemoteConfig : public RemoteConfigSDK<RemoteConfig> {
 public:
  // Start-up values of the keys (content); read at creation, before the fetch.
  std::string startupValuesAsset = "config/RemoteConfig.json";

  // ---- remote keys, in declaration order ----
  InterstitialRemoteConfig InterAdsConfigs;
  bool IsShowBtnAdsSuperBox = true;
  SkillRemoteConfig RadarConfig;
  std::string ExpansionGrantCol1;
  std::string ExpansionGrantCol2;
  std::string ExpansionGrantCol3;
  std::string EquipmentGunsConfig;
  std::string EquipmentHelmetsConfig;
  std::string EquipmentGlovesConfig;
  std::string EquipmentArmorsConfig;
  std::string EquipmentBeltsConfig;
  std::string EquipmentShoesConfig;
  EndLevelRewardRemoteConfig EndLevelReward;
  UserRemoteConfig UserConfig;
  CashRemoteConfig CashFlow;
  CoinRemoteConfig CoinFlow;
  LevelDesignRemoteConfig LevelDesign;
  PackRemote NewbiePack;
  std::string Chapter0;
  std::string Chapter1;
  std::string Chapter2;
  std::string Chapter3;
  std::string Chapter4;
  std::string Chapter5;
  std::string AdsTimer;
  DailyModeReward RewardDailyMode;

  // ---- lists filled from the JSON texts above ----
  std::vector<ExpansionGrant> ListExpansionGrantCol1;
  std::vector<ExpansionGrant> ListExpansionGrantCol2;
  std::vector<ExpansionGrant> ListExpansionGrantCol3;
  std::vector<AttackItemRemoteConfig> GunsRemoteConfigs;
  std::vector<AttackItemRemoteConfig> HelmetsRemoteConfigs;
  std::vector<AttackItemRemoteConfig> GlovesRemoteConfigs;
  std::vector<HPItemRemoteConfig> ArmorsRemoteConfigs;
  std::vector<HPItemRemoteConfig> BeltsRemoteConfigs;
  std::vector<HPItemRemoteConfig> ShoesRemoteConfigs;
  std::vector<LevelRemoteConfig> DifficultlyChapter0;
  std::vector<LevelRemoteConfig> DifficultlyChapter1;
  std::vector<LevelRemoteConfig> DifficultlyChapter2;
  std::vector<LevelRemoteConfig> DifficultlyChapter3;
  std::vector<LevelRemoteConfig> DifficultlyChapter4;
  std::vector<LevelRemoteConfig> DifficultlyChapter5;
  std::vector<RemoteAdsTimer> AdsTimersList;

  void OnCreated() override;
  // Once per process: parses the tables, applies the equipment tables and the ad-offer limits,
  // and queues the launch routing for the next drain of the main-thread queue.
  void EndLoad(bool isNew) override;
  // Where the launch goes: the current campaign level while "IsFirstTimePlay" is set, else "Home".
  static void RouteLaunch();

  // DifficultlyChapter0..5 by number; null for any other.
  const std::vector<LevelRemoteConfig>* Chapter(int number) const;

  static void DescribeRemote(RemoteFields<RemoteConfig>& f);
  static void Describe(engine::Fields<RemoteConfig>& f) { f("startupValuesAsset", &RemoteConfig::startupValuesAsset); }

  // The start-up values file: the record keys as objects and the tables as arrays of rows.
  struct StartupValues {
    InterstitialRemoteConfig InterAdsConfigs;
    bool IsShowBtnAdsSuperBox = true;
    SkillRemoteConfig RadarConfig;
    std::vector<ExpansionGrant> ExpansionGrantCol1, ExpansionGrantCol2, ExpansionGrantCol3;
    std::vector<AttackItemRemoteConfig> EquipmentGunsConfig, EquipmentHelmetsConfig, EquipmentGlovesConfig;
    std::vector<HPItemRemoteConfig> EquipmentArmorsConfig, EquipmentBeltsConfig, EquipmentShoesConfig;
    EndLevelRewardRemoteConfig EndLevelReward;
    UserRemoteConfig UserConfig;
    CashRemoteConfig CashFlow;
    CoinRemoteConfig CoinFlow;
    LevelDesignRemoteConfig LevelDesign;
    PackRemote NewbiePack;
    std::vector<LevelRemoteConfig> Chapter0, Chapter1, Chapter2, Chapter3, Chapter4, Chapter5;
    std::vector<RemoteAdsTimer> AdsTimer;
    DailyModeReward RewardDailyMode;
    static void Describe(engine::RecordFields<StartupValues>& f);
  };

 private:
  void ApplyStartupValues(const StartupValues& values);
};

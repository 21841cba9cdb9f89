/*
 * Moves configuration from the start-up file and the back end into the fields and lists the game
 * reads, then sends the launch to its first scene. OnCreated fills the fields and gives AdsManager
 * its callbacks before handing over to the base class; DescribeRemote ties each key name to a
 * field. When the fetch ends, EndLoad reparses the table texts, sets up equipment and queues
 * RouteLaunch. A table lives twice, as text and as a typed list, and a changed text reaches its
 * list only through EndLoad.
 */
#include "data/RemoteConfig.h"

#include "data/DataAsset.h"
#include "data/DataLinks.h"
#include "data/DataManager.h"
#include "data/FreeAdsTimer.h"
#include "data/LevelsConfig.h"
#include "data/USER_DATA.h"
#include "equipment/EquipmentManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/prefs/PlayerPrefs.h"
#include "services/AdsManager.h"
#include "services/AnalyticsBootstrap.h"
#include "services/LoadingPanel.h"
#include "services/MainThreadDispatcher.h"

ENGINE_REGISTER_COMPONENT(RemoteConfig)

namespace {

// A key the back end holds nothing for (no default was pushed for it, as for a key added after
// the install's first launch) keeps its built-in value rather than turning empty, 0 or false.
// A record key's pushed default has no text form, so an empty text leaves it alone too.
template <class M>
void Key(RemoteFields<RemoteConfig>& f, const char* name, M RemoteConfig::*member) {
  f.Field(name, member);
  // Relies on Field having just appended its entry at the end. The reference is used before
  // another Field call could grow the list and invalidate it.
  auto& entry = f.entries.back();
  // The entry's own merge is moved out and wrapped. The wrapper captures it by value because it
  // outlives this call.
  auto merge = std::move(entry.merge);
  const bool record = entry.kind == RemoteFieldKind::Record;
  entry.merge = [merge, record](RemoteConfig& r, const engine::RemoteValue& v) {
    if (v.source == engine::RemoteValueSource::Static) return true;
    if (record && v.text.empty()) return true;
    return merge(r, v);
  };
}

// Parses one JSON table into its list; text that does not parse leaves the list as it was.
template <class Row>
bool ParseTable(const char* key, const std::string& text, std::vector<Row>& list) {
  // An empty text is an ordinary case and gives no warning; false tells the caller that the list
  // did not change.
  if (text.empty()) return false;
  // Rows are parsed into a local list, so a text that fails halfway cannot leave the real list
  // partly filled. A table that parses to no rows does succeed, and empties the list.
  std::vector<Row> rows;
  if (!engine::FromJson(text, rows)) {
    engine::Log::Warning(std::string("RemoteConfig: ") + key + " is not a JSON table of rows; its list is kept");
    return false;
  }
  list = std::move(rows);
  return true;
}

// A table without rows leaves the kind's definitions as they are (the set-up checks that).
template <class Row>
void SetupEquipment(const char* key, const std::string& text, std::vector<Row>& list, IEquipment_TYPE kind) {
  // The manager is given the kind but not the rows, so the list has to be filled before the call.
  // If the text is empty or does not parse, the manager is not called at all.
  if (ParseTable(key, text, list)) EquipmentManager::Instance()->SetupByRemoteConfig(kind);
}

template <class Row>
std::string TableText(const std::vector<Row>& rows) {
  // No rows become an empty text rather than "[]": ParseTable skips an empty text, whereas an
  // empty array would count as a table and go on to the equipment set-up.
  return rows.empty() ? std::string() : engine::ToJson(rows);
}

// Asks the live user data when there is any, otherwise the stored flag. The default of 1 makes an
// install with nothing stored count as a first play.
bool IsFirstTimePlay() {
  DataManager* data = DataManager::HasInstance() ? DataManager::Instance() : nullptr;
  if (data && data->userData) return data->userData->IsFirstTimePlay();
  return engine::PlayerPrefs::GetInt(USER_DATA::IsFirstTimePlay, 1) == 1;
}

}  // namespace

// A new remote field needs a line here as well as its declaration, or no key is bound to it. The
// name is passed as text, so the compiler does not notice when it differs from the member's name.
void RemoteConfig::DescribeRemote(RemoteFields<RemoteConfig>& f) {
  Key(f, "InterAdsConfigs", &RemoteConfig::InterAdsConfigs);
  Key(f, "IsShowBtnAdsSuperBox", &RemoteConfig::IsShowBtnAdsSuperBox);
  Key(f, "RadarConfig", &RemoteConfig::RadarConfig);
  Key(f, "ExpansionGrantCol1", &RemoteConfig::ExpansionGrantCol1);
  Key(f, "ExpansionGrantCol2", &RemoteConfig::ExpansionGrantCol2);
  Key(f, "ExpansionGrantCol3", &RemoteConfig::ExpansionGrantCol3);
  Key(f, "EquipmentGunsConfig", &RemoteConfig::EquipmentGunsConfig);
  Key(f, "EquipmentHelmetsConfig", &RemoteConfig::EquipmentHelmetsConfig);
  Key(f, "EquipmentGlovesConfig", &RemoteConfig::EquipmentGlovesConfig);
  Key(f, "EquipmentArmorsConfig", &RemoteConfig::EquipmentArmorsConfig);
  Key(f, "EquipmentBeltsConfig", &RemoteConfig::EquipmentBeltsConfig);
  Key(f, "EquipmentShoesConfig", &RemoteConfig::EquipmentShoesConfig);
  Key(f, "EndLevelReward", &RemoteConfig::EndLevelReward);
  Key(f, "UserConfig", &RemoteConfig::UserConfig);
  Key(f, "CashFlow", &RemoteConfig::CashFlow);
  Key(f, "CoinFlow", &RemoteConfig::CoinFlow);
  Key(f, "LevelDesign", &RemoteConfig::LevelDesign);
  Key(f, "NewbiePack", &RemoteConfig::NewbiePack);
  Key(f, "Chapter0", &RemoteConfig::Chapter0);
  Key(f, "Chapter1", &RemoteConfig::Chapter1);
  Key(f, "Chapter2", &RemoteConfig::Chapter2);
  Key(f, "Chapter3", &RemoteConfig::Chapter3);
  Key(f, "Chapter4", &RemoteConfig::Chapter4);
  Key(f, "Chapter5", &RemoteConfig::Chapter5);
  Key(f, "AdsTimer", &RemoteConfig::AdsTimer);
  Key(f, "RewardDailyMode", &RemoteConfig::RewardDailyMode);
  // The typed lists are keys of their own too. EndLoad later replaces a list whenever its table
  // text parses, so the text key wins over the list's key: a good "Chapter0" text overrides
  // whatever "DifficultlyChapter0" delivered.
  Key(f, "ListExpansionGrantCol1", &RemoteConfig::ListExpansionGrantCol1);
  Key(f, "ListExpansionGrantCol2", &RemoteConfig::ListExpansionGrantCol2);
  Key(f, "ListExpansionGrantCol3", &RemoteConfig::ListExpansionGrantCol3);
  Key(f, "GunsRemoteConfigs", &RemoteConfig::GunsRemoteConfigs);
  Key(f, "HelmetsRemoteConfigs", &RemoteConfig::HelmetsRemoteConfigs);
  Key(f, "GlovesRemoteConfigs", &RemoteConfig::GlovesRemoteConfigs);
  Key(f, "ArmorsRemoteConfigs", &RemoteConfig::ArmorsRemoteConfigs);
  Key(f, "BeltsRemoteConfigs", &RemoteConfig::BeltsRemoteConfigs);
  Key(f, "ShoesRemoteConfigs", &RemoteConfig::ShoesRemoteConfigs);
  Key(f, "DifficultlyChapter0", &RemoteConfig::DifficultlyChapter0);
  Key(f, "DifficultlyChapter1", &RemoteConfig::DifficultlyChapter1);
  Key(f, "DifficultlyChapter2", &RemoteConfig::DifficultlyChapter2);
  Key(f, "DifficultlyChapter3", &RemoteConfig::DifficultlyChapter3);
  Key(f, "DifficultlyChapter4", &RemoteConfig::DifficultlyChapter4);
  Key(f, "DifficultlyChapter5", &RemoteConfig::DifficultlyChapter5);
  Key(f, "AdsTimersList", &RemoteConfig::AdsTimersList);
}

void RemoteConfig::StartupValues::Describe(engine::RecordFields<StartupValues>& f) {
  using S = StartupValues;
  // Tables appear under the names of their text keys, such as "EquipmentGunsConfig", but hold rows
  // here rather than JSON text. The typed lists have no names of their own in the start-up file.
  f.Field("InterAdsConfigs", &S::InterAdsConfigs)
      .Field("IsShowBtnAdsSuperBox", &S::IsShowBtnAdsSuperBox)
      .Field("RadarConfig", &S::RadarConfig)
      .Field("ExpansionGrantCol1", &S::ExpansionGrantCol1)
      .Field("ExpansionGrantCol2", &S::ExpansionGrantCol2)
      .Field("ExpansionGrantCol3", &S::ExpansionGrantCol3)
      .Field("EquipmentGunsConfig", &S::EquipmentGunsConfig)
      .Field("EquipmentHelmetsConfig", &S::EquipmentHelmetsConfig)
      .Field("EquipmentGlovesConfig", &S::EquipmentGlovesConfig)
      .Field("EquipmentArmorsConfig", &S::EquipmentArmorsConfig)
      .Field("EquipmentBeltsConfig", &S::EquipmentBeltsConfig)
      .Field("EquipmentShoesConfig", &S::EquipmentShoesConfig)
      .Field("EndLevelReward", &S::EndLevelReward)
      .Field("UserConfig", &S::UserConfig)
      .Field("CashFlow", &S::CashFlow)
      .Field("CoinFlow", &S::CoinFlow)
      .Field("LevelDesign", &S::LevelDesign)
      .Field("NewbiePack", &S::NewbiePack)
      .Field("Chapter0", &S::Chapter0)
      .Field("Chapter1", &S::Chapter1)
      .Field("Chapter2", &S::Chapter2)
      .Field("Chapter3", &S::Chapter3)
      .Field("Chapter4", &S::Chapter4)
      .Field("Chapter5", &S::Chapter5)
      .Field("AdsTimer", &S::AdsTimer)
      .Field("RewardDailyMode", &S::RewardDailyMode);
}

void RemoteConfig::OnCreated() {
  // The start-up values must be in place before the base pushes them as the install's defaults.
  if (!startupValuesAsset.empty()) {
    StartupValues values;
    // If the asset does not load, the fields keep the initial values from their declarations.
    if (DataAsset::Load(startupValuesAsset, values)) ApplyStartupValues(values);
  }
  AdsManager::Context ads;
  // These callbacks read their values when called, not when set, so a changed preference, mode or
  // stage counts from the next call without a new SetContext.
  ads.isNoAds = [] { return engine::PlayerPrefs::GetInt(USER_DATA::IsNoAds, 0) == 1; };
  ads.gameModeName = [] { return std::string(Name(DataLinks::currentMode())); };
  // A result of 0 can mean stage 0 or that there is no LevelsConfig yet.
  ads.currentStage = [] { return LevelsConfig::HasInstance() ? LevelsConfig::Instance()->CurrentStage() : 0; };
  ads.currentLevelInStage = [] {
    // CurrentStageData can be null when the stage list is too short, hence the second check before
    // the level is read.
    IStage* stage = LevelsConfig::HasInstance() ? LevelsConfig::Instance()->CurrentStageData() : nullptr;
    return stage ? stage->CurrentLevelInStage() : 0;
  };
  ads.pacing = [] {
    // Copied afresh on each call, so values from a fetch take effect at once; without an instance
    // the record's own defaults apply.
    const InterstitialRemoteConfig c = RemoteConfig::HasInstance() ? RemoteConfig::Instance()->InterAdsConfigs : InterstitialRemoteConfig{};
    // The values are matched to Pacing by position, so their order must follow its members: the
    // two forced-show flags, chapter, level, capping.
    return AdsManager::Pacing{c.forcedShowOnDailyMode, c.forcedShowOnChallenge, c.chapter, c.level, c.capping};
  };
  AdsManager::SetContext(std::move(ads));
  // The back end joins the engine's systems now: made later, from inside another system's frame
  // callback (the dependency check's answer), it would be added while the engine walks them.
  engine::RemoteConfigBackend::Get();
  RemoteConfigSDK<RemoteConfig>::OnCreated();
}

// Overwrites every key field, including those left at their defaults in values. Single records are
// copied straight across, and tables go through the helper below.
void RemoteConfig::ApplyStartupValues(const StartupValues& v) {
  InterAdsConfigs = v.InterAdsConfigs;
  IsShowBtnAdsSuperBox = v.IsShowBtnAdsSuperBox;
  RadarConfig = v.RadarConfig;
  EndLevelReward = v.EndLevelReward;
  UserConfig = v.UserConfig;
  CashFlow = v.CashFlow;
  CoinFlow = v.CoinFlow;
  LevelDesign = v.LevelDesign;
  NewbiePack = v.NewbiePack;
  RewardDailyMode = v.RewardDailyMode;
  // A table's rows are both its key's text and, until EndLoad reparses the text, its list.
  auto table = [](const auto& rows, std::string& text, auto& list) {
    // Two rows in Chapter0 give a two-row JSON text and a two-row DifficultlyChapter0; no rows
    // give an empty text and an empty list.
    text = TableText(rows);
    list = rows;
  };
  // Each call must pair a table with its own text and list. A list of another row type does not
  // compile, but two of the same type, such as Chapter1 and Chapter2, can be swapped without an
  // error.
  table(v.ExpansionGrantCol1, ExpansionGrantCol1, ListExpansionGrantCol1);
  table(v.ExpansionGrantCol2, ExpansionGrantCol2, ListExpansionGrantCol2);
  table(v.ExpansionGrantCol3, ExpansionGrantCol3, ListExpansionGrantCol3);
  table(v.EquipmentGunsConfig, EquipmentGunsConfig, GunsRemoteConfigs);
  table(v.EquipmentHelmetsConfig, EquipmentHelmetsConfig, HelmetsRemoteConfigs);
  table(v.EquipmentGlovesConfig, EquipmentGlovesConfig, GlovesRemoteConfigs);
  table(v.EquipmentArmorsConfig, EquipmentArmorsConfig, ArmorsRemoteConfigs);
  table(v.EquipmentBeltsConfig, EquipmentBeltsConfig, BeltsRemoteConfigs);
  table(v.EquipmentShoesConfig, EquipmentShoesConfig, ShoesRemoteConfigs);
  table(v.Chapter0, Chapter0, DifficultlyChapter0);
  table(v.Chapter1, Chapter1, DifficultlyChapter1);
  table(v.Chapter2, Chapter2, DifficultlyChapter2);
  table(v.Chapter3, Chapter3, DifficultlyChapter3);
  table(v.Chapter4, Chapter4, DifficultlyChapter4);
  table(v.Chapter5, Chapter5, DifficultlyChapter5);
  table(v.AdsTimer, AdsTimer, AdsTimersList);
}

// Parses the tables first, then queues the routing, and only then lets the base class finish.
// isNew is not used here, just passed on to the base.
void RemoteConfig::EndLoad(bool isNew) {
  // Stops a later call from applying the tables again or queuing a second scene change.
  if (loaded) return;
  SetupEquipment("EquipmentGunsConfig", EquipmentGunsConfig, GunsRemoteConfigs, IEquipment_TYPE::GUN);
  SetupEquipment("EquipmentHelmetsConfig", EquipmentHelmetsConfig, HelmetsRemoteConfigs, IEquipment_TYPE::HELMET);
  SetupEquipment("EquipmentGlovesConfig", EquipmentGlovesConfig, GlovesRemoteConfigs, IEquipment_TYPE::GLOVE);
  SetupEquipment("EquipmentArmorsConfig", EquipmentArmorsConfig, ArmorsRemoteConfigs, IEquipment_TYPE::ARMOR);
  SetupEquipment("EquipmentBeltsConfig", EquipmentBeltsConfig, BeltsRemoteConfigs, IEquipment_TYPE::BELT);
  SetupEquipment("EquipmentShoesConfig", EquipmentShoesConfig, ShoesRemoteConfigs, IEquipment_TYPE::SHOE);
  // The result is ignored for these tables because no set-up depends on it here; on failure the
  // list simply keeps its earlier rows, usually those of the start-up file.
  ParseTable("ExpansionGrantCol1", ExpansionGrantCol1, ListExpansionGrantCol1);
  ParseTable("ExpansionGrantCol2", ExpansionGrantCol2, ListExpansionGrantCol2);
  ParseTable("ExpansionGrantCol3", ExpansionGrantCol3, ListExpansionGrantCol3);
  ParseTable("Chapter0", Chapter0, DifficultlyChapter0);
  ParseTable("Chapter1", Chapter1, DifficultlyChapter1);
  ParseTable("Chapter2", Chapter2, DifficultlyChapter2);
  ParseTable("Chapter3", Chapter3, DifficultlyChapter3);
  ParseTable("Chapter4", Chapter4, DifficultlyChapter4);
  ParseTable("Chapter5", Chapter5, DifficultlyChapter5);
  ParseTable("AdsTimer", AdsTimer, AdsTimersList);

  // The routing waits for the dependency check, which has answered by now; without its task the
  // routing is queued directly, so the launch is never left on the first scene.
  AnalyticsBootstrap* bootstrap = AnalyticsBootstrap::HasInstance() ? AnalyticsBootstrap::Instance() : nullptr;
  // RouteLaunch is handed over as a function to run later, not called here, so a scene change does
  // not begin in the middle of this method.
  if (bootstrap && bootstrap->theTask.valid()) MainThreadDispatcher::ContinueWithOnMainThread(bootstrap->theTask, &RemoteConfig::RouteLaunch);
  else if (!MainThreadDispatcher::Enqueue(&RemoteConfig::RouteLaunch))
    engine::Log::Error("RemoteConfig: no MainThreadDispatcher in the scene; the launch is not routed");

  RemoteConfigSDK<RemoteConfig>::EndLoad(isNew);
  // Comes after the AdsTimer table has been parsed, so AdsTimersList already has its final rows.
  FreeAdsTimer::Instance()->SetupRemoteConfig();
}

// Static and without arguments, so it can be queued as a plain function and needs no RemoteConfig
// instance when it runs.
void RemoteConfig::RouteLaunch() {
  LoadingPanel* loading = LoadingPanel::Instance();
  // Without a loading panel nothing can change the scene, so the method leaves before touching the
  // time scale or the mode.
  if (!loading) return;
  // The loader's fill phase advances on physics steps, which stand still in a paused game.
  engine::Engine::Current().SetTimeScale(1);
  if (IsFirstTimePlay()) {
    // The campaign mode is chosen before the scene change is requested. On the other branch the
    // mode stays as it was.
    DataLinks::setupCurrentMode(GAME_MODE::Campaign);
    loading->GotoScene(LevelsConfig::Instance()->GetLevelSceneName(), [] { DataLinks::gamePrepare(); });
  } else {
    loading->GotoScene("Home", [] { AdsManager::Instance()->HideBanner(); });
  }
}

// Returns a pointer to the member list, not a copy. Chapter(5) gives DifficultlyChapter5, while -1
// or 6 gives null, so callers must check for null and, separately, for an empty list. Do not keep
// pointers to its rows across EndLoad, which may replace the contents.
const std::vector<LevelRemoteConfig>* RemoteConfig::Chapter(int number) const {
  switch (number) {
    case 0: return &DifficultlyChapter0;
    case 1: return &DifficultlyChapter1;
    case 2: return &DifficultlyChapter2;
    case 3: return &DifficultlyChapter3;
    case 4: return &DifficultlyChapter4;
    case 5: return &DifficultlyChapter5;
    default: return nullptr;
  }
}

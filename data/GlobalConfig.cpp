/*
 * Loads the game's content assets into one persistent object and lays the player's saved progress
 * over them. Creation reads the assets, then renews or reloads the quest lists and point chests,
 * and only then counts the login, parses the talent and offer texts and applies the saved
 * challenge and stage states. Quests, chests and the login calendar are held in memory with a JSON
 * copy in the preference store; a copy that fails its checks is logged and rebuilt from defaults.
 * Renewing the daily or weekly quests also zeroes the chests that count their points.
 */
#include "data/GlobalConfig.h"

#include "data/CharacterQuirkConfig.h"
#include "data/DataAsset.h"
#include "data/DayStamp.h"
#include "data/QuestNames.h"
#include "data/USER_DATA.h"
#include "equipment/talents/TalentTrack.h"
#include "platform/engine/Log.h"
#include "platform/prefs/Clock.h"
#include "platform/prefs/JsonNode.h"
#include "platform/prefs/PlayerPrefs.h"

namespace Prefs = engine::PlayerPrefs;

ENGINE_REGISTER_COMPONENT(GlobalConfig)

namespace {

const char* QuestKey(QUESTTYPE type) {
  switch (type) {
    case QUESTTYPE::Daily: return USER_DATA::DailiesQuestData;
    case QUESTTYPE::Weekly: return USER_DATA::WeekliesQuestData;
    case QUESTTYPE::Achievement: return USER_DATA::ArchievementsQuestData;
  }
  return "";
}

// Chest types use the same numbers as QUESTTYPE (0 daily, 1 weekly, 2 achievement), which lets
// LoadQuestList pass a cast quest type to ResetChests.
const char* ChestKey(int type) {
  switch (type) {
    case 0: return GlobalConfig::DailyChestKey;
    case 1: return GlobalConfig::WeeklyChestKey;
    case 2: return GlobalConfig::ArchiementChestKey;
    default: return "";
  }
}

std::string IntsToJson(const std::vector<int>& values) {
  engine::JsonNode node = engine::JsonNode::MakeArray();
  for (int v : values) node.Append(engine::JsonNode::MakeInteger(v));
  return node.Dump();
}

// Point-chest states: 0 locked, 1 claimable, 2 claimed.
bool ChestStatesFromJson(const std::string& text, std::vector<int>& out) {
  engine::JsonNode node;
  std::string error;
  if (!engine::JsonNode::Parse(text, node, error) || !node.IsArray()) return false;
  // States are gathered aside and handed over only once all have passed, so a text such as [0, 3]
  // is refused and leaves out untouched.
  std::vector<int> values;
  for (const engine::JsonNode& item : node.Items()) {
    // The range is tested before the cast to int, so a huge stored number cannot be narrowed into
    // a valid state.
    if (!item.IsInteger() || item.AsInteger() < 0 || item.AsInteger() > 2) return false;
    values.push_back(static_cast<int>(item.AsInteger()));
  }
  out = std::move(values);
  return true;
}

// Stored rows are written whole by this class, so a row without one of its fields, or a list
// with no rows while there are definitions, is as broken as text that does not parse.
bool QuestRowsFromJson(const std::string& text, const MMAchievementList& definitions, std::vector<AchievementData>& out) {
  std::vector<AchievementData> rows;
  if (!engine::FromJsonStrict(text, rows)) return false;
  if (rows.empty() && !definitions.Achievements.empty()) return false;
  for (const AchievementData& row : rows) {
    // DailyEvent, 6, is the highest target accepted. An enumerator added after it needs this bound
    // raised, or lists using it are rejected and rebuilt.
    const int target = static_cast<int>(row.questTarget);
    if (row.AchievementID.empty() || target < 0 || target > static_cast<int>(QuestTarget::DailyEvent)) return false;
  }
  out = std::move(rows);
  return true;
}

// Requires the exact row count, so callers can rely on indexes 0 to count - 1 after success.
template <class Row>
bool CalendarFromJson(const std::string& text, std::size_t count, std::vector<Row>& out) {
  std::vector<Row> rows;
  if (!engine::FromJsonStrict(text, rows) || rows.size() != count) return false;
  out = std::move(rows);
  return true;
}

// Stored text that no longer reads back is set aside in the log before it is replaced, so what
// was lost can still be recovered by hand.
void LogUnreadable(const char* key, const std::string& text) {
  engine::Log::Error("GlobalConfig: stored '" + std::string(key) + "' does not read back; rebuilt from defaults. Old text: " + text);
}

}  // namespace

// Lists the asset paths but not the records loaded from them, since LoadAssets and the preference
// store fill those.
void GlobalConfig::Describe(engine::Fields<GlobalConfig>& f) {
  f("charactersQuirk", &GlobalConfig::charactersQuirk);
  f("mmDailyQuestAsset", &GlobalConfig::mmDailyQuestAsset);
  f("mmWeeklyQuestAsset", &GlobalConfig::mmWeeklyQuestAsset);
  f("mmAchivementQuestAsset", &GlobalConfig::mmAchivementQuestAsset);
  f("talentJsonAsset", &GlobalConfig::talentJsonAsset);
  f("iapJsonAsset", &GlobalConfig::iapJsonAsset);
  f("challengeDataAssets", &GlobalConfig::challengeDataAssets);
  f("listRewardStageAsset", &GlobalConfig::listRewardStageAsset);
  f("enemyDailyModeAsset", &GlobalConfig::enemyDailyModeAsset);
  f("rewardTotalAsset", &GlobalConfig::rewardTotalAsset);
  f("beginnerMissionAsset", &GlobalConfig::beginnerMissionAsset);
  f("specialEvoAsset", &GlobalConfig::specialEvoAsset);
  f("wheelPiecesAsset", &GlobalConfig::wheelPiecesAsset);
  f("listValuePiggy", &GlobalConfig::listValuePiggy);
}

// An empty path skips its asset and leaves the member as it was.
void GlobalConfig::LoadAssets() {
  if (!mmDailyQuestAsset.empty()) DataAsset::Load(mmDailyQuestAsset, mmDailyQuestDatas);
  if (!mmWeeklyQuestAsset.empty()) DataAsset::Load(mmWeeklyQuestAsset, mmWeeklyQuestDatas);
  if (!mmAchivementQuestAsset.empty()) DataAsset::Load(mmAchivementQuestAsset, mmAchivementQuestDatas);
  // A challenge stage is known by its position (its scene name and its stored difficulty states
  // use it), so an asset that cannot be used ends the list there: skipping it would move every
  // later stage onto the number, scene and saved states of the one before.
  challengeDataList.clear();
  for (std::size_t i = 0; i < challengeDataAssets.size(); ++i) {
    const std::string& path = challengeDataAssets[i];
    EnemyChallengeSpawnAsset asset;
    std::string problems;
    if (!DataAsset::Load(path, asset)) {
      problems = "it could not be loaded";
    } else {
      problems = asset.Problems(10);
    }
    if (!problems.empty()) {
      engine::Log::Error("GlobalConfig: challenge asset '" + path + "' (stage " + std::to_string(i) + ") left out: " +
                         problems + "; challenge stages end at " + std::to_string(i));
      // With four paths and the second unusable, only stage 0 remains; stages 2 and 3 are dropped
      // as well, even if their files are good.
      break;
    }
    challengeDataList.push_back(std::move(asset));
  }
  if (!listRewardStageAsset.empty()) {
    StageRewardList list;
    if (DataAsset::Load(listRewardStageAsset, list)) listRewardStage = list.rewards;
  }
  if (!enemyDailyModeAsset.empty()) DataAsset::Load(enemyDailyModeAsset, enemyDailyModeData);
  if (!specialEvoAsset.empty()) DataAsset::Load(specialEvoAsset, specialEvoData);
  if (!rewardTotalAsset.empty()) {
    // The file is an object with a rewards key while the member is a bare list, so a local wrapper
    // supplies that key for parsing.
    struct Milestones {
      std::vector<RewardTotalData> rewards;
      static void Describe(engine::RecordFields<Milestones>& f) { f.Field("rewards", &Milestones::rewards); }
    } milestones;
    if (DataAsset::Load(rewardTotalAsset, milestones)) rewardTotalDatas = milestones.rewards;
  }
  if (!beginnerMissionAsset.empty()) DataAsset::Load(beginnerMissionAsset, beginnerMission);
  if (!wheelPiecesAsset.empty()) wheelPieces = Tolvane::PickerWheelUI::LoadWheelPieces(wheelPiecesAsset);
  std::string error;
  // Only the raw text is fetched here; OnCreated parses it later and skips it when empty.
  if (!talentJsonAsset.empty() && !engine::Content::ReadText(talentJsonAsset, talentJsonData, &error)) {
    engine::Log::Error("GlobalConfig: talent table '" + talentJsonAsset + "' could not be read: " + error);
  }
  if (!iapJsonAsset.empty() && !engine::Content::ReadText(iapJsonAsset, iapJsonData, &error)) {
    engine::Log::Error("GlobalConfig: offer catalogue '" + iapJsonAsset + "' could not be read: " + error);
  }
}

void GlobalConfig::OnCreated() {
  // Runs first because the check below compares this object with _instance.
  Tesk_PersistentSingleton<GlobalConfig>::OnCreated();
  // A later copy is on its way out: counting the login again or reloading would change the kept one's store.
  if (_instance.Get() != this) return;
  // Must precede the quest setup, which turns the loaded definitions into rows, and the loops
  // below, which walk the loaded stages and rewards.
  LoadAssets();
  beginnerMission.Init();
  SetUpQuest();
  engine::Engine::Current().SetTargetFrameRate(60);
  // Chests are read after the quest setup because a new day or week may just have zeroed chests 0
  // and 1 in the store.
  GetDataChest(0);
  GetDataChest(1);
  GetDataChest(2);
  engine::Engine::Current().SetVSync(false);
  // Needs the daily rows already in memory. A further launch on the same day counts again, but
  // progress stops at the quest's target.
  SetProgressQuest(QUESTTYPE::Daily, DAILY_NAME::Login, 1);

  TalentListData talents;
  // Parsing goes into a temporary, so arrTalentsData is not touched when the text is not a valid
  // list.
  if (!talentJsonData.empty() && engine::FromJson(talentJsonData, talents)) {
    arrTalentsData = TalentTrack::Validated(std::move(talents.talentList), talentJsonAsset);
  } else if (!talentJsonData.empty()) {
    engine::Log::Error("GlobalConfig: the talent table text is not a valid talent list");
  }
  if (!iapJsonData.empty() && !engine::FromJson(iapJsonData, listIapProducts)) {
    engine::Log::Error("GlobalConfig: the offer catalogue text is not a valid product list");
  }

  for (std::size_t s = 0; s < challengeDataList.size(); ++s) {
    auto& tiers = challengeDataList[s].challengeDifficultyList;
    for (std::size_t d = 0; d < tiers.size(); ++d) {
      // Without saved states the first difficulty is open and the rest are locked: a stage with
      // three difficulties starts as 1, 0, 0.
      const int def = d == 0 ? static_cast<int>(ChallengeStateMode::Unlocked) : static_cast<int>(ChallengeStateMode::Locked);
      tiers[d].stateMode = static_cast<ChallengeStateMode>(
          Prefs::GetInt(ChallengeStateKey(static_cast<int>(s), static_cast<int>(d)), def));
    }
  }
  for (std::size_t i = 0; i < listRewardStage.size(); ++i) {
    listRewardStage[i].status = static_cast<StageRewardIndentity>(Prefs::GetInt(StageRewardKey(static_cast<int>(i)), 0));
  }
  // Clearing is judged by the third difficulty of the last loaded stage alone. The tests before it
  // keep back() and index 2 valid when no stage loaded or the stage has fewer difficulties.
  if (!challengeDataList.empty() && challengeDataList.back().challengeDifficultyList.size() >= 3 &&
      challengeDataList.back().challengeDifficultyList[2].stateMode == ChallengeStateMode::Completed) {
    SetProgressQuest(QUESTTYPE::Achievement, ACHIEVEMENT_NAME::ClarAllStageChallenge, 1);
  }
  // Comes last so that the loading and parsing errors above are reported before logging is
  // switched off.
  engine::Log::SetEnabled(false);
}

// ---------------------------------------------------------------- quests

void GlobalConfig::SetUpQuest() {
  const engine::DateTime today = engine::Clock::Now();
  // The default -1 matches no day of the year, so a first launch counts as a new day and writes
  // the first list.
  if (Prefs::GetInt(USER_DATA::LastDayLogin, -1) != today.DayOfYear()) {
    Prefs::SetInt(USER_DATA::LastDayLogin, today.DayOfYear());
    // Writes to the store only; the loads at the end of the method bring the rows into memory.
    Prefs::SetString(USER_DATA::DailiesQuestData, engine::ToJson(mmDailyQuestDatas.ToRows()));
    // The point chests count the points of the list they belong to: a new list starts them over.
    ResetChests(0);
  }
  // ISO weeks begin on Monday, so the weekly list is renewed by the first launch from Monday on.
  const int week = GetIso8601WeekOfYear(today);
  if (Prefs::GetInt(USER_DATA::LastWeekLogin, -1) != week) {
    Prefs::SetInt(USER_DATA::LastWeekLogin, week);
    Prefs::SetString(USER_DATA::WeekliesQuestData, engine::ToJson(mmWeeklyQuestDatas.ToRows()));
    ResetChests(1);
  }
  // Achievements have no day or week marker: they are written once, when the key is absent, and
  // then carry over.
  if (!Prefs::HasKey(USER_DATA::ArchievementsQuestData)) {
    Prefs::SetString(USER_DATA::ArchievementsQuestData, engine::ToJson(mmAchivementQuestDatas.ToRows()));
  }
  // Fresh and saved lists alike are read back here, so both pass the same checks.
  LoadQuestList(QUESTTYPE::Daily, mmDailyQuestDatas);
  LoadQuestList(QUESTTYPE::Weekly, mmWeeklyQuestDatas);
  LoadQuestList(QUESTTYPE::Achievement, mmAchivementQuestDatas);
}

void GlobalConfig::LoadQuestList(QUESTTYPE type, const MMAchievementList& definitions) {
  const char* key = QuestKey(type);
  const std::string text = Prefs::GetString(key);
  std::vector<AchievementData> rows;
  if (QuestRowsFromJson(text, definitions, rows)) {
    *QuestList(type) = std::move(rows);
    return;
  }
  LogUnreadable(key, text);
  *QuestList(type) = definitions.ToRows();
  // Saving the rebuilt rows at once replaces the bad text, so the next launch does not meet it
  // again.
  SaveQuestData(type);
  // Daily and weekly chests restart with their rebuilt list, while the achievement chests keep
  // their states.
  if (type != QUESTTYPE::Achievement) ResetChests(static_cast<int>(type));
}

// Hands out the live member, so edits take effect at once but reach the store only through
// SaveQuestData.
std::vector<AchievementData>* GlobalConfig::QuestList(QUESTTYPE type) {
  switch (type) {
    case QUESTTYPE::Daily: return &dailyQuestDatas;
    case QUESTTYPE::Weekly: return &weekQuestDatas;
    case QUESTTYPE::Achievement: return &achievementQuestDatas;
  }
  return nullptr;
}

// quatity means a total for achievements and an increment for daily and weekly quests. With 8 of
// 10 done, a daily report of 5 gives 13, capped to 10, while an achievement report of 9 sets 9.
void GlobalConfig::SetProgressQuest(QUESTTYPE type, const std::string& questID, int quatity) {
  std::vector<AchievementData>* list = QuestList(type);
  if (!list) return;
  for (AchievementData& row : *list) {
    if (row.AchievementID != questID) continue;
    const int before = row.ProgressCurrent;
    if (type == QUESTTYPE::Achievement) {
      row.ProgressCurrent = quatity < row.ProgressTarget ? quatity : row.ProgressTarget;
    } else {
      // Adding in 64 bits keeps a large increment from overflowing int before the cap is applied.
      const int64_t sum = static_cast<int64_t>(row.ProgressCurrent) + quatity;
      row.ProgressCurrent = static_cast<int>(sum < row.ProgressTarget ? sum : row.ProgressTarget);
    }
    // Every kill reports here: a quest already at its target would rewrite the whole list for nothing.
    if (row.ProgressCurrent != before) SaveQuestData(type);
    // Only the first row with the ID advances; an unknown ID changes nothing.
    return;
  }
}

void GlobalConfig::SaveQuestData(QUESTTYPE type) {
  if (std::vector<AchievementData>* list = QuestList(type)) Prefs::SetString(QuestKey(type), engine::ToJson(*list));
}

// ---------------------------------------------------------------- point chests

std::vector<int>* GlobalConfig::ChestList(int type) {
  switch (type) {
    case 0: return &listChestDaily;
    case 1: return &listChestWeekly;
    case 2: return &listChestArchievement;
    default: return nullptr;
  }
}

void GlobalConfig::GetDataChest(int type) {
  std::vector<int>* list = ChestList(type);
  if (!list) return;
  const std::string text = Prefs::GetString(ChestKey(type));
  std::vector<int> states;
  // Nothing saved yet is a normal start: the zeros stay in memory without a log entry or a write.
  // Text that is bad or has the wrong number of chests is logged and overwritten.
  if (text.empty()) {
    states.assign(kChests, 0);
  } else if (!ChestStatesFromJson(text, states) || states.size() != kChests) {
    LogUnreadable(ChestKey(type), text);
    states.assign(kChests, 0);
    *list = states;
    // Saves from the member, which is why the zeroed states are assigned to it first.
    SaveDataChest(type);
  }
  *list = std::move(states);
}

void GlobalConfig::SaveDataChest(int type) {
  if (std::vector<int>* list = ChestList(type)) Prefs::SetString(ChestKey(type), IntsToJson(*list));
}

// Changes memory and store together; an unknown type is ignored.
void GlobalConfig::ResetChests(int type) {
  if (std::vector<int>* list = ChestList(type)) {
    list->assign(kChests, 0);
    SaveDataChest(type);
  }
}

// ---------------------------------------------------------------- login calendar

std::vector<DailyData> GlobalConfig::DailyTodayDatas() {
  const std::string text = Prefs::GetString(DailyTodayKey);
  // Once a calendar was generated in this session, empty text no longer passes for a first use and
  // is logged as unreadable before the rebuild.
  if (!text.empty() || dailyTodayGened) {
    std::vector<DailyData> parsed;
    // The stored text is parsed on each call, so the result follows the store and the member is
    // only refreshed from it.
    if (CalendarFromJson(text, kCalendarDays, parsed)) {
      dailyToday = parsed;
      return parsed;
    }
    LogUnreadable(DailyTodayKey, text);
  }
  dailyToday.assign(kCalendarDays, DailyData{});
  dailyTodayGened = true;
  Prefs::SetString(DailyTodayKey, engine::ToJson(dailyToday));
  return dailyToday;
}

void GlobalConfig::SetDailyTodayDatas(const std::vector<DailyData>& value) {
  // The length is not checked here: a list without exactly kCalendarDays entries is rejected by
  // the next DailyTodayDatas call and replaced by a blank calendar.
  dailyToday = value;
  Prefs::SetString(DailyTodayKey, engine::ToJson(dailyToday));
}

void GlobalConfig::SetDailyTodayListItemCanClaim(int _index) {
  // The getter returns a copy, so the changed day has to go back through the setter to be kept.
  std::vector<DailyData> days = DailyTodayDatas();
  if (_index < 0 || _index >= static_cast<int>(days.size())) {
    engine::Log::Error("GlobalConfig: login calendar has no day " + std::to_string(_index));
    return;
  }
  days[_index].canClaim = true;
  SetDailyTodayDatas(days);
}

std::vector<RewardDailyData> GlobalConfig::TotalRewardDatas() {
  const std::string text = Prefs::GetString(TotalDailyKey);
  // Follows the same steps as DailyTodayDatas, with kMilestones rows under its own key and flag.
  if (!text.empty() || dailyTotalGened) {
    std::vector<RewardDailyData> parsed;
    if (CalendarFromJson(text, kMilestones, parsed)) {
      dailyTotal = parsed;
      return parsed;
    }
    LogUnreadable(TotalDailyKey, text);
  }
  dailyTotal.assign(kMilestones, RewardDailyData{});
  dailyTotalGened = true;
  Prefs::SetString(TotalDailyKey, engine::ToJson(dailyTotal));
  return dailyTotal;
}

void GlobalConfig::SetTotalRewardDatas(const std::vector<RewardDailyData>& value) {
  dailyTotal = value;
  Prefs::SetString(TotalDailyKey, engine::ToJson(dailyTotal));
}

int GlobalConfig::lastDayLogin() const { return Prefs::GetInt(LastDayLogKey, 0); }
void GlobalConfig::SetLastDayLogin(int value) { Prefs::SetInt(LastDayLogKey, value); }
// The day key reads 0 before the first mark, which no day of the month equals, so a new player
// gets true.
bool GlobalConfig::IsNewLoginDay() const { return DayStamp{LastDayLogKey, LastDayLogDateKey}.IsNewDay(); }

// Checking does not mark: until Mark runs, IsNewLoginDay keeps answering true for the same day.
void GlobalConfig::MarkLoginDay() { DayStamp{LastDayLogKey, LastDayLogDateKey}.Mark(); }

int GlobalConfig::todayLogin() const { return Prefs::GetInt(TodayLoginKey, 0); }
void GlobalConfig::SetTodayLogin(int value) {
  // kCalendarDays itself is still stored; one more starts a new round, with the saved calendar
  // deleted and the count back at 0.
  if (value > kCalendarDays) {
    // Must be cleared along with the key, or the next read would treat the missing calendar as
    // broken text.
    dailyTodayGened = false;
    dailyTotalGened = false;
    dailyToday.clear();
    Prefs::DeleteKey(DailyTodayKey);
    value = 0;
  }
  Prefs::SetInt(TodayLoginKey, value);
}
int GlobalConfig::totalLoginReward() const { return Prefs::GetInt(TotalLoginRewardKey, 0); }
void GlobalConfig::SetTotalLoginReward(int value) {
  // Same restart for the milestones. Clearing the calendar's flag too does not affect a calendar
  // whose text is still stored.
  if (value > kMilestones) {
    dailyTodayGened = false;
    dailyTotalGened = false;
    dailyTotal.clear();
    Prefs::DeleteKey(TotalDailyKey);
    value = 0;
  }
  Prefs::SetInt(TotalLoginRewardKey, value);
}

// ---------------------------------------------------------------- challenge and stage rewards

std::string GlobalConfig::ChallengeStateKey(int stage, int difficulty) {
  // The numbers follow the prefix directly, so stage 2 with difficulty 1 ends in 21. Saved states
  // are found by this exact form.
  return std::string(DataChallengeBtn) + std::to_string(stage) + std::to_string(difficulty);
}
std::string GlobalConfig::StageRewardKey(int stage) { return std::string(DataStageReward) + std::to_string(stage); }

void GlobalConfig::SaveDataStateChallenge(int level, int idBtn, int stateValue) {
  // Stored before the range check, so a state for a stage that is not loaded is still kept and
  // applies once a launch loads that stage.
  Prefs::SetInt(ChallengeStateKey(level, idBtn), stateValue);
  if (level < 0 || level >= static_cast<int>(challengeDataList.size()) || idBtn < 0 ||
      idBtn >= static_cast<int>(challengeDataList[level].challengeDifficultyList.size())) {
    engine::Log::Error("GlobalConfig: no challenge " + std::to_string(level) + " difficulty " + std::to_string(idBtn) + " to mark");
    return;
  }
  challengeDataList[level].challengeDifficultyList[idBtn].stateMode = static_cast<ChallengeStateMode>(stateValue);
}

void GlobalConfig::SetDataStageReward(int stage, int valueStatus) {
  // As with challenges, the store is written even when no loaded reward matches; only the
  // in-memory status is skipped.
  Prefs::SetInt(StageRewardKey(stage), valueStatus);
  if (stage < 0 || stage >= static_cast<int>(listRewardStage.size())) {
    engine::Log::Error("GlobalConfig: no stage reward " + std::to_string(stage) + " to mark");
    return;
  }
  listRewardStage[stage].status = static_cast<StageRewardIndentity>(valueStatus);
}

// Gives 1 to 53, so the -1 that SetUpQuest reads before any login never matches a real week.
int GlobalConfig::GetIso8601WeekOfYear(const engine::DateTime& time) { return time.IsoWeek(); }

/*
 * Builds the names and parameters of the run events and sends them to analytics, and for a won run
 * to attribution as well. Each logging method first refreshes the level text from the context's
 * hooks, then composes the event name from the game mode and one or two suffixes. The context is
 * shared by the whole process, while the level and the name buffer belong to the instance.
 */
#include "services/OnGameAnalytic.h"

#include <string>

#include "platform/services/AttributionSdk.h"
#include "platform/services/InvariantNumber.h"
#include "services/ATTRIBUTION_CONFIG.h"
#include "services/AnalyticHelperCore.h"
#include "services/LOG_ONGAME.h"
#include "services/NumberExtension.h"

namespace {
// A function-local static is built on first use, so the context can be set however early the first
// call comes.
OnGameAnalytic::Context& Current() {
  static OnGameAnalytic::Context context;
  return context;
}
// A hook nobody has set reads as empty text, or as 0 in Number, so events can be logged before the
// context is filled in.
std::string Text(const std::function<std::string()>& hook) { return hook ? hook() : std::string(); }
int Number(const std::function<int()>& hook) { return hook ? hook() : 0; }
bool IsMainMode(const std::string& mode) { return mode == "Campaign" || mode == "Adventure"; }
}  // namespace

void OnGameAnalytic::SetContext(Context context) { Current() = std::move(context); }
const OnGameAnalytic::Context& OnGameAnalytic::GetContext() { return Current(); }

void OnGameAnalytic::RefreshLevel() {
  const Context& c = Current();
  // A daily run is named by its type and level number, so type "Boss" at level 3 gives "Boss_3";
  // other modes use the scene name.
  if (Text(c.gameModeName) == "Daily") {
    level = Text(c.dailyModeTypeName) + "_" + std::to_string(Number(c.currentDailyLevel));
  } else {
    level = Text(c.currentSceneName);
  }
}

// Returns a reference to the shared buffer, which the next call overwrites. Use the name before
// building another one, as the log methods do with one call per statement.
const std::string& OnGameAnalytic::Name(const char* suffix, const char* second) {
  builder.clear();
  builder += Text(Current().gameModeName);
  builder += suffix;
  if (second) builder += second;
  return builder;
}

void OnGameAnalytic::LogGamePrepare() {
  RefreshLevel();
  AnalyticHelperCore::LogEvent(Name(LOG_ONGAME::play), LOG_ONGAME::level_param, level);
}

void OnGameAnalytic::LogGameRetry() {
  RefreshLevel();
  AnalyticHelperCore::LogEvent(Name(LOG_ONGAME::retry), LOG_ONGAME::level_param, level);
}

void OnGameAnalytic::LogGameOver(float timer, int roomID) {
  RefreshLevel();
  AnalyticHelperCore::LogEvent(Name(LOG_ONGAME::lose), LOG_ONGAME::level_param, level);
  // Only the two main modes send the second event with the room: level "A" lost in room 4 is
  // reported as "A_4".
  if (IsMainMode(Text(Current().gameModeName))) {
    AnalyticHelperCore::LogEvent(Name(LOG_ONGAME::lose, LOG_ONGAME::room), LOG_ONGAME::level_param,
                                 level + "_" + std::to_string(roomID));
  }
}

void OnGameAnalytic::LogGameClear(float timer) {
  RefreshLevel();
  AnalyticHelperCore::LogEvent(Name(LOG_ONGAME::clear), LOG_ONGAME::level_param, level);
  // The analytics event carries the time as text, 75 seconds being "01:15", while the attribution
  // event below gets the plain number.
  AnalyticHelperCore::LogEvent(Name(LOG_ONGAME::clear, LOG_ONGAME::timer), LOG_ONGAME::param_time,
                               NumberExtension::FormatTimer(timer));
  const Context& c = Current();
  engine::AttributionSdk::Get().SendEvent(ATTRIBUTION_CONFIG::af_level_achieved,
                                          {{ATTRIBUTION_CONFIG::af_stage, std::to_string(Number(c.currentStage))},
                                           {ATTRIBUTION_CONFIG::af_level, std::to_string(Number(c.currentLevelInStage))},
                                           {ATTRIBUTION_CONFIG::af_score, engine::InvariantNumber::Format(timer)}});
}

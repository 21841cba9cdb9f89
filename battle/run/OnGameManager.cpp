/*
 * Drives a run through its states and its chain of rooms. GamePrepare sets up the rooms, GameStart
 * begins the clock, and EndRun records one result, whether it comes from a win, a loss or a daily
 * goal. Each state change sets game_State first and then tells the subscribers through CallEvent,
 * so they see the new state. Rooms advance when a door's touch reaches SetRoomOpen, which hands
 * over to SetCurrentRoom.
 */
#include "battle/run/OnGameManager.h"

#include "battle/heroine/Player.h"
#include "battle/hud/GamePanel.h"
#include "battle/run/BattleLinks.h"
#include "battle/rooms/Door.h"
#include "battle/run/GAME_TAGS.h"
#include "battle/run/GameModeConfigs.h"
#include "battle/rooms/RoomManager.h"
#include "data/DataAsset.h"
#include "data/DataLinks.h"
#include "data/DataManager.h"
#include "data/GlobalConfig.h"
#include "data/LevelsConfig.h"
#include "data/UserData.h"
#include "platform/engine/Log.h"
#include "platform/engine/Math.h"
#include "services/AdsManager.h"
#include "services/LoadingPanel.h"

ENGINE_REGISTER_COMPONENT(OnGameManager)

namespace {
// A scene without an ads manager shows no banner; asking for one would start an ads SDK there.
AdsManager* Ads() { return AdsManager::HasInstance() ? AdsManager::Instance() : nullptr; }
}  // namespace

GAME_MODE OnGameManager::Mode() { return GameModeConfigs::Instance()->game_mode; }

// The run events name the mode and the level; whatever a neighbour has filled in already stays.
void OnGameManager::FillAnalyticContext() {
  // Works on a copy of the context and fills only its empty getters. They are functions, so each
  // event reads the mode and level current at that moment.
  OnGameAnalytic::Context c = OnGameAnalytic::GetContext();
  if (!c.gameModeName) c.gameModeName = [] { return std::string(Name(Mode())); };
  if (!c.currentSceneName) c.currentSceneName = [] { return LevelsConfig::Instance()->currentSceneName; };
  if (!c.dailyModeTypeName) c.dailyModeTypeName = [] { return std::string(Name(GlobalConfig::Instance()->modeType)); };
  if (!c.currentDailyLevel)
    c.currentDailyLevel = [] {
      UserData* user = DataManager::Instance()->userData.Get();
      return user ? user->GetCurrentLevelDailyMode(static_cast<int>(GlobalConfig::Instance()->modeType)) : 0;
    };
  if (!c.currentStage) c.currentStage = [] { return LevelsConfig::Instance()->CurrentStage(); };
  if (!c.currentLevelInStage)
    c.currentLevelInStage = [] {
      IStage* stage = LevelsConfig::Instance()->CurrentStageData();
      return stage ? stage->CurrentLevelInStage() : 0;
    };
  OnGameAnalytic::SetContext(std::move(c));
}

int OnGameManager::RoundDuration(float seconds) { return engine::Mathf::RoundToInt(seconds); }

void OnGameManager::OnCreated() {
  // The subscriber list exists from construction: directors created before this manager in
  // the scene have registered already, and keep their place.
  Tesk_Singleton::OnCreated();
  // The level load's completion callback begins the run through the data layer's link.
  DataLinks::gamePrepare = [] { OnGameManager::Instance()->GamePrepare(); };
  FillAnalyticContext();
  if (!enemiesOnLevelAsset.empty()) DataAsset::Load(enemiesOnLevelAsset, EnemiesOnLevel);
}

void OnGameManager::AddSubcriber(IGameSubscriber* s) {
  if (!s) return;
  Subscriber entry;
  entry.subscriber = s;
  // An engine object is held by a reference that shows when it is destroyed. Any other subscriber
  // must remove itself before it dies. Duplicates are not filtered: one added twice is called
  // twice, and RemoveSubcriber takes out one entry.
  if (auto* obj = dynamic_cast<engine::Object*>(s)) {
    entry.life = engine::Ref<engine::Object>(obj);
    entry.isObject = true;
  }
  gameSubcribers.push_back(entry);
}

void OnGameManager::RemoveSubcriber(IGameSubscriber* s) {
  for (auto it = gameSubcribers.begin(); it != gameSubcribers.end(); ++it) {
    if (it->subscriber == s) {
      gameSubcribers.erase(it);
      return;
    }
  }
}

void OnGameManager::CallEvent(EventCall call) {
  // Subscribers destroyed since they registered are dropped, never called.
  std::erase_if(gameSubcribers, [](const Subscriber& e) { return e.isObject && !e.life; });
  // The count is fixed first, so a subscriber added during the event waits for the next one; the
  // second bound covers a list that shrinks meanwhile.
  const size_t count = gameSubcribers.size();
  for (size_t i = 0; i < count && i < gameSubcribers.size(); ++i) {
    Subscriber& e = gameSubcribers[i];
    // Checked again because an earlier subscriber in this loop may have destroyed this one.
    if (e.isObject && !e.life) continue;
    (e.subscriber->*call)();
  }
}

void OnGameManager::GamePrepare() {
  if (Mode() == GAME_MODE::Daily)
    if (AdsManager* ads = Ads()) ads->ShowBanner();
  game_State = GAME_STATE::GAME_PREPARE;
  // Clears the last run's end mark; GameStart refuses to run while it is set.
  resultRecorded_ = false;
  analytic_.LogGamePrepare();
  StartRoutine(IEGamePrepare());
}

engine::Routine OnGameManager::IEGamePrepare() {
  isLoaded = false;
  co_await engine::NextFrame{};
  // Subscribers hear of the preparation before the rooms are set up and the heroine is placed, so
  // they cannot rely on either yet.
  CallEvent(&IGameSubscriber::GamePrepare);
  SetupRooms();
  co_await engine::WaitForSeconds{0.5f};
  LoadingPanel::Instance()->ActiveScene();
}

void OnGameManager::GameStart() {
  // Play cannot start again once the run has ended: a later end call would record a second result.
  if (resultRecorded_) return;
  startTime = engine::Time::time();
  game_State = GAME_STATE::GAME_PLAY;
  analytic_.LogGameStart();
  CallEvent(&IGameSubscriber::GameStart);
}

// Pause, resume and revival are refused once the run has ended: they would move the state back
// into play, and a later end call would then record a second result.
void OnGameManager::GamePause() {
  if (game_State == GAME_STATE::GAME_PAUSE || IsEnded()) return;
  if (AdsManager* ads = Ads()) ads->HideBanner();
  game_State = GAME_STATE::GAME_PAUSE;
  CallEvent(&IGameSubscriber::GamePause);
  engine::Time::SetTimeScale(0);
}

void OnGameManager::GameResume() {
  // Only play and the end states are refused, so this also takes the run from revival back to
  // play.
  if (game_State == GAME_STATE::GAME_PLAY || IsEnded()) return;
  if (Mode() == GAME_MODE::Daily)
    if (AdsManager* ads = Ads()) ads->ShowBanner();
  game_State = GAME_STATE::GAME_PLAY;
  CallEvent(&IGameSubscriber::GameResume);
  engine::Time::SetTimeScale(1);
}

void OnGameManager::GameRevival() {
  if (game_State == GAME_STATE::GAME_REVIVAL || IsEnded()) return;
  if (Mode() == GAME_MODE::Daily)
    if (AdsManager* ads = Ads()) ads->ShowBanner();
  game_State = GAME_STATE::GAME_REVIVAL;
  analytic_.LogGameRevival();
  CallEvent(&IGameSubscriber::GameRevival);
}

void OnGameManager::GameCompleted() { EndRun(true); }
void OnGameManager::GameOver() { EndRun(false); }

void OnGameManager::EndRun(bool won) {
  if (IsEnded()) return;
  // The mark and the end state are both set before subscribers are called, so an end call made by
  // one of them returns at the check above.
  resultRecorded_ = true;
  GlobalConfig::Instance()->beginnerMission.helper.CheckKillMonsters(killedEnemy);
  isSoundOn = false;
  if (AdsManager* ads = Ads()) ads->HideBanner();
  game_State = won ? GAME_STATE::GAME_COMPLETE : GAME_STATE::GAME_OVER;
  const float elapsed = engine::Time::time() - startTime;
  // The same whole seconds go to the play time, the level record and the analytics: 92.4 becomes
  // 92.
  const int duration = RoundDuration(elapsed);
  if (UserData* user = DataManager::Instance()->userData.Get())
    user->SetTotalTimePlayInGame(user->TotalTimePlayInGame() + duration);
  else
    engine::Log::Warning("OnGameManager: no UserData, play time " + std::to_string(duration) + " s not recorded");
  // The level's result is stored before the analytics and the subscribers, so a result screen
  // opened by the event finds it in place.
  if (won) {
    LevelsConfig::Instance()->LevelComplete(duration);
    analytic_.LogGameClear(static_cast<float>(duration));
    CallEvent(&IGameSubscriber::GameCompleted);
  } else {
    LevelsConfig::Instance()->LevelFail();
    analytic_.LogGameOver(static_cast<float>(duration), currentRoomID);
    CallEvent(&IGameSubscriber::GameOver);
  }
}

void OnGameManager::KillEnemy() {
  killedEnemy += 1;
  if (GamePanel::HasInstance()) GamePanel::Instance()->UpdateEnemyCounter(killedEnemy, 0);
  if (Mode() != GAME_MODE::Daily) return;
  const DAILY_MODE_TYPE type = GlobalConfig::Instance()->modeType;
  // NORMAL asks for a new enemy on every second kill, HARD on each kill, EASY not at all.
  if ((type == DAILY_MODE_TYPE::NORMAL && killedEnemy % 2 == 0) || type == DAILY_MODE_TYPE::HARD)
    if (BattleLinks::dailySpawnEnemy) BattleLinks::dailySpawnEnemy();
  // The goal is tested after the spawn request: the tenth NORMAL kill still asks for an enemy,
  // then completes the run. Kills beyond the goal change nothing, since EndRun refuses a second
  // end.
  CheckDailyModeComplete();
}

void OnGameManager::CheckDailyModeComplete() {
  int goal = 300;
  switch (GlobalConfig::Instance()->modeType) {
    case DAILY_MODE_TYPE::EASY:
      goal = 300;
      break;
    case DAILY_MODE_TYPE::NORMAL:
      goal = 10;
      break;
    case DAILY_MODE_TYPE::HARD:
      goal = 3;
      break;
  }
  if (killedEnemy >= goal) GameCompleted();
}

void OnGameManager::AddEnemySpawned() { totalEnemy += 1; }

engine::Transform* OnGameManager::Heroine() {
  // The lookup by tag is kept and repeated only when the reference is empty, for instance after
  // the object was destroyed. Callers must handle null.
  if (!heroine_) heroine_ = engine::Ref<engine::GameObject>(engine::GameObject::FindWithTag(GAME_TAGS::TagPlayer));
  return heroine_ ? &heroine_->transform() : nullptr;
}

// ---- room chain ----

void OnGameManager::SetupRooms() {
  const GAME_MODE mode = Mode();
  // These modes do not use the room chain, so nothing below runs for them.
  if (mode == GAME_MODE::Challenge || mode == GAME_MODE::Daily) return;
  currentRoomID = 0;
  killedEnemy = 0;
  totalEnemy = 0;
  for (size_t i = 0; i < rooms.size(); ++i) {
    if (RoomManager* room = rooms[i].Get())
      room->Setup(static_cast<int>(i));
    else
      engine::Log::Warning("OnGameManager: room " + std::to_string(i) + " of the chain is missing");
  }
  // Must follow the loop: it places waiting enemies in room 1, and a later Setup of that room
  // would clear them from its list.
  SetCurrentRoom(0);
  if (rooms.empty() || !rooms[0]) return;
  if (engine::Transform* hero = Heroine()) hero->SetPosition(rooms[0]->center);
}

// Moves the fight along the chain, touching up to three rooms. For roomID 2 of 5, room 2 starts
// its main pass, room 1 starts its after-pass and shuts its entrance, and room 3 gets waiting
// enemies. Room 0 never starts a pass, as both conditions need an index above 0.
void OnGameManager::SetCurrentRoom(int roomID) {
  currentRoomID = roomID;
  const int count = static_cast<int>(rooms.size());
  if (GamePanel::HasInstance()) GamePanel::Instance()->SetTextRoom(currentRoomID, count);
  auto room = [&](int i) -> RoomManager* { return i >= 0 && i < count ? rooms[i].Get() : nullptr; };
  if (roomID > 0)
    if (RoomManager* r = room(roomID)) r->StartSpawnEnemy(false);
  if (roomID - 1 > 0)
    if (RoomManager* r = room(roomID - 1)) {
      r->StartSpawnEnemy(true);
      r->CloseDoor();
    }
  if (roomID + 1 < count)
    if (RoomManager* r = room(roomID + 1)) r->SpawnWaitingEnemy();
}

bool OnGameManager::SetRoomOpen() {
  // Refuses in the last room and until the current room is cleared. The flag is reset below, so
  // one clearance opens one door.
  if (currentRoomID + 1 >= static_cast<int>(rooms.size()) || !_isClearedRoom) return false;
  SetCurrentRoom(currentRoomID + 1);
  _isClearedRoom = false;
  Player::ShowArrow(false);
  // currentRoomID is already the new room here, so the escort's routine is skipped on entering
  // room 1 and starts from room 2.
  if (isHotGirlMode && currentRoomID > 1) BattleLinks::hotGirlStartNewRun();
  return true;
}

// Null when the heroine is in the last room or the next room or its door is missing.
engine::Transform* OnGameManager::GetNextDoorForArrow() const {
  const int next = currentRoomID + 1;
  if (next >= static_cast<int>(rooms.size()) || !rooms[next]) return nullptr;
  Door* door = rooms[next]->startDoor.Get();
  return door ? &door->transform() : nullptr;
}

/*
 * Runs one difficulty's card, from choosing a level to loading the run. The selected level sets
 * the rewards in SetupRw, and UpdateUI draws the texts, arrows and tiles from them, so the two are
 * called in that order after each change. The free and video buttons both end in StartPlay, the
 * video one only after the video was earned. StartPlay sets the owner's playStarting flag, which
 * both buttons test, and hands the difficulty and rewards to GlobalConfig in the load's callback.
 */
#include "events/modes/DailyMissionElement.h"

#include "battle/run/GameModeConfigs.h"
#include "battle/run/OnGameManager.h"
#include "data/DataManager.h"
#include "data/GlobalConfig.h"
#include "data/LevelsConfig.h"
#include "data/RemoteConfig.h"
#include "data/TutorialManager.h"
#include "equipment/EquipmentManager.h"
#include "events/modes/DailyEventPopup.h"
#include "events/ui/EventsUi.h"
#include "home/HomeLinks.h"
#include "home/HomeUi.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "platform/engine/SceneManager.h"
#include "platform/ui/RectTransform.h"
#include "services/AdsManager.h"
#include "services/LoadingPanel.h"

ENGINE_REGISTER_COMPONENT(DailyMissionElement)

namespace {

// Can be null, so callers test it before use.
UserData* User() { return DataManager::Instance()->userData.Get(); }

// Acts on the label's parent object, so that whatever sits beside the text under that parent
// appears or disappears with it. A missing label or parent is ignored.
void ShowParent(const engine::Ref<engine::Text>& label, bool show) {
  if (engine::Text* t = label.Get())
    if (engine::Transform* p = t->gameObject().transform().parent()) p->gameObject().SetActive(show);
}

}  // namespace

void DailyMissionElement::Describe(engine::Fields<DailyMissionElement>& f) {
  f("id", &DailyMissionElement::id)("spriteTitle", &DailyMissionElement::spriteTitle)("imgTitle", &DailyMissionElement::imgTitle)(
      "btnAds", &DailyMissionElement::btnAds)("btnFree", &DailyMissionElement::btnFree)("btnNext", &DailyMissionElement::btnNext)(
      "btnPrevious", &DailyMissionElement::btnPrevious)("txtValueCoin", &DailyMissionElement::txtValueCoin)(
      "txtValueCash", &DailyMissionElement::txtValueCash)("txtLevel", &DailyMissionElement::txtLevel)(
      "rwElementUIDailyMode", &DailyMissionElement::rwElementUIDailyMode)("parent", &DailyMissionElement::parent)(
      "spriteRandomBook", &DailyMissionElement::spriteRandomBook)("tileSpacing", &DailyMissionElement::tileSpacing);
}

// The highest level the arrows can reach for this difficulty, counted from 0. Without user data it
// is 0, which leaves just the first level.
int DailyMissionElement::StoredLevel() const {
  const UserData* user = User();
  return user ? user->GetCurrentLevelDailyMode(static_cast<int>(id)) : 0;
}

// May run again: the selection jumps back to the stored level and the card is redrawn. Rewards are
// worked out first, because UpdateUI puts their amounts on the tiles.
void DailyMissionElement::SetupUI() {
  _selectLevel = StoredLevel();
  SetupRw();
  UpdateUI();
  ShowPlayButtons();
  // A second round of connecting would make one tap act twice.
  if (wired_) return;
  wired_ = true;
  if (engine::Button* b = btnFree.Get()) b->onClick.Connect(this, [this] { OnClickFree(); });
  if (engine::Button* b = btnAds.Get()) b->onClick.Connect(this, [this] { OnClickAds(); });
  if (engine::Button* b = btnNext.Get()) b->onClick.Connect(this, [this] { OnClickNext(); });
  if (engine::Button* b = btnPrevious.Get()) b->onClick.Connect(this, [this] { OnClickPrevious(); });
}

// Shows one of the two buttons and hides the other. Without user data the video button is the one
// shown.
void DailyMissionElement::ShowPlayButtons() {
  const UserData* user = User();
  const bool free = user && user->CanPlayFreeMission(static_cast<int>(id));
  home_ui::Show(btnFree, free);
  home_ui::Show(btnAds, !free);
}

void DailyMissionElement::SetupRw() {
  const DailyModeReward& base = RemoteConfig::Instance()->RewardDailyMode;
  const int level = _selectLevel;
  // A level already passed pays half, truncated.
  const float f = level == StoredLevel() ? 1.0f : 0.5f;
  // The level bonus is added before halving. Base 10, 2 per level and level 3 make 16 at the
  // stored level and 8 once passed; base 15 at level 1 makes 17, halved to 8.5 and cut to 8.
  auto scaled = [f](int baseValue, int perLevel, int lvl) { return static_cast<int>(f * static_cast<float>(baseValue + perLevel * lvl)); };
  // Starts from a new record, so amounts that this difficulty does not set keep their defaults and
  // nothing is left over from the previous level.
  DailyModeReward reward;
  switch (id) {
    case DAILY_MODE_TYPE::EASY: reward.valueBookAtk = scaled(base.valueBookAtk, 2, level); break;
    case DAILY_MODE_TYPE::NORMAL: reward.valueBookHp = scaled(base.valueBookHp, 2, level); break;
    case DAILY_MODE_TYPE::HARD:
      reward.valueGoldRw = scaled(base.valueGoldRw, 200, level);
      reward.valueCashRw = scaled(base.valueCashRw, 100, level);
      reward.valueBookRandom = scaled(base.valueBookRandom, 2, level);
      break;
  }
  dailyModeReward = reward;
}

// Adds to listReward only tiles that were really created; without a parent or a created tile the
// reward is simply not drawn. UpdateUI relies on the list to remove the old tiles.
void DailyMissionElement::AddTile(int amount, const std::string& picture) {
  engine::GameObject* holder = parent.Get();
  RwElementUIDailyMode* tile =
      holder ? events_ui::CreateElement<RwElementUIDailyMode>(rwElementUIDailyMode, *holder, "DailyMissionElement") : nullptr;
  if (!tile) return;
  tile->Setup(amount, picture);
  tile->gameObject().SetActive(true);
  listReward.emplace_back(tile);
}

void DailyMissionElement::UpdateUI() {
  for (const engine::Ref<RwElementUIDailyMode>& tile : listReward)
    if (RwElementUIDailyMode* t = tile.Get()) {
      // Hidden as well as destroyed, so the old tile is out of the way whenever the destruction
      // takes effect.
      t->gameObject().SetActive(false);
      engine::Destroy(t->gameObject());
    }
  listReward.clear();
  // Levels count from 0 but are shown from 1, so level 0 reads "1/6".
  home_ui::SetText(txtLevel, std::to_string(_selectLevel + 1) + maxLevelStr);
  // One title picture per level. A level without a picture keeps the one shown before.
  if (engine::Image* title = imgTitle.Get())
    if (_selectLevel >= 0 && _selectLevel < static_cast<int>(spriteTitle.size())) title->sprite = spriteTitle[_selectLevel];
  // Both arrows stop at the ends of the range 0 to StoredLevel(). With a stored level of 0 neither
  // can be used.
  events_ui::SetInteractable(btnPrevious, _selectLevel > 0);
  events_ui::SetInteractable(btnNext, _selectLevel < StoredLevel());
  const EquipmentManager* equipment = EquipmentManager::Instance();
  switch (id) {
    case DAILY_MODE_TYPE::EASY:
      // Each of the three books carries the full amount, not a third of it: an amount of 16 gives
      // three tiles reading "x16".
      for (BookType kind : {BookType::Gun, BookType::Helmet, BookType::Gloves})
        AddTile(dailyModeReward.valueBookAtk, equipment->GetBookSprite(kind));
      break;
    case DAILY_MODE_TYPE::NORMAL:
      for (BookType kind : {BookType::Armours, BookType::Belts, BookType::Shoes})
        AddTile(dailyModeReward.valueBookHp, equipment->GetBookSprite(kind));
      break;
    case DAILY_MODE_TYPE::HARD:
      // Gold and cash go to fixed labels instead of tiles. The other two difficulties do not touch
      // these labels.
      ShowParent(txtValueCoin, true);
      ShowParent(txtValueCash, true);
      home_ui::SetText(txtValueCoin, "x" + std::to_string(dailyModeReward.valueGoldRw));
      home_ui::SetText(txtValueCash, "x" + std::to_string(dailyModeReward.valueCashRw));
      AddTile(dailyModeReward.valueBookRandom, spriteRandomBook);
      break;
  }
  LayTilesInRow();
}

// Places the tiles in list order, each starting where the one before it ends plus the gap. Three
// tiles 100 wide with a spacing of 12 sit at x 0, 112 and 224. A tile without a RectTransform
// takes no space.
void DailyMissionElement::LayTilesInRow() {
  float x = 0;
  for (const engine::Ref<RwElementUIDailyMode>& tile : listReward) {
    engine::RectTransform* r = tile ? tile->gameObject().GetComponent<engine::RectTransform>() : nullptr;
    if (!r) continue;
    r->anchorMin = r->anchorMax = {0, 0.5f};
    r->pivot = {0, 0.5f};
    r->anchoredPosition = {x, 0};
    x += r->sizeDelta.x + tileSpacing;
  }
}

void DailyMissionElement::OnClickNext() {
  home_ui::Click();
  // The limit is read again at each tap. Reaching the stored level brings the full reward back,
  // since SetupRw compares the two.
  _selectLevel = std::min(_selectLevel + 1, StoredLevel());
  SetupRw();
  UpdateUI();
}

void DailyMissionElement::OnClickPrevious() {
  home_ui::Click();
  // Stepping down from the stored level halves the rewards, so they are worked out again before
  // the card is redrawn.
  _selectLevel = std::max(_selectLevel - 1, 0);
  SetupRw();
  UpdateUI();
}

// Each call draws anew, so two calls can give different names. SceneToPlay therefore keeps the
// name it tested and returns that same one.
std::string DailyMissionElement::GetSceneDailyModeName() const {
  return FirstStr + std::to_string(engine::Random::Range(0, kSceneVariants));
}

void DailyMissionElement::DoActionTutorial() {
  TutorialManager* tutorial = TutorialManager::Instance();
  UserData* user = User();
  // Acts once per user: the completed mark set below makes later plays return here. Outside the
  // tutorial nothing changes.
  if (!tutorial->isInTutoral || !user || user->IsCompleteTutor2()) return;
  tutorial->isInTutoral = false;
  user->SetIsCompleteTutor2(true);
  if (HomeLinks::doneTutorialDailyMode) HomeLinks::doneTutorialDailyMode(1);
}

void DailyMissionElement::OnClickFree() {
  home_ui::Click();
  DailyEventPopup* panel = owner.Get();
  // Another card's play may already be loading. A card without an owner is not held back.
  if (panel && panel->playStarting) return;
  StartPlay(true);
}

void DailyMissionElement::OnClickAds() {
  home_ui::Click();
  DailyEventPopup* panel = owner.Get();
  if (panel && panel->playStarting) return;
  // The card may be gone by the time the video ends, so the callback holds a Ref and tests it.
  engine::Ref<DailyMissionElement> self(this);
  AdsManager::Instance()->ShowRewardedVideo(kVideoPlace, [self](bool earned) {
    DailyMissionElement* card = self.Get();
    if (!earned || !card) return;
    const DailyEventPopup* p = card->owner.Get();
    // Tested again because a play may have begun on another card since the video was asked for.
    if (p && p->playStarting) return;
    card->StartPlay(false);
  });
}

std::string DailyMissionElement::SceneToPlay() const {
  const std::string variant = GetSceneDailyModeName();
  if (engine::SceneManager::SceneExists(variant)) return variant;
  if (engine::SceneManager::SceneExists(kDailyArena)) return kDailyArena;
  engine::Log::Error("DailyMissionElement: neither the daily scene \"" + variant + "\" nor \"" + kDailyArena +
                     "\" is in the content; no run is started");
  return {};
}

// Takes the play from the scene check to the load. The flag says whether this play uses up the
// day's free turn.
void DailyMissionElement::StartPlay(bool free) {
  // Checked before anything changes: a play that cannot load leaves the mode, the day's free play
  // and the other cards as they were.
  const std::string scene = SceneToPlay();
  if (scene.empty()) return;
  // Set before the load is requested, so further taps on the panel's cards are refused from here
  // on.
  if (DailyEventPopup* panel = owner.Get()) panel->playStarting = true;
  GameModeConfigs::Instance()->SetupCurrentMode(GAME_MODE::Daily);
  DoActionTutorial();
  LevelsConfig::Instance()->currentLevelDaily = _selectLevel;
  // The card is gone once the scene changes: what the run needs travels by value.
  const DAILY_MODE_TYPE difficulty = id;
  const DailyModeReward reward = dailyModeReward;
  LoadingPanel::Instance()->GotoScene(scene, [difficulty, reward, free] {
    GlobalConfig* config = GlobalConfig::Instance();
    // Difficulty and rewards are in the config before GamePrepare runs at the end of this
    // callback.
    config->modeType = difficulty;
    config->rewardMissionDaily = reward;
    // The free turn is spent here rather than at the tap, and a play earned by video leaves it
    // untouched.
    if (free)
      if (UserData* user = User()) user->SetFreeTurnMission(static_cast<int>(difficulty), 0);
    config->SetProgressQuest(QUESTTYPE::Daily, "Daily_10", 1);
    config->SetProgressQuest(QUESTTYPE::Weekly, "Week_06", 1);
    OnGameManager::Instance()->GamePrepare();
  });
}

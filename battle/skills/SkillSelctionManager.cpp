/*
 * Runs the skill draft from the pool of cards to the closing of the panel. PanelOn draws from Pool
 * into tempList, fills the card slots and stops time; a slot's click then calls SelectedSkill and
 * later PanelOff, which ends in Close. Close gives back what PanelOn took, rebuilds Pool from the
 * new levels and owned lists, and opens the next waiting draft. Card levels live in the shared
 * SkillCard objects, so the owned lists, the pool and the slots all see a level-up at once.
 */
#include "battle/skills/SkillSelctionManager.h"

#include <algorithm>

#include "battle/heroine/Player.h"
#include "battle/hud/GamePanel.h"
#include "battle/run/GameModeConfigs.h"
#include "battle/run/OnGameManager.h"
#include "data/DataAsset.h"
#include "data/DataManager.h"
#include "data/LevelsConfig.h"
#include "equipment/EquipmentManager.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/tween/Tween.h"
#include "services/AdsManager.h"
#include "services/SoundManager.h"

ENGINE_REGISTER_COMPONENT(SkillSelctionManager)

namespace {

// The first campaign stage: its levels gate the cards and the highlight.
IStage* FirstStage() {
  // Null when there is no config or no stage, so callers have to check the result.
  LevelsConfig* levels = LevelsConfig::Instance();
  return levels && !levels->stages.empty() ? &levels->stages[0] : nullptr;
}

int HeroineLevel() {
  // Without a heroine the level counts as 1, so rows that require level 1 or less still pass.
  if (!Player::HasInstance() || !Player::Instance()->playerData) return 1;
  return Player::Instance()->playerData->currentLevel;
}

OnGameManager* Game() { return OnGameManager::HasInstance() ? OnGameManager::Instance() : nullptr; }

// Time may run again: the run is neither over nor paused (a revive offer pauses it).
bool RunInPlay() {
  // A scene without a game manager counts as in play, so Close can still restart time there.
  OnGameManager* game = Game();
  return !game || (!game->IsEnded() && !game->IsPausing());
}

GamePanel* Hud() { return GamePanel::HasInstance() ? GamePanel::Instance() : nullptr; }

// PanelOn writes this key and CheckNewSkill reads it, so both must build it from the same level
// index; index 2 gives "Level2".
std::string HighlightKey(int levelIndex) { return "Level" + std::to_string(levelIndex); }

void SetActive(const engine::Ref<engine::GameObject>& go, bool active) {
  if (go) go->SetActive(active);
}

}  // namespace

void SkillSelctionManager::Describe(engine::Fields<SkillSelctionManager>& f) {
  f("BG", &SkillSelctionManager::BG)("content", &SkillSelctionManager::content)(
      "panelNewSkill", &SkillSelctionManager::panelNewSkill)("joystick", &SkillSelctionManager::joystick)(
      "listCardUI", &SkillSelctionManager::listCardUI)("listAtkIconUI", &SkillSelctionManager::listAtkIconUI)(
      "listSpIconUI", &SkillSelctionManager::listSpIconUI)("baseSkill", &SkillSelctionManager::baseSkillAsset)(
      "listSkillCard", &SkillSelctionManager::listSkillCardAsset)("MaxAttackSkill", &SkillSelctionManager::MaxAttackSkill)(
      "MaxSupportSkill", &SkillSelctionManager::MaxSupportSkill)("animSelectSkill", &SkillSelctionManager::animSelectSkill)(
      "btnHealing", &SkillSelctionManager::btnHealing)("borderNewSkill", &SkillSelctionManager::borderNewSkill)(
      "animBorder", &SkillSelctionManager::animBorder)("iconNewSkin", &SkillSelctionManager::iconNewSkin);
}

void SkillSelctionManager::OnCreated() {
  Tesk_Singleton::OnCreated();
  // Owned card i sits in icon slot i: a cap above the slots would overflow the strip.
  auto checkCap = [this](int& cap, size_t slots, const char* what) {
    if (cap <= static_cast<int>(slots)) return;
    engine::Log::Error(gameObject().name() + ": " + what + " " + std::to_string(cap) + " is above its " +
                       std::to_string(slots) + " icon slots; capped at " + std::to_string(slots));
    // A cap of 4 with three icon slots becomes 3. With no slots it becomes 0, and that kind counts
    // as full from the start.
    cap = static_cast<int>(slots);
  };
  checkCap(MaxAttackSkill, listAtkIconUI.size(), "MaxAttackSkill");
  checkCap(MaxSupportSkill, listSpIconUI.size(), "MaxSupportSkill");
  if (!baseSkillAsset.empty()) baseSkill = SkillCard::Get(baseSkillAsset);
  LoadList();
  if (btnHealing) btnHealing->onClick.Connect(this, [this] { OnButtonHeallingClicked(); });
}

void SkillSelctionManager::LoadList() {
  // Cleared first, so an empty asset name or a failed load leaves no rows from before.
  listSkillCard.clear();
  if (listSkillCardAsset.empty()) return;
  std::vector<SkillSelection> rows;
  if (!DataAsset::Load(listSkillCardAsset, rows)) return;
  // Rows without a card are dropped here; the rest of the class relies on that and uses
  // row.skillCard without a null check.
  for (const SkillSelection& r : rows)
    if (SkillCard* card = SkillCard::Get(r.skillCard)) listSkillCard.push_back({card, r.lvGameRequire, r.lvRequire});
}

void SkillSelctionManager::OnFirstFrame() {
  SetUpSkill();
  if (btnHealing) btnHealing->gameObject().SetActive(false);
}

// ---- owned skills ----

void SkillSelctionManager::AddSkillToLisIcontUI(SkillCard* card) {
  if (!card) return;
  auto owns = [card](const std::vector<SkillCard*>& list) { return std::find(list.begin(), list.end(), card) != list.end(); };
  // A card already owned is ignored, so it cannot take a second icon slot or count twice against
  // the cap.
  if (owns(AtkSkillOwned) || owns(SpSkillOwned)) return;
  (card->IsAttack() ? AtkSkillOwned : SpSkillOwned).push_back(card);
  RefreshSmallIconUI();
}

void SkillSelctionManager::RefreshSmallIconUI() {
  auto refresh = [](std::vector<engine::Ref<Skill_IconUI>>& slots, const std::vector<SkillCard*>& owned) {
    for (size_t i = 0; i < slots.size(); ++i) {
      if (!slots[i]) continue;
      // Slot i mirrors owned card i: with two cards and four slots, slots 0 and 1 show pictures
      // and slots 2 and 3 show locks.
      if (i < owned.size()) slots[i]->SetUnLock(*owned[i]);
      else slots[i]->SetLock();
    }
  };
  refresh(listAtkIconUI, AtkSkillOwned);
  refresh(listSpIconUI, SpSkillOwned);
}

void SkillSelctionManager::ShowUIGunBePicked(int _gun) {
  if (!baseSkill) return;
  // The gun's name and picture are written into the base card itself; if no gun is found, the card
  // keeps what it had.
  if (const IEquipment* gun = EquipmentManager::Instance()->GetItemType(IEquipment_TYPE::GUN, _gun)) {
    baseSkill->skillName = gun->itemName;
    baseSkill->imgPreview = gun->preview;
  }
  // The gun's card holds index 0 of the attack list and counts against the cap, so a cap of 4
  // leaves room for three more attack cards.
  if (AtkSkillOwned.empty()) AtkSkillOwned.push_back(baseSkill);
  else AtkSkillOwned[0] = baseSkill;
  if (!listAtkIconUI.empty() && listAtkIconUI[0]) listAtkIconUI[0]->SetUnLock(*baseSkill);
}

// ---- the draft ----

void SkillSelctionManager::SetUpSkill() {
  // Zeroing comes before the base card is set to level 1; the other way round, a base card that is
  // also in the list would end at 0.
  for (Row& row : listSkillCard) row.skillCard->SetLevel(0);
  if (baseSkill) {
    ShowUIGunBePicked(EquipmentManager::Instance()->GetGunID());
    baseSkill->SetLevel(1);
  }
  RefreshSmallIconUI();
  // The pool depends on the levels and the owned lists, so it is built after both are set.
  SetUpPool();
  SetActive(BG, false);
  SetActive(content, false);
}

bool SkillSelctionManager::IsRowValid(const Row& row) const {
  IStage* stage = FirstStage();
  // With no stage the level counts as 0, which leaves out rows that require level 1 or higher.
  const int stageLevel = stage ? stage->CurrentLevelInStage() : 0;
  return HeroineLevel() >= row.lvRequire && !row.skillCard->IsTopLevel() && stageLevel >= row.lvGameRequire;
}

bool SkillSelctionManager::FitsCaps(const SkillCard& card) const {
  // A level above 0 stands for an owned card, which takes no new place and so fits even when its
  // kind is full.
  return card.skillLevel > 0 || !(card.IsAttack() ? attackFull() : supportFull());
}

// Returns true when the row may be offered. It also has a side effect: CheckNewSkill may mark the
// row's card for the highlight before validity is tested, which is why PlaceHighlight tests the
// card again.
bool SkillSelctionManager::isSkillIvalid(const Row& row) {
  CheckNewSkill(row);
  return IsRowValid(row);
}

void SkillSelctionManager::CheckNewSkill(const Row& row) {
  // Once the first draft has been drawn the highlight can no longer appear in this scene, so
  // marking a card would only keep it out of the pool.
  if (!isFirstSelect) return;
  IStage* stage = FirstStage();
  if (!stage) return;
  const int current = stage->CurrentLevelInStage();
  // A fully cleared stage and level index 0 get no highlight.
  if (stage->ClearedLevelInStage() >= IStage::MaxLevelInStage || current < 1) return;
  if (row.lvGameRequire != current || !GameModeConfigs::Instance()->isMainMode) return;
  // A stored 1 means this level's highlight has been shown. At level 2, a row requiring exactly 2
  // is marked while "Level2" is not 1.
  if (engine::PlayerPrefs::GetInt(HighlightKey(current)) == 1) return;
  isHadNewSkin = true;
  // If several rows match the level, the last one in the list becomes the highlighted card.
  newSkill = row.skillCard;
  isRemoveSkinFromPool = true;
}

void SkillSelctionManager::SetUpPool() {
  Pool.clear();
  auto addOwned = [this](const std::vector<SkillCard*>& owned) {
    for (SkillCard* card : owned)
      if (!card->IsTopLevel()) Pool.push_back(card);
  };
  // A full kind offers just its owned cards below top level; a kind with room offers its valid
  // listed rows, owned or not. With four attack cards owned at a cap of 4 and one of them at top
  // level, the pool gets three attack cards.
  if (attackFull()) addOwned(AtkSkillOwned);
  if (supportFull()) addOwned(SpSkillOwned);
  for (const Row& row : listSkillCard) {
    if (!isSkillIvalid(row)) continue;
    if (row.skillCard->IsAttack()) {
      if (attackFull()) continue;
      if (isRemoveSkinFromPool) isRemoveSkinFromPool = false;
      else Pool.push_back(row.skillCard);
    } else if (!supportFull()) {
      Pool.push_back(row.skillCard);
    }
  }
}

void SkillSelctionManager::RandomCard() {
  const int count = static_cast<int>(Pool.size());
  // Shuffles in place by swapping position i with one from i onward. Cards are moved, not copied,
  // so one can be drawn twice just when the pool already holds it twice.
  for (int i = 0; i < count; ++i) std::swap(Pool[static_cast<size_t>(i)], Pool[static_cast<size_t>(engine::Random::Range(i, count))]);
  // A pool of two gives a draw of two; the min keeps the range inside the pool.
  tempList.assign(Pool.begin(), Pool.begin() + std::min(count, kCardsPerDraft));
  std::stable_sort(tempList.begin(), tempList.end(), OrderOnType);
  // Hiding all slots first keeps a short draw from leaving an earlier draft's card on show.
  for (auto& slot : listCardUI)
    if (slot) slot->gameObject().SetActive(false);
  // Placed after the sort, which could move the highlighted card out of the first slot, and before
  // the slots are filled from tempList.
  PlaceHighlight();
  for (size_t i = 0; i < tempList.size() && i < listCardUI.size(); ++i) {
    SkillCardUI* slot = listCardUI[i].Get();
    if (!slot) continue;
    slot->skill = tempList[i];
    slot->gameObject().SetActive(true);
    slot->SetUpSkillCard();
    // From here the slot accepts a click, until SelectedSkill lowers the flag.
    slot->isReady = true;
  }
}

void SkillSelctionManager::PlaceHighlight() {
  if (!isFirstSelect || !isHadNewSkin || tempList.empty() || !newSkill) return;
  // The one chance is spent here, even if the card is refused below; from then on CheckNewSkill
  // returns at once.
  isFirstSelect = false;
  // The marked card obeys the same rules as every other card: a card at its top level, one
  // that does not meet its requirements now or one over its kind's cap is not highlighted.
  auto row = std::find_if(listSkillCard.begin(), listSkillCard.end(), [this](const Row& r) { return r.skillCard == newSkill; });
  if (row == listSkillCard.end() || !IsRowValid(*row) || !FitsCaps(*newSkill)) {
    engine::Log::Info(gameObject().name() + ": the new card '" + newSkill->name() + "' cannot be offered now; no highlight");
    return;
  }
  // Drawn already (a card listed twice): it moves to the first slot rather than showing twice.
  if (auto drawn = std::find(tempList.begin(), tempList.end(), newSkill); drawn != tempList.end())
    std::iter_swap(tempList.begin(), drawn);
  else
    tempList[0] = newSkill;
  SetActive(borderNewSkill, true);
  // Holds the border still until HidePanelNewSkill sets the speed back to 1.
  if (animBorder) animBorder->speed = 0;
  isShowPanalNewSkill = true;
  SetActive(iconNewSkin, true);
}

void SkillSelctionManager::ShowJoystick(bool show) {
  engine::Joystick* stick = joystick.Get();
  if (!stick) return;
  // Input is cleared before hiding, so a direction held when the draft opens does not outlast it.
  if (!show) stick->ResetInput();
  stick->gameObject().SetActive(show);
}

void SkillSelctionManager::PanelOn() {
  OnGameManager* game = Game();
  // A level-up that lands after her death or after the result must not stop the run again.
  if ((game && game->IsEnded()) || (Player::HasInstance() && !Player::Instance()->isLive)) {
    engine::Log::Info(gameObject().name() + ": no draft, the heroine is down or the run has ended");
    return;
  }
  if (open_) {
    // Two requests during an open draft leave pending_ at 2; each Close takes one off and opens
    // it.
    ++pending_;
    return;
  }
  if (animSelectSkill) animSelectSkill->SetEnabled(true);
  if (SoundManager::HasInstance()) SoundManager::Instance()->PlayChooseSkill();
  RandomCard();
  if (tempList.empty()) {
    // Nothing to offer: time keeps running and the run goes on as after a pick.
    engine::Log::Warning(gameObject().name() + ": the draft pool is empty; no draft");
    // With the flag down, Close leaves the time scale alone but still rebuilds the pool and serves
    // waiting drafts.
    stoppedTime_ = false;
    Close();
    return;
  }
  open_ = true;
  ShowJoystick(false);
  // Must run before the health check at the end, since it hides the heal button that the check may
  // show.
  SetUpElement();
  SetActive(BG, true);
  SetActive(content, true);
  // Read before the scale is set to 0, or it would come out false and Close would leave the game
  // stopped. If something else had already stopped time, it stays false and Close does not restart
  // it.
  stoppedTime_ = engine::Time::timeScale() > 0;
  engine::Time::SetTimeScale(0);
  if (GamePanel* hud = Hud()) hud->StopTimer();
  if (engine::GameObject* panel = content.Get()) {
    // Also undoes the zero scale PanelOff leaves behind; the panel then grows from 0.8 to 1 in 0.2
    // seconds.
    panel->transform().SetLocalScale({kOpenScale, kOpenScale, kOpenScale});
    engine::Tween::Scale(panel->transform(), 1.0f, kOpenTime).SetUpdate(true);
  }
  // The highlight counts as shown once the draft opens, whichever card is picked.
  if (isShowPanalNewSkill)
    if (IStage* stage = FirstStage()) engine::PlayerPrefs::SetInt(HighlightKey(stage->CurrentLevelInStage()), 1);
  // The heal offer is made to a heroine who is low on health when the draft opens.
  if (btnHealing && Player::HasInstance() && Player::Instance()->playerData) {
    const PlayerData& data = *Player::Instance()->playerData;
    // The test on maximum health comes first to keep the division from a zero divisor.
    if (data.GetMaxHealth() > 0 && data.GetHealth() / data.GetMaxHealth() <= PlayerData::kLowHealthRatio)
      btnHealing->gameObject().SetActive(true);
  }
}

void SkillSelctionManager::SetUpElement() {
  if (btnHealing) btnHealing->gameObject().SetActive(false);
  willHealing = false;
  for (auto& slot : listCardUI)
    if (slot) slot->SetUpSkillCard();
}

void SkillSelctionManager::SelectedSkill() {
  // All slots are shut, not just the clicked one, so a second click during the closing tween
  // cannot take another card.
  for (auto& slot : listCardUI)
    if (slot) slot->isReady = false;
}

void SkillSelctionManager::PanelOff() {
  engine::GameObject* panel = content.Get();
  if (!panel) {
    Close();
    return;
  }
  engine::Ref<SkillSelctionManager> self(this);
  // The zero-length tween shrinks the panel and leaves the rest to Close. The time scale is still
  // 0 here, hence SetUpdate(true).
  engine::Tween::Scale(panel->transform(), 0.0f, 0.0f).SetUpdate(true).OnComplete([self] {
    if (SkillSelctionManager* m = self.Get()) m->Close();
  });
}

void SkillSelctionManager::Close() {
  SetActive(content, false);
  SetActive(BG, false);
  // Only the draft's own stop is undone: a pause, a revive offer or another popup that holds the
  // run stopped keeps it stopped.
  if (stoppedTime_ && RunInPlay()) engine::Time::SetTimeScale(1);
  stoppedTime_ = false;
  if (animSelectSkill) animSelectSkill->SetEnabled(false);
  if (UserData* user = DataManager::Instance()->userData.Get())
    if (user->IsFirstTimePlay()) user->SetIsFirstTimePlay(false);
  OnGameManager* game = Game();
  // After the run has ended, the timer and joystick stay off.
  const bool ended = game && game->IsEnded();
  if (!ended) {
    if (GamePanel* hud = Hud()) hud->StartTimer();
    ShowJoystick(true);
  }
  // The pick may have raised a card to its top level or filled a kind, so the old pool no longer
  // holds.
  SetUpPool();
  // The reward is paid on closing and then cleared, so one video heals once.
  if (willHealing && Player::HasInstance()) Player::Instance()->Healing();
  willHealing = false;
  SetActive(iconNewSkin, false);
  if (isShowPanalNewSkill) HidePanelNewSkill(false);
  // Lowered before the PanelOn below, which would otherwise count the waiting draft as pending
  // again.
  open_ = false;
  if (pending_ > 0) {
    --pending_;
    PanelOn();
  }
}

// Ends the highlight in both of its cases: StopAnimBorderSkill passes true to show the badge while
// the draft is open, and Close passes false to remove it.
void SkillSelctionManager::HidePanelNewSkill(bool isShowIcon) {
  if (animBorder) animBorder->speed = 1;
  SetActive(iconNewSkin, isShowIcon);
  isShowPanalNewSkill = false;
}

void SkillSelctionManager::OnButtonHeallingClicked() {
  if (!AdsManager::HasInstance()) return;
  engine::Ref<SkillSelctionManager> self(this);
  AdsManager::Instance()->ShowRewardedVideo(kHealPlacement, [self](bool earned) {
    SkillSelctionManager* m = self.Get();
    if (!m) return;
    // Just records the reward; the healing waits for Close. An unearned video leaves the button up
    // for another try.
    m->willHealing = earned;
    if (earned && m->btnHealing) m->btnHealing->gameObject().SetActive(false);
  });
}

/*
 * Runs a lap as a chain of timed steps. A start click spends a coin and draws the number, a stop
 * click shows it, and one second later WaitRolling stores the destination and sets move.
 * PhysicsTick then walks the heroine cell by cell through StartStep and EndStep, which pays the
 * cell she rests on; a bonus prize leads back to WaitRolling through DiceFollow. The flags read by
 * IsIdle take over from one another along this chain, so the order in which they are set and
 * cleared matters. A video roll joins at the start click with a free coin.
 */
#include "events/dice/ManagerPrizzDice.h"

#include <algorithm>
#include <cstdio>
#include <functional>

#include "data/DataManager.h"
#include "data/FreeAdsTimer.h"
#include "events/dice/DiceEventStore.h"
#include "events/dice/UIDiceManager.h"
#include "events/rewards/RewardGrants.h"
#include "home/HomeUi.h"
#include "home/shop/VideoOfferView.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/tween/Tween.h"
#include "services/AdsManager.h"
#include "services/LoadingPanel.h"

ENGINE_REGISTER_COMPONENT(ManagerPrizzDice)

namespace {

UIDiceManager* Frame() { return UIDiceManager::Instance(); }

void SetAnchored(engine::RectTransform& r, engine::Vec2 to, float seconds, std::function<void()> done = {}) {
  engine::RectTransform* rect = &r;  // the tween ends with its target
  engine::Tween t = engine::Tween::To<engine::Vec2>(
      r, [rect] { return rect->anchoredPosition; }, [rect](engine::Vec2 v) { rect->anchoredPosition = v; }, to, seconds);
  if (done) t.OnComplete(std::move(done));
}

}  // namespace

void ManagerPrizzDice::Describe(engine::Fields<ManagerPrizzDice>& f) {
  f("dataDiceAsset", &ManagerPrizzDice::dataDiceAsset)("dataDiceBoardAsset", &ManagerPrizzDice::dataDiceBoardAsset);
  f("listItem", &ManagerPrizzDice::listItem)("managerPrizzClaimed", &ManagerPrizzDice::managerPrizzClaimed)(
      "playerMovement", &ManagerPrizzDice::playerMovement)("txtAmountDice", &ManagerPrizzDice::txtAmountDice)(
      "panelGetDice", &ManagerPrizzDice::panelGetDice)("goStart", &ManagerPrizzDice::goStart)("goStop", &ManagerPrizzDice::goStop)(
      "btStartDice", &ManagerPrizzDice::btStartDice)("btStopDice", &ManagerPrizzDice::btStopDice)("animDice", &ManagerPrizzDice::animDice)(
      "diceFace", &ManagerPrizzDice::diceFace)("imageDice", &ManagerPrizzDice::imageDice)("dicePos", &ManagerPrizzDice::dicePos)(
      "playerStartPos", &ManagerPrizzDice::playerStartPos)("scrollRect", &ManagerPrizzDice::scrollRect)("btnAds", &ManagerPrizzDice::btnAds)(
      "txtTimer", &ManagerPrizzDice::txtTimer)("fadeObj", &ManagerPrizzDice::fadeObj)("txtTimeLeft", &ManagerPrizzDice::txtTimeLeft)(
      "coinIcon", &ManagerPrizzDice::coinIcon)("diceIcons", &ManagerPrizzDice::diceIcons)("bgDiceIcons", &ManagerPrizzDice::bgDiceIcons)(
      "listDiceFace", &ManagerPrizzDice::listDiceFace)("timeText", &ManagerPrizzDice::timeText);
}

void ManagerPrizzDice::OnCreated() {
  Tesk_Singleton::OnCreated();
  DiceEventStore& store = *DiceEventStore::Instance();
  store.LoadOnce(dataDiceAsset, dataDiceBoardAsset);
  dataDiceCurrent = &store.dataDiceCurrent;
  if (dataDiceCurrent->dataTurns.size() != listItem.size())
    engine::Log::Warning("ManagerPrizzDice: the board holds " + std::to_string(dataDiceCurrent->dataTurns.size()) +
                         " cells for " + std::to_string(listItem.size()) + " in the scene; the shorter counts");
  SetupEvent();
  // Taken before the ResetDice call, which puts the die back at this point.
  if (engine::RectTransform* die = imageDice.Get()) diceStartPos = die->anchoredPosition;
  ResetDice();
  TimerInitialize();
  if (engine::Button* b = btStartDice.Get()) b->onClick.Connect(this, [this] { OnClickedStart(); });
  if (engine::Button* b = btStopDice.Get()) b->onClick.Connect(this, [this] { OnClickedStop(); });
  if (engine::Button* b = btnAds.Get()) b->onClick.Connect(this, [this] { OnClickedAds(); });

  // A position on or past the last cell was stored by a lap's final move that never ended (the
  // app closed, or the board changed): the lap is over, she starts the next one.
  int pos = CurrentPosDice();
  // On a board of 30 cells LastCell is 29, so 28 is the highest position kept. Without cells
  // LastCell is -1 and she is put at the start.
  if (pos >= LastCell() || pos < -1) {
    SetCurrentPosDice(-1);
    pos = -1;
  }
  if (pos < 0) {
    if (engine::RectTransform* start = playerStartPos.Get()) PlaceHeroine(start->anchoredPosition);
    FaceCell(0);
  } else {
    PlaceHeroine(CellPoint(pos));
    FaceCell(pos + 1);
  }
}

void ManagerPrizzDice::OnDestroyed() {
  // Left during the pause after a lap: the next visit starts on the new board all the same.
  if (lapPending_ && DiceEventStore::HasInstance()) dataDiceCurrent->ResetData(DiceEventStore::Instance()->dataDice);
}

int ManagerPrizzDice::LastCell() const {
  // Counting only cells that have both a scene object and a prize keeps either list from being
  // read past its end.
  const size_t cells = dataDiceCurrent ? std::min(listItem.size(), dataDiceCurrent->dataTurns.size()) : 0;
  return static_cast<int>(cells) - 1;
}

AdTimer* ManagerPrizzDice::VideoTimer() const { return FreeAdsTimer::Instance()->rolling_dice.Get(); }

// She stands before cell 0 at -1, which is also the answer when nothing is stored.
int ManagerPrizzDice::CurrentPosDice() const { return engine::PlayerPrefs::GetInt(CurrentPosDiceKey, -1); }
void ManagerPrizzDice::SetCurrentPosDice(int value) { engine::PlayerPrefs::SetInt(CurrentPosDiceKey, value); }

void ManagerPrizzDice::SetupEvent() {
  const int cells = LastCell() + 1;
  for (int i = 0; i < static_cast<int>(listItem.size()); ++i) {
    ItemPrizzDice* cell = listItem[i].Get();
    if (!cell) continue;
    if (i < cells) {
      cell->SetUpData(dataDiceCurrent->dataTurns[i]);
    } else {
      // Without hasData the cell draws itself empty and pays nothing, whatever prize it still
      // holds.
      cell->hasData = false;
      cell->SetUp();
    }
  }
  if (LoadingPanel::HasInstance()) LoadingPanel::Instance()->ActiveScene();
}

engine::Vec2 ManagerPrizzDice::CellPoint(int cell) const {
  if (cell < 0 || cell >= static_cast<int>(listItem.size())) return {0, 0};
  const ItemPrizzDice* item = listItem[cell].Get();
  const engine::RectTransform* r = item ? item->gameObject().GetComponent<engine::RectTransform>() : nullptr;
  return r ? r->anchoredPosition : engine::Vec2{0, 0};
}

void ManagerPrizzDice::PlaceHeroine(engine::Vec2 point) {
  PlayerMovementInDice* heroine = playerMovement.Get();
  if (engine::RectTransform* r = heroine ? heroine->Rect() : nullptr) {
    // A tween still running would overwrite the new place on its next update.
    engine::Tween::KillTweensOf(*r);
    r->anchoredPosition = point;
  }
}

void ManagerPrizzDice::FaceCell(int cell) {
  if (cell < 0 || cell > LastCell()) return;
  if (PlayerMovementInDice* heroine = playerMovement.Get()) heroine->FaceTowards(CellPoint(cell));
}

void ManagerPrizzDice::LockScroll(bool locked) {
  if (engine::ScrollRect* scroll = scrollRect.Get()) {
    scroll->StopMovement();
    scroll->SetEnabled(!locked);
  }
}

void ManagerPrizzDice::ResetDice() {
  if (engine::Animator* die = animDice.Get()) die->gameObject().SetActive(false);
  home_ui::Show(goStart, true);
  home_ui::Show(goStop, false);
  if (engine::RectTransform* die = imageDice.Get()) {
    engine::Tween::KillTweensOf(*die);
    die->anchoredPosition = diceStartPos;
  }
}

// ---- rolling and moving ----

void ManagerPrizzDice::OnClickedStart() {
  if (!IsIdle() || LastCell() < 0) return;
  DataManager* data = DataManager::Instance();
  if (!data->DiceCoin.IsCanMinus(1)) {
    Frame()->ActiveShopDice();
    return;
  }
  data->DiceCoin.Add(-1, "");
  // Drawn at the start, 1 to 6 since the upper bound is left out; the moment of the stop press
  // changes nothing about it.
  dice = engine::Random::Range(1, 7);
  rolling_ = true;
  stopPressed_ = false;
  if (engine::Animator* die = animDice.Get()) {
    if (dice - 1 < static_cast<int>(listDiceFace.size())) die->transform().SetLocalEulerAngles(listDiceFace[dice - 1]);
    die->gameObject().SetActive(true);
    die->SetBool("Rolling", true);
    die->SetBool("StopRolling", false);
  }
  home_ui::SetText(diceFace, "?");
  home_ui::Show(goStart, false);
  home_ui::Show(goStop, true);
  if (engine::Button* stop = btStopDice.Get()) stop->SetInteractable(true);
  if (engine::RectTransform* die = imageDice.Get())
    if (const engine::RectTransform* to = dicePos.Get()) SetAnchored(*die, to->anchoredPosition, kDieFlySeconds);
  Frame()->UpdateDice();
}

void ManagerPrizzDice::OnClickedStop() {
  // rolling_ stays true until WaitRolling, so stopPressed_ is what keeps a second press from
  // scheduling another move.
  if (!rolling_ || stopPressed_) return;
  stopPressed_ = true;
  if (engine::Button* stop = btStopDice.Get()) stop->SetInteractable(false);
  if (engine::Animator* die = animDice.Get()) {
    die->SetBool("Rolling", false);
    die->SetBool("StopRolling", true);
  }
  home_ui::SetText(diceFace, std::to_string(dice));
  DiceShake();
}

void ManagerPrizzDice::DiceShake() { Invoke("WaitRolling", kStopToMoveSeconds, [this] { WaitRolling(); }); }

// Starts the walk for a roll and for a bonus move alike, clearing the flag of each. From cell 4
// with a 3, nextPosDice is 5 and 7 is stored. From 27 with a 6 on a board whose last cell is 29,
// the sum 33 is cut to 29.
void ManagerPrizzDice::WaitRolling() {
  rolling_ = false;
  bonusPending_ = false;
  const int last = LastCell();
  if (last < 0) return;
  LockScroll(true);
  const int from = CurrentPosDice();
  nextPosDice = from + 1;
  // Stored before she moves: a visit cut off mid-move finds her on the destination.
  SetCurrentPosDice(from + dice < last ? from + dice : last);
  move = true;
}

void ManagerPrizzDice::PhysicsTick() {
  // move is true for the whole walk, isMove only while no step is under way, so a tick starts at
  // most one step and waits for the current one to end.
  if (move && isMove) StartStep();
}

void ManagerPrizzDice::StartStep() {
  isMove = false;
  LockScroll(true);
  Frame()->SetActiveBack(false);
  PlayerMovementInDice* heroine = playerMovement.Get();
  engine::RectTransform* figure = heroine ? heroine->Rect() : nullptr;
  if (heroine) heroine->Move();
  FaceCell(nextPosDice);
  // Without a figure no tween would call EndStep, so it is called here and the walk still reaches
  // its destination.
  if (!figure) {
    EndStep();
    return;
  }
  SetAnchored(*figure, CellPoint(nextPosDice), kStepSeconds, [this] { EndStep(); });
}

// Ends a step in one of three ways: the last cell ends the lap, the stored destination ends the
// walk, and a cell before it only frees isMove so the next tick steps on. From 4 to 7, cells 5 and
// 6 are passed and 7 pays.
void ManagerPrizzDice::EndStep() {
  isMove = true;
  const int cell = nextPosDice;
  PlayerMovementInDice* heroine = playerMovement.Get();
  if (cell >= LastCell()) {
    LockScroll(false);
    if (heroine) heroine->StopMove();
    // The position is already back at -1 when the prize is paid; the old board stays until
    // ResetMap, so PayCell still finds its prize.
    ResetDataEvent();
    PayCell(LastCell());
  } else if (cell >= CurrentPosDice()) {
    const ItemPrizzDice* item = listItem[cell].Get();
    const bool bonus = item && item->hasData && item->dataItem.filled && item->dataItem.typePrizz == TYPEPRIZZDICE::DICE;
    // After a bonus cell another move follows, so the die is not reset, the scroll stays locked
    // and the frame's back stays off until that move ends.
    if (!bonus) {
      ResetDice();
      LockScroll(false);
      Frame()->SetActiveBack(true);
    }
    if (heroine) heroine->StopMove();
    // Cleared before paying: for a bonus cell PayCell sets bonusPending_, which then keeps IsIdle
    // false.
    move = false;
    FaceCell(cell + 1);
    PayCell(cell);
  }
  ++nextPosDice;
}

void ManagerPrizzDice::PayCell(int cell) {
  if (cell < 0 || cell >= static_cast<int>(listItem.size())) return;
  if (ItemPrizzDice* item = listItem[cell].Get()) item->ClaimPrizzProgress();
}

void ManagerPrizzDice::ShowPopupGetDice(const std::string& text) {
  bonusPending_ = true;
  home_ui::SetText(txtAmountDice, text);
  home_ui::Show(panelGetDice, true);
}

void ManagerPrizzDice::DeActiveopupGetDice() { home_ui::Show(panelGetDice, false); }

// The bonus number takes the place of a rolled one, without a coin: 4 from cell 7 leads to cell
// 11.
void ManagerPrizzDice::DiceFollow(int number) {
  if (number <= 0) {  // a bonus of nothing: the board comes to rest
    bonusPending_ = false;
    ResetDice();
    LockScroll(false);
    Frame()->SetActiveBack(true);
    return;
  }
  dice = number;
  Invoke("WaitRolling", kStopToMoveSeconds, [this] { WaitRolling(); });
}

// ---- laps ----

void ManagerPrizzDice::ResetDataEvent() {
  SetCurrentPosDice(-1);
  move = false;
  Frame()->SetActiveBack(true);
  // Keeps a new roll from starting on the old board during the pause, as move is already false.
  lapPending_ = true;
  Invoke("ResetMap", kLapPauseSeconds, [this] { ResetMap(); });
}

void ManagerPrizzDice::ResetMap() {
  if (engine::RectTransform* start = playerStartPos.Get()) PlaceHeroine(start->anchoredPosition);
  ResetDice();
  // The prizes are renewed before SetupEvent, which copies them into the cells; the other order
  // would show the old board again.
  dataDiceCurrent->ResetData(DiceEventStore::Instance()->dataDice);
  SetupEvent();
  FaceCell(0);
  lapPending_ = false;
}

// ---- prizes ----

void ManagerPrizzDice::AddBook(BookType bookType, int amount) { RewardGrants::AddBooks(static_cast<int>(bookType), amount); }

// Each piece is its own grant, so an amount of 3 makes three calls and zero or less makes none.
void ManagerPrizzDice::AddEquipment(IEquipment_TYPE kind, int amount, int id, int rankFromOne) {
  for (int i = 0; i < amount; ++i) RewardGrants::AddEquipment(static_cast<int>(kind), id, rankFromOne, 1);
}

// ---- the video roll ----

void ManagerPrizzDice::OnClickedAds() {
  // adPending_ is tested on its own because IsIdle does not cover a video that is showing.
  if (!_canClick || !IsIdle() || adPending_) return;
  AdTimer* timer = VideoTimer();
  if (timer && !timer->IsCanShow()) return;
  adPending_ = true;
  // The board may be gone by the time the video ends; the Ref then gives null, where a captured
  // this would dangle.
  engine::Ref<ManagerPrizzDice> self(this);
  AdsManager::Instance()->ShowRewardedVideo(kVideoPlace, [self](bool earned) {
    ManagerPrizzDice* board = self.Get();
    if (board) board->adPending_ = false;
    if (!earned) return;
    // The coin is the video's reward: it stays when the board can no longer roll it.
    DataManager::Instance()->DiceCoin.Add(1, "");
    if (!board) return;
    // Spends the coin just added and passes the same checks as a click; if the board is not idle,
    // the coin stays in the balance.
    board->OnClickedStart();
    if (AdTimer* t = board->VideoTimer()) t->Showed();
    board->StartCountdownTimer(true);
    board->UpdateUIAdsRollingDice();
  });
}

void ManagerPrizzDice::UpdateUIAdsRollingDice() {
  const AdTimer* timer = VideoTimer();
  // Counted by the rule that limits the views, so the text never promises a view that is refused.
  const int left = timer ? video_offer::VideosLeftToday(*timer) : -1;
  home_ui::Show(txtTimeLeft, left >= 0);
  if (left < 0) return;
  std::string text = timeText;
  const size_t at = text.find("{0}");
  if (at != std::string::npos) text.replace(at, 3, std::to_string(left));
  home_ui::SetText(txtTimeLeft, text);
}

void ManagerPrizzDice::TimerInitialize() {
  UpdateUIAdsRollingDice();
  const AdTimer* timer = VideoTimer();
  if (timer && timer->IsCanShow() && timer->time_left() > 0) StartCountdownTimer(false);
  else StopCountDown();
}

void ManagerPrizzDice::StartCountdownTimer(bool countImmediate) {
  if (AdTimer* timer = VideoTimer()) {
    // Time away is caught up when the board opens, not after a video, whose wait has only begun;
    // isInit then stops a repeat.
    if (!timer->isInit && !countImmediate && !timer->isActive()) timer->CatchUpTimeAway();
    timer->isInit = true;
  }
  // Scheduled before the direct call: if no time is left, CountDown cancels the repetition, which
  // it could not do the other way round.
  InvokeRepeating("CountDown", 1, 1, [this] { CountDown(); });
  CountDown();
}

void ManagerPrizzDice::CountDown() {
  const AdTimer* timer = VideoTimer();
  if (timer && timer->time_left() > 0 && timer->IsCanShow()) {
    home_ui::Show(fadeObj, true);
    home_ui::Show(txtTimer, true);
    _canClick = false;
  } else {
    StopCountDown();
  }
  const int left = timer ? timer->time_left() : 0;
  char text[16];
  // 125 seconds read 02:05, and so do 3725, an hour and 125 seconds.
  std::snprintf(text, sizeof text, "%02d:%02d", (left / 60) % 60, left % 60);  // whole hours are not shown
  home_ui::SetText(txtTimer, text);
}

void ManagerPrizzDice::StopCountDown() {
  const AdTimer* timer = VideoTimer();
  // A missing timer counts as no limit, as in OnClickedAds. When no view is allowed the button
  // stays faded, without a time.
  if (!timer || timer->IsCanShow()) {
    home_ui::Show(fadeObj, false);
    _canClick = true;
  } else {
    home_ui::Show(fadeObj, true);
    home_ui::Show(txtTimer, false);
    _canClick = false;
  }
  CancelInvoke("CountDown");
}

/*
 * Books the run's share into the piggy bank and then plays it back as a chain of animations.
 * Creation stores the new amount and shakes the piggy; the end of the shake starts the bar, and
 * the end of the bar starts the coin routine. The chain uses the amounts computed at creation and
 * does not read the bank again. If the piggy or the bar is missing, its step is skipped and the
 * next one starts directly.
 */
#include "home/PiggyBoardUI.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "data/DataManager.h"
#include "data/GlobalConfig.h"
#include "data/TimerConfig.h"
#include "data/UserData.h"
#include "home/CurrencyAnim.h"
#include "home/HomeUi.h"
#include "platform/engine/Log.h"
#include "platform/tween/Tween.h"

ENGINE_REGISTER_COMPONENT(PiggyBoardUI)

namespace {

void TweenFill(engine::Image& image, float to, float duration, std::function<void(float)> onStep,
               std::function<void()> done) {
  // The callbacks hold a reference rather than the raw pointer, so they can test whether the image
  // still exists at each step. Both callbacks may be empty, as in the coin flight.
  engine::Ref<engine::Image> ref(&image);
  engine::Tween::To<float>(
      image, [ref] { return ref ? ref->fillAmount : 0.0f; },
      [ref, onStep](float v) {
        if (ref) ref->SetFillAmount(v);
        if (onStep) onStep(v);
      },
      to, duration)
      .OnComplete(std::move(done));
}

}  // namespace

void PiggyBoardUI::OnCreated() {
  UserData* user = DataManager::Instance()->userData.Get();
  if (!user) return;
  // Read before the new amount is stored, because the bar and label start from the old fill.
  const float fill = user->PiggyBankProcess();
  if (engine::Image* bar = fillProcess.Get()) bar->SetFillAmount(fill);
  const std::vector<int>& values = GlobalConfig::Instance()->listValuePiggy;
  const int level = user->PiggyBankLevel();
  if (level >= 0 && level < static_cast<int>(values.size()))
    maxCash = values[static_cast<size_t>(level)];
  else
    engine::Log::Warning("PiggyBoardUI: no piggy bank value for level " + std::to_string(level));
  // The cap matters beyond the display: a fill of 0.95 plus 0.1 becomes exactly 1.0, which is what
  // OnFilled compares against.
  amount = std::min(1.0f, fill + addAmountVal);
  // Stored before any animation starts, so closing the popup early does not lose the share.
  user->SetPiggyBankProcess(amount);
  home_ui::SetText(txtEnd, std::to_string(maxCash));
  SetProcessLabel(fill);
  curAmount = 0;
  if (engine::Image* icon = fillPiggy.Get()) icon->SetFillAmount(0);
  for (auto& coin : cashElement) home_ui::Show(coin, false);
  home_ui::Show(completeObj, false);

  auto fillBar = [this] {
    if (engine::Image* bar = fillProcess.Get())
      TweenFill(*bar, amount, kFillTime, [this](float v) { SetProcessLabel(v); }, [this] { OnFilled(); });
    else
      OnFilled();
  };
  if (engine::GameObject* piggy = piggyTransform.Get())
    engine::Tween::ShakePosition(piggy->transform(), kShakeTime, 1, 10, 90, true).OnComplete(fillBar);
  else
    fillBar();
}

void PiggyBoardUI::SetProcessLabel(float fill) {
  // Rounded, since a float product can fall just under the whole number and a cast alone would
  // drop one. A fill of 0.35 of 500 shows 175.
  home_ui::SetText(txtProcess, std::to_string(static_cast<int>(std::lround(fill * static_cast<float>(maxCash)))));
}

void PiggyBoardUI::OnFilled() {
  SetProcessLabel(amount);
  if (amount == 1.0f) {
    home_ui::Show(completeObj, true);
    TimerConfig* timers = TimerConfig::Instance();
    // The index is checked because the timer list may hold too few entries; the full mark is shown
    // either way.
    if (kTimerPiggy < static_cast<int>(timers->listTimer.size())) {
      timers->listTimer[kTimerPiggy].SetIsStarted(true);
      timers->RunTimer(kTimerPiggy);
    }
  }
  StartRoutine(CoinAnimation());
}

engine::Routine PiggyBoardUI::CoinAnimation() {
  // Each coin carries an equal part: 0.6 over three coins is 0.2 each. An empty list gives 0
  // instead of dividing by zero.
  const float share = cashElement.empty() ? 0 : amount / static_cast<float>(cashElement.size());
  for (auto& coinRef : cashElement) {
    engine::GameObject* coin = coinRef.Get();
    engine::GameObject* piggy = piggyTransform.Get();
    // A skipped coin adds no share and costs no waiting time, so the piggy then ends below the
    // full amount.
    if (!coin || !piggy) continue;
    coin->SetActive(true);
    engine::Ref<engine::GameObject> keep(coin);
    engine::Tween::LocalMove(coin->transform(),
                              CurrencyAnim::LocalPositionAt(*coin, CurrencyAnim::ScreenCentre(*piggy)), kCoinTime).OnComplete([this, keep, share] {
      if (keep) keep->SetActive(false);
      // Added on landing, so the piggy fills only once the coin has reached it.
      curAmount += share;
      if (engine::Image* icon = fillPiggy.Get()) TweenFill(*icon, curAmount, kCoinTime, {}, {});
    });
    // Covers the flight and the fill that follows, 0.15 seconds each, so the next coin leaves as
    // the previous fill ends.
    co_await engine::WaitForSeconds{kCoinTime * 2};
  }
  co_await engine::WaitForSeconds{kEndWait};
  if (engine::GameObject* piggy = piggyTransform.Get())
    if (engine::GameObject* end = endTransformPiggy.Get())
      engine::Tween::LocalMove(piggy->transform(),
                                 CurrencyAnim::LocalPositionAt(*piggy, CurrencyAnim::ScreenCentre(*end)), kPiggyMoveTime);
  home_ui::Show(processObj, false);
  // The background fades to transparent and is then switched off, while the piggy is still moving
  // to its end position.
  if (engine::Image* bg = background.Get()) {
    engine::Ref<engine::Image> ref(bg);
    engine::Tween::Fade(*bg, [ref] { return ref ? ref->color : engine::Color{}; },
                        [ref](engine::Color c) {
                          if (ref) ref->color = c;
                        },
                        0, kFadeTime)
        .OnComplete([ref] {
          if (ref) ref->gameObject().SetActive(false);
        });
  }
}

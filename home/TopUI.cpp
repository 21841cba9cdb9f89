/*
 * Shows the player's currencies, energy and experience, and animates their labels when they
 * change. AddCoin and AddGem alter the balance first and then let the label catch up, through a
 * ten-step counter for a spend or a burst of icons for an animated gain. The counters and bursts
 * therefore never decide a balance; they only display one. Delayed calls, keyed by name, and the
 * end of each run return coloured labels to white. The coin and cash counters each keep a routine
 * handle, so a new change can stop the run before it.
 */
#include "home/TopUI.h"

#include <cmath>
#include <cstdio>
#include <memory>

#include "data/DataLinks.h"
#include "data/DataManager.h"
#include "data/EnergySystem.h"
#include "data/GlobalConfig.h"
#include "data/UserConfigs.h"
#include "data/UserData.h"
#include "framework/POPUP_NAME.h"
#include "framework/UIHelper.h"
#include "home/BattlePanel.h"
#include "home/BottomUI.h"
#include "home/HomeLinks.h"
#include "home/HomeUi.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneManager.h"
#include "platform/tween/Tween.h"
#include "services/NumberExtension.h"

ENGINE_REGISTER_COMPONENT(TopUI)

namespace {

constexpr engine::Color kGain{0.45f, 1.0f, 0.45f, 1};
constexpr engine::Color kSpend{1.0f, 0.4f, 0.4f, 1};
constexpr engine::Color kPlain = engine::Color::White();
// ShopPopup's scroll targets for the two currency buttons.
constexpr int kScrollCash = 0;
constexpr int kScrollCoin = 3;

// Reads the number back from the label's text; atoi gives 0 for text that does not start with a
// number.
int ShownNumber(const engine::Ref<engine::Text>& label) {
  if (!label) return 0;
  return std::atoi(label->text.c_str());
}

}  // namespace

void TopUI::OnCreated() {
  Tesk_Singleton<TopUI>::OnCreated();
  if (engine::Button* b = buyCoinBtn.Get())
    b->onClick.Connect(this, [this] {
      GoToShopPanel();
      HomeLinks::shopMovePosScroll(kScrollCoin);
    });
  if (engine::Button* b = buyGemBtn.Get())
    b->onClick.Connect(this, [this] {
      GoToShopPanel();
      HomeLinks::shopMovePosScroll(kScrollCash);
    });
  if (engine::Button* b = btnBuyEnergy.Get()) b->onClick.Connect(this, [] { UIHelper::ShowPopUp("EnergyShopPopup"); });
  // The connection ends with this bar, so a destroyed home leaves no listener behind.
  EnergySystem::OnChangeEnergy.Connect(this, [this](int energy, int time) { OnChangeEnergy(energy, time); });
}

void TopUI::OnFirstFrame() {
  UpdateCash();
  UpdateCoin();
  UserData* user = DataManager::Instance()->userData.Get();
  const int energy = user ? user->CurrentEnergy() : 0;
  home_ui::SetText(txtEnergy, std::to_string(energy));
  // Until the first tick the refill time is unknown; the label shows only while energy refills.
  if (txtTime) txtTime->gameObject().SetActive(energy < DataLinks::maxEnergy());
  home_ui::SetText(textEvoToken, std::to_string(DataManager::Instance()->EvoToken.GetValue()));
  UpdateExp();
#if GAME_DEBUG_TOOLS
  // Only a testers' build lays its hidden tap areas over the bar: a player's build has no way in.
  if (engine::GameObject* tools = engine::Instantiate(kDebugToolsTemplate, &transform()))
    if (engine::Transform* area = tools->transform().Find(kAdminArea))
      if (auto* b = area->gameObject().GetComponent<engine::Button>())
        b->onClick.Connect(this, [this] { OnAdminButtonClicked(); });
#endif
}

void TopUI::UpdateCoin() {
  home_ui::SetText(textCoin, NumberExtension::FormatNumber(DataManager::Instance()->Coin.GetValue()));
  HomeLinks::checkNotiEquipment();
  HomeLinks::checkNotiUpEvo();
}

void TopUI::UpdateCash() {
  home_ui::SetText(textGem, NumberExtension::FormatNumber(DataManager::Instance()->Cash.GetValue()));
}

void TopUI::UpdateEvoToken(bool isAdd) {
  home_ui::SetText(textEvoToken, std::to_string(DataManager::Instance()->EvoToken.GetValue()));
  home_ui::SetColor(textEvoToken, isAdd ? kGain : kSpend);
  // Dropping the pending reset restarts the delay: with two changes 0.1 seconds apart, the colour
  // lasts 0.2 seconds from the second.
  CancelInvoke("WhiteEvoToken");
  Invoke("WhiteEvoToken", 0.2f, [this] { home_ui::SetColor(textEvoToken, kPlain); });
}

void TopUI::UpdateExp() {
  const int need = UserConfigs::GetExpForNextLevel();
  // The casts come before the division because whole numbers would give 0 until the bar is full:
  // 30 of 120 must give 0.25. A need of zero shows an empty bar instead of dividing by it.
  if (engine::Image* bar = imgLevel.Get())
    bar->SetFillAmount(need > 0 ? static_cast<float>(UserConfigs::GetCurrentExp()) / static_cast<float>(need) : 0.0f);
  home_ui::SetText(txtLevelPlayer, UserConfigs::GetUserLevelForDisplay());
}

void TopUI::CheckAtEvoTab(bool check) {
  home_ui::Show(evoTokenSection, check);
  home_ui::Show(energySection, !check);
}

void TopUI::GoToShopPanel() {
  home_ui::Click();
  if (BottomUI::HasInstance()) BottomUI::Instance()->SwitchTab(BottomButtonCustomIdentity::Shop);
}

void TopUI::OnChangeEnergy(int energy, int time) {
  if (txtTime) {
    txtTime->gameObject().SetActive(energy < DataLinks::maxEnergy());
    char buf[32];
    // The time is split as seconds, so 125 shows as 02:05.
    std::snprintf(buf, sizeof buf, "%02d:%02d", time / 60, time % 60);
    txtTime->SetText(buf);
  }
  if (BattlePanel::HasInstance()) BattlePanel::Instance()->UpdateUIBtnStart();
  // Spending happens in the level scenes; here the label only ever climbs.
  if (txtEnergy && ShownNumber(txtEnergy) < energy) {
    home_ui::SetColor(txtEnergy, kGain);
    txtEnergy->SetText(std::to_string(energy));
    WhitenLater("WhiteEnergy", 0.2f);
  }
}

void TopUI::WhitenLater(const std::string& name, float delay) {
  CancelInvoke(name);
  Invoke(name, delay, [this] { AllLabelsWhite(); });
}

// Resets all three labels whichever run has ended. The evolution token label is not among them; it
// has its own delayed reset.
void TopUI::AllLabelsWhite() {
  home_ui::SetColor(textGem, kPlain);
  home_ui::SetColor(textCoin, kPlain);
  home_ui::SetColor(txtEnergy, kPlain);
}

void TopUI::AddCoin(int value, const std::string& source, std::function<void(bool)> canMinus, bool isPlayAnim,
                    engine::Vec2 startPosition) {
  // A stopped run never reaches the line that clears its own handle, so it is cleared here;
  // otherwise IsCoinAnimating could go on reporting a run.
  if (_threadAddCurrencyAnimationCoin) StopRoutine(_threadAddCurrencyAnimationCoin);
  _threadAddCurrencyAnimationCoin = {};
  CCurrency& coin = DataManager::Instance()->Coin;
  if (value >= 0) {
    // Zero counts as a gain. On this path canMinus is not called.
    home_ui::SetColor(textCoin, kGain);
    coin.Add(value, source);
    GlobalConfig::Instance()->beginnerMission.helper.CheckGoldObtain(value);
    if (isPlayAnim) {
      PlayAddCoinAnim(value, startPosition);
    } else {
      UpdateCoin();
      CancelInvoke("WhiteCoin");
      Invoke("WhiteCoin", 1.0f, [this] { home_ui::SetColor(textCoin, kPlain); });
    }
    return;
  }
  // The counter needs the balance from before the spend: 500 with a value of -120 counts down from
  // 500 to 380.
  const int before = coin.GetValue();
  bool spent = false;
  // `spent` is read right after this call, so the code relies on Minus answering before it
  // returns.
  coin.Minus(-value, source, [&spent](bool ok) { spent = ok; });
  // A refused spend leaves the balance, so the label must not count towards a balance that is
  // not there.
  if (spent) {
    home_ui::SetColor(textCoin, kSpend);
    _threadAddCurrencyAnimationCoin = StartRoutine(IEShowAnimRunTextCurrency(before, value, CurrencyType::Coin, {}));
  }
  if (canMinus) canMinus(spent);
  // The counter stopped above may have left the label halfway, so a refused spend redraws it from
  // the balance.
  if (!spent) UpdateCoin();
}

void TopUI::AddGem(int value, const std::string& source, std::function<void(bool)> canMinus, bool isPlayAnim,
                   engine::Vec2 startPosition) {
  if (_threadAddCurrencyAnimation) StopRoutine(_threadAddCurrencyAnimation);
  _threadAddCurrencyAnimation = {};
  CCurrency& cash = DataManager::Instance()->Cash;
  if (value >= 0) {
    home_ui::SetColor(textGem, kGain);
    cash.Add(value, source);
    GlobalConfig::Instance()->beginnerMission.helper.CheckCashObtain(value);
    if (isPlayAnim) {
      PlayAddCashAnim(value, startPosition, 2);
    } else {
      UpdateCash();
      CancelInvoke("WhiteCash");
      Invoke("WhiteCash", 1.0f, [this] { home_ui::SetColor(textGem, kPlain); });
    }
    return;
  }
  const int before = cash.GetValue();
  bool spent = false;
  cash.Minus(-value, source, [&spent](bool ok) { spent = ok; });
  // Shows the true balance whatever the outcome, which also replaces the number left by a stopped
  // counter. After a successful spend the counter then starts again from `before`.
  UpdateCash();
  if (!spent) {
    if (canMinus) canMinus(false);
    return;
  }
  home_ui::SetColor(textGem, kSpend);
  if (canMinus) canMinus(true);
  // `value` is negative here, so subtracting it raises the total: 100 with a value of -30 becomes
  // 130.
  if (UserData* user = DataManager::Instance()->userData.Get()) user->SetTotalCashSpend(user->TotalCashSpend() - value);
  _threadAddCurrencyAnimation = StartRoutine(IEShowAnimRunTextCurrency(before, value, CurrencyType::Cash, {}));
}

void TopUI::AddEnergy(int startValue, int addValue, std::function<void()> callBack) {
  home_ui::SetColor(txtEnergy, kGain);
  StartRoutine(IEShowAnimRunTextCurrency(startValue, addValue, CurrencyType::Energy, std::move(callBack)));
}

// The parameters are taken by value because the routine outlives the call that started it. A run
// lasts half a second: ten steps of 0.05 seconds.
engine::Routine TopUI::IEShowAnimRunTextCurrency(int start, int value, CurrencyType type,
                                                 std::function<void()> callBack) {
  // The tenth belongs with kCounterSteps being 10; changing one without the other would make the
  // last step jump.
  const float step = static_cast<float>(value) * 0.1f;
  float shown = static_cast<float>(start);
  for (int i = 1; i <= kCounterSteps; ++i) {
    shown += step;
    // Summed tenths drift in floating point; the last step shows the exact end.
    const int v = i == kCounterSteps ? start + value : static_cast<int>(shown);
    switch (type) {
      case CurrencyType::Coin: home_ui::SetText(textCoin, NumberExtension::FormatNumber(v)); break;
      case CurrencyType::Cash: home_ui::SetText(textGem, NumberExtension::FormatNumber(v)); break;
      case CurrencyType::Energy:
        // The energy label is capped while counting: with a maximum of 30, going from 28 by 5
        // stops at 30.
        home_ui::SetText(txtEnergy, std::to_string(std::min(v, DataLinks::maxEnergy())));
        break;
    }
    co_await engine::WaitForSeconds{kCounterStepTime};
  }
  // The handle is cleared before the callback, so the label no longer counts as animating by then.
  if (type == CurrencyType::Coin) _threadAddCurrencyAnimationCoin = {};
  if (type == CurrencyType::Cash) _threadAddCurrencyAnimation = {};
  if (callBack) callBack();
  AllLabelsWhite();
}

void TopUI::PlayAddCoinAnim(int amount, engine::Vec2 startPosition) { PlayBurst(CurrencyType::Coin, amount, startPosition, 10); }

void TopUI::PlayAddCashAnim(int amount, engine::Vec2 startPosition, float timer) {
  PlayBurst(CurrencyType::Cash, amount, startPosition, timer > 0 ? 1.0f / (timer / 10.0f) : 10.0f);
}

// The label climbs a tenth of the amount towards each arriving icon and settles on the exact
// balance at the end, whatever the rounding of the tenths.
void TopUI::PlayBurst(CurrencyType type, int amount, engine::Vec2 startPosition, float rate) {
  const bool coin = type == CurrencyType::Coin;
  CurrencyAnim* anim = (coin ? coinAnim : cashAnim).Get();
  engine::Ref<engine::Image> icon = coin ? imgCoin : imgGem;
  engine::Ref<engine::Text> label = coin ? textCoin : textGem;
  auto finish = [this, coin] {
    (coin ? coinBursting_ : cashBursting_) = false;
    home_ui::SetColor(coin ? textCoin : textGem, kPlain);
    if (coin) UpdateCoin();
    else UpdateCash();
  };
  // Without an animation or icon there is nothing to fly, so the label goes straight to its final
  // state.
  if (!anim || !icon) {
    finish();
    return;
  }
  struct Run {
    int delta, from, to;
    float t = 0;
  };
  const int balance = coin ? DataManager::Instance()->Coin.GetValue() : DataManager::Instance()->Cash.GetValue();
  // The balance already includes the amount, so the label starts below it: a gain of 125 ending at
  // 255 starts at 130 and climbs by 12 per icon. Ten icons reach 250 and `finish` shows 255.
  // Amounts under 10 give a step of 0, and the label waits for `finish`. Both callbacks share this
  // state and outlive the function, hence the shared pointer.
  auto run = std::make_shared<Run>(Run{amount / 10, balance - amount, balance - amount + amount / 10});
  (coin ? coinBursting_ : cashBursting_) = true;
  anim->PlayAnim(
      startPosition, CurrencyAnim::ScreenCentre(icon->gameObject()),
      [run, label, rate] {
        run->t += engine::Engine::Current().deltaTime() * rate;
        const float t = std::clamp(run->t, 0.0f, 1.0f);
        home_ui::SetText(label, NumberExtension::FormatNumber(
                                    static_cast<int>(static_cast<float>(run->from) + static_cast<float>(run->to - run->from) * t)));
      },
      [this, run, icon, coin] {
        if (engine::Image* img = icon.Get()) Punch(*img, coin ? coinPunch_ : cashPunch_);
        // Each arrival starts the next climb where the last one was due to end, even if the label
        // had not got there yet.
        run->t = 0;
        run->from += run->delta;
        run->to = run->from + run->delta;
      },
      finish);
}

void TopUI::Punch(engine::Image& icon, engine::Tween& running) {
  // Icons can land while the last swell is still running. Killing it keeps two tweens from writing
  // the same scale, and the reset to 1 removes whatever size it stopped at.
  running.Kill();
  engine::Transform& t = icon.transform();
  t.SetLocalScale({1, 1, 1});
  engine::Ref<engine::Image> ref(&icon);
  const engine::Vec3 punch = punchVector;
  auto phase = std::make_shared<float>(0.0f);
  // One swell out to the punch size and back over a second.
  running = engine::Tween::To<float>(
      icon, [phase] { return *phase; },
      [ref, phase, punch](float v) {
        *phase = v;
        // The sine runs 0, 1, 0 as `v` goes 0, 0.5, 1, so a punch of 1.05 peaks at 1.05 halfway
        // and ends at 1. The easing stays linear so that the sine alone shapes the swell.
        const float k = std::sin(v * 3.14159265f);
        ref->transform().SetLocalScale({1 + (punch.x - 1) * k, 1 + (punch.y - 1) * k, 1 + (punch.z - 1) * k});
      },
      1.0f, 1.0f)
      .SetEase(engine::Ease::Linear);
}

void TopUI::OnAdminButtonClicked() {
#if GAME_DEBUG_TOOLS
  home_ui::Click();
  // The first seven taps return here and the eighth opens the popup. The count has no time limit
  // and starts over after opening.
  if (++countAdmin <= kAdminTaps) return;
  countAdmin = 0;
  UIHelper::ShowPopUp(POPUP_NAME::Admin);
#endif
}

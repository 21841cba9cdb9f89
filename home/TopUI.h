// The bar at the top of the home scene: cash (shown as gems), gold, energy with the time to the
// next unit, the player level with its experience bar and, on the evolution tab, evolution
// tokens. AddCoin and AddGem are the one animated way other screens add or spend gold and cash:
// they change the balance, tell the beginner missions of gains and count cash spent, and run the
// label's counter or a burst of flying icons into the bar.
#pragma once

#include <functional>
#include <string>

#include "framework/Tesk_Singleton.h"
#include "home/CurrencyAnim.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

enum class CurrencyType { Coin = 0, Cash = 1, Energy = 2 };

class TopUI : public Tesk_Singleton<TopUI> {
 public:
  // Taps on the hidden admin area before the admin popup opens. The area, and the admin
  // popup, exist only in a testers' build (GAME_DEBUG_TOOLS); elsewhere the taps do nothing.
  static constexpr int kAdminTaps = 7;
  static constexpr const char* kDebugToolsTemplate = "Debug/HubTools";
  static constexpr const char* kAdminArea = "Row/AdminArea";
  static constexpr int kCounterSteps = 10;
  static constexpr float kCounterStepTime = 0.05f;

  engine::Ref<engine::GameObject> evoTokenSection;
  engine::Ref<engine::Text> textEvoToken;
  engine::Ref<engine::Text> textGem;
  engine::Ref<engine::Text> textCoin;
  engine::Ref<engine::GameObject> energySection;
  engine::Ref<engine::Text> txtEnergy;
  engine::Ref<engine::Text> txtLevelPlayer;
  engine::Ref<engine::Text> txtTime;
  engine::Ref<engine::Image> imgLevel;
  engine::Ref<engine::Button> buyGemBtn;
  engine::Ref<engine::Image> imgGem;
  engine::Ref<engine::Button> buyCoinBtn;
  engine::Ref<engine::Image> imgCoin;
  engine::Ref<engine::Button> btnBuyEnergy;
  engine::Vec3 punchVector{1.05f, 1.05f, 1};
  engine::Ref<CurrencyAnim> coinAnim;
  engine::Ref<CurrencyAnim> cashAnim;
  int countAdmin = 0;

  void OnCreated() override;
  void OnFirstFrame() override;

  // A negative value spends. canMinus hears whether a spend went through; with isPlayAnim the
  // icons fly from startPosition (logical screen pixels, see CurrencyAnim::ScreenCentre).
  void AddCoin(int value, const std::string& source, std::function<void(bool)> canMinus = {}, bool isPlayAnim = false,
               engine::Vec2 startPosition = {});
  void AddGem(int value, const std::string& source, std::function<void(bool)> canMinus = {}, bool isPlayAnim = false,
              engine::Vec2 startPosition = {});
  // Only animates the energy label from startValue by addValue; the caller stores the energy.
  void AddEnergy(int startValue, int addValue, std::function<void()> callBack = {});

  void UpdateCoin();
  void UpdateCash();
  void UpdateEvoToken(bool isAdd);
  void UpdateExp();
  void CheckAtEvoTab(bool check);
  void GoToShopPanel();
  void OnChangeEnergy(int energy, int time);
  void OnAdminButtonClicked();

  // A counter run or a burst is still changing a label.
  bool IsCoinAnimating() const { return static_cast<bool>(_threadAddCurrencyAnimationCoin) || coinBursting_; }
  bool IsCashAnimating() const { return static_cast<bool>(_threadAddCurrencyAnimation) || cashBursting_; }

  static void Describe(engine::Fields<TopUI>& f) {
    f("evoTokenSection", &TopUI::evoTokenSection)("textEvoToken", &TopUI::textEvoToken)("textGem", &TopUI::textGem)(
        "textCoin", &TopUI::textCoin)("energySection", &TopUI::energySection)("txtEnergy", &TopUI::txtEnergy)(
        "txtLevelPlayer", &TopUI::txtLevelPlayer)("txtTime", &TopUI::txtTime)("imgLevel", &TopUI::imgLevel)(
        "buyGemBtn", &TopUI::buyGemBtn)("imgGem", &TopUI::imgGem)("buyCoinBtn", &TopUI::buyCoinBtn)(
        "imgCoin", &TopUI::imgCoin)("btnBuyEnergy", &TopUI::btnBuyEnergy)("punchVector", &TopUI::punchVector)(
        "coinAnim", &TopUI::coinAnim)("cashAnim", &TopUI::cashAnim);
  }

 private:
  engine::Routine IEShowAnimRunTextCurrency(int start, int value, CurrencyType type, std::function<void()> callBack);
  void PlayAddCoinAnim(int amount, engine::Vec2 startPosition);
  void PlayAddCashAnim(int amount, engine::Vec2 startPosition, float timer);
  void PlayBurst(CurrencyType type, int amount, engine::Vec2 startPosition, float rate);
  void Punch(engine::Image& icon, engine::Tween& running);
  void WhitenLater(const std::string& name, float delay);
  void AllLabelsWhite();

  engine::RoutineHandle _threadAddCurrencyAnimation;      // the cash counter run
  engine::RoutineHandle _threadAddCurrencyAnimationCoin;  // the gold counter run
  engine::Tween coinPunch_;
  engine::Tween cashPunch_;
  bool coinBursting_ = false;
  bool cashBursting_ = false;
};

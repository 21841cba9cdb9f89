// What the win and the lose popups share: the run's figures (kills, time, level name), the
// reward tiles and their reveal after the show animation, the piggy board a moment later, the
// way home and the double claim after a video. A popup leaves once: its first way out pays the
// single claim and every later tap does nothing.
#pragma once

#include <functional>
#include <string>

#include "battle/results/ResultReward.h"
#include "battle/run/GameModeConfigs.h"
#include "framework/PopupUI.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

class UserData;

namespace result_popup {
constexpr float kPiggyDelay = 1;

GAME_MODE Mode();
UserData* User();
void Click();
// The heroine's coin bonus in percent (0 without her).
int CoinPercent();
// Kills, and the level's name (shown in the campaign only); the time as `time` says.
void ShowFigures(engine::Text* kills, engine::Text* level, engine::Text* time, const std::string& challengeTime);
// After the show animation: the tiles one by one, an interstitial, the piggy board a moment later
// unless the piggy bank is full.
void RevealContent(engine::Component& popup, const ResultReward& reward, float delay, float timeAnimItem,
                   engine::GameObject* piggyBoard);
void GoHome();
// A click; then, while `canPay` holds and after a watched video, `pay` (not after the popup is gone).
void DoubleClaim(engine::Component& popup, const char* placement, std::function<bool()> canPay, std::function<void()> pay);
// The double-claim button greyed once it has paid.
void GreyOut(engine::Button* button);
}  // namespace result_popup

template <class T>
class ResultPopupBase : public PopupUI<T> {
 public:
  engine::Ref<engine::Text> txtTimeScore;
  engine::Ref<engine::Text> txtEnemiesCount;
  engine::Ref<engine::Text> txtLevel;
  engine::Ref<engine::Button> btnHome;
  engine::Ref<engine::Button> btnClaimX2;
  engine::Ref<ItemPackRewardUI> itemOrigin;
  engine::Ref<engine::GameObject> content;
  std::string expSprite;
  engine::Ref<engine::GameObject> piggyBoard;
  float timeAnimItem = 0.3f;
  float delay = 0.3f;
  ResultReward reward;

  template <class S>
  static void Describe(engine::Fields<S>& f) {
    PopupUI<T>::Describe(f);
    f("txtTimeScore", &ResultPopupBase::txtTimeScore)("txtEnemiesCount", &ResultPopupBase::txtEnemiesCount)(
        "txtLevel", &ResultPopupBase::txtLevel)("btnHome", &ResultPopupBase::btnHome)(
        "btnClaimX2", &ResultPopupBase::btnClaimX2)("itemOrigin", &ResultPopupBase::itemOrigin)(
        "content", &ResultPopupBase::content)("expSprite", &ResultPopupBase::expSprite)(
        "piggyBoard", &ResultPopupBase::piggyBoard)("timeAnimItem", &ResultPopupBase::timeAnimItem)(
        "delay", &ResultPopupBase::delay);
  }

  void WillShowContent() override {
    static_cast<T*>(this)->SetupUI();
    static_cast<T*>(this)->SetupContentReward();
  }
  void DidShowContent() override {
    result_popup::RevealContent(*this, reward, delay, timeAnimItem, piggyBoard.Get());
  }

  // Home or the popup's other way out has been taken: the single claim is paid and the scene is changing.
  bool HasLeft() const { return left_; }

 protected:
  void ConnectCommon() {
    reward.SetTiles(itemOrigin.Get(), content ? &content->transform() : nullptr);
    if (btnHome) btnHome->onClick.Connect(this, [this] { static_cast<T*>(this)->OnHomeButtonClicked(); });
    if (btnClaimX2) btnClaimX2->onClick.Connect(this, [this] { static_cast<T*>(this)->OnClaimX2ButtonClicked(); });
  }
  // Marks the popup as left and pays the single claim; false when it has left already (a second
  // tap before the scene has changed would pay twice).
  bool Leave() {
    if (left_) return false;
    left_ = true;
    result_popup::Click();
    static_cast<T*>(this)->OnClaimComplete(false);
    return true;
  }
  // The double claim, once (`claimed` is the popup's own flag), never after leaving; `then` runs
  // after it has paid.
  void ClaimTwice(const char* placement, bool& claimed, bool withItems, std::function<void()> then = {}) {
    result_popup::DoubleClaim(
        *this, placement, [this, &claimed] { return !claimed && !left_; },
        [this, &claimed, withItems, then] {
          static_cast<T*>(this)->OnClaimComplete(true);
          claimed = true;
          result_popup::GreyOut(btnClaimX2.Get());
          reward.DoubleTiles(withItems);
          if (then) then();
        });
  }

  bool left_ = false;
};

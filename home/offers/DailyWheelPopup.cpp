/*
 * Setup hands out the day's free spin, SpinWheel spends one and draws, GrantPiece stores the
 * prize, and the wheel's end event opens the result popup. The spin count lives in UserData, so
 * the free spin, the video reward and the button state all work on one number. SetSpinning derives
 * the buttons from that count, the spin and waitingForVideo_, so those have to be up to date
 * before it is called.
 */
#include "home/offers/DailyWheelPopup.h"

#include "data/DataManager.h"
#include "data/UserData.h"
#include "framework/POPUP_NAME.h"
#include "framework/UIHelper.h"
#include "home/HomeUi.h"
#include "home/offers/OfferPopups.h"
#include "home/offers/ShowRewardWheel.h"
#include "home/shop/ShopPopup.h"
#include "platform/prefs/Clock.h"
#include "services/AdsManager.h"

ENGINE_REGISTER_COMPONENT(DailyWheelPopup)

using Tolvane::PickerWheelUI::WheelPiece;

namespace {
UserData& User() { return *DataManager::Instance()->userData; }
}  // namespace

void DailyWheelPopup::Describe(engine::Fields<DailyWheelPopup>& f) {
  PopupUI::Describe(f);
  f("spinBtn", &DailyWheelPopup::spinBtn)("textSpinBtn", &DailyWheelPopup::textSpinBtn)("pickerWheel", &DailyWheelPopup::pickerWheel)(
      "closeBtn", &DailyWheelPopup::closeBtn)("spinRemainText", &DailyWheelPopup::spinRemainText)(
      "buttonAds", &DailyWheelPopup::buttonAds)("textNoti", &DailyWheelPopup::textNoti);
}

void DailyWheelPopup::OnCreated() {
  PopupUI::OnCreated();
  if (IsStripped()) return;
  if (spinBtn) spinBtn->onClick.Connect(this, [this] { SpinWheel(); });
  if (closeBtn) closeBtn->onClick.Connect(this, [this] { Close(); });
  if (buttonAds) buttonAds->onClick.Connect(this, [this] { OnClickAds(); });
  Setup();
}

void DailyWheelPopup::Setup() {
  UserData& user = User();
  const std::string today = engine::Clock::Now().ToDayText();
  // The day is compared as text, so any different day counts as new, an earlier one after a clock
  // change included.
  if (today != user.MyDateTime()) {
    home_ui::SetText(textNoti, "Daily free spin once!");
    user.SetMyDateTime(today);
    // Sets the count rather than adding to it, so leftovers lapse: 3 spins left yesterday become 1
    // today.
    user.SetTurnSpinRemain(1);
  } else {
    home_ui::SetText(textNoti, "No spin now");
  }
  home_ui::SetText(spinRemainText, std::to_string(user.TurnSpinRemain()));
  if (spinBtn) spinBtn->SetInteractable(user.TurnSpinRemain() != 0);
}

void DailyWheelPopup::SetSpinning(bool spinning) {
  // Reads the stored count, which SpinWheel has already lowered, so the button stays off after the
  // last spin.
  if (spinBtn) spinBtn->SetInteractable(!spinning && User().TurnSpinRemain() > 0);
  home_ui::SetText(textSpinBtn, spinning ? "SPINNING" : "SPIN");
  // A video during a spin would be watched for nothing.
  if (buttonAds) buttonAds->SetInteractable(!spinning && !waitingForVideo_);
}

void DailyWheelPopup::SpinWheel() {
  Tolvane::PickerWheelUI::PickerWheel* wheel = pickerWheel.Get();
  UserData& user = User();
  // Everything that can refuse a spin is checked before one is spent.
  if (!wheel || wheel->IsSpinning() || wheel->Pieces().empty() || user.TurnSpinRemain() <= 0) return;
  home_ui::Click("wheel_spin");
  user.SetTurnSpinRemain(user.TurnSpinRemain() - 1);
  home_ui::SetText(spinRemainText, std::to_string(user.TurnSpinRemain()));
  wheel->onSpinStartEvent = [] {};
  // Set before Spin() starts the wheel, so its end finds the handler in place. It only shows the
  // piece; the prize was granted at the start.
  wheel->onSpinEndEvent = [this](const WheelPiece& piece) {
    SetSpinning(false);
    UIHelper::ShowPopUp(POPUP_NAME::ShowRewardWheel);
    if (ShowRewardWheel* shown = ShowRewardWheel::instance()) shown->ShowReward(piece.Index);
  };
  // The index of the drawn piece; a negative one is kept away from the Pieces() lookup below.
  const int won = wheel->Spin();
  SetSpinning(true);
  // The prize is the player's from the moment it is drawn: the spin is only its show.
  if (won >= 0) GrantPiece(wheel->Pieces()[static_cast<size_t>(won)]);
}

void DailyWheelPopup::GrantPiece(const WheelPiece& piece) {
  UserData& user = User();
  switch (piece.Reward) {
    case WheelPiece::Coin: offer_popups::AddGold(piece.Amount, kSource); break;
    case WheelPiece::Cash: offer_popups::AddCash(piece.Amount, kSource); break;
    case WheelPiece::SilverTurns: user.SetTurnFreeSilver(user.TurnFreeSilver() + piece.Amount); break;
    case WheelPiece::MetalTurns: user.SetTurnFreeMetal(user.TurnFreeMetal() + piece.Amount); break;
  }
  // Relies on the turn rewards standing after Coin and Cash in the enum; a new kind has to respect
  // that order. Free turns change what the shop's boxes show, so an existing shop is refreshed.
  if (piece.Reward >= WheelPiece::SilverTurns && ShopPopup::HasInstance()) ShopPopup::Instance()->UpdateUIBoxContent();
}

void DailyWheelPopup::OnClickAds() {
  if (waitingForVideo_ || (pickerWheel && pickerWheel->IsSpinning())) return;
  // Set before SetSpinning, which reads it to disable the video button and so prevent a second
  // request.
  waitingForVideo_ = true;
  SetSpinning(false);
  // The video can end after the popup is gone, so the callback holds a reference it can test
  // instead of `this`.
  engine::Ref<DailyWheelPopup> self(this);
  AdsManager::Instance()->ShowRewardedVideo(kVideo, [self](bool rewarded) {
    if (self) self->waitingForVideo_ = false;
    if (rewarded) {
      // Added to the stored count first and then spent by SpinWheel in the usual way: 0 becomes 1
      // and goes back to 0 as the wheel starts.
      User().SetTurnSpinRemain(User().TurnSpinRemain() + 1);
      // The spin is kept when the wheel has gone meanwhile.
      if (self) self->SpinWheel();
    } else if (self) {
      // The waiting flag is already cleared, so this gives the video button back after an
      // unrewarded video.
      self->SetSpinning(false);
    }
  });
}

void DailyWheelPopup::Close() { PopupUI::Close(); }

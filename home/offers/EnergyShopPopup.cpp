/*
 * Sells energy for cash or for a rewarded video, within daily turns that UserData keeps for each.
 * A purchase pays first, then uses up a turn and goes through Grant; a video uses up its turn when
 * the ad service answers. Refresh rebuilds the texts and button states from UserData each time, so
 * the only state kept here between clicks is waitingForVideo_.
 */
#include "home/offers/EnergyShopPopup.h"

#include "data/DataManager.h"
#include "data/GlobalConfig.h"
#include "data/QuestNames.h"
#include "data/UserData.h"
#include "home/HomeUi.h"
#include "home/TopUI.h"
#include "home/offers/DirectDailyShopPopup.h"
#include "services/AdsManager.h"
#include "services/NumberExtension.h"

ENGINE_REGISTER_COMPONENT(EnergyShopPopup)

namespace {
// Dereferences without a check, so DataManager and its user data must exist before this popup is
// shown or clicked.
UserData& User() { return *DataManager::Instance()->userData; }
}  // namespace

void EnergyShopPopup::Describe(engine::Fields<EnergyShopPopup>& f) {
  PopupUI::Describe(f);
  f("closeBtn", &EnergyShopPopup::closeBtn)("btnBuy", &EnergyShopPopup::btnBuy)("btnAds", &EnergyShopPopup::btnAds)(
      "turnBuyTxt", &EnergyShopPopup::turnBuyTxt)("turnAdsTxt", &EnergyShopPopup::turnAdsTxt)("costTxt", &EnergyShopPopup::costTxt)(
      "valueCost", &EnergyShopPopup::valueCost);
}

void EnergyShopPopup::OnCreated() {
  PopupUI::OnCreated();
  if (IsStripped()) return;
  if (closeBtn)
    closeBtn->onClick.Connect(this, [this] {
      home_ui::Click();
      Close();
    });
  if (btnBuy) btnBuy->onClick.Connect(this, [this] { OnClickBuy(); });
  if (btnAds) btnAds->onClick.Connect(this, [this] { OnClickAds(); });
}

void EnergyShopPopup::WillShowContent() { Refresh(); }

void EnergyShopPopup::Refresh() {
  home_ui::SetText(costTxt, "x" + NumberExtension::FormatNumber(valueCost));
  home_ui::SetText(turnBuyTxt, std::to_string(User().TurnBuyEnergy()) + " left today");
  home_ui::SetText(turnAdsTxt, std::to_string(User().TurnAdsEnergy()) + " left today");
  if (btnBuy) btnBuy->SetInteractable(User().TurnBuyEnergy() > 0);
  if (btnAds) btnAds->SetInteractable(User().TurnAdsEnergy() > 0 && !waitingForVideo_);
}

void EnergyShopPopup::Grant(int amount) {
  UserData& user = User();
  const int start = user.CurrentEnergy();
  user.SetCurrentEnergy(start + amount);
  // Energy from a video passes through here too, so this number counts videos as well as
  // purchases.
  user.SetTimesPurchaseEnergy(user.TimesPurchaseEnergy() + 1);
  GlobalConfig::Instance()->SetProgressQuest(QUESTTYPE::Daily, DAILY_NAME::PurcharOrWatchAdsToObtain, 1);
  // The stored energy is read back because the setter may cap it. Were the cap 60, a start of 55
  // plus 15 would move the bar by 5, not 15.
  if (TopUI::HasInstance()) TopUI::Instance()->AddEnergy(start, user.CurrentEnergy() - start);
}

void EnergyShopPopup::OnClickBuy() {
  if (User().TurnBuyEnergy() <= 0) return;
  home_ui::Click("energy_buy");
  CCurrency& cash = DataManager::Instance()->Cash;
  bool paid = false;
  // The result is read right after the call, through a reference to a local, so this relies on
  // Minus answering before it returns.
  cash.Minus(valueCost, "cash_energy", [&paid](bool ok) { paid = ok; });
  if (!paid) {
    // With a price of 50 and 20 cash in hand, the popup is told that 30 are missing.
    DirectDailyShopPopup::Open(Type_Direct::Cash, valueCost - cash.GetValue());
    return;
  }
  if (TopUI::HasInstance()) TopUI::Instance()->UpdateCash();
  User().SetTurnBuyEnergy(User().TurnBuyEnergy() - 1);
  Grant(kBoughtEnergy);
  Refresh();
}

void EnergyShopPopup::OnClickAds() {
  if (User().TurnAdsEnergy() <= 0 || waitingForVideo_) return;
  home_ui::Click("energy_video");
  // Set before the video is asked for, so that an answer arriving inside the call can clear it
  // again. Until then the check above turns further clicks away.
  waitingForVideo_ = true;
  // The popup may be gone by the time the video ends, so the callback tests this reference at each
  // use. The turn and the energy live in UserData and are stored either way.
  engine::Ref<EnergyShopPopup> self(this);
  AdsManager::Instance()->ShowRewardedVideo(kVideo, [self](bool rewarded) {
    // A video counts against the day whether or not it was watched to the end.
    User().SetTurnAdsEnergy(User().TurnAdsEnergy() - 1);
    if (self) self->waitingForVideo_ = false;
    if (rewarded) {
      if (self) self->Grant(kVideoEnergy);
      else User().SetCurrentEnergy(User().CurrentEnergy() + kVideoEnergy);
    }
    // Comes after the flag is cleared and the turn is taken, since the video button's state
    // depends on both.
    if (self) self->Refresh();
  });
}

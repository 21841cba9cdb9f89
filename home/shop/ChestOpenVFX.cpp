/*
 * Runs a chest opening from the reveal to the offers of the next one. ShowVFX starts the coroutine
 * of the single or the multiple panel; when it ends, or a skip replaces it, ShowVisualResult and
 * SetRollButton bring up the result. The opening buttons take cash, free turns or a video, return
 * to the revealing state through RerollClicked and ask the popup for another chest of the same
 * type. supplyBoxType, totalPull and the two prices carry choices between handlers, so
 * SetRollButton has to set the prices before a paid button is pressed.
 */
#include "home/shop/ChestOpenVFX.h"

#include "data/DataManager.h"
#include "data/FreeAdsTimer.h"
#include "data/GlobalConfig.h"
#include "data/RemoteConfig.h"
#include "data/TutorialManager.h"
#include "data/UserData.h"
#include "equipment/EquipmentManager.h"
#include "home/HomeLinks.h"
#include "home/HomeUi.h"
#include "home/TopUI.h"
#include "home/shop/ShopLayout.h"
#include "home/shop/ShopLinks.h"
#include "home/shop/ShopPopup.h"
#include "platform/tween/Tween.h"
#include "services/AdsManager.h"
#include "services/ComponentExtension.h"
#include "services/NumberExtension.h"
#include "services/SoundManager.h"

ENGINE_REGISTER_COMPONENT(ChestOpenVFX)

using Box = CaughtItemsPopup::SupplyBoxType;

namespace {

UserData& User() { return *DataManager::Instance()->userData; }
CCurrency& Cash() { return DataManager::Instance()->Cash; }
bool TutorialRunning() { return TutorialManager::HasInstance() && TutorialManager::Instance()->isInTutoral; }

void PlayOpenChest() {
  if (SoundManager::HasInstance()) SoundManager::Instance()->PlayOpenChest();
}
void PlayOpenBox() {
  if (SoundManager::HasInstance()) SoundManager::Instance()->PlayOpenBox();
}

void Show(const engine::Ref<engine::Button>& button, bool shown) { home_ui::Show(button, shown); }

// Chest colours for a screen without chest art: body, lid, lock, and the kind's name.
struct ChestLook {
  engine::Color box, cover, lock;
  const char* title;
};
// A type without a case of its own gets the silver look, so a number cast to Box in ShowVFX still
// yields a complete look.
ChestLook LookOf(Box type) {
  switch (type) {
    case Box::Metal: return {{0.36f, 0.46f, 0.6f, 1}, {0.47f, 0.58f, 0.73f, 1}, {0.95f, 0.8f, 0.3f, 1}, "Metal chest"};
    case Box::Super: return {{0.5f, 0.28f, 0.7f, 1}, {0.64f, 0.4f, 0.86f, 1}, {1, 0.85f, 0.3f, 1}, "Super chest"};
    case Box::ChestDaily: return {{0.24f, 0.55f, 0.4f, 1}, {0.33f, 0.68f, 0.5f, 1}, {0.95f, 0.8f, 0.3f, 1}, "Daily chest"};
    default: return {{0.55f, 0.58f, 0.64f, 1}, {0.7f, 0.73f, 0.78f, 1}, {0.95f, 0.8f, 0.3f, 1}, "Silver chest"};
  }
}

}  // namespace

void ChestOpenVFX::Describe(engine::Fields<ChestOpenVFX>& f) {
  f("popup", &ChestOpenVFX::popup)("skipButton", &ChestOpenVFX::skipButton)("closeButton", &ChestOpenVFX::closeButton)(
      "roll1x", &ChestOpenVFX::roll1x)("roll10x", &ChestOpenVFX::roll10x)("rollAd", &ChestOpenVFX::rollAd)(
      "btnX2Rw", &ChestOpenVFX::btnX2Rw)("btn1xFree", &ChestOpenVFX::btn1xFree)("btn10xFree", &ChestOpenVFX::btn10xFree)(
      "txtBtn10xFree", &ChestOpenVFX::txtBtn10xFree)("roll1xTPrice", &ChestOpenVFX::roll1xTPrice)(
      "roll10xPrice", &ChestOpenVFX::roll10xPrice)("chestAnim", &ChestOpenVFX::chestAnim)("chestFX", &ChestOpenVFX::chestFX)(
      "buttonGroups", &ChestOpenVFX::buttonGroups)("chestLock", &ChestOpenVFX::chestLock)("chestBox", &ChestOpenVFX::chestBox)(
      "chestCover", &ChestOpenVFX::chestCover)("chestTitle", &ChestOpenVFX::chestTitle)(
      "singlePullObj", &ChestOpenVFX::singlePullObj)("singlePullsPanel", &ChestOpenVFX::singlePullsPanel)(
      "multiplePullObj", &ChestOpenVFX::multiplePullObj)("multiPullsPanel", &ChestOpenVFX::multiPullsPanel);
}

void ChestOpenVFX::OnCreated() {
  if (engine::GameObject* fx = chestFX.Get()) {
    engine::Vec3 at = fx->transform().localPosition();
    // The spawn point adds the anchored position to the local one and then goes kSpawnAbove up:
    // local (0, 0) with anchored (0, -50) gives (0, 150).
    if (const auto* rect = fx->GetComponent<engine::RectTransform>()) at += {rect->anchoredPosition.x, rect->anchoredPosition.y, 0};
    itemSpawnFromChestPos = at + engine::Vec3{0, kSpawnAbove, 0};
  }
  // The lid's rest position is read once, before any reveal has moved it. PlayChest starts from it
  // each time, so repeated openings do not lift the lid higher and higher.
  if (chestCover) coverRest_ = chestCover->transform().localPosition();
  // A button that is not set is passed over, so the other handlers are still connected.
  auto wire = [this](const engine::Ref<engine::Button>& button, void (ChestOpenVFX::*handler)()) {
    if (engine::Button* b = button.Get()) b->onClick.Connect(this, [this, handler] { (this->*handler)(); });
  };
  wire(roll1x, &ChestOpenVFX::OnRoll1xClicked);
  wire(roll10x, &ChestOpenVFX::OnRoll10xClicked);
  wire(rollAd, &ChestOpenVFX::OnRollAdClicked);
  wire(btnX2Rw, &ChestOpenVFX::OnX2Clicked);
  wire(skipButton, &ChestOpenVFX::OnSkipClicked);
  wire(closeButton, &ChestOpenVFX::OnCloseClicked);
  wire(btn1xFree, &ChestOpenVFX::OnFree1xClicked);
  wire(btn10xFree, &ChestOpenVFX::OnFree10xClicked);
  home_ui::Show(singlePullObj, false);
  home_ui::Show(multiplePullObj, false);
  Show(skipButton, true);
  // The skip button is visible from the start but takes no press until PressableLater enables it.
  if (skipButton) skipButton->SetInteractable(false);
  Show(closeButton, false);
  PressableLater(skipButton);
}

// Only enables the button, after kPressableAfter seconds; the caller disables it first. The
// callback keeps a Ref and tests it, because the button may be gone when the delay ends.
void ChestOpenVFX::PressableLater(const engine::Ref<engine::Button>& button) {
  engine::Ref<engine::Button> target = button;
  ComponentExtension::ActionWaitForSeconds(*this, kPressableAfter, [target] {
    if (engine::Button* b = target.Get()) b->SetInteractable(true);
  });
}

void ChestOpenVFX::SetChestLook(Box type) {
  const ChestLook look = LookOf(type);
  if (chestBox) chestBox->color = look.box;
  if (chestCover) chestCover->color = look.cover;
  if (chestLock) chestLock->color = look.lock;
  home_ui::SetText(chestTitle, look.title);
}

// The lid lifts and the chest shakes while the items are on their way: the reveal's own tweens,
// which a skip ends.
void ChestOpenVFX::PlayChest() {
  if (engine::Image* cover = chestCover.Get()) {
    engine::Transform& t = cover->transform();
    engine::Tween::KillTweensOf(t);
    t.SetLocalPosition(coverRest_);
    // The lift starts after 0.6 s and takes 0.4 s, so the lid is up at 1.0 s, just before the
    // single item comes out at 1.05 s.
    engine::Tween::LocalMoveY(t, coverRest_.y + 60, 0.4f).SetDelay(0.6f).SetEase(engine::Ease::OutBack);
  }
  if (engine::GameObject* fx = chestFX.Get()) {
    engine::Tween::KillTweensOf(fx->transform());
    // A shake that was cut short can leave the chest off its place, so it is put back to zero
    // before the next one starts.
    fx->transform().SetLocalPosition({0, 0, 0});
    engine::Tween::ShakePosition(fx->transform(), 0.6f, 8, 20);
  }
}

// Starts a reveal and returns at once; the result appears later, from the panel's callback or from
// a skip. The type, pull count and daily-shop flag are kept in members because those later steps
// read them. Exactly one pull uses the single panel, and any other count the multiple one.
void ChestOpenVFX::ShowVFX(int pulls, int type, bool dailyShop) {
  supplyBoxType = static_cast<Box>(type);
  totalPull = pulls;
  gameObject().SetActive(true);
  // A chest opened while a result shows starts over from the revealing state.
  if (showingResult_) RerollClicked();
  SetChestLook(supplyBoxType);
  isDailyShop_ = dailyShop;
  PlayChest();
  const bool single = pulls == 1;
  home_ui::Show(singlePullObj, single);
  home_ui::Show(multiplePullObj, !single);
  engine::Ref<ChestOpenVFX> self(this);
  if (single) {
    if (ChestOpenSingleItemVFX* panel = singlePullsPanel.Get())
      panel->StartRoutine(panel->IEShowItem(chestAnim, [self] {
        if (!self) return;
        self->ShowVisualResult();
        // The doubling offer is passed on for a single metal pull only; the multiple panel's
        // callback passes false.
        self->SetRollButton(self->supplyBoxType == Box::Metal, self->supplyBoxType);
      }));
  } else if (ChestOpenMultipleItemsVFX* panel = multiPullsPanel.Get()) {
    panel->StartRoutine(panel->IEShowItems(chestAnim, pulls, itemSpawnFromChestPos, [self] {
      if (!self) return;
      self->ShowVisualResult();
      self->SetRollButton(false, self->supplyBoxType);
    }));
  }
}

// Both the panel callbacks and a skip end here. The close button appears disabled and becomes
// pressable after the short delay, so a press aimed at the skip button does not close the popup at
// once.
void ChestOpenVFX::ShowVisualResult() {
  showingResult_ = true;
  home_ui::Show(chestFX, false);
  home_ui::Show(buttonGroups, !isDailyShop_);
  Show(skipButton, false);
  Show(closeButton, true);
  if (closeButton) closeButton->SetInteractable(false);
  PressableLater(closeButton);
}

int ChestOpenVFX::FreeTurns() const {
  if (supplyBoxType == Box::Metal) return User().TurnFreeMetal();
  if (supplyBoxType == Box::Silver) return User().TurnFreeSilver();
  return 0;
}

// Writes the counter that FreeTurns reads. For a type without free turns nothing is stored.
void ChestOpenVFX::SetFreeTurns(int turns) {
  if (supplyBoxType == Box::Metal) User().SetTurnFreeMetal(turns);
  else if (supplyBoxType == Box::Silver) User().SetTurnFreeSilver(turns);
}

// Gives null for the types that have no video offer, so both callers test the result before they
// use it.
AdTimer* ChestOpenVFX::VideoTimer() const {
  FreeAdsTimer* timers = FreeAdsTimer::Instance();
  if (supplyBoxType == Box::Silver) return timers->silver_box.Get();
  if (supplyBoxType == Box::Metal) return timers->metal_box.Get();
  return nullptr;
}

// Decides which offers show for the given type and sets the prices that the paid buttons charge.
// It reads cash and free turns at the moment of the call, so it has to run again after each
// opening.
void ChestOpenVFX::SetRollButton(bool isOpenSingleMetal, Box type) {
  supplyBoxType = type;
  // A tutorial offers neither a paid opening nor the doubling, so the method ends before any price
  // is worked out.
  if (TutorialRunning()) {
    Show(roll1x, false);
    Show(roll10x, false);
    Show(btnX2Rw, false);
    return;
  }
  const SpendCash& spend = RemoteConfig::Instance()->CashFlow.Spend;
  const int cash = Cash().GetValue();
  Show(btnX2Rw, type == Box::Metal && isOpenSingleMetal);
  // Super and daily chests share the super box prices and have neither free turns nor a video
  // offer.
  if (type == Box::Super || type == Box::ChestDaily) {
    rol1_price = spend.super_box_1;
    rol10_price = spend.super_box_10;
    Show(roll1x, true);
    Show(roll10x, true);
    Show(rollAd, false);
    // Free turns belong to the silver and metal chests only.
    Show(btn1xFree, false);
    Show(btn10xFree, false);
  } else {
    const bool metal = type == Box::Metal;
    rol1_price = metal ? spend.metal_box_1 : spend.silver_box_1;
    rol10_price = metal ? spend.metal_box_10 : spend.silver_box_10;
    logAdRadShopBuyBoxType = metal ? "shop_metalbox" : "shop_silverbox";
    const int free = FreeTurns();
    bool paid1 = false, paid10 = false, video = false, free1 = false, free10 = false;
    // Without free turns the paid 1x shows next to either the paid 10x or the video. The video
    // takes the second place only for a silver chest whose 10x price is out of reach while its
    // timer is active: with a price of 80 and 50 cash the player sees paid 1x and video, with 80
    // cash paid 1x and paid 10x.
    if (free <= 0) {
      paid1 = true;
      const AdTimer* timer = VideoTimer();
      if (!metal && cash < rol10_price && timer && timer->isActive()) video = true;
      else paid10 = true;
    } else if (free == 1) {
      // A single free turn cannot fill a larger batch, so the free 1x stands next to the paid 1x.
      free1 = paid1 = true;
    } else {
      // From two free turns on, both buttons are free and no paid one shows. The label gives the
      // real batch: 6 turns read "Open 6x", 14 turns "Open 10x".
      free1 = free10 = true;
      home_ui::SetText(txtBtn10xFree, "Open " + std::to_string(std::min(free, 10)) + "x");
    }
    Show(roll1x, paid1);
    Show(roll10x, paid10);
    Show(rollAd, video);
    Show(btn1xFree, free1);
    Show(btn10xFree, free10);
  }
  ArrangeRow();
  const engine::Color white{1, 1, 1, 1}, red{1, 0, 0, 1};
  home_ui::SetText(roll1xTPrice, NumberExtension::FormatNumber(rol1_price));
  // Red is only a hint: the button stays pressable, and PayAndOpen decides whether the cash is
  // enough.
  home_ui::SetColor(roll1xTPrice, cash >= rol1_price ? white : red);
  home_ui::SetText(roll10xPrice, NumberExtension::FormatNumber(rol10_price));
  home_ui::SetColor(roll10xPrice, cash >= rol10_price ? white : red);
}

void ChestOpenVFX::ArrangeRow() {
  shop_layout::LineUp({roll1x.Get(), btn1xFree.Get(), roll10x.Get(), rollAd.Get(), btn10xFree.Get()}, 0, kRowStep,
                      shop_layout::Align::Centre);
}

// Returns the screen to the revealing state. Clearing showingResult_ here also means that ShowVFX
// does not repeat this reset when an opening button has already done it.
void ChestOpenVFX::RerollClicked() {
  showingResult_ = false;
  if (skipButton) skipButton->SetInteractable(false);
  PressableLater(skipButton);
  Show(skipButton, true);
  Show(closeButton, false);
  home_ui::Show(buttonGroups, false);
  home_ui::Show(chestFX, true);
}

void ChestOpenVFX::OpenAgain(int pulls) {
  if (CaughtItemsPopup* owner = popup.Get()) owner->OpenSupplyBox(supplyBoxType, pulls, false);
}

// Charges first and opens only when the payment went through. The callback writes to a local
// variable that is read right after the call, so Minus has to call it before it returns.
void ChestOpenVFX::PayAndOpen(int price, const char* source, int pulls) {
  bool paid = false;
  Cash().Minus(price, source, [&paid](bool ok) { paid = ok; });
  if (!paid) {
    PlayOpenBox();
    // Passes on the missing amount: a price of 80 with 50 cash gives 30. The 1 selects cash; the
    // daily shop passes 0 for coins.
    ShopLinks::shortfall(1, price - Cash().GetValue());
    return;
  }
  User().SetTotalCashSpend(User().TotalCashSpend() + price);
  PlayOpenChest();
  // The reset comes before OpenAgain, so the new reveal starts with the chest visible and the old
  // offers hidden.
  RerollClicked();
  if (TopUI::HasInstance()) TopUI::Instance()->UpdateCash();
  OpenAgain(pulls);
}

void ChestOpenVFX::OnRoll1xClicked() { PayAndOpen(rol1_price, "shop_chest", 1); }
void ChestOpenVFX::OnRoll10xClicked() { PayAndOpen(rol10_price, "shop_chest_10", 10); }

void ChestOpenVFX::OnFree1xClicked() {
  // The button shows only with a turn left; the count is checked all the same.
  const int free = FreeTurns();
  if (free <= 0) return;
  RerollClicked();
  // The turn is used up before the chest opens, so the offers built after the reveal count only
  // what is left.
  SetFreeTurns(free - 1);
  OpenAgain(1);
  if (ShopPopup::HasInstance()) ShopPopup::Instance()->UpdateUIBoxContent();
}

void ChestOpenVFX::OnFree10xClicked() {
  const int free = FreeTurns();
  if (free <= 0) return;
  // Opens what is there, up to ten: 14 turns open 10 and leave 4, 6 turns open 6 and leave none.
  const int pulls = std::min(free, 10);
  RerollClicked();
  SetFreeTurns(free - pulls);
  OpenAgain(pulls);
  if (ShopPopup::HasInstance()) ShopPopup::Instance()->UpdateUIBoxContent();
}

void ChestOpenVFX::OnRollAdClicked() {
  // One more chest by video is the same offer as the shop's: its daily count and cooldown apply.
  AdTimer* timer = VideoTimer();
  // waitingForVideo_ is shared with the doubling button, so one of the two videos cannot be
  // requested while the other is pending. The timer is checked again because it may have changed
  // since the button was shown.
  if (waitingForVideo_ || !timer || !timer->isActive()) return;
  waitingForVideo_ = true;
  engine::Ref<ChestOpenVFX> self(this);
  engine::Ref<AdTimer> offer(timer);
  AdsManager::Instance()->ShowRewardedVideo(logAdRadShopBuyBoxType, [self, offer](bool rewarded) {
    if (!self) return;
    // The flag is cleared before the outcome is looked at; otherwise a video without a reward
    // would block both video buttons from then on.
    self->waitingForVideo_ = false;
    if (!rewarded) {
      PlayOpenBox();
      return;
    }
    // Only a rewarded video is counted on the timer; one that was broken off returns above and
    // uses up nothing.
    if (AdTimer* t = offer.Get()) t->Showed();
    PlayOpenChest();
    self->RerollClicked();
    self->OpenAgain(1);
    if (ShopPopup::HasInstance()) ShopPopup::Instance()->OnChestVideoWatched(self->supplyBoxType);
  });
}

// Doubles the last single metal pull: after a rewarded video it shows the second copy and adds one
// more of the recorded item. Without a reward the button stays, so the player can try again.
void ChestOpenVFX::OnX2Clicked() {
  if (waitingForVideo_) return;
  waitingForVideo_ = true;
  engine::Ref<ChestOpenVFX> self(this);
  AdsManager::Instance()->ShowRewardedVideo(kDoubleVideo, [self](bool rewarded) {
    if (!self) return;
    self->waitingForVideo_ = false;
    if (!rewarded) return;
    if (ChestOpenSingleItemVFX* panel = self->singlePullsPanel.Get()) panel->ShowItemAfterClickX2();
    // This is a reference into GlobalConfig, so the assignment below resets the shared record
    // itself and not a copy. A rank above 0 means there is an item to grant.
    ModelItem& record = GlobalConfig::Instance()->itemForX2Reward;
    if (record.rank > 0) {
      if (IEquipment* item = EquipmentManager::Instance()->GetItemType(static_cast<IEquipment_TYPE>(record.itemType), record.itemID))
        item->AddItem(RankFromOne(record.rank), 1);
      record = ModelItem{};
      HomeLinks::checkNotiEquipment();
    }
    Show(self->btnX2Rw, false);
  });
}

// Does the work of the panel's callback as well, because the forced layout stops the routine that
// would have called it.
void ChestOpenVFX::OnSkipClicked() {
  home_ui::Click();
  home_ui::Show(chestFX, false);
  Show(skipButton, false);
  Show(closeButton, true);
  // The lid and chest tweens belong to this component, not to the panels, so the panels' own skip
  // methods would leave them running.
  if (engine::Image* cover = chestCover.Get()) engine::Tween::KillTweensOf(cover->transform());
  if (engine::GameObject* fx = chestFX.Get()) engine::Tween::KillTweensOf(fx->transform());
  // totalPull still holds the count given to ShowVFX, so the skip reaches the same panel that was
  // started there.
  if (totalPull == 1) {
    SetRollButton(supplyBoxType == Box::Metal, supplyBoxType);
    if (singlePullsPanel) singlePullsPanel->ForceShowNow();
  } else {
    SetRollButton(false, supplyBoxType);
    if (multiPullsPanel) multiPullsPanel->ForceShowAll();
  }
  ShowVisualResult();
  if (TutorialRunning()) {
    Show(roll1x, false);
    Show(roll10x, false);
  }
}

void ChestOpenVFX::OnCloseClicked() {
  home_ui::Click();
  if (CaughtItemsPopup* owner = popup.Get()) owner->Close();
}

/*
 * Runs the shop tab: OnCreated builds the cash tiles and connects the buttons, and OnActivated
 * redraws whatever may have changed since the last visit. A chest is reached by three paths that
 * meet in OpenChest: BuyChest charges cash first, WatchVideo waits for a rewarded video, and the
 * free-turn handlers take a turn once the chest has opened. Turn counts and pity counters live in
 * the user data and cooldowns in FreeAdsTimer, so the handlers redraw from those after a change
 * instead of keeping copies here.
 */
#include "home/shop/ShopPopup.h"

#include "data/DataManager.h"
#include "data/FreeAdsTimer.h"
#include "data/GlobalConfig.h"
#include "data/QuestNames.h"
#include "data/RemoteConfig.h"
#include "data/TutorialManager.h"
#include "data/UserData.h"
#include "equipment/EquipmentManager.h"
#include "home/HomeLinks.h"
#include "home/HomeUi.h"
#include "home/TopUI.h"
#include "home/shop/DailyShopManager.h"
#include "home/shop/ShopLayout.h"
#include "home/shop/ShopLinks.h"
#include "home/shop/VideoOfferView.h"
#include "platform/engine/SceneManager.h"
#include "services/AdsManager.h"
#include "services/NumberExtension.h"
#include "services/SoundManager.h"

ENGINE_REGISTER_COMPONENT(ShopPopup)

using Box = CaughtItemsPopup::SupplyBoxType;

namespace {

// Keys for the three cooldown displays. Follow and StopFollowing must be given the same key for
// the same chest, and the keys must differ so that one display can stop without touching another.
constexpr const char* kSilverCountdown = "CountDown";
constexpr const char* kMetalCountdown = "CountdownMetal";
constexpr const char* kSuperCountdown = "CountdownSuper";

UserData& User() { return *DataManager::Instance()->userData; }
CCurrency& Cash() { return DataManager::Instance()->Cash; }
const SpendCash& Spend() { return RemoteConfig::Instance()->CashFlow.Spend; }
// Takes a pointer to member so that one helper serves every chest's timer. The result can be null
// when the reference is empty, which is why the callers test it before use.
AdTimer* Timer(engine::Ref<AdTimer> FreeAdsTimer::*which) { return (FreeAdsTimer::Instance()->*which).Get(); }

bool FirstTutorialRunning() {
  return TutorialManager::Instance()->isInTutoral && !User().IsCompleteTutor1();
}

void PlayOpenChest() {
  if (SoundManager::HasInstance()) SoundManager::Instance()->PlayOpenChest();
}
void PlayRefusal() {
  if (SoundManager::HasInstance()) SoundManager::Instance()->PlayOpenBox();
}
void RefreshCash() {
  if (TopUI::HasInstance()) TopUI::Instance()->UpdateCash();
}

}  // namespace

void ShopPopup::Describe(engine::Fields<ShopPopup>& f) {
  f("rtfContentCashIapElement", &ShopPopup::rtfContentCashIapElement)("shopElementUI", &ShopPopup::shopElementUI)(
      "scrollbar", &ShopPopup::scrollbar)("btn_SupperBox_1x", &ShopPopup::btn_SupperBox_1x)(
      "txt_SupperBox_1x", &ShopPopup::txt_SupperBox_1x)("btn_SupperBox_10x", &ShopPopup::btn_SupperBox_10x)(
      "txt_SupperBox_10x", &ShopPopup::txt_SupperBox_10x)("btn_SuperBox_Ads", &ShopPopup::btn_SuperBox_Ads)(
      "fadeObjSuper", &ShopPopup::fadeObjSuper)("txtCountdownSuper", &ShopPopup::txtCountdownSuper)(
      "btn_Cash_MetalBox", &ShopPopup::btn_Cash_MetalBox)("btn_Cash_MetalBox_10x", &ShopPopup::btn_Cash_MetalBox_10x)(
      "btn_Ads_MetalBox", &ShopPopup::btn_Ads_MetalBox)("txt_Cash_MetalBox", &ShopPopup::txt_Cash_MetalBox)(
      "txt_Cash_MetalBox_10x", &ShopPopup::txt_Cash_MetalBox_10x)("imageNotiMetal", &ShopPopup::imageNotiMetal)(
      "txtCountdownMetal", &ShopPopup::txtCountdownMetal)("fadeObjMetal", &ShopPopup::fadeObjMetal)(
      "txtTimeLeft", &ShopPopup::txtTimeLeft)("freeBtnMetal", &ShopPopup::freeBtnMetal)(
      "txtfreeBtnMetal", &ShopPopup::txtfreeBtnMetal)("btn_Cash_SilverBox", &ShopPopup::btn_Cash_SilverBox)(
      "btn_Ads_SilverBox", &ShopPopup::btn_Ads_SilverBox)("txt_Cash_SilverBox", &ShopPopup::txt_Cash_SilverBox)(
      "fadeObj", &ShopPopup::fadeObj)("txtCounDown", &ShopPopup::txtCounDown)("imageNoti", &ShopPopup::imageNoti)(
      "freeBtnSilver", &ShopPopup::freeBtnSilver)("txtfreeBtnSilver", &ShopPopup::txtfreeBtnSilver)(
      "textValueOpenBox", &ShopPopup::textValueOpenBox)("textOdds", &ShopPopup::textOdds)(
      "dailyShopManager", &ShopPopup::dailyShopManager);
}

void ShopPopup::OnCreated() {
  Tesk_Singleton<ShopPopup>::OnCreated();
  WireButtons();
  // The cash packs are catalogue entries 1 to 5, one tile each from the tile template.
  const std::vector<IAPProductModel>& catalogue = GlobalConfig::Instance()->listIapProducts;
  // Entry 0 of the catalogue is skipped, and a short catalogue simply yields fewer tiles: with 4
  // entries only k = 1 to 3 are built. Without a template or a parent there are no tiles, and the
  // rest of the setup still runs.
  if (ShopCashElementUI* tile = shopElementUI.Get(); tile && rtfContentCashIapElement) {
    // The template only serves as a mould and stays hidden, so each copy is switched on separately
    // below.
    tile->gameObject().SetActive(false);
    for (int k = 1; k <= kCashTiles && k < static_cast<int>(catalogue.size()); ++k) {
      engine::GameObject& copy = engine::Instantiate(tile->gameObject(), &rtfContentCashIapElement->transform());
      copy.SetName("Pack" + std::to_string(k));
      copy.SetActive(true);
      if (auto* rect = copy.GetComponent<engine::RectTransform>()) {
        // Three tiles a row from the template's place; the first place is the free cash reward's.
        const engine::Vec2 origin = tile->GetComponent<engine::RectTransform>()->anchoredPosition;
        // k = 1 lands in column 1 of row 0, k = 3 in column 0 of row 1 and k = 5 in column 2 of
        // row 1. The row offset is subtracted because lower rows have a smaller y.
        rect->anchoredPosition = {origin.x + (k % 3) * (rect->sizeDelta.x + kTileGap),
                                  origin.y - (k / 3) * (rect->sizeDelta.y + kTileGap)};
      }
      ShopCashElementUI* element = copy.GetComponent<ShopCashElementUI>();
      element->SetUpShopElement(catalogue[static_cast<size_t>(k)], k);
      cashTiles_.emplace_back(element);
    }
  }
  home_ui::SetText(txt_Cash_SilverBox, std::to_string(Spend().silver_box_1));
  home_ui::SetText(txt_Cash_MetalBox, std::to_string(Spend().metal_box_1));
  home_ui::SetText(txt_Cash_MetalBox_10x, NumberExtension::FormatNumber(Spend().metal_box_10));
  home_ui::SetText(txt_SupperBox_1x, NumberExtension::FormatNumber(Spend().super_box_1));
  home_ui::SetText(txt_SupperBox_10x, NumberExtension::FormatNumber(Spend().super_box_10));
  // The order must match that of the textOdds list in the layout, since the two are paired by
  // index. A shorter list just leaves the later odds unwritten.
  const Box kinds[] = {Box::Silver, Box::Metal, Box::Super};
  for (size_t i = 0; i < textOdds.size() && i < 3; ++i) home_ui::SetText(textOdds[i], CaughtItemsPopup::OddsText(kinds[i]));
  EquipmentManager::Instance()->CheckRankAllEquipment();

  // The links outlive this object, so they look the singleton up on each call instead of capturing
  // this; a call without a shop does nothing.
  HomeLinks::shopMovePosScroll = [](int type) {
    if (ShopPopup::HasInstance()) ShopPopup::Instance()->MovePosScroll(static_cast<TypePosScroll>(type));
  };
  HomeLinks::shopShowTutorialMetalChest = [] {
    if (ShopPopup::HasInstance()) ShopPopup::Instance()->ShowTutorialMetalChestUI();
  };
}

void ShopPopup::OnDestroyed() {
  // Only the current singleton may clear the links. Another instance being destroyed would
  // otherwise cut off the live shop's scrolling and tutorial step.
  if (_instance.Get() != this) return;
  HomeLinks::shopMovePosScroll = [](int) {};
  HomeLinks::shopShowTutorialMetalChest = [] {};
}

void ShopPopup::WireButtons() {
  // One connector for handlers of the same signature. A button missing from the layout is skipped,
  // so a partial layout still works with the buttons it has.
  auto wire = [this](const engine::Ref<engine::Button>& button, void (ShopPopup::*handler)()) {
    if (engine::Button* b = button.Get()) b->onClick.Connect(this, [this, handler] { (this->*handler)(); });
  };
  wire(btn_Cash_SilverBox, &ShopPopup::OnCashSilverBtnClicked);
  wire(btn_Ads_SilverBox, &ShopPopup::OnAdsSilverBtnClicked);
  wire(btn_Cash_MetalBox, &ShopPopup::OnCashMetalBtnClicked);
  wire(btn_Cash_MetalBox_10x, &ShopPopup::OnCashMetal10xBtnClicked);
  wire(btn_Ads_MetalBox, &ShopPopup::OnAdsMetalBtnClicked);
  wire(btn_SupperBox_1x, &ShopPopup::OnSupper1xBtnClicked);
  wire(btn_SupperBox_10x, &ShopPopup::OnSupper10xBtnClicked);
  wire(btn_SuperBox_Ads, &ShopPopup::OnAdsSuperBtnClicked);
  wire(freeBtnMetal, &ShopPopup::OnFreeMetalBtnClicked);
  wire(freeBtnSilver, &ShopPopup::OnFreeSilverBtnClicked);
}

void ShopPopup::OnActivated() {
  SetupTextOpenBox();
  OnInit();
  UpdateUISuperContent();
  UpdateUIBoxContent();
  for (auto& tile : cashTiles_)
    if (tile) tile->RefreshStore();
}

// The table is indexed by TypePosScroll, so its order must follow the enumeration: BOX = 2 gives
// 0.875. Values such as -1 or 5 return false and leave position untouched.
bool ShopPopup::TargetOf(int type, float& position) {
  static constexpr float kTargets[] = {0.1f, 1.0f, 0.875f, 0.0f, 0.55f};
  if (type < 0 || type >= static_cast<int>(std::size(kTargets))) return false;
  position = kTargets[type];
  return true;
}

void ShopPopup::MovePosScroll(TypePosScroll type) {
  float position = 0;
  engine::ScrollRect* scroll = scrollbar.Get();
  if (!scroll || !scroll->content || !TargetOf(static_cast<int>(type), position)) return;
  // Only the part of the content that exceeds the viewport can scroll. With content 3000 high and
  // a viewport of 1000 the range is 2000, and BOX at 0.875 scrolls to (1 - 0.875) * 2000 = 250
  // from the top. Content that fits gives range 0 and stays at the top.
  const float range = std::max(0.0f, scroll->content->Size().y - scroll->ViewportSize().y);
  scroll->StopMovement();
  scroll->SetVerticalScrollPosition((1 - position) * range);
}

// The inverse of MovePosScroll: an offset of 250 in a range of 2000 reads back as 0.875. Content
// that fits, or a missing scroll view, counts as being at the top, which also avoids dividing by
// zero.
float ShopPopup::VerticalNormalizedPosition() const {
  engine::ScrollRect* scroll = scrollbar.Get();
  if (!scroll || !scroll->content) return 1;
  const float range = scroll->content->Size().y - scroll->ViewportSize().y;
  return range <= 0 ? 1 : 1 - scroll->VerticalScrollPosition() / range;
}

void ShopPopup::SetupTextOpenBox() {
  const int super = User().SuperBoxPity(), metal = User().MetalBoxPity();
  // The S read-out repeats within the cycle: if the interval were 10 and the counter 23, it would
  // show 10 - 3 = 7, and at an exact multiple it shows the full interval, not 0. The SS and metal
  // read-outs are plain subtractions, so they stay positive only while their counter is below its
  // limit.
  const int values[] = {CaughtItemsPopup::kSuperPitySEvery - super % CaughtItemsPopup::kSuperPitySEvery,
                        CaughtItemsPopup::kSuperPityCycle - super, CaughtItemsPopup::kMetalPityEvery - metal};
  for (size_t i = 0; i < textValueOpenBox.size() && i < 3; ++i) home_ui::SetText(textValueOpenBox[i], std::to_string(values[i]));
}

void ShopPopup::UpdateUIBoxContent() {
  const int silver = User().TurnFreeSilver();
  // Free turns replace the silver cash button, so the player cannot pay by mistake while a free
  // chest is waiting.
  home_ui::Show(btn_Cash_SilverBox, silver <= 0);
  home_ui::Show(freeBtnSilver, silver > 0);
  if (silver > 0) home_ui::SetText(txtfreeBtnSilver, std::to_string(silver) + " boxes");

  const int metal = User().TurnFreeMetal();
  home_ui::Show(freeBtnMetal, metal > 0);
  home_ui::SetText(txtfreeBtnMetal, std::to_string(metal) + " boxes");
  const AdTimer* video = Timer(&FreeAdsTimer::metal_box);
  const bool videos = video && video->IsCanShow();
  // These conditions leave exactly two metal buttons visible in each case. With a video on offer
  // they are the video and either the free button (turns left) or the single purchase (none left).
  // Without one they are the single purchase and either the free button or the ten-pull.
  home_ui::Show(btn_Cash_MetalBox, !videos ? true : metal <= 0);
  home_ui::Show(btn_Cash_MetalBox_10x, !videos && metal <= 0);
  home_ui::Show(btn_Ads_MetalBox, videos);
  shop_layout::LineUp({freeBtnSilver.Get(), btn_Cash_SilverBox.Get(), btn_Ads_SilverBox.Get()}, kButtonsRight, kButtonStep,
                      shop_layout::Align::Right);
  shop_layout::LineUp({freeBtnMetal.Get(), btn_Cash_MetalBox.Get(), btn_Cash_MetalBox_10x.Get(), btn_Ads_MetalBox.Get()},
                      kButtonsRight, kButtonStep, shop_layout::Align::Right);
}

void ShopPopup::UpdateUISuperContent() {
  // The video may be offered while the day's limit allows one (an unlimited offer always does);
  // while it cools down the button stays, covered, with the time left.
  const AdTimer* video = Timer(&FreeAdsTimer::super_box);
  const bool offered = video && video->IsCanShow() && RemoteConfig::Instance()->IsShowBtnAdsSuperBox;
  home_ui::Show(btn_SuperBox_Ads, offered);
  // The video takes the place of the single cash purchase, while the ten-pull stays available in
  // both cases.
  home_ui::Show(btn_SupperBox_1x, !offered);
  shop_layout::LineUp({btn_SupperBox_1x.Get(), btn_SuperBox_Ads.Get(), btn_SupperBox_10x.Get()}, kButtonsRight, kButtonStep,
                      shop_layout::Align::Right);
  if (offered) UpdateSuperCooldown();
}

video_offer::Views ShopPopup::SilverVideo() const {
  return {FreeAdsTimer::Instance()->silver_box, fadeObj, txtCounDown, imageNoti};
}
video_offer::Views ShopPopup::MetalVideo() const {
  return {FreeAdsTimer::Instance()->metal_box, fadeObjMetal, txtCountdownMetal, imageNotiMetal};
}
// The super chest has no notification image, hence the empty last field.
video_offer::Views ShopPopup::SuperVideo() const { return {FreeAdsTimer::Instance()->super_box, fadeObjSuper, txtCountdownSuper, {}}; }

void ShopPopup::UpdateSuperCooldown() { video_offer::Follow(*this, kSuperCountdown, SuperVideo()); }

void ShopPopup::UpdateUIAdsMetal() {
  if (const AdTimer* video = Timer(&FreeAdsTimer::metal_box)) home_ui::SetText(txtTimeLeft, video_offer::TodayText(*video));
}

void ShopPopup::OnInit() {
  UpdateUIAdsMetal();
  const AdTimer* silver = Timer(&FreeAdsTimer::silver_box);
  // Only an offer that is still available today and still cooling down needs a running display. In
  // the other cases, a missing timer included, any countdown left from an earlier visit is
  // stopped.
  if (silver && silver->IsCanShow() && silver->time_left() > 0) SetCountDown(false);
  else StopCountDown();
  const AdTimer* metal = Timer(&FreeAdsTimer::metal_box);
  if (metal && metal->IsCanShow() && metal->time_left() > 0) StartCountdownMetal(false);
  else StopCountdownMetal();
}

// The time the game was away is taken off the cooldowns once, at launch (FreeAdsTimer); the
// displays only follow the timers from here.
void ShopPopup::SetCountDown(bool) { video_offer::Follow(*this, kSilverCountdown, SilverVideo()); }
// One step of the silver countdown: Show redraws the views and reports the state, and once that is
// no longer Cooling the display is stopped. CountdownMetal does the same for metal.
void ShopPopup::CountDown() {
  if (video_offer::Show(SilverVideo()) != video_offer::State::Cooling) StopCountDown();
}
void ShopPopup::StopCountDown() { video_offer::StopFollowing(*this, kSilverCountdown, SilverVideo()); }

void ShopPopup::StartCountdownMetal(bool) { video_offer::Follow(*this, kMetalCountdown, MetalVideo()); }
void ShopPopup::CountdownMetal() {
  if (video_offer::Show(MetalVideo()) != video_offer::State::Cooling) StopCountdownMetal();
}
void ShopPopup::StopCountdownMetal() { video_offer::StopFollowing(*this, kMetalCountdown, MetalVideo()); }

bool ShopPopup::OpenChest(Box box, int pulls) {
  PlayOpenChest();
  return CaughtItemsPopup::Open(box, pulls, false);
}

void ShopPopup::BuyChest(int price, const char* source, Box box, int pulls) {
  // Checked before the charge, so that cash is not taken for a chest that cannot be opened now.
  if (!CaughtItemsPopup::CanOpen()) return;
  bool paid = false;
  // The result is read right after the call, so Minus must run its callback before it returns; the
  // lambda refers to a local and must not be kept for later.
  Cash().Minus(price, source, [&paid](bool ok) { paid = ok; });
  if (!paid) {
    PlayRefusal();
    // Currency 1 is cash, and the second argument is what is lacking: a price of 300 with 120 in
    // hand asks for 180.
    ShopLinks::shortfall(1, price - Cash().GetValue());
    return;
  }
  // Reached only after a successful payment, so refused purchases do not count towards the total
  // spent.
  User().SetTotalCashSpend(User().TotalCashSpend() + price);
  RefreshCash();
  OpenChest(box, pulls);
  // Comes after the opening, so that the read-outs include what the pulls did to the pity
  // counters.
  SetupTextOpenBox();
}

void ShopPopup::OnCashSilverBtnClicked() { BuyChest(Spend().silver_box_1, "shop_box_silver", Box::Silver, 1); }

void ShopPopup::OnCashMetalBtnClicked() {
  // The tutorial press is handled entirely here and returns early, so the same press cannot also
  // charge the configured price below.
  if (FirstTutorialRunning()) {
    HomeLinks::doneTutorial(1);
    TutorialManager::Instance()->SetCacheTutor1(2);
    // The tutorial's chest is free: whatever the configured price, the tutorial goes on with
    // its chest and the player keeps the starting cash.
    BuyChest(0, "shop_box_metal", Box::Metal, 1);
    return;
  }
  BuyChest(Spend().metal_box_1, "shop_box_metal", Box::Metal, 1);
}

// Ten-pulls have prices of their own in the configuration; nothing here derives them from the
// single price.
void ShopPopup::OnCashMetal10xBtnClicked() { BuyChest(Spend().metal_box_10, "shop_box_metal_10", Box::Metal, 10); }
void ShopPopup::OnSupper1xBtnClicked() { BuyChest(Spend().super_box_1, "shop_box_super", Box::Super, 1); }
void ShopPopup::OnSupper10xBtnClicked() { BuyChest(Spend().super_box_10, "shop_box_super_10", Box::Super, 10); }

void ShopPopup::WatchVideo(AdTimer* timer, const char* placement, std::function<void()> rewarded, bool refusalSound) {
  // The cover only shows that an offer is not ready; the press is refused here as well.
  if (waitingForVideo_ || !timer || !timer->isActive() || !CaughtItemsPopup::CanOpen()) return;
  // Set before the video is requested, because the callback may run at once: setting it afterwards
  // would overwrite the callback's reset and block later videos. While it is true, a second press
  // on any of the video buttons is ignored.
  waitingForVideo_ = true;
  // The shop or the timer may be gone by the time the video ends, so the callback holds references
  // it can test instead of raw pointers.
  engine::Ref<ShopPopup> self(this);
  engine::Ref<AdTimer> offer(timer);
  AdsManager::Instance()->ShowRewardedVideo(placement, [self, offer, rewarded, refusalSound](bool earned) {
    if (self) self->waitingForVideo_ = false;
    if (!earned) {
      if (refusalSound) PlayRefusal();
      return;
    }
    // The view is recorded before the reward, because the reward handlers redraw the buttons and
    // cooldowns from this timer. The handlers are called without testing the shop here, so each
    // tests its own reference first.
    if (AdTimer* t = offer.Get()) t->Showed();
    rewarded();
  });
}

void ShopPopup::AfterVideo() {
  // The badge is only ever switched off here, and only when the check finds nothing else in the
  // shop worth announcing.
  if (!ShopLinks::checkNotiShopAll()) ShopLinks::shopNotiActive(false);
  GlobalConfig::Instance()->SetProgressQuest(QUESTTYPE::Daily, DAILY_NAME::OpenRewardAds, 1);
}

void ShopPopup::OnAdsSilverBtnClicked() {
  engine::Ref<ShopPopup> self(this);
  WatchVideo(Timer(&FreeAdsTimer::silver_box), "shop_silverbox", [self] {
    if (!self) return;
    self->OpenChest(Box::Silver, 1);
    self->SetupTextOpenBox();
    self->SetCountDown(true);
    self->AfterVideo();
  }, true);
}

void ShopPopup::OnAdsMetalBtnClicked() {
  engine::Ref<ShopPopup> self(this);
  WatchVideo(Timer(&FreeAdsTimer::metal_box), "shop_metalbox", [self] {
    if (!self) return;
    self->OpenChest(Box::Metal, 1);
    // The view just used may have been the last one allowed today. In that case this swaps the
    // video button for the cash purchases, and UpdateUIAdsMetal below renews the text of the daily
    // count.
    self->UpdateUIBoxContent();
    self->StartCountdownMetal(true);
    self->SetupTextOpenBox();
    self->UpdateUIAdsMetal();
    self->AfterVideo();
  }, true);
}

void ShopPopup::OnAdsSuperBtnClicked() {
  // The remote switch hides the button, and it is tested again here in case it changed after the
  // button was drawn.
  if (!RemoteConfig::Instance()->IsShowBtnAdsSuperBox) return;
  engine::Ref<ShopPopup> self(this);
  WatchVideo(Timer(&FreeAdsTimer::super_box), "Rad_Shop_Super", [self] {
    if (!self) return;
    self->OpenChest(Box::Super, 1);
    self->SetupTextOpenBox();
    // Decides again whether a video is still on offer and, if so, starts the cooldown display, so
    // no separate countdown call is needed.
    self->UpdateUISuperContent();
  }, false);
}

void ShopPopup::OnFreeSilverBtnClicked() {
  const int turns = User().TurnFreeSilver();
  // The button shows only with a turn; the count is checked all the same.
  if (turns <= 0 || !OpenChest(Box::Silver, 1)) return;
  // The turn is taken only after the chest has opened, so a failed opening costs nothing: 3 turns
  // become 2 on success and stay 3 otherwise.
  User().SetTurnFreeSilver(turns - 1);
  UpdateUIBoxContent();
}

void ShopPopup::OnFreeMetalBtnClicked() {
  const int turns = User().TurnFreeMetal();
  if (turns <= 0 || !OpenChest(Box::Metal, 1)) return;
  // Same order as for silver: open first, then take the turn.
  User().SetTurnFreeMetal(turns - 1);
  UpdateUIBoxContent();
}

void ShopPopup::OnListenClicked(const std::string& bundleId) {
  // Calling an empty std::function throws std::bad_function_call, so without a connected store the
  // press is dropped.
  if (ShopLinks::StoreOpen()) ShopLinks::buyProduct(bundleId);
}

// Lets the chest reveal report a video it played itself, so that the shop behind it does not keep
// showing the old cooldown. Metal also renews its daily count text.
void ShopPopup::OnChestVideoWatched(Box box) {
  if (box == Box::Silver) SetCountDown(true);
  if (box == Box::Metal) {
    StartCountdownMetal(true);
    UpdateUIAdsMetal();
  }
  UpdateUIBoxContent();
}

void ShopPopup::ShowTutorialMetalChestUI() {
  if (!FirstTutorialRunning()) return;
  HomeLinks::doneTutorial(0);
  // The chests are scrolled into view before step 1 begins. That step is completed by the metal
  // cash button, whose handler reports doneTutorial(1).
  MovePosScroll(TypePosScroll::BOX);
  HomeLinks::doShopTutorial(1);
}

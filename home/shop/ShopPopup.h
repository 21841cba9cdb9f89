// The shop tab: one vertical scroll of sections (stage packs, chests, daily shop, cash packs,
// super items, gold tiers). It owns the scroll position that other screens send the player to,
// the chest section (silver, metal and super chests for cash, for a rewarded video behind a
// cooldown and a daily count, or for free turns, with the items left until each pity result),
// the cash-pack tiles and the shop tutorial's chest step.
#pragma once

#include <vector>

#include "framework/Tesk_Singleton.h"
#include "home/shop/CaughtItemsPopup.h"
#include "home/shop/ShopCashElementUI.h"
#include "home/shop/VideoOfferView.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"

class AdTimer;
class DailyShopManager;

class ShopPopup : public Tesk_Singleton<ShopPopup> {
 public:
  enum class TypePosScroll { IAP_CASH = 0, STAGE_PACK = 1, BOX = 2, COIN = 3, DAILY_SHOP = 4 };
  static constexpr int kCashTiles = 5;  // catalogue entries 1 to 5
  // The chest buttons line up from the right of their card.
  static constexpr float kButtonsRight = 600;
  static constexpr float kButtonStep = 160;
  static constexpr float kTileGap = 11;

  // layout
  engine::Ref<engine::GameObject> rtfContentCashIapElement;
  engine::Ref<ShopCashElementUI> shopElementUI;
  engine::Ref<engine::ScrollRect> scrollbar;
  // super chest
  engine::Ref<engine::Button> btn_SupperBox_1x, btn_SupperBox_10x, btn_SuperBox_Ads;
  engine::Ref<engine::Text> txt_SupperBox_1x, txt_SupperBox_10x;
  engine::Ref<engine::GameObject> fadeObjSuper;
  engine::Ref<engine::Text> txtCountdownSuper;
  // metal chest
  engine::Ref<engine::Button> btn_Cash_MetalBox, btn_Cash_MetalBox_10x, btn_Ads_MetalBox, freeBtnMetal;
  engine::Ref<engine::Text> txt_Cash_MetalBox, txt_Cash_MetalBox_10x, txtCountdownMetal, txtTimeLeft, txtfreeBtnMetal;
  engine::Ref<engine::GameObject> imageNotiMetal, fadeObjMetal;
  // silver chest
  engine::Ref<engine::Button> btn_Cash_SilverBox, btn_Ads_SilverBox, freeBtnSilver;
  engine::Ref<engine::Text> txt_Cash_SilverBox, txtCounDown, txtfreeBtnSilver;
  engine::Ref<engine::GameObject> fadeObj, imageNoti;
  // pity read-outs: super items to the next S, to the SS, metal items to the S
  std::vector<engine::Ref<engine::Text>> textValueOpenBox;
  // odds lines of the silver, metal and super chests
  std::vector<engine::Ref<engine::Text>> textOdds;
  engine::Ref<DailyShopManager> dailyShopManager;

  void OnCreated() override;
  void OnActivated() override;
  void OnDestroyed() override;

  void MovePosScroll(TypePosScroll type);
  // The scroll view's position as a fraction: 1 at the top, 0 at the bottom.
  float VerticalNormalizedPosition() const;
  void UpdateUIBoxContent();
  void ShowTutorialMetalChestUI();
  // A chest of the reveal was opened by video: its cooldown display starts again.
  void OnChestVideoWatched(CaughtItemsPopup::SupplyBoxType box);
  void SetupTextOpenBox();
  void UpdateUISuperContent();
  void UpdateUIAdsMetal();
  void OnInit();
  void SetCountDown(bool isDoStart);
  void CountDown();
  void StopCountDown();
  void StartCountdownMetal(bool isDoStart);
  void CountdownMetal();
  void StopCountdownMetal();

  void OnCashSilverBtnClicked();
  void OnAdsSilverBtnClicked();
  void OnCashMetalBtnClicked();
  void OnCashMetal10xBtnClicked();
  void OnAdsMetalBtnClicked();
  void OnSupper1xBtnClicked();
  void OnSupper10xBtnClicked();
  void OnAdsSuperBtnClicked();
  void OnFreeSilverBtnClicked();
  void OnFreeMetalBtnClicked();
  void OnListenClicked(const std::string& bundleId);

  // The position MovePosScroll gives a section; none for a value outside the enumeration.
  static bool TargetOf(int type, float& position);

  static void Describe(engine::Fields<ShopPopup>& f);

 private:
  void WireButtons();
  void BuyChest(int price, const char* source, CaughtItemsPopup::SupplyBoxType box, int pulls);
  // Plays the chest sound and opens the chest; false when the chest popup cannot open.
  bool OpenChest(CaughtItemsPopup::SupplyBoxType box, int pulls);
  void WatchVideo(AdTimer* timer, const char* placement, std::function<void()> rewarded, bool refusalSound);
  void AfterVideo();
  void UpdateSuperCooldown();
  video_offer::Views SilverVideo() const;
  video_offer::Views MetalVideo() const;
  video_offer::Views SuperVideo() const;
  std::vector<engine::Ref<ShopCashElementUI>> cashTiles_;
  bool waitingForVideo_ = false;
};

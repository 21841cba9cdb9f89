// The chest reveal inside the chest popup: the chest opens, the batch's items come out one by one
// or all in a grid (a skip puts them in place at once), then the offers of the next opening of
// the same chest: paid 1x and 10x, free turns, a rewarded video and, after a single metal pull,
// doubling that item for a video. A chest from the daily shop offers no next opening.
#pragma once

#include <string>

#include "home/shop/CaughtItemsPopup.h"
#include "home/shop/ChestOpenMultipleItemsVFX.h"
#include "home/shop/ChestOpenSingleItemVFX.h"
#include "platform/anim/Animator.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

class AdTimer;

class ChestOpenVFX : public engine::Component {
 public:
  static constexpr float kPressableAfter = 0.2f;
  static constexpr float kSpawnAbove = 200;
  static constexpr float kRowStep = 230;  // between the centres of the opening buttons
  static constexpr const char* kDoubleVideo = "open_metal_claimx2";

  engine::Ref<CaughtItemsPopup> popup;
  engine::Ref<engine::Button> skipButton, closeButton;
  engine::Ref<engine::Button> roll1x, roll10x, rollAd, btnX2Rw, btn1xFree, btn10xFree;
  engine::Ref<engine::Text> txtBtn10xFree;
  engine::Ref<engine::Text> roll1xTPrice, roll10xPrice;
  engine::Ref<engine::Animator> chestAnim;
  engine::Ref<engine::GameObject> chestFX, buttonGroups;
  engine::Ref<engine::Image> chestLock, chestBox, chestCover;
  engine::Ref<engine::Text> chestTitle;
  engine::Ref<engine::GameObject> singlePullObj;
  engine::Ref<ChestOpenSingleItemVFX> singlePullsPanel;
  engine::Ref<engine::GameObject> multiplePullObj;
  engine::Ref<ChestOpenMultipleItemsVFX> multiPullsPanel;

  int totalPull = 0;
  engine::Vec3 itemSpawnFromChestPos;
  CaughtItemsPopup::SupplyBoxType supplyBoxType = CaughtItemsPopup::SupplyBoxType::Silver;
  int rol1_price = 0;
  int rol10_price = 0;
  std::string logAdRadShopBuyBoxType = "shop_metalbox";

  void OnCreated() override;

  void ShowVFX(int totalPull, int type, bool isDailyShop);
  bool isDailyShop() const { return isDailyShop_; }
  // The open-again buttons for the chest just shown.
  void SetRollButton(bool isOpenSingleMetal, CaughtItemsPopup::SupplyBoxType type);
  void ShowVisualResult();
  // The reveal is over (ended or skipped) and shows its result.
  bool ShowingResult() const { return showingResult_; }

  void OnRoll1xClicked();
  void OnRoll10xClicked();
  void OnRollAdClicked();
  void OnX2Clicked();
  void OnFree1xClicked();
  void OnFree10xClicked();
  void OnSkipClicked();
  void OnCloseClicked();

  static void Describe(engine::Fields<ChestOpenVFX>& f);

 private:
  void RerollClicked();
  void ArrangeRow();
  void PayAndOpen(int price, const char* source, int pulls);
  void OpenAgain(int pulls);
  // The free turns of the chest shown (metal or silver); 0 for the others.
  int FreeTurns() const;
  void SetFreeTurns(int turns);
  AdTimer* VideoTimer() const;
  void SetChestLook(CaughtItemsPopup::SupplyBoxType type);
  void PlayChest();
  void PressableLater(const engine::Ref<engine::Button>& button);
  bool isDailyShop_ = false;
  bool showingResult_ = false;
  bool waitingForVideo_ = false;
  engine::Vec3 coverRest_;
};

// The daily shop's design-book cell: five design books of the day's equipment kind for each
// rewarded video. A player with the no-ads state gets the books without a video, so for them the
// cell allows kNoAdsPerDay a day; everyone else watches a real video each time, without a limit.
#pragma once

#include "platform/engine/TypeRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

class DailyShopManager;

class BookDesignDaily : public engine::Component {
 public:
  static constexpr int kBooks = 5;
  static constexpr int kNoAdsPerDay = 3;
  static constexpr const char* kVideo = "rad_daily_shop_bookDesign";
  static constexpr const char* kNoAdsCountKey = "BookDesignDailyNoAds";
  static constexpr const char* kNoAdsDayKey = "BookDesignDailyNoAdsDay";

  int typeBook = 0;
  engine::Ref<engine::Image> preview;
  engine::Ref<engine::Button> btnBuy;
  engine::Ref<DailyShopManager> shopManager;
  engine::Ref<engine::Text> txtKind, txtLeft;

  void OnCreated() override;
  void Setup(int type);
  void OnClickBtnBuy();
  // Books taken today without a video (no-ads state); 0 on another day.
  static int TakenWithoutVideoToday();
  // Whether a press can give books now.
  static bool Available();

  static void Describe(engine::Fields<BookDesignDaily>& f);

 private:
  void ShowAllowance();
  bool waitingForVideo_ = false;
};

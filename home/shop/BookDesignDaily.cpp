/*
 * Turns a press on the button into one rewarded-video request and adds the books in its callback.
 * Setup picks the kind and draws the cell. Available decides both the button's state and whether a
 * press counts, from the no-ads state and two stored preferences, a count and its day.
 * waitingForVideo_ holds back a second press until the callback arrives.
 */
#include "home/shop/BookDesignDaily.h"

#include <algorithm>

#include "data/DataManager.h"
#include "data/UserData.h"
#include "equipment/EquipmentManager.h"
#include "home/HomeLinks.h"
#include "home/HomeUi.h"
#include "home/shop/DailyShopManager.h"
#include "platform/prefs/Clock.h"
#include "platform/prefs/PlayerPrefs.h"
#include "services/AdsManager.h"

ENGINE_REGISTER_COMPONENT(BookDesignDaily)

namespace Prefs = engine::PlayerPrefs;

namespace {
// Without user data the answer is false, so the cell then asks for a video.
bool NoAds() {
  const UserData* user = DataManager::Instance()->userData.Get();
  return user && user->IsNoAds();
}
}  // namespace

void BookDesignDaily::Describe(engine::Fields<BookDesignDaily>& f) {
  f("preview", &BookDesignDaily::preview)("btnBuy", &BookDesignDaily::btnBuy)("shopManager", &BookDesignDaily::shopManager)(
      "txtKind", &BookDesignDaily::txtKind)("txtLeft", &BookDesignDaily::txtLeft);
}

void BookDesignDaily::OnCreated() {
  if (btnBuy) btnBuy->onClick.Connect(this, [this] { OnClickBtnBuy(); });
}

int BookDesignDaily::TakenWithoutVideoToday() {
  return Prefs::GetInt(kNoAdsDayKey, 0) == engine::Clock::Now().Day() ? Prefs::GetInt(kNoAdsCountKey, 0) : 0;
}

// With kNoAdsPerDay at 3, counts 0, 1 and 2 allow a press and 3 refuses it.
bool BookDesignDaily::Available() { return !NoAds() || TakenWithoutVideoToday() < kNoAdsPerDay; }

void BookDesignDaily::Setup(int type) {
  typeBook = type;
  if (preview) preview->sprite = EquipmentManager::Instance()->GetBookSprite(static_cast<BookType>(type));
  home_ui::SetText(txtKind, std::string(Name(static_cast<IEquipment_TYPE>(type))) + " books");
  ShowAllowance();
}

void BookDesignDaily::ShowAllowance() {
  const bool available = Available();
  if (NoAds()) {
    const int left = std::max(0, kNoAdsPerDay - TakenWithoutVideoToday());
    home_ui::SetText(txtLeft, available ? "Today: " + std::to_string(left) + " times" : std::string("Come back tomorrow"));
  } else {
    home_ui::SetText(txtLeft, "For a video");
  }
  if (btnBuy) btnBuy->SetInteractable(available);
}

void BookDesignDaily::OnClickBtnBuy() {
  if (waitingForVideo_ || !Available()) return;
  home_ui::Click("daily_shop_book_video");
  waitingForVideo_ = true;
  engine::Ref<BookDesignDaily> self(this);
  // Copied at the press, so the reward keeps this kind even if Setup changes typeBook during the
  // video.
  const int kind = typeBook;
  AdsManager::Instance()->ShowRewardedVideo(kVideo, [self, kind](bool rewarded) {
    if (self) self->waitingForVideo_ = false;
    if (!rewarded) return;
    if (NoAds()) {
      // The count must be stored before the day: TakenWithoutVideoToday compares the stored day,
      // and with today already written a count left from another day would be carried on.
      Prefs::SetInt(kNoAdsCountKey, TakenWithoutVideoToday() + 1);
      Prefs::SetInt(kNoAdsDayKey, engine::Clock::Now().Day());
    }
    // Needs no live cell, so the books arrive even if the cell was destroyed during the video.
    EquipmentManager::Instance()->AddBook(static_cast<BookType>(kind), kBooks);
    HomeLinks::checkNotiEquipment();
    if (self && self->shopManager) self->shopManager->SetupFirstCell();
  });
}

// The shortfall popup says what is missing and takes the player to the shop section that sells it.
#include <gtest/gtest.h>

#include "home/offers/DirectDailyShopPopup.h"
#include "home/shop/DailyShopManager.h"
#include "home/shop/ShopLinks.h"
#include "home/shop/ShopPopup.h"
#include "tests/home/HomeTestSupport.h"

namespace {

// Opens the shortfall popup for gold, cash and design books, checks its texts and icon, then
// follows its button into the shop. Each case goes through the same path: home tab, popup, button,
// shop page, scroll position. The book case comes last because the daily shop's book kind is
// checked once, after the loop.
TEST(ShortfallTest, ThePopupSaysWhatIsMissingAndGoesToItsSection) {
  home_test::HomeWorld w;
  ASSERT_NO_FATAL_FAILURE(w.LaunchHome());
  struct Case {
    Type_Direct type;
    // Gold and cash have no kind and pass -1; the books pass kind 2.
    int missing, kind;
    const char *title, *description, *sub, *icon;
    ShopPopup::TypePosScroll section;
  } cases[] = {
      {Type_Direct::Coin, 250, -1, "GOLD INSUFFICIENT", "You need <color=yellow>250</color> more Golds", "Get more Golds", "Coin",
       ShopPopup::TypePosScroll::COIN},
      {Type_Direct::Cash, 40, -1, "CASH INSUFFICIENT", "You need <color=yellow>40</color> more Cash", "Get more Cashes", "Cash",
       ShopPopup::TypePosScroll::IAP_CASH},
      {Type_Direct::Equipment, 3, 2, "MATERIALS INSUFFICIENT", "You need <color=yellow>3</color> more Design Books",
       "Get more Design Books", "Book", ShopPopup::TypePosScroll::DAILY_SHOP},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    // Back to the home tab each time, so the shop page seen below was opened by this case's button
    // and not left over from the last one.
    BottomUI::Instance()->SwitchTab(BottomButtonCustomIdentity::Home);
    w.Frames(2);
    ASSERT_TRUE(DirectDailyShopPopup::Open(c.type, c.missing, c.kind));
    w.Frames(30);
    DirectDailyShopPopup& popup = *DirectDailyShopPopup::instance();
    EXPECT_EQ(popup.txtTitle->text, c.title);
    EXPECT_EQ(popup.txtDescription->text, c.description);
    EXPECT_EQ(popup.txtDescriptionSub->text, c.sub);
    // Only the icon named in the case may be on, so the other two are checked to be off.
    for (auto* icon : {popup.coinObj.Get(), popup.cashObj.Get(), &popup.imgEquipment->gameObject()})
      EXPECT_EQ(icon->activeSelf(), icon->name() == c.icon) << icon->name();
    popup.buttonGoNow->Press();
    w.Frames(60);
    EXPECT_TRUE(home_test::PageShown("Shop"));
    EXPECT_EQ(DirectDailyShopPopup::instance(), nullptr) << "it closes itself";
    // TargetOf fills this in, and the assertion stops the test if the section has no target. The
    // shop must then stand within 0.01 of it.
    float target = 0;
    ASSERT_TRUE(ShopPopup::TargetOf(static_cast<int>(c.section), target));
    EXPECT_NEAR(ShopPopup::Instance()->VerticalNormalizedPosition(), target, 0.01f);
  }
  EXPECT_EQ(ShopPopup::Instance()->dailyShopManager->TypeBookDesignDaily(), 2) << "the missing kind's books are offered";
}

}  // namespace

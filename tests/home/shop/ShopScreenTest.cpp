// The shop tab as the player sees it, at the top and scrolled to the daily shop, against
// reference images of the tab's page (the bars around it belong to the hub).
#include <gtest/gtest.h>

#include "home/shop/ShopPopup.h"
#include "home/shop/SuperItemInfoPopup.h"
#include "tests/home/shop/ShopScreens.h"

namespace {

// The page between the top bar (140) and the bottom bar (150) at 720 x 1280.
constexpr SDL_Rect kPage{0, 140, 720, 990};

// Every picture is taken 30 frames after the last change of view, so that the page has come to
// rest. The top and the daily shop are compared with references, within the page area alone.
TEST(ShopScreenTest, TheShopTabAtTheTopAndAtTheDailyShop) {
  shop_test::Screens w;
  ASSERT_NO_FATAL_FAILURE(w.LaunchHomeOnScreen());
  BottomUI::Instance()->SwitchTab(BottomButtonCustomIdentity::Shop);
  w.Frames(30);
  shop_test::Screens::ExpectMatchesReference(w.Shot("shop_top"), "shop_top", kPage);
  ShopPopup::Instance()->MovePosScroll(ShopPopup::TypePosScroll::DAILY_SHOP);
  w.Frames(30);
  shop_test::Screens::ExpectMatchesReference(w.Shot("shop_daily"), "shop_daily", kPage);
  ShopPopup::Instance()->MovePosScroll(ShopPopup::TypePosScroll::COIN);
  w.Frames(30);
  // The last two views have no reference; the test checks only that their pictures are written,
  // and SHOP_SHOT_DIR keeps them to look at.
  w.Shot("shop_bottom");
  ShopPopup::Instance()->MovePosScroll(ShopPopup::TypePosScroll::IAP_CASH);
  w.Frames(30);
  w.Shot("shop_cash");
}

}  // namespace

namespace {

// Goes through taps on the screen's objects instead of calling handlers, so each button must be
// reachable where the player finds it.
TEST(ShopScreenTest, APlayerBuysAMetalChestSkipsTheRevealAndOwnsTheItem) {
  shop_test::Hub w;
  ASSERT_NO_FATAL_FAILURE(w.Start());
  const int items = w.Copies();
  w.Tap("Home/Canvas/BottomBar/Row/Shop");
  w.Frames(5);
  w.Tap("Home/Canvas/Pages/Shop/Scroll/Viewport/Content/Chests/Metal/Buttons/Cash1x");
  ASSERT_NE(CaughtItemsPopup::instance(), nullptr);
  EXPECT_EQ(DataManager::Instance()->Cash.GetValue(), 0) << "the starting 300 cash bought it";
  // The item is owned as soon as the chest is bought, before the reveal has run, so skipping
  // cannot lose it.
  EXPECT_EQ(w.Copies(), items + 1);
  w.Frames(20);
  w.Tap("Popups/CaughtItemsPopup/Reveal/Skip");
  w.Frames(20);
  w.Tap("Popups/CaughtItemsPopup/Reveal/Close");
  w.Frames(30);
  EXPECT_EQ(CaughtItemsPopup::instance(), nullptr);
  // The popup has to be gone from its root, not just hidden.
  EXPECT_EQ(engine::GameObject::Find("Popups")->Children().size(), 0u);
}

}  // namespace

namespace {

TEST(ShopScreenTest, TheSuperItemsAndTheDetailOfOne) {
  shop_test::Screens w;
  ASSERT_NO_FATAL_FAILURE(w.LaunchHomeOnScreen());
  BottomUI::Instance()->SwitchTab(BottomButtonCustomIdentity::Shop);
  ShopPopup::Instance()->MovePosScroll(ShopPopup::TypePosScroll::IAP_CASH);
  w.Frames(30);
  shop_test::Screens::ExpectMatchesReference(w.Shot("shop_super"), "shop_super", kPage);
  engine::GameObject::Find("Home/Canvas/Pages/Shop/Scroll/Viewport/Content/SuperItems/Tile2/Buy")->GetComponent<engine::Button>()->Press();
  w.Frames(40);
  ASSERT_NE(SuperItemInfoPopup::instance(), nullptr);
  // The whole 720 x 1280 screen is compared, since the detail popup is not confined to the page
  // area.
  shop_test::Screens::ExpectMatchesReference(w.Shot("super_item_gloves"), "super_item_gloves", {0, 0, 720, 1280});
}

}  // namespace

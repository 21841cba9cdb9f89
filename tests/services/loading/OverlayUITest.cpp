/*
 * Builds the overlay from the game's own template in a small test world and checks which of its
 * parts are visible after each call. The fixture creates the overlay and runs one frame before the
 * test body, so a test starts from a settled overlay and reads it through the three visibility
 * helpers.
 */
#include <gtest/gtest.h>

#include <string>

#include "services/OverlayUI.h"
#include "services/SoundManager.h"
#include "tests/services/loading/LoadingTestSupport.h"

namespace {

using namespace engine;

class OverlayUITest : public testing::Test, protected loading_test::LoadingWorld {
 protected:
  void SetUp() override {
    // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests can dereference
    // these pointers without checking them again.
    ASSERT_NE(Instantiate("OverlayUI"), nullptr);
    overlay = OverlayUI::Instance();
    ASSERT_NE(overlay, nullptr);
    ASSERT_TRUE(overlay->imgBlack && overlay->textLoading && overlay->objNotify && overlay->textNotify &&
                overlay->btnClose);
    SoundManager::IsSoundOn();  // the preference store exists before a frame presses a button
    eng.Frames(1);
  }
  // The dark layer is judged by its component's enabled flag, the text and the notice by their
  // objects' active state.
  bool Black() const { return overlay->imgBlack->enabled(); }
  bool Loading() const { return overlay->textLoading->activeSelf(); }
  bool Notice() const { return overlay->objNotify->activeSelf(); }

  OverlayUI* overlay = nullptr;
};

TEST_F(OverlayUITest, StartsHidden) {
  EXPECT_FALSE(Black());
  EXPECT_FALSE(Loading());
  EXPECT_FALSE(Notice());
}

TEST_F(OverlayUITest, LoadingShowsOnlyTheTextAndTheDarkLayer) {
  // A marker text: it must survive the call with false, which leaves the notice text alone.
  overlay->textNotify->SetText("before");
  overlay->ShowOverlay("ignored", false);
  EXPECT_TRUE(Black());
  EXPECT_TRUE(Loading());
  EXPECT_FALSE(Notice());
  EXPECT_EQ(overlay->textNotify->text, "before");
}

TEST_F(OverlayUITest, NoticeReplacesTheLoadingTextAndItsButtonClosesAll) {
  overlay->ShowOverlay("", false);
  overlay->ShowOverlay("No connection", true);
  EXPECT_TRUE(Black());
  EXPECT_FALSE(Loading());
  EXPECT_TRUE(Notice());
  EXPECT_EQ(overlay->textNotify->text, "No connection");

  overlay->btnClose->Press();
  EXPECT_FALSE(Black());
  EXPECT_FALSE(Loading());
  EXPECT_FALSE(Notice());
}

}  // namespace

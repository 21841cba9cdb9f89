// A real window (under Xvfb): a press and release of the mouse over a popup's close button,
// sent as SDL events, travels through the window's event queue, the screen's input and the
// widget dispatcher, and closes the popup.
#include <gtest/gtest.h>

#include <cstdlib>

#include "framework/ExitPopUp.h"
#include "framework/UIHelper.h"
#include "platform/engine/SceneManager.h"
#include "platform/render/Renderer.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"
#include "services/SoundManager.h"
#include "tests/support/TestContent.h"

namespace {

using namespace engine;

TEST(PopupWindow, MouseClickOnTheCloseButtonClosesThePopup) {
  const char* display = std::getenv("DISPLAY");
  if (!display || !*display) GTEST_SKIP() << "no X display (run under xvfb-run)";

  testing_support::TestEngine eng(true);
  Screen& screen = Screen::Of();
  RenderConfig config;
  config.title = "popup window test";
  config.headless = false;
  config.windowWidth = 360;
  config.windowHeight = 640;
  if (!screen.Open(config)) GTEST_SKIP() << "no window: " << screen.LastError();
  ASSERT_FALSE(screen.renderer().IsHeadless());

  ASSERT_NE(Instantiate("SoundManager"), nullptr);
  SoundManager::IsSoundOn();
  ASSERT_NE(Instantiate("PopupsRoot"), nullptr);
  ASSERT_NE(UIHelper::ShowPopUp("ExitPopUp"), nullptr);
  ExitPopUp* popup = ExitPopUp::instance();
  ASSERT_NE(popup, nullptr);
  Ref<GameObject> popupObject(&popup->gameObject());
  eng.Frames(30);  // the entry slide is over

  const Rect button = popup->noButton->gameObject().GetComponent<RectTransform>()->ScreenRect();
  const Vec2 centre{button.x + button.width / 2, button.y + button.height / 2};
  screen.renderer().InjectPointer(PointerPhase::Down, centre);
  eng.Frames(1);
  EXPECT_TRUE(popup->noButton->IsPressed()) << "the press reached the button";
  screen.renderer().InjectPointer(PointerPhase::Up, centre);
  eng.Frames(1);
  eng.Frames(30);  // the exit slide

  EXPECT_FALSE(popupObject) << "the popup closed";
  EXPECT_FALSE(eng->quitRequested()) << "the yes button was not hit";
  screen.Close();
}

}  // namespace

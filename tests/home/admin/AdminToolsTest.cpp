// The testers' tools over the real hub, reached by taps on the top bar's hidden areas: the admin
// popup behind its access code, the test panel that pauses the game and gives back the time
// scale it found, and the debug button that opens the stage select.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "data/GLOBAL_DATA.h"
#include "data/GlobalConfig.h"
#include "home/SelectLevelPopup.h"
#include "home/TopUI.h"
#include "home/admin/AdminMode.h"
#include "home/admin/AdminPopup.h"
#include "home/admin/BtnDebug.h"
#include "home/admin/LoginContent.h"
#include "platform/engine/Log.h"
#include "platform/prefs/PlayerPrefs.h"
#include "tests/home/HomeTestSupport.h"

namespace {

constexpr const char* kTools = "Home/Canvas/TopBar/HubTools/";
constexpr const char* kLogin = "Popups/AdminPopup/Window/Login/";

class AdminTools : public testing::Test, public home_test::HomeWorld {
 public:
  void SetUp() override { LaunchHome(); }

  // The hidden area takes a few taps before the popup opens.
  void OpenAdminPopup() {
    for (int i = 0; i < TopUI::kAdminTaps; ++i) Tap(std::string(kTools) + "Row/AdminArea");
    ASSERT_EQ(AdminPopup::instance(), nullptr) << "the popup opened before its tap count";
    Tap(std::string(kTools) + "Row/AdminArea");
    ASSERT_NE(AdminPopup::instance(), nullptr);
    Frames(30);  // past the entry animation
  }
  void TypeByKeys(const std::string& digits) {
    for (char c : digits) Tap(std::string(kLogin) + "Key" + c);
  }
  static bool LoginShown() {
    AdminPopup* popup = AdminPopup::instance();
    return popup && popup->loginContent->gameObject().activeInHierarchy();
  }
  static CodeField& Entry() { return *AdminPopup::instance()->loginContent->ifPassword; }
};

TEST_F(AdminTools, TheRightCodeTypedOnTheKeypadUncoversTheAdminSwitch) {
  engine::LogCapture log;
  OpenAdminPopup();
  EXPECT_TRUE(LoginShown());
  TypeByKeys("726");
  EXPECT_EQ(Entry().text(), "726");
  EXPECT_EQ(Entry().display->text, "***") << "the code never shows in the clear";
  Tap(std::string(kLogin) + "Login");
  EXPECT_FALSE(LoginShown());
  EXPECT_FALSE(log.Contains("726"));

  // The switch is stored at once and holds for the rest of the launch: no code asked again.
  Tap("Popups/AdminPopup/Window/Controls/AdminToggle");
  EXPECT_TRUE(GlobalConfig::Instance()->isAdmin);
  EXPECT_EQ(engine::PlayerPrefs::GetInt(GLOBAL_DATA::isAdmin, 0), 1);
  AdminPopup::instance()->Close();
  Frames(30);
  ASSERT_EQ(AdminPopup::instance(), nullptr);
  OpenAdminPopup();
  EXPECT_FALSE(LoginShown());
  EXPECT_TRUE(AdminPopup::instance()->tgIsAdmin->isOn);

  Tap("Popups/AdminPopup/Window/Controls/AdminToggle");
  EXPECT_FALSE(GlobalConfig::Instance()->isAdmin);
  EXPECT_EQ(engine::PlayerPrefs::GetInt(GLOBAL_DATA::isAdmin, 1), 0);
}

TEST_F(AdminTools, AnythingButTheExactCodeLeavesThePanelUp) {
  OpenAdminPopup();
  for (const char* wrong : {"", "72", "627", "7260", "726 ", " 726"}) {
    Entry().SetText(wrong);
    Tap(std::string(kLogin) + "Login");
    EXPECT_TRUE(LoginShown()) << "'" << wrong << "'";
  }
  // The clear key starts over; the code then opens it.
  TypeByKeys("9");
  Tap(std::string(kLogin) + "KeyC");
  TypeByKeys("726");
  Tap(std::string(kLogin) + "Login");
  EXPECT_FALSE(LoginShown());
}

TEST_F(AdminTools, WithNoCodeInTheSettingsThePanelNeverOpens) {
  // The data folder's settings replace the game's; these hold no access code.
  std::ofstream(data.str() + "/services.json") << "{}";
  ASSERT_TRUE(LoginContent::AccessCode().empty());
  OpenAdminPopup();
  Entry().SetText("");
  Tap(std::string(kLogin) + "Login");
  EXPECT_TRUE(LoginShown()) << "an empty entry must not match a missing code";
  TypeByKeys("726");
  Tap(std::string(kLogin) + "Login");
  EXPECT_TRUE(LoginShown());
}

TEST_F(AdminTools, TheTestPanelPausesAndGivesBackTheTimeScaleItFound) {
  const std::string area = std::string(kTools) + "Row/AdminModeArea";
  AdminMode& mode = *AdminMode::Instance();
  // A running game, a paused one (a pause popup, a skill draft) and a slowed one.
  for (float before : {1.0f, 0.0f, 0.5f}) {
    engine::Time::SetTimeScale(before);
    Tap(area);
    EXPECT_TRUE(mode.active);
    EXPECT_TRUE(mode.panel->activeSelf()) << before;
    EXPECT_EQ(engine::Time::timeScale(), 0.0f) << before;
    Tap(area);
    EXPECT_FALSE(mode.active);
    EXPECT_FALSE(mode.panel->activeSelf()) << before;
    EXPECT_EQ(engine::Time::timeScale(), before) << "closing the panel restores the time scale it found";
  }
  // Hiding a panel that is not shown leaves the time scale alone.
  engine::Time::SetTimeScale(0);
  mode.PanelActive(false);
  EXPECT_EQ(engine::Time::timeScale(), 0.0f);
  engine::Time::SetTimeScale(1);

  // Leaving the hub with the panel up does not leave the next scene frozen.
  engine::Time::SetTimeScale(0.5f);
  Tap(area);
  ASSERT_EQ(engine::Time::timeScale(), 0.0f);
  engine::Destroy(mode.gameObject());
  Frames(1);
  EXPECT_EQ(engine::Time::timeScale(), 0.5f);
}

TEST_F(AdminTools, TheDebugButtonOpensTheStageSelectOnEveryTapPastItsCount) {
  engine::GameObject* area = engine::GameObject::Find(std::string(kTools) + "Row/DebugArea");
  ASSERT_NE(area, nullptr);
  engine::Button& button = *area->GetComponent<engine::Button>();
  for (int i = 0; i < BtnDebug::kTapsBeforeOpen; ++i) button.Press();
  Frames(1);
  EXPECT_EQ(SelectLevelPopup::instance(), nullptr);
  // Each further tap makes a new copy (the popup base keeps the first one).
  engine::Transform& popups = engine::GameObject::Find("Popups")->transform();
  const int before = popups.childCount();
  button.Press();
  EXPECT_EQ(popups.childCount(), before + 1);
  EXPECT_NE(SelectLevelPopup::instance(), nullptr);
  button.Press();
  EXPECT_EQ(popups.childCount(), before + 2);
  EXPECT_EQ(area->GetComponent<BtnDebug>()->_count, BtnDebug::kTapsBeforeOpen + 2);
}

}  // namespace

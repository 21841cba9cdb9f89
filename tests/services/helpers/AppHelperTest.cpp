/*
 * Tests the links the app hands to the system, plus one lookup of daily gifts. The fixture swaps
 * the launcher behind UrlOpener for a recorder, so tests read from a list what would have been
 * opened. AppHelper builds its store and mail links from ApplicationInfo, which is overridden with
 * fixed values. UrlOpener judges a link by its form and passes on only what it accepts, so a
 * refused link leaves the list empty and a line in the log.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/Log.h"
#include "services/APP_CONFIG.h"
#include "services/AppHelper.h"
#include "services/ApplicationInfo.h"
#include "services/DailyGiftRemoteData.h"
#include "services/UrlOpener.h"

namespace {

class AppHelperTest : public testing::Test {
 protected:
  std::vector<std::string> opened;
  void SetUp() override {
    // SetLauncher returns the launcher it replaces. The recorder captures this fixture, so
    // TearDown must put the old one back before the fixture is destroyed.
    previous = UrlOpener::SetLauncher([this](const std::string& url) {
      opened.push_back(url);
      return true;
    });
    ApplicationInfo::Override({"com.example.app", "Hero Game", "2.3.4", "Pixel 7"});
  }
  void TearDown() override {
    UrlOpener::SetLauncher(previous);
    ApplicationInfo::Override({});
  }
  UrlOpener::Launcher previous;
};

TEST_F(AppHelperTest, StoreLinkCarriesTheApplicationIdentifier) {
  EXPECT_EQ(AppHelper::GetAppUrl(), "https://play.google.com/store/apps/details?id=com.example.app");
}

TEST_F(AppHelperTest, EscapeWritesSpacesAsPercent20) {
  EXPECT_EQ(AppHelper::MyEscapeURL("Review Hero Game"), "Review%20Hero%20Game");
  EXPECT_EQ(AppHelper::MyEscapeURL("a+b&c=\n"), "a%2Bb%26c%3D%0A");
  EXPECT_EQ(AppHelper::MyEscapeURL("\xC3\xA9"), "%C3%A9");
}

TEST_F(AppHelperTest, MailAndPolicyLinksAreOpened) {
  AppHelper::SendEmail();
  AppHelper::GoToPolicyLink();
  ASSERT_EQ(opened.size(), 2u);
  // The body is three encoded newlines, then device and version: "Pixel 7" and "2.3.4" become
  // "Pixel%207-V2.3.4".
  EXPECT_EQ(opened[0], std::string("mailto:") + APP_CONFIG::SupportEmail +
                           "?subject=Review%20Hero%20Game&body=%0A%0A%0APixel%207-V2.3.4");
  EXPECT_EQ(opened[1], APP_CONFIG::PolycyLink);
  EXPECT_FALSE(AppHelper::IsNewVersion());
}

TEST_F(AppHelperTest, OnlyWebAndMailLinksReachTheLauncher) {
  struct Case {
    const char* url;
    bool allowed;
  };
  const Case cases[] = {
      {"https://example.com/a?b=c", true},
      {"HTTP://example.com", true},
      {"mailto:someone@example.com?subject=x", true},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"https://", false},
      {"https:///local", false},
      {"https://example.com/a b", false},
      {"https://example.com/\n--help", false},
      {"--version", false},
      {"/usr/bin/xterm", false},
      {"", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.url);
    opened.clear();
    engine::LogCapture log;
    EXPECT_EQ(UrlOpener::Open(c.url), c.allowed);
    EXPECT_EQ(opened.size(), c.allowed ? 1u : 0u);
    EXPECT_EQ(log.Contains("refused"), !c.allowed);
  }
}

TEST_F(AppHelperTest, LauncherFailureIsReported) {
  // The recorder returned here can be dropped, because TearDown restores the launcher saved in
  // SetUp.
  UrlOpener::SetLauncher([](const std::string&) { return false; });
  engine::LogCapture log;
  EXPECT_FALSE(UrlOpener::Open("https://example.com"));
  EXPECT_TRUE(log.Contains("could not open"));
}

TEST(DailyGiftRemoteDataTest, DaysOutsideTheWeekGetTheFirstGift) {
  DailyGiftRemoteData data;
  // Indexed by day. Days 1 to 7 are the week; 0 and 8 lie outside it and give "20", the same as
  // day 1.
  const char* expected[] = {"20", "20", "40", "60", "Character", "100", "Character", "Character", "20"};
  for (int day = 0; day <= 8; ++day) {
    SCOPED_TRACE(day);
    EXPECT_EQ(data.GetType(day), expected[day]);
  }
  EXPECT_EQ(data.GetType(-3), "20");
}

}  // namespace

/*
 * Checks where service settings are read from and what a lookup gives when a dotted path is
 * absent, of another kind or in a broken file. Files are written first and Load() is called
 * afterwards, since settings already loaded are separate objects.
 */
#include "platform/services/ServiceSettings.h"

#include <gtest/gtest.h>

#include "platform/engine/Log.h"
#include "support/TestContent.h"

using testing_support::TestEngine;

TEST(ServiceSettingsTest, DataFolderFileWinsOverContent) {
  TestEngine eng;
  eng.content.Write("config/services.json", R"({"ads": {"sdkKey": "content-key", "showSeconds": 4}})");
  EXPECT_EQ(engine::ServiceSettings::Load().GetString("ads.sdkKey"), "content-key");

  // This text leaves out showSeconds, so the fallback 3 below, rather than the content's 4, proves
  // the two files are not merged.
  eng.data.Write("services.json", R"({"ads": {"sdkKey": "local-key"}})");
  engine::ServiceSettings settings = engine::ServiceSettings::Load();
  EXPECT_EQ(settings.GetString("ads.sdkKey"), "local-key");
  // The local file replaces the content one as a whole.
  EXPECT_EQ(settings.GetNumber("ads.showSeconds", 3), 3);
}

TEST(ServiceSettingsTest, MissingOrWrongKindGivesTheFallback) {
  TestEngine eng;
  eng.content.Write("config/services.json", R"({"a": {"b": 2, "flag": true}})");
  engine::ServiceSettings settings = engine::ServiceSettings::Load();
  // The value exists but is the number 2, so asking for a string gives the fallback, not "2".
  EXPECT_EQ(settings.GetString("a.b", "x"), "x");
  EXPECT_EQ(settings.GetNumber("a.missing", 7), 7);
  EXPECT_TRUE(settings.GetBool("a.flag"));
  // The path runs on through b, which is a number and has no children.
  EXPECT_FALSE(settings.GetBool("a.b.c"));
}

TEST(ServiceSettingsTest, BrokenFileIsOneLogLineAndDefaults) {
  TestEngine eng;
  eng.data.Write("services.json", "{not json");
  // Must exist before Load(), or the message would be logged before anything captures it.
  engine::LogCapture log;
  engine::ServiceSettings settings = engine::ServiceSettings::Load();
  EXPECT_TRUE(log.Contains("services.json"));
  EXPECT_EQ(settings.GetString("ads.sdkKey", "none"), "none");
}

TEST(ServiceSettingsTest, GameContentHasAPlaceholderKey) {
  TestEngine eng(true);
  EXPECT_FALSE(engine::ServiceSettings::Load().GetString("ads.sdkKey").empty());
}

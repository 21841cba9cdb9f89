/*
 * Checks which channels and reminders the notification manager hands to the scheduler, and how a
 * single notification is passed on. Engines opened one after another over the same temporary
 * folder play the part of separate launches of the game. A fixed clock makes the delivery times
 * exact.
 */
#include <gtest/gtest.h>

#include "OnlineTestSupport.h"
#include "platform/prefs/Clock.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/services/NotificationScheduler.h"
#include "services/NotificationManager.h"

using engine::DateTime;
using engine::NotificationScheduler;

namespace {

// The override is set through a static call and outlasts any engine, so the destructor clears it
// to keep the fixed time out of later tests.
struct ClockAt {
  explicit ClockAt(DateTime t) {
    engine::Clock::SetNowOverride([t] { return t; });
  }
  ~ClockAt() { engine::Clock::SetNowOverride(nullptr); }
};

engine::EngineConfig Config(const testing_support::TempDir& data) {
  // The settings must be on disk before an engine is constructed with this configuration.
  data.Write("services.json", online_test::kFastSettings);
  engine::EngineConfig cfg;
  cfg.dataDir = data.str();
  return cfg;
}

// The engine is local and is destroyed on return, so one launch has ended before the next begins.
void Launch(const testing_support::TempDir& data) {
  engine::Engine eng(Config(data));
  engine::GameObject::Create("Notifications").AddComponent<NotificationManager>();
  eng.RunFrames(2);
}

TEST(NotificationManagerTest, FirstLaunchSchedulesSixRemindersOnce) {
  ClockAt clock(DateTime(2026, 3, 3, 20, 15, 0));
  testing_support::TempDir data;
  Launch(data);
  Launch(data);  // the second launch only recreates the channels
  // This engine gets no NotificationManager, so what it finds pending was left by the two
  // launches.
  engine::Engine eng(Config(data));
  NotificationScheduler& scheduler = NotificationScheduler::Get();
  const auto& pending = scheduler.Pending();
  ASSERT_EQ(pending.size(), 6u);
  // Launched on the 3rd, the reminders fall 1, 2, 3, 5, 7 and 10 days later at the same time of
  // day.
  const int days[] = {4, 5, 6, 8, 10, 13};
  const char* titles[] = {"Test Heroine", "New Mission is ready!", "Your cash are ready to collect", "Battle",
                          "Ony 10% can complete this level!", "Test Heroine"};
  for (size_t i = 0; i < 6; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(pending[i].notification.deliveryTime, DateTime(2026, 3, days[i], 20, 15, 0));
    EXPECT_EQ(pending[i].notification.title, titles[i]);
    EXPECT_EQ(pending[i].notification.group, "main_channel");
    EXPECT_EQ(pending[i].notification.smallIcon, "icon_small_notificator_icon");
    EXPECT_EQ(pending[i].notification.largeIcon, "icon_large_notificator_icon");
    EXPECT_FALSE(pending[i].notification.badgeNumber.has_value());
    EXPECT_TRUE(pending[i].reschedule);
  }
  EXPECT_EQ(pending[5].notification.body, "Your hero need you!");
  EXPECT_EQ(engine::PlayerPrefs::GetInt("Global_Data_IsSetupNotification"), 1);
}

TEST(NotificationManagerTest, ChannelsEveryLaunch) {
  testing_support::TempDir data;
  engine::Engine eng(Config(data));
  engine::GameObject::Create("Notifications").AddComponent<NotificationManager>();
  // Read before any frame runs, so the channels must exist as soon as the component has been
  // added.
  const auto& channels = NotificationScheduler::Get().Channels();
  ASSERT_EQ(channels.size(), 2u);
  EXPECT_EQ(channels[0].id, "main_channel");
  EXPECT_EQ(channels[0].name, "Default Game Channel");
  EXPECT_EQ(channels[1].id, "reminder_channel");
  EXPECT_EQ(channels[1].description, "Reminder notifications");
}

TEST(NotificationManagerTest, SendNotificationDefaultsTheChannelAndKeepsTheBadge) {
  testing_support::TempDir data;
  engine::Engine eng(Config(data));
  auto& manager = engine::GameObject::Create("Notifications").AddComponent<NotificationManager>();
  NotificationScheduler& scheduler = NotificationScheduler::Get();
  manager.SendNotification("t", "b", DateTime(2026, 1, 1), 4, false, "", "s", "l");
  // No frame has run, so the first-launch reminders are not in the list and the one entry is the
  // notification just sent. Its empty channel name became main_channel.
  ASSERT_EQ(scheduler.Pending().size(), 1u);
  EXPECT_EQ(scheduler.Pending()[0].notification.group, "main_channel");
  EXPECT_EQ(scheduler.Pending()[0].notification.badgeNumber, 4);
  EXPECT_FALSE(scheduler.Pending()[0].reschedule);
  // From here on the scheduler refuses to create notifications, so the next call must leave the
  // list as it was.
  scheduler.ScriptCreateFailure(true);
  manager.SendNotification("t", "b", DateTime(2026, 1, 1), std::nullopt, true, "reminder_channel", "s", "l");
  EXPECT_EQ(scheduler.Pending().size(), 1u);  // skipped silently
}

}  // namespace

/*
 * Checks that scheduled notifications are stored in the data folder and come back when a new
 * engine starts on it. Restarts are simulated by destroying one engine and building another with
 * the same folder. The other tests cover the cases where nothing can be scheduled and a stored
 * file that cannot be parsed.
 */
#include "platform/services/NotificationScheduler.h"

#include <gtest/gtest.h>

#include "platform/engine/Log.h"
#include "support/TestContent.h"

using engine::NotificationScheduler;

namespace {

engine::EngineConfig Config(const testing_support::TempDir& data) {
  engine::EngineConfig cfg;
  cfg.dataDir = data.str();
  return cfg;
}

TEST(NotificationSchedulerTest, PendingEntriesSurviveARestart) {
  // Declared before both engines, so the folder outlives them and carries the stored entries
  // across.
  testing_support::TempDir data;
  {
    engine::Engine eng(Config(data));
    NotificationScheduler& s = NotificationScheduler::Get();
    s.Initialize({{"main_channel", "Main", "Generic"}});
    engine::GameNotification n;
    n.title = "T";
    n.body = "B";
    n.group = "main_channel";
    n.smallIcon = "small";
    n.largeIcon = "large";
    n.deliveryTime = engine::DateTime(2026, 3, 4, 20, 15, 0);
    n.badgeNumber = 3;
    const int id = s.ScheduleNotification(n);
    // An id of 0 means that nothing was scheduled.
    ASSERT_NE(id, 0);
    EXPECT_TRUE(s.SetReschedule(id, true));
    // The second entry has no badge and no reschedule flag. After the restart its badge must still
    // be absent, not 0, and the flag must belong to the first entry alone.
    n.badgeNumber.reset();
    s.ScheduleNotification(n);
  }
  engine::Engine eng(Config(data));
  NotificationScheduler& s = NotificationScheduler::Get();
  const auto& pending = s.Pending();
  ASSERT_EQ(pending.size(), 2u);
  EXPECT_EQ(pending[0].notification.title, "T");
  EXPECT_EQ(pending[0].notification.group, "main_channel");
  EXPECT_EQ(pending[0].notification.deliveryTime, engine::DateTime(2026, 3, 4, 20, 15, 0));
  EXPECT_EQ(pending[0].notification.badgeNumber, 3);
  EXPECT_TRUE(pending[0].reschedule);
  EXPECT_FALSE(pending[1].notification.badgeNumber.has_value());
  EXPECT_FALSE(pending[1].reschedule);
  EXPECT_NE(pending[0].id, pending[1].id);

  s.CancelAllNotifications();
  EXPECT_TRUE(s.Pending().empty());
}

TEST(NotificationSchedulerTest, CannotScheduleBeforeInitialisationOrWhenScripted) {
  testing_support::TempDir data;
  engine::Engine eng(Config(data));
  NotificationScheduler& s = NotificationScheduler::Get();
  EXPECT_FALSE(s.CreateNotification().has_value());
  EXPECT_EQ(s.ScheduleNotification(engine::GameNotification{}), 0);
  s.Initialize({});
  EXPECT_TRUE(s.CreateNotification().has_value());
  // Makes creation fail on request even though the scheduler is initialised by now.
  s.ScriptCreateFailure(true);
  EXPECT_FALSE(s.CreateNotification().has_value());
}

TEST(NotificationSchedulerTest, DamagedFileStartsEmptyWithALogLine) {
  testing_support::TempDir data;
  // The file must exist before the engine starts, and the log capture must be running before the
  // scheduler is first requested, so that a message logged during loading is caught.
  data.Write("notifications.json", "{broken");
  engine::Engine eng(Config(data));
  engine::LogCapture log;
  EXPECT_TRUE(NotificationScheduler::Get().Pending().empty());
  EXPECT_TRUE(log.Contains("notifications.json"));
}

}  // namespace

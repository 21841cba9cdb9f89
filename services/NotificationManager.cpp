/*
 * Registers the notification channels and schedules a fixed series of local reminders through the
 * engine's scheduler. The creation hook sets up the channels and the first-frame hook then
 * schedules the reminders, so the channels are registered before a reminder names one. A stored
 * preference keeps later launches from scheduling the series again; they only repeat the channel
 * setup.
 */
#include "services/NotificationManager.h"

#include "platform/prefs/Clock.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/services/NotificationScheduler.h"
#include "platform/services/ServiceSettings.h"

ENGINE_REGISTER_COMPONENT(NotificationManager)

std::string NotificationManager::ProductName() {
  return engine::ServiceSettings::Load().GetString("app.productName", "Room Raid");
}

void NotificationManager::InitNotificationChannel() {
  engine::NotificationScheduler::Get().Initialize({
      {mainChannel, mainChannelName, mainChannelDescription},
      {reminderChannel, reminderChannelName, reminderChannelDescription},
  });
}

void NotificationManager::CreatMainNotification() {
  if (engine::PlayerPrefs::GetInt(kSetupKey, 0) == 1) return;
  // Clears what an attempt left behind if it ended before the flag below was stored, so that a
  // second attempt does not double the series.
  engine::NotificationScheduler::Get().CancelAllNotifications();
  // The time is read once, so all delays count from the same moment: the entry with 3 days is due
  // exactly two days after the one with 1.
  const engine::DateTime now = engine::Clock::Now();
  const std::string product = ProductName();
  struct Reminder {
    int days;
    std::string title;
    const char* body;
  };
  const Reminder reminders[] = {
      {1, product, "Go get your daily reward!"},
      {2, "New Mission is ready!", "Return to Skarnveil today!"},
      {3, "Your cash are ready to collect", "What will you spend them on?"},
      {5, "Battle", "A Lot of monsters are coming, kill them!"},
      {7, "Ony 10% can complete this level!", "Think you're one of them? Let's try"},
      {10, product, "Your hero need you!"},
  };
  for (const Reminder& r : reminders) {
    SendNotification(r.title, r.body, now.AddDays(r.days), std::nullopt, true, mainChannel, smallNotificationName,
                     largeNotificationName);
  }
  engine::PlayerPrefs::SetInt(kSetupKey, 1);
}

void NotificationManager::SendNotification(const std::string& title, const std::string& body,
                                           engine::DateTime deliveryTime, std::optional<int> badgeNumber,
                                           bool reschedule, const std::string& channelId,
                                           const std::string& smallIcon, const std::string& largeIcon) {
  engine::NotificationScheduler& scheduler = engine::NotificationScheduler::Get();
  std::optional<engine::GameNotification> notification = scheduler.CreateNotification();
  // When the scheduler hands out no notification, the request is dropped and the caller is not
  // told.
  if (!notification) return;
  notification->title = title;
  notification->body = body;
  notification->group = channelId.empty() ? std::string(mainChannel) : channelId;
  notification->deliveryTime = deliveryTime;
  notification->smallIcon = smallIcon;
  notification->largeIcon = largeIcon;
  if (badgeNumber) notification->badgeNumber = badgeNumber;
  const int id = scheduler.ScheduleNotification(*notification);
  // An id of 0 is taken as nothing scheduled, so there is no entry to set the reschedule choice
  // on.
  if (id != 0) scheduler.SetReschedule(id, reschedule);
}

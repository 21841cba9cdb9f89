// Sets up the device's local notifications: the two channels at every launch and, once per
// install, six reminders over the first ten days that invite the player back.
#pragma once

#include <optional>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/prefs/DateTime.h"

// The ids and texts the notification code works with. A channel id is used twice, once to register
// the channel and once as the group of a notification, and the two have to match.
struct NOTIFICATION_CONFIG {
  static constexpr const char* MainChannel = "main_channel";
  static constexpr const char* MainChannelName = "Default Game Channel";
  static constexpr const char* MainChannelDescription = "Generic notifications";
  static constexpr const char* ReminderChannel = "reminder_channel";
  static constexpr const char* ReminderChannelName = "Reminder Channel";
  static constexpr const char* ReminderChannelDescription = "Reminder notifications";
  static constexpr const char* SmallNotificationName = "icon_small_notificator_icon";
  static constexpr const char* LargeNotificationName = "icon_large_notificator_icon";
};

// Works through its two lifecycle hooks alone: being present in a scene is enough to get the
// channels and the reminders.
class NotificationManager : public engine::Component {
 public:
  // Aliases of the config constants, so that the registration and the reminders read one
  // definition.
  static constexpr const char* mainChannel = NOTIFICATION_CONFIG::MainChannel;
  static constexpr const char* mainChannelName = NOTIFICATION_CONFIG::MainChannelName;
  static constexpr const char* mainChannelDescription = NOTIFICATION_CONFIG::MainChannelDescription;
  static constexpr const char* reminderChannel = NOTIFICATION_CONFIG::ReminderChannel;
  static constexpr const char* reminderChannelName = NOTIFICATION_CONFIG::ReminderChannelName;
  static constexpr const char* reminderChannelDescription = NOTIFICATION_CONFIG::ReminderChannelDescription;
  static constexpr const char* smallNotificationName = NOTIFICATION_CONFIG::SmallNotificationName;
  static constexpr const char* largeNotificationName = NOTIFICATION_CONFIG::LargeNotificationName;
  // GlobalData.IsSetupNotification's preference: 1 once the reminders were scheduled.
  static constexpr const char* kSetupKey = "Global_Data_IsSetupNotification";

  // No stored flag guards this step, unlike the reminders, so the channels are handed over at each
  // creation.
  void OnCreated() override { InitNotificationChannel(); }
  void OnFirstFrame() override { CreatMainNotification(); }

  void InitNotificationChannel();
  // Returns at once when kSetupKey already holds 1.
  void CreatMainNotification();
  // Schedules one notification for deliveryTime. Without a badgeNumber the badge is left as the
  // scheduler made it, and an empty channelId means the main channel. Nothing is returned, so a
  // caller cannot tell whether scheduling worked.
  void SendNotification(const std::string& title, const std::string& body, engine::DateTime deliveryTime,
                        std::optional<int> badgeNumber, bool reschedule, const std::string& channelId,
                        const std::string& smallIcon, const std::string& largeIcon);

  // The application's product name (the setting app.productName).
  static std::string ProductName();
};

// Stand-in for the device's local notifications scheduler: channels, notifications with title,
// body, group (channel), icons, an optional badge number and a delivery time, a reschedule mark
// on each pending entry, and cancel-all. The pending entries are kept in notifications.json in
// the data folder, so they survive a restart as the device's would.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/prefs/DateTime.h"

namespace engine {

struct NotificationChannel {
  std::string id;
  std::string name;
  std::string description;
};

struct GameNotification {
  std::string title;
  std::string body;
  std::string group;
  std::string smallIcon;
  std::string largeIcon;
  DateTime deliveryTime;
  std::optional<int> badgeNumber;
};

struct PendingNotification {
  int id = 0;
  GameNotification notification;
  bool reschedule = false;
};

class NotificationScheduler : public EngineSystem {
 public:
  static NotificationScheduler& Get();

  void Initialize(std::vector<NotificationChannel> channels);
  bool initialized() const { return initialized_; }
  const std::vector<NotificationChannel>& Channels() const { return channels_; }
  // None while the scheduler cannot make notifications (not initialised, or scripted).
  std::optional<GameNotification> CreateNotification() const;
  // Returns the pending entry's id, 0 when it could not be scheduled.
  int ScheduleNotification(const GameNotification& notification);
  bool SetReschedule(int id, bool reschedule);
  void CancelAllNotifications();
  const std::vector<PendingNotification>& Pending();

  // ---- scripting ----
  void ScriptCreateFailure(bool fail) { failCreate_ = fail; }

 private:
  void Load();
  void Save() const;
  bool loaded_ = false;
  bool initialized_ = false;
  bool failCreate_ = false;
  int nextId_ = 1;
  std::string path_;
  std::vector<NotificationChannel> channels_;
  std::vector<PendingNotification> pending_;
};

}  // namespace engine

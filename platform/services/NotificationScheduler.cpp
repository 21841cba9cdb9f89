/*
 * Keeps a list of pending notifications in memory and mirrors it to a JSON file. The file is read
 * once, at the first call that needs the list, and each change rewrites it whole. Initialize must
 * come before CreateNotification and ScheduleNotification, which otherwise refuse; marking,
 * cancelling and listing work without it.
 */
#include "platform/services/NotificationScheduler.h"

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/engine/Log.h"

namespace engine {

using json = nlohmann::ordered_json;

NotificationScheduler& NotificationScheduler::Get() { return Engine::Current().GetOrAddSystem<NotificationScheduler>(); }

void NotificationScheduler::Load() {
  if (loaded_) return;
  loaded_ = true;
  const std::string& dataDir = Engine::Current().dataDir();
  if (dataDir.empty()) return;
  // Set before the file is opened, so that Save can create the file when none exists yet.
  path_ = (std::filesystem::path(dataDir) / "notifications.json").string();
  std::ifstream in(path_, std::ios::binary);
  if (!in) return;
  std::stringstream text;
  text << in.rdbuf();
  // With exceptions turned off, bad JSON yields a discarded value, which the object test below
  // rejects.
  json doc = json::parse(text.str(), nullptr, false);
  if (!doc.is_object() || !doc.contains("pending") || !doc["pending"].is_array()) {
    Log::Warning("NotificationScheduler: " + path_ + " is damaged; no pending notifications kept");
    return;
  }
  for (const json& entry : doc["pending"]) {
    // The try block is inside the loop, so a missing id or a field of the wrong type costs only
    // that entry.
    try {
      PendingNotification p;
      p.id = entry.at("id").get<int>();
      p.reschedule = entry.value("reschedule", false);
      const json& n = entry.at("notification");
      p.notification.title = n.value("title", "");
      p.notification.body = n.value("body", "");
      p.notification.group = n.value("group", "");
      p.notification.smallIcon = n.value("smallIcon", "");
      p.notification.largeIcon = n.value("largeIcon", "");
      const std::string when = n.value("deliveryTime", "");
      if (!DateTime::Parse(when, p.notification.deliveryTime)) {
        Log::Warning("NotificationScheduler: notification " + std::to_string(p.id) + " has a bad delivery time \"" +
                     when + "\"; dropped");
        continue;
      }
      if (n.contains("badgeNumber") && n["badgeNumber"].is_number_integer()) p.notification.badgeNumber = n["badgeNumber"].get<int>();
      // Keeps the next id above every loaded one: after ids 3 and 7 it is 8, so new entries cannot
      // collide with old ones.
      nextId_ = std::max(nextId_, p.id + 1);
      pending_.push_back(std::move(p));
    } catch (const json::exception& e) {
      Log::Warning(std::string("NotificationScheduler: a pending entry is unreadable; dropped (") + e.what() + ")");
    }
  }
}

void NotificationScheduler::Save() const {
  if (path_.empty()) return;
  json list = json::array();
  for (const auto& p : pending_) {
    json n = json::object();
    n["title"] = p.notification.title;
    n["body"] = p.notification.body;
    n["group"] = p.notification.group;
    n["smallIcon"] = p.notification.smallIcon;
    n["largeIcon"] = p.notification.largeIcon;
    n["deliveryTime"] = p.notification.deliveryTime.ToText();
    // The key is left out when there is no badge number, and Load then leaves the optional empty
    // again.
    if (p.notification.badgeNumber) n["badgeNumber"] = *p.notification.badgeNumber;
    json entry = json::object();
    entry["id"] = p.id;
    entry["reschedule"] = p.reschedule;
    entry["notification"] = std::move(n);
    list.push_back(std::move(entry));
  }
  json doc = json::object();
  doc["pending"] = std::move(list);
  std::error_code ec;
  std::filesystem::create_directories(std::filesystem::path(path_).parent_path(), ec);
  // The text goes to a side file that then replaces the real one. If the side file cannot be
  // opened, the previous list stays in place.
  const std::string temp = path_ + ".tmp";
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    if (!out) {
      Log::Warning("NotificationScheduler: cannot write " + temp);
      return;
    }
    out << doc.dump(1);
  }
  std::filesystem::rename(temp, path_, ec);
  if (ec) Log::Warning("NotificationScheduler: cannot replace " + path_ + ": " + ec.message());
}

void NotificationScheduler::Initialize(std::vector<NotificationChannel> channels) {
  Load();
  // Only the channels are replaced; entries already pending are kept.
  channels_ = std::move(channels);
  initialized_ = true;
}

// The result is a blank to fill in. Nothing is pending until it is passed to ScheduleNotification.
std::optional<GameNotification> NotificationScheduler::CreateNotification() const {
  if (!initialized_ || failCreate_) return std::nullopt;
  return GameNotification{};
}

int NotificationScheduler::ScheduleNotification(const GameNotification& notification) {
  Load();
  if (!initialized_) {
    Log::Warning("NotificationScheduler: \"" + notification.title + "\" scheduled before initialisation; dropped");
    return 0;
  }
  PendingNotification p;
  // Ids given out start at 1, which leaves 0 free to mean failure.
  p.id = nextId_++;
  p.notification = notification;
  pending_.push_back(p);
  Save();
  return p.id;
}

bool NotificationScheduler::SetReschedule(int id, bool reschedule) {
  Load();
  for (auto& p : pending_) {
    if (p.id == id) {
      p.reschedule = reschedule;
      Save();
      return true;
    }
  }
  return false;
}

void NotificationScheduler::CancelAllNotifications() {
  Load();
  // nextId_ is not reset, so ids are not reused while this object lives. After a restart with an
  // empty list they begin at 1 again.
  pending_.clear();
  Save();
}

// The reference is to the live list, so scheduling or cancelling changes it and can invalidate
// references to its elements.
const std::vector<PendingNotification>& NotificationScheduler::Pending() {
  Load();
  return pending_;
}

}  // namespace engine

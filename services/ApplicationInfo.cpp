#include "services/ApplicationInfo.h"

#include <sys/utsname.h>

namespace {

ApplicationInfo BuiltIn() {
  ApplicationInfo info;
  info.identifier = "com.roomraid.game";
  info.productName = "Room Raid";
  info.version = "1.0.0";
  // A desktop has no model name; the system and machine say what the device is.
  utsname u{};
  info.deviceModel = uname(&u) == 0 ? std::string(u.sysname) + " " + u.machine : "Desktop";
  return info;
}

ApplicationInfo& Slot() {
  static ApplicationInfo info = BuiltIn();
  return info;
}

}  // namespace

const ApplicationInfo& ApplicationInfo::Current() { return Slot(); }

void ApplicationInfo::Override(ApplicationInfo info) { Slot() = info.identifier.empty() ? BuiltIn() : std::move(info); }

// Preference keys of the device settings.
#pragma once

// The strings identify values already saved on players' devices; after changing one, the old value
// is no longer found and readers get their default.
struct GLOBAL_DATA {
  static constexpr const char* isAdmin = "Global_Data_IsAdmin";
  static constexpr const char* isFirstOpen = "Global_Data_IsFirstOpen";
  static constexpr const char* isSoundOn = "Global_Data_IsSoundOn";
  static constexpr const char* isMusic = "Global_Data_IsMusic";
  static constexpr const char* isVibrate = "Global_Data_IsVibrate";
  static constexpr const char* isSetupNotification = "Global_Data_IsSetupNotification";
  static constexpr const char* isBuyIAPFirst = "Global_Data_IsBuyIAPFirst";
  static constexpr const char* ShutdownTime = "ShutdownTime";
};

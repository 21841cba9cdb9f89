// The device settings as typed flags over the preference store, written at once.
#pragma once

#include <string>

#include "platform/engine/Component.h"

class GlobalData : public engine::Component {
 public:
  bool IsAdmin() const;
  void SetIsAdmin(bool value);
  bool IsFirstOpen() const;
  void SetIsFirstOpen(bool value);
  bool IsSoundOn() const;
  void SetIsSoundOn(bool value);
  bool IsMusicOn() const;
  void SetIsMusicOn(bool value);
  bool IsVibrate() const;
  void SetIsVibrate(bool value);
  bool IsSetupNotification() const;
  void SetIsSetupNotification(bool value);
  bool IsBuyIAPFirst() const;
  void SetIsBuyIAPFirst(bool value);
  std::string ShutdownTime() const;
  void SetShutdownTime(const std::string& value);
};

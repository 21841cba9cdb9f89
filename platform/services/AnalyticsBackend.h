// Stand-in for the analytics back end: an asynchronous dependency check whose answer arrives on
// the main thread in a later frame, named events with text or double parameters, and an instance
// id. What it is sent goes, one JSON line per event, to a log in the data folder.
// Settings: analytics.available (true), analytics.checkFrames (1), analytics.logFile.
#pragma once

#include <functional>
#include <string>
#include <variant>
#include <vector>

#include "platform/engine/Engine.h"

namespace engine {

enum class DependencyStatus { Available, UnavailableDisabled, UnavailableInvalid, UnavailableMissing, UnavailableUpdating, UnavailableOther };

struct AnalyticsParameter {
  std::string name;
  std::variant<std::string, double> value;
  AnalyticsParameter(std::string n, std::string text) : name(std::move(n)), value(std::move(text)) {}
  AnalyticsParameter(std::string n, const char* text) : name(std::move(n)), value(std::string(text)) {}
  AnalyticsParameter(std::string n, double number) : name(std::move(n)), value(number) {}
  bool IsText() const { return std::holds_alternative<std::string>(value); }
  const std::string& Text() const;  // empty for a double parameter
  double Number() const;            // 0 for a text parameter
};

struct AnalyticsEvent {
  std::string name;
  std::vector<AnalyticsParameter> parameters;
  // The value of the named parameter as text (doubles in invariant form); empty when absent.
  std::string Param(const std::string& parameter) const;
};

class AnalyticsBackend : public EngineSystem {
 public:
  // The back end of the current engine (made on first use).
  static AnalyticsBackend& Get();
  static const char* StatusName(DependencyStatus status);

  // `then` runs on the main thread, checkFrames frames later.
  void CheckDependenciesAsync(std::function<void(DependencyStatus)> then);
  void LogEvent(const std::string& name, const std::string& parameter, const std::string& value);
  void LogEvent(const std::string& name, std::vector<AnalyticsParameter> parameters);
  // Stable for the data folder: made once and kept in a file there.
  std::string InstanceId();

  // ---- scripting (tests, debug tools) ----
  void ScriptDependencyCheck(DependencyStatus status, int frames = 1);
  const std::vector<AnalyticsEvent>& Events() const { return events_; }
  // Events of that name, in order.
  std::vector<AnalyticsEvent> EventsNamed(const std::string& name) const;
  void ClearEvents() { events_.clear(); }
  const std::string& logPath() const;

  void BeginFrame() override;

 private:
  void LoadSettings();
  bool settingsLoaded_ = false;
  DependencyStatus status_ = DependencyStatus::Available;
  int checkFrames_ = 1;
  std::string logFile_;
  std::string logPath_;
  std::string instanceId_;
  struct PendingCheck {
    int framesLeft;
    DependencyStatus status;
    std::function<void(DependencyStatus)> then;
  };
  std::vector<PendingCheck> checks_;
  std::vector<AnalyticsEvent> events_;
};

}  // namespace engine

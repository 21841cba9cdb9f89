// The single analytics entry every subsystem calls. Events go to the analytics back end once its
// start-up reports it ready; before that they are dropped.
#pragma once

#include <functional>
#include <string>

struct AnalyticEventRecord {
  std::string name;
  std::string parameter;
  std::string value;
};

class AnalyticHelperCore {
 public:
  static void LogEvent(const std::string& name, const std::string& parameter, const std::string& value);
  static void LogEvent(const std::string& name) { LogEvent(name, "", ""); }

  // Sees every event that reaches the back end (tests, diagnostics). Returns the previous one.
  using Observer = std::function<void(const AnalyticEventRecord&)>;
  static Observer SetObserver(Observer observer);
};

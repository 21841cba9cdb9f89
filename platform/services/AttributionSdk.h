// Stand-in for the attribution SDK: events with a text dictionary and ad-revenue reports, kept in
// memory for tests and appended as JSON lines to a log in the data folder (attribution.logFile).
#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/engine/Engine.h"

namespace engine {

struct AttributionEvent {
  std::string name;
  std::map<std::string, std::string> values;
};

struct AttributionRevenue {
  std::string networkName;
  std::string mediationCode;
  double revenue = 0;
  std::string currency;
  std::map<std::string, std::string> values;
};

class AttributionSdk : public EngineSystem {
 public:
  static AttributionSdk& Get();

  void SendEvent(const std::string& name, const std::map<std::string, std::string>& values);
  void LogAdRevenue(const std::string& networkName, const std::string& mediationCode, double revenue,
                    const std::string& currency, const std::map<std::string, std::string>& values);

  const std::vector<AttributionEvent>& Events() const { return events_; }
  std::vector<AttributionEvent> EventsNamed(const std::string& name) const;
  const std::vector<AttributionRevenue>& Revenues() const { return revenues_; }
  void Clear() {
    events_.clear();
    revenues_.clear();
  }

 private:
  const std::string& LogFile();
  std::string logFile_;
  bool loaded_ = false;
  std::vector<AttributionEvent> events_;
  std::vector<AttributionRevenue> revenues_;
};

}  // namespace engine

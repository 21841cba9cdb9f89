/*
 * Records attribution events and ad revenue twice: as a line in the JSON lines log and as an entry
 * in memory. Both kinds share one log file, whose name is read from the settings at the first
 * report. With an empty data folder nothing is written, but the in-memory lists still fill.
 */
#include "platform/services/AttributionSdk.h"

#include "platform/services/JsonLinesLog.h"
#include "platform/services/ServiceSettings.h"

namespace engine {

namespace {
Value ToObject(const std::map<std::string, std::string>& values) {
  Value out = Value::MakeObject();
  for (const auto& [k, v] : values) out.Set(k, Value(v));
  return out;
}
}  // namespace

AttributionSdk& AttributionSdk::Get() { return Engine::Current().GetOrAddSystem<AttributionSdk>(); }

const std::string& AttributionSdk::LogFile() {
  if (!loaded_) {
    // The name is read once; a later change in the settings has no effect on this object.
    loaded_ = true;
    logFile_ = ServiceSettings::Load().GetString("attribution.logFile", "attribution.jsonl");
  }
  return logFile_;
}

void AttributionSdk::SendEvent(const std::string& name, const std::map<std::string, std::string>& values) {
  Value line = Value::MakeObject();
  line.Set("event", Value(name));
  line.Set("values", ToObject(values));
  JsonLinesLog(Engine::Current().dataDir(), LogFile()).Append(line);
  events_.push_back(AttributionEvent{name, values});
}

void AttributionSdk::LogAdRevenue(const std::string& networkName, const std::string& mediationCode, double revenue,
                                  const std::string& currency, const std::map<std::string, std::string>& values) {
  Value line = Value::MakeObject();
  // Revenue lines carry "adRevenue" where SendEvent writes "event", which tells the two kinds
  // apart in the shared log.
  line.Set("adRevenue", Value(revenue));
  line.Set("network", Value(networkName));
  line.Set("mediation", Value(mediationCode));
  line.Set("currency", Value(currency));
  line.Set("values", ToObject(values));
  JsonLinesLog(Engine::Current().dataDir(), LogFile()).Append(line);
  revenues_.push_back(AttributionRevenue{networkName, mediationCode, revenue, currency, values});
}

// The matches are copies, so they stay valid after Clear or further events.
std::vector<AttributionEvent> AttributionSdk::EventsNamed(const std::string& name) const {
  std::vector<AttributionEvent> out;
  for (const auto& e : events_) {
    if (e.name == name) out.push_back(e);
  }
  return out;
}

}  // namespace engine

/*
 * Answers dependency checks some frames after they are asked for and records named events.
 * CheckDependenciesAsync queues a request, and BeginFrame counts it down and then runs its
 * callback. Each logged event goes both to the JSON lines log and to the in-memory list that
 * EventsNamed searches. The settings are read once, by whichever method needs them first.
 */
#include "platform/services/AnalyticsBackend.h"

#include <filesystem>
#include <fstream>
#include <random>

#include "platform/engine/Log.h"
#include "platform/services/InvariantNumber.h"
#include "platform/services/JsonLinesLog.h"
#include "platform/services/ServiceSettings.h"

namespace engine {

const std::string& AnalyticsParameter::Text() const {
  static const std::string empty;
  return IsText() ? std::get<std::string>(value) : empty;
}

double AnalyticsParameter::Number() const { return IsText() ? 0.0 : std::get<double>(value); }

// The first parameter of that name wins. An absent parameter and an empty text give the same empty
// result.
std::string AnalyticsEvent::Param(const std::string& parameter) const {
  for (const auto& p : parameters) {
    if (p.name == parameter) return p.IsText() ? p.Text() : InvariantNumber::Format(p.Number());
  }
  return {};
}

AnalyticsBackend& AnalyticsBackend::Get() { return Engine::Current().GetOrAddSystem<AnalyticsBackend>(); }

const char* AnalyticsBackend::StatusName(DependencyStatus status) {
  switch (status) {
    case DependencyStatus::Available: return "Available";
    case DependencyStatus::UnavailableDisabled: return "UnavailableDisabled";
    case DependencyStatus::UnavailableInvalid: return "UnavailableInvalid";
    case DependencyStatus::UnavailableMissing: return "UnavailableMissing";
    case DependencyStatus::UnavailableUpdating: return "UnavailableUpdating";
    case DependencyStatus::UnavailableOther: return "UnavailableOther";
  }
  return "Unknown";
}

void AnalyticsBackend::LoadSettings() {
  if (settingsLoaded_) return;
  // Later calls return at once, so the settings cannot overwrite what ScriptDependencyCheck has
  // set.
  settingsLoaded_ = true;
  ServiceSettings settings = ServiceSettings::Load();
  if (!settings.GetBool("analytics.available", true)) status_ = DependencyStatus::UnavailableOther;
  checkFrames_ = static_cast<int>(settings.GetNumber("analytics.checkFrames", 1));
  logFile_ = settings.GetString("analytics.logFile", "analytics.jsonl");
  logPath_ = JsonLinesLog(Engine::Current().dataDir(), logFile_).path();
}

const std::string& AnalyticsBackend::logPath() const {
  const_cast<AnalyticsBackend*>(this)->LoadSettings();
  return logPath_;
}

void AnalyticsBackend::ScriptDependencyCheck(DependencyStatus status, int frames) {
  // Loading must come first: a first load after the assignments would put checkFrames_ back to the
  // settings' value.
  LoadSettings();
  status_ = status;
  checkFrames_ = frames;
}

void AnalyticsBackend::CheckDependenciesAsync(std::function<void(DependencyStatus)> then) {
  LoadSettings();
  // The status is captured now, so scripting another one later does not alter a waiting check. A
  // frame count below 1 is raised to 1, and the answer never arrives inside this call.
  checks_.push_back(PendingCheck{checkFrames_ < 1 ? 1 : checkFrames_, status_, std::move(then)});
}

void AnalyticsBackend::BeginFrame() {
  if (checks_.empty()) return;
  std::vector<PendingCheck> due;
  for (auto it = checks_.begin(); it != checks_.end();) {
    // With framesLeft 2, the first frame leaves 1 and the second reaches 0, which makes the check
    // due.
    if (--it->framesLeft <= 0) {
      due.push_back(std::move(*it));
      it = checks_.erase(it);
    } else {
      ++it;
    }
  }
  // Due checks have already left checks_, so a callback may ask for another check without
  // disturbing the loop above. That one waits for a later frame.
  for (auto& check : due) {
    if (check.then) check.then(check.status);
  }
}

void AnalyticsBackend::LogEvent(const std::string& name, const std::string& parameter, const std::string& value) {
  std::vector<AnalyticsParameter> parameters;
  if (!parameter.empty()) parameters.emplace_back(parameter, value);
  LogEvent(name, std::move(parameters));
}

void AnalyticsBackend::LogEvent(const std::string& name, std::vector<AnalyticsParameter> parameters) {
  LoadSettings();
  Value params = Value::MakeObject();
  for (const auto& p : parameters) params.Set(p.name, p.IsText() ? Value(p.Text()) : Value(p.Number()));
  Value line = Value::MakeObject();
  line.Set("event", Value(name));
  line.Set("params", std::move(params));
  JsonLinesLog(Engine::Current().dataDir(), logFile_).Append(line);
  // The parameters are moved only here, after the log line has been built from them.
  events_.push_back(AnalyticsEvent{name, std::move(parameters)});
}

std::vector<AnalyticsEvent> AnalyticsBackend::EventsNamed(const std::string& name) const {
  std::vector<AnalyticsEvent> out;
  for (const auto& e : events_) {
    if (e.name == name) out.push_back(e);
  }
  return out;
}

std::string AnalyticsBackend::InstanceId() {
  if (!instanceId_.empty()) return instanceId_;
  const std::string& dataDir = Engine::Current().dataDir();
  std::filesystem::path file = std::filesystem::path(dataDir.empty() ? "." : dataDir) / "analytics_instance_id";
  {
    std::ifstream in(file);
    std::string id;
    // Only a first line of exactly 32 characters is accepted; otherwise a new id is made below.
    if (in && std::getline(in, id) && id.size() == 32) return instanceId_ = id;
  }
  std::random_device device;
  std::mt19937_64 rng((static_cast<uint64_t>(device()) << 32) ^ device());
  static const char* hex = "0123456789abcdef";
  std::string id;
  for (int i = 0; i < 32; ++i) id.push_back(hex[rng() % 16]);
  // Without a data folder the new id is not written and lasts only as long as this object.
  if (!dataDir.empty()) {
    std::error_code ec;
    std::filesystem::create_directories(file.parent_path(), ec);
    std::ofstream(file) << id << '\n';
  }
  return instanceId_ = id;
}

}  // namespace engine

/*
 * Serves text values by key from two layers, activated server values above defaults, both kept in
 * remote_config.json. FetchAsync reads the server file in a task and leaves the result in Shared,
 * where it changes no served value until ActivateAsync copies it to the active layer. Setting
 * defaults and activating are queued and take effect in the next BeginFrame. Shared is what the
 * fetch task and the other methods have in common, so its fields are used under its mutex; the
 * task does not touch the two layers.
 */
#include "platform/services/RemoteConfigBackend.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <thread>

#include "platform/engine/Log.h"
#include "platform/prefs/Clock.h"
#include "platform/services/InvariantNumber.h"
#include "platform/services/ServiceSettings.h"

namespace engine {

using json = nlohmann::ordered_json;

// Held through a shared_ptr, so a running fetch keeps its own reference and needs no pointer to
// the back end.
struct RemoteConfigBackend::Shared {
  mutable std::mutex mutex;
  LastFetchStatus status = LastFetchStatus::Pending;
  FetchFailureReason reason = FetchFailureReason::None;
  std::string message;
  std::map<std::string, std::string> fetched;
  bool hasFetched = false;
  int64_t fetchedAt = 0;  // unix seconds of the last server read
  // The outcome for one fetch only; the fetch that takes it clears it.
  std::optional<std::pair<LastFetchStatus, FetchFailureReason>> script;
  int delayMs = 0;
};

double RemoteValue::DoubleValue() const {
  double v = 0;
  return TryDouble(v) ? v : 0.0;
}

int64_t RemoteValue::LongValue() const {
  int64_t v = 0;
  return TryLong(v) ? v : 0;
}

bool RemoteValue::BooleanValue() const {
  bool v = false;
  return TryBoolean(v) && v;
}

// Empty text counts as 0 and succeeds. Other text must be a number as a whole, and on failure out
// keeps its value.
bool RemoteValue::TryDouble(double& out) const {
  if (text.empty()) {
    out = 0;
    return true;
  }
  return InvariantNumber::ParseDouble(text, out);
}

bool RemoteValue::TryLong(int64_t& out) const {
  if (text.empty()) {
    out = 0;
    return true;
  }
  if (InvariantNumber::ParseInt64(text, out)) return true;
  // Text that is not a plain integer is read as a double and cut toward zero: "12.7" gives 12 and
  // "1e3" gives 1000. The range test must precede the cast, because converting a double that does
  // not fit int64_t is undefined. Being negated, it also turns away NaN.
  double d = 0;
  if (!InvariantNumber::ParseDouble(text, d) || !(d > -9.2e18 && d < 9.2e18)) return false;
  out = static_cast<int64_t>(d);
  return true;
}

bool RemoteValue::TryBoolean(bool& out) const {
  std::string t;
  // The inner cast is needed because tolower is undefined for negative char values.
  for (char c : text) t.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
  if (t == "true" || t == "1" || t == "yes" || t == "on" || t == "y" || t == "t") {
    out = true;
    return true;
  }
  if (t.empty() || t == "false" || t == "0" || t == "no" || t == "off" || t == "n" || t == "f") {
    out = false;
    return true;
  }
  // Other texts, such as "2", are not booleans and leave out unchanged; BooleanValue then gives
  // false.
  return false;
}

RemoteConfigBackend::~RemoteConfigBackend() { Task::JoinWorkers(); }

RemoteConfigBackend& RemoteConfigBackend::Get() { return Engine::Current().GetOrAddSystem<RemoteConfigBackend>(); }

const char* RemoteConfigBackend::StatusName(LastFetchStatus status) {
  switch (status) {
    case LastFetchStatus::Success: return "Success";
    case LastFetchStatus::Failure: return "Failure";
    case LastFetchStatus::Pending: return "Pending";
  }
  return "Unknown";
}

const char* RemoteConfigBackend::ReasonName(FetchFailureReason reason) {
  switch (reason) {
    case FetchFailureReason::None: return "None";
    case FetchFailureReason::Invalid: return "Invalid";
    case FetchFailureReason::Throttled: return "Throttled";
    case FetchFailureReason::Error: return "Error";
  }
  return "Unknown";
}

namespace {
std::map<std::string, std::string> ReadMap(const json& object) {
  std::map<std::string, std::string> out;
  if (!object.is_object()) return out;
  for (auto it = object.begin(); it != object.end(); ++it) {
    // Members that are not strings are skipped; WriteMap stores strings only.
    if (it.value().is_string()) out[it.key()] = it.value().get<std::string>();
  }
  return out;
}

json WriteMap(const std::map<std::string, std::string>& values) {
  json out = json::object();
  for (const auto& [k, v] : values) out[k] = v;
  return out;
}

// Server values are texts, as a real remote configuration stores them.
std::string ValueText(const json& value) {
  // Numbers become texts that RemoteValue can parse: 95 gives "95" and 3.0 gives "3". Null, arrays
  // and objects end up as their JSON text.
  if (value.is_string()) return value.get<std::string>();
  if (value.is_boolean()) return value.get<bool>() ? "true" : "false";
  if (value.is_number_integer()) return value.dump();
  if (value.is_number_float()) return InvariantNumber::Format(value.get<double>());
  return value.dump();
}
}  // namespace

void RemoteConfigBackend::Load() {
  if (loaded_) return;
  loaded_ = true;
  // Made before the early returns below, because the status getters and the fetch use shared_
  // right after Load, even without a data folder.
  shared_ = std::make_shared<Shared>();
  ServiceSettings settings = ServiceSettings::Load();
  server_ = settings.GetString("remoteConfig.server");
  const std::string& dataDir = Engine::Current().dataDir();
  if (dataDir.empty()) return;
  storePath_ = (std::filesystem::path(dataDir) / "remote_config.json").string();
  std::ifstream in(storePath_, std::ios::binary);
  if (!in) return;
  std::stringstream text;
  text << in.rdbuf();
  json doc = json::parse(text.str(), nullptr, false);
  if (!doc.is_object()) {
    Log::Warning("RemoteConfigBackend: " + storePath_ + " is damaged; starting without stored values");
    return;
  }
  if (doc.contains("defaults")) defaults_ = ReadMap(doc["defaults"]);
  if (doc.contains("active")) active_ = ReadMap(doc["active"]);
}

// Values that were fetched but not activated are not stored, so a restart loses them.
void RemoteConfigBackend::Save() const {
  if (storePath_.empty()) return;
  json doc = json::object();
  doc["defaults"] = WriteMap(defaults_);
  doc["active"] = WriteMap(active_);
  std::error_code ec;
  std::filesystem::create_directories(std::filesystem::path(storePath_).parent_path(), ec);
  // The new text is written to a side file, closed at the end of the scope, and only then renamed
  // over the store. If it cannot be opened, the old store remains.
  const std::string temp = storePath_ + ".tmp";
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    if (!out) {
      Log::Warning("RemoteConfigBackend: cannot write " + temp);
      return;
    }
    out << doc.dump(1);
  }
  std::filesystem::rename(temp, storePath_, ec);
  if (ec) Log::Warning("RemoteConfigBackend: cannot replace " + storePath_ + ": " + ec.message());
}

void RemoteConfigBackend::SetServer(const std::string& server) {
  // Without this, a first Load after the assignment would replace the server with the one from the
  // settings.
  Load();
  server_ = server;
}

// A relative path is taken from the data folder if it exists there, else from the content root. A
// file in the data folder thus overrides the one shipped with the content. The content root path
// is not checked here; a missing file shows up when the fetch opens it.
std::string RemoteConfigBackend::ResolveServer() const {
  if (server_.empty()) return {};
  std::filesystem::path p(server_);
  if (p.is_absolute()) return p.string();
  const std::string& dataDir = Engine::Current().dataDir();
  if (!dataDir.empty() && std::filesystem::exists(std::filesystem::path(dataDir) / p))
    return (std::filesystem::path(dataDir) / p).string();
  return (std::filesystem::path(Engine::Current().contentRoot()) / p).string();
}

void RemoteConfigBackend::SetDefaultsAsync(std::map<std::string, std::string> defaults, std::function<void(bool)> then) {
  Load();
  // Read at the call, so changing the flag before the next frame does not affect this request.
  const bool fail = failDefaults_;
  pending_.push_back(Pending{1, [this, fail, defaults = std::move(defaults), then = std::move(then)]() mutable {
                               if (!fail) {
                                 // The whole map is replaced, not merged: defaults missing from
                                 // the new map are gone. The store is written before the callback
                                 // runs.
                                 defaults_ = std::move(defaults);
                                 Save();
                               }
                               if (then) then(!fail);
                             }});
}

Task RemoteConfigBackend::FetchAsync(int64_t cacheExpirationSeconds) {
  Load();
  std::shared_ptr<Shared> shared = shared_;
  const std::string server = server_;
  const bool isUrl = server.rfind("http://", 0) == 0 || server.rfind("https://", 0) == 0;
  // The path and the time are worked out before the task starts, so the task needs neither the
  // engine nor any member.
  const std::string path = isUrl ? std::string() : ResolveServer();
  const int64_t now = DateTime::SecondsBetween(DateTime(), Clock::Now());
  {
    std::lock_guard<std::mutex> lock(shared->mutex);
    // Set before the task starts, so the status reads Pending as soon as this call returns and no
    // old failure shows through.
    shared->status = LastFetchStatus::Pending;
    shared->reason = FetchFailureReason::None;
    shared->message.clear();
  }
  return Task::Run([shared, server, isUrl, path, now, cacheExpirationSeconds]() -> bool {
    std::optional<std::pair<LastFetchStatus, FetchFailureReason>> script;
    int delayMs = 0;
    bool cached = false;
    {
      std::lock_guard<std::mutex> lock(shared->mutex);
      // Taking and clearing the script in one step under the lock makes it apply to a single
      // fetch, even if several overlap.
      script = std::exchange(shared->script, std::nullopt);
      delayMs = shared->delayMs;
      // With a last read at 1000 and an expiration of 60, a fetch at 1059 uses the cache and one
      // at 1060 reads again. An expiration of 0 or less always reads. hasFetched is not stored, so
      // the first fetch after a restart reads too.
      cached = cacheExpirationSeconds > 0 && shared->hasFetched && now - shared->fetchedAt < cacheExpirationSeconds;
    }
    // The wait happens outside the lock, so status getters are not held up by it.
    if (delayMs > 0) std::this_thread::sleep_for(std::chrono::milliseconds(delayMs));
    // Takes the mutex itself, so it must not be called while the lock is held.
    auto finish = [&](LastFetchStatus status, FetchFailureReason reason, std::string message) {
      std::lock_guard<std::mutex> lock(shared->mutex);
      shared->status = status;
      shared->reason = reason;
      shared->message = std::move(message);
      return status == LastFetchStatus::Success;
    };
    // A scripted failure wins even over a valid cache. A scripted success only falls through to
    // the normal path, which can still fail.
    if (script && script->first != LastFetchStatus::Success)
      return finish(script->first, script->second, "scripted outcome");
    if (cached) return finish(LastFetchStatus::Success, FetchFailureReason::None, {});
    if (server.empty()) return finish(LastFetchStatus::Failure, FetchFailureReason::Error, "no server is configured");
    if (isUrl)
      return finish(LastFetchStatus::Failure, FetchFailureReason::Error,
                    "URL servers are not fetched by the stand-in: " + server);
    std::ifstream in(path, std::ios::binary);
    if (!in) return finish(LastFetchStatus::Failure, FetchFailureReason::Error, "cannot read " + path);
    std::stringstream text;
    text << in.rdbuf();
    json doc = json::parse(text.str(), nullptr, false);
    if (!doc.is_object())
      return finish(LastFetchStatus::Failure, FetchFailureReason::Invalid, path + " is not a JSON object");
    std::map<std::string, std::string> values;
    for (auto it = doc.begin(); it != doc.end(); ++it) values[it.key()] = ValueText(it.value());
    // Reading and parsing are done before locking. Values, time and status then change together,
    // so an activation sees either the old result or the new one, and a failed fetch leaves the
    // earlier values alone.
    std::lock_guard<std::mutex> lock(shared->mutex);
    shared->fetched = std::move(values);
    shared->hasFetched = true;
    shared->fetchedAt = now;
    shared->status = LastFetchStatus::Success;
    shared->reason = FetchFailureReason::None;
    shared->message.clear();
    return true;
  });
}

void RemoteConfigBackend::ActivateAsync(std::function<void(bool)> then) {
  Load();
  pending_.push_back(Pending{1, [this, then = std::move(then)] {
                               bool changed = false;
                               {
                                 std::lock_guard<std::mutex> lock(shared_->mutex);
                                 // Activation reports true only for a real change: it gives false
                                 // before any fetch and when the fetched values equal the active
                                 // ones, including those loaded from the store.
                                 if (shared_->hasFetched && shared_->fetched != active_) {
                                   // The active layer is replaced whole, so a key the server no
                                   // longer has falls back to its default.
                                   active_ = shared_->fetched;
                                   changed = true;
                                 }
                               }
                               // The lock is released by now. The callback may therefore call the
                               // status getters, which take the same mutex.
                               if (changed) Save();
                               if (then) then(changed);
                             }});
}

RemoteValue RemoteConfigBackend::GetValue(const std::string& key) const {
  const_cast<RemoteConfigBackend*>(this)->Load();
  // An active value hides the default of the same key, even when its text is empty.
  if (auto it = active_.find(key); it != active_.end()) return RemoteValue{it->second, RemoteValueSource::Remote};
  if (auto it = defaults_.find(key); it != defaults_.end()) return RemoteValue{it->second, RemoteValueSource::Default};
  return RemoteValue{};
}

std::vector<std::string> RemoteConfigBackend::Keys() const {
  const_cast<RemoteConfigBackend*>(this)->Load();
  // A map is used as a set: a key in both layers is listed once, and the result is sorted.
  std::map<std::string, bool> keys;
  for (const auto& [k, v] : defaults_) keys[k] = true;
  for (const auto& [k, v] : active_) keys[k] = true;
  std::vector<std::string> out;
  for (const auto& [k, v] : keys) out.push_back(k);
  return out;
}

LastFetchStatus RemoteConfigBackend::lastFetchStatus() const {
  const_cast<RemoteConfigBackend*>(this)->Load();
  std::lock_guard<std::mutex> lock(shared_->mutex);
  return shared_->status;
}

FetchFailureReason RemoteConfigBackend::lastFailureReason() const {
  const_cast<RemoteConfigBackend*>(this)->Load();
  std::lock_guard<std::mutex> lock(shared_->mutex);
  return shared_->reason;
}

std::string RemoteConfigBackend::lastFailureMessage() const {
  const_cast<RemoteConfigBackend*>(this)->Load();
  std::lock_guard<std::mutex> lock(shared_->mutex);
  return shared_->message;
}

void RemoteConfigBackend::ScriptNextFetch(LastFetchStatus status, FetchFailureReason reason) {
  Load();
  std::lock_guard<std::mutex> lock(shared_->mutex);
  // A second call before the next fetch replaces the first script.
  shared_->script = std::make_pair(status, reason);
}

void RemoteConfigBackend::ScriptFetchDelay(int milliseconds) {
  Load();
  std::lock_guard<std::mutex> lock(shared_->mutex);
  // Stays in force for later fetches until it is set again, unlike the scripted outcome.
  shared_->delayMs = milliseconds;
}

void RemoteConfigBackend::BeginFrame() {
  if (pending_.empty()) return;
  std::vector<Pending> due;
  for (auto it = pending_.begin(); it != pending_.end();) {
    // Requests are queued with a count of 1, so they run at the next BeginFrame, in the order they
    // were made.
    if (--it->framesLeft <= 0) {
      due.push_back(std::move(*it));
      it = pending_.erase(it);
    } else {
      ++it;
    }
  }
  // The due entries have left pending_ before they run, so a callback may queue more work; that
  // work waits for the next frame.
  for (auto& p : due) p.run();
}

}  // namespace engine

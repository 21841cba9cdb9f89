// Stand-in for the back end's remote configuration: defaults, a fetch from a "server" document,
// activation, and values by key read as text, double, 64-bit integer or flag. The server is the
// JSON object named by the setting remoteConfig.server: a file path (relative paths are taken
// from the data folder, then from content/). http(s) URLs are not fetched by the stand-in: such
// a setting makes every fetch fail with reason Error. The defaults and the activated values are
// kept in remote_config.json in the data folder, as a real back end keeps them across launches.
//
// Threads: SetDefaultsAsync and ActivateAsync answer on the main thread in a later frame; the
// task of FetchAsync completes on a worker thread (bring its continuation to the main thread).
// The status accessors may be read from any thread.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/Task.h"

namespace engine {

enum class LastFetchStatus { Success, Failure, Pending };
enum class FetchFailureReason { None, Invalid, Throttled, Error };
// Where a value comes from: nowhere (the empty value), a pushed default, or an activated fetch.
enum class RemoteValueSource { Static, Default, Remote };

struct RemoteValue {
  std::string text;
  RemoteValueSource source = RemoteValueSource::Static;
  const std::string& StringValue() const { return text; }
  // Unparsable text reads as 0 / false, as the back end's empty value does.
  double DoubleValue() const;
  int64_t LongValue() const;
  bool BooleanValue() const;
  // The same, but false for text that is not empty and does not read as the type ("abc" for a
  // number, "maybe" for a flag), so the caller can keep what it had.
  bool TryDouble(double& out) const;
  bool TryLong(int64_t& out) const;
  bool TryBoolean(bool& out) const;
};

class RemoteConfigBackend : public EngineSystem {
 public:
  // A fetch still running finishes before the back end goes away.
  ~RemoteConfigBackend() override;
  static RemoteConfigBackend& Get();
  static const char* StatusName(LastFetchStatus status);
  static const char* ReasonName(FetchFailureReason reason);

  // Replaces the defaults; `then(succeeded)` runs on the main thread in a later frame.
  void SetDefaultsAsync(std::map<std::string, std::string> defaults, std::function<void(bool)> then);
  // Reads the server on a worker thread. With a cache expiration above 0, a fetch younger than
  // that many seconds is reused without asking the server.
  Task FetchAsync(int64_t cacheExpirationSeconds);
  // Makes the last fetched values current; `then(changed)` on the main thread in a later frame.
  void ActivateAsync(std::function<void(bool)> then);
  RemoteValue GetValue(const std::string& key) const;
  std::vector<std::string> Keys() const;

  LastFetchStatus lastFetchStatus() const;
  FetchFailureReason lastFailureReason() const;
  std::string lastFailureMessage() const;

  // ---- scripting (tests, debug tools) ----
  // The outcome of the next fetch instead of reading the server (a Success still reads it).
  void ScriptNextFetch(LastFetchStatus status, FetchFailureReason reason = FetchFailureReason::None);
  // The worker waits this long before answering.
  void ScriptFetchDelay(int milliseconds);
  void ScriptSetDefaultsFailure(bool fail) { failDefaults_ = fail; }
  // Replaces the server setting.
  void SetServer(const std::string& server);

  void BeginFrame() override;

 private:
  struct Shared;
  void Load();
  void Save() const;
  std::string ResolveServer() const;
  bool loaded_ = false;
  bool failDefaults_ = false;
  std::string server_;
  std::string storePath_;
  std::map<std::string, std::string> defaults_;
  std::map<std::string, std::string> active_;
  std::shared_ptr<Shared> shared_;
  struct Pending {
    int framesLeft;
    std::function<void()> run;
  };
  std::vector<Pending> pending_;
};

}  // namespace engine

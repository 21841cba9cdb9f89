// The remote-configuration layer's base: fills a record's public fields (its remote keys, listed
// in the record's DescribeRemote) from the back end at launch. The built-in field values are
// pushed once per install as defaults; after the analytics dependency check it fetches,
// activates on success, copies the values into the fields and calls EndLoad(isNew) on the main
// thread, which is where the record's own launch steps go:
//
//   class RemoteConfig : public RemoteConfigSDK<RemoteConfig> {
//    public:
//     bool IsShowBtnAdsSuperBox = true;
//     static void DescribeRemote(RemoteFields<RemoteConfig>& f) { f.Field("IsShowBtnAdsSuperBox", &RemoteConfig::IsShowBtnAdsSuperBox); }
//     void EndLoad(bool isNew) override { if (loaded) return; ...; RemoteConfigSDK::EndLoad(isNew); }
//   };
//
// Outcomes: back end not ready -> EndLoad(false) with the built-in values, no merge. A fetch
// that succeeded -> activate, merge, EndLoad(true). Any other outcome (failure for any reason,
// pending) -> merge of the values the back end already holds, then EndLoad(false), so the launch
// always goes on.
#pragma once

#include <map>
#include <string>

#include "framework/Tesk_Singleton.h"
#include "platform/engine/Log.h"
#include "platform/engine/Signal.h"
#include "platform/services/RemoteConfigBackend.h"
#include "services/AnalyticsBootstrap.h"
#include "services/RemoteConfigUtils.h"
#include "services/RemoteFields.h"

namespace Tesk::Framework::SDKs {

template <class Record>
class RemoteConfigSDK : public Tesk_PersistentSingleton<Record> {
 public:
  // The listeners of the first EndLoad; they take no arguments.
  using LoadedHandler = engine::Signal<>;
  // Raised by the first EndLoad.
  LoadedHandler onLoaded;
  // The defaults push and the fetch subscription have been done in this process.
  inline static bool inited = false;

  void OnCreated() override {
    Tesk_PersistentSingleton<Record>::OnCreated();
    if (inited) return;
    SetDefaultRemoteValues();
    inited = true;
    InitRemoteConfig();
  }

  void SetDefaultRemoteValues() {
    std::map<std::string, std::string> defaults;
    for (const auto& e : RemoteFields<Record>::Get().entries) defaults[e.name] = e.defaultText(Self());
    RemoteConfigUtils::PushDefaultsOnce(std::move(defaults));
  }

  void InitRemoteConfig() {
    loaded = false;
    AnalyticsBootstrap* bootstrap = AnalyticsBootstrap::Instance();
    if (!bootstrap) return;
    if (AnalyticsBootstrap::HasReported()) {
      // The check answered before this record existed; its event will not come again.
      LoadRemoteConfig(AnalyticsBootstrap::IsReady());
      return;
    }
    bootstrap->onInitialized.Connect(this, [this](bool isReady) { LoadRemoteConfig(isReady); });
  }

  void LoadRemoteConfig(bool isReady) {
    if (isReady) FetchDataAsync();
    else EndLoad(false);
  }

  void FetchDataAsync() {
    engine::Ref<Record> self(&Self());
    RemoteConfigUtils::FetchToMainThread([self] {
      if (Record* record = self.Get()) record->FetchComplete();
    });
  }

  // On the main thread, after the fetch has completed.
  void FetchComplete() {
    engine::RemoteConfigBackend& backend = engine::RemoteConfigBackend::Get();
    const engine::LastFetchStatus status = backend.lastFetchStatus();
    if (status == engine::LastFetchStatus::Success) {
      engine::Ref<Record> self(&Self());
      backend.ActivateAsync([self](bool) {
        if (Record* record = self.Get()) {
          record->MergeLocalKeys();
          record->EndLoad(true);
        }
      });
      return;
    }
    engine::Log::Warning(std::string("RemoteConfigSDK: fetch ended ") + engine::RemoteConfigBackend::StatusName(status) +
                         " (" + engine::RemoteConfigBackend::ReasonName(backend.lastFailureReason()) + ": " +
                         backend.lastFailureMessage() + "); the values already held apply");
    MergeLocalKeys();
    EndLoad(false);
  }

  void MergeLocalKeys() {
    engine::RemoteConfigBackend& backend = engine::RemoteConfigBackend::Get();
    for (const auto& e : RemoteFields<Record>::Get().entries) {
      try {
        const engine::RemoteValue value = backend.GetValue(e.name);
        // An empty value (a record key nobody has set) has nothing to say; stay quiet about it.
        if (!e.merge(Self(), value) && !value.StringValue().empty()) {
          engine::Log::Warning("RemoteConfigSDK: remote key " + e.name + " has a value that does not convert (\"" +
                               value.StringValue().substr(0, 80) + "\"); the field keeps its value");
        }
      } catch (const std::exception& ex) {
        engine::Log::Warning("RemoteConfigSDK: remote key " + e.name + " could not be merged: " + ex.what());
      }
    }
  }

  // Where the launch continues; the base raises onLoaded the first time, then marks loaded.
  virtual void EndLoad(bool isNew) {
    if (!loaded && onLoaded.HasListeners()) onLoaded.Raise();
    loaded = true;
  }

  bool IsLoaded() const { return loaded; }
  void Reset() { loaded = false; }

  std::string ExportToString() {
    std::string out;
    for (const auto& e : RemoteFields<Record>::Get().entries) {
      if (e.kind != RemoteFieldKind::Text && e.kind != RemoteFieldKind::Float && e.kind != RemoteFieldKind::Int &&
          e.kind != RemoteFieldKind::Flag)
        continue;
      std::string value = e.defaultText(Self());
      if (e.kind == RemoteFieldKind::Flag) value = value == "true" ? "True" : "False";
      out += e.name + ": <color='#FF0000'>";
      if (value.size() >= 301) out += value.substr(0, 300) + "...</color>\n";
      else out += value + "</color>\n";
    }
    return out;
  }

  // A fresh process's state, for a new engine in the same process (tests).
  static void ResetProcessState() { inited = false; }

 protected:
  bool loaded = false;

 private:
  Record& Self() { return static_cast<Record&>(*this); }
};

}  // namespace Tesk::Framework::SDKs

using Tesk::Framework::SDKs::RemoteConfigSDK;

/*
 * Checks how remote config values are fetched, activated, kept between launches and converted from
 * text. The tests build an engine over a data folder, then take the back end from Get(), so the
 * engine has to exist first. A fetch returns a task that is waited on, while answers to pushing
 * defaults and to activation come through callbacks when a frame runs. Fetched values sit apart
 * from the current ones until activation, and a value's source tells whether it came from the
 * server, the defaults or neither. The table-driven tests list inputs next to the status, reason
 * or conversion they must give.
 */
#include "platform/services/RemoteConfigBackend.h"

#include <gtest/gtest.h>

#include "support/TestContent.h"

using engine::FetchFailureReason;
using engine::LastFetchStatus;
using engine::RemoteConfigBackend;
using testing_support::TestEngine;

namespace {

// Runs frames until the task has completed and the next frame has run.
void Await(TestEngine& eng, engine::Task& task) {
  // The cap of 2000 rounds gives up on a task that stays incomplete, so the caller's expectations
  // fail instead of the loop running on.
  for (int i = 0; i < 2000 && !task.IsCompleted(); ++i) {
    engine::Task::JoinWorkers();
  }
  // Runs even when the cap was hit, so a caller can count on one frame having passed either way.
  eng.Frames(1);
}

struct FetchCase {
  const char* name;
  // googletest finds this by argument lookup and prints the case name in a failure message instead
  // of the raw bytes of the struct.
  friend void PrintTo(const FetchCase& c, std::ostream* os) { *os << c.name; }
  std::string serverSetting;  // "" = none; "@file" = the written server file
  std::string serverText;
  // When false, the two scripted fields are ignored and the outcome comes from the server setting
  // itself.
  bool script;
  LastFetchStatus scripted;
  FetchFailureReason scriptedReason;
  LastFetchStatus status;
  FetchFailureReason reason;
};

class FetchOutcomeTest : public testing::TestWithParam<FetchCase> {};

TEST_P(FetchOutcomeTest, StatusAndReason) {
  const FetchCase& c = GetParam();
  TestEngine eng;
  // Written for each case, but read only where the setting is "@file"; the other cases must get
  // their result without it.
  eng.data.Write("server.json", c.serverText);
  RemoteConfigBackend& backend = RemoteConfigBackend::Get();
  backend.SetServer(c.serverSetting == "@file" ? eng.data.str() + "/server.json" : c.serverSetting);
  // Has to come before FetchAsync, because the script applies to the next fetch to start.
  if (c.script) backend.ScriptNextFetch(c.scripted, c.scriptedReason);
  engine::Task task = backend.FetchAsync(0);
  Await(eng, task);
  EXPECT_EQ(backend.lastFetchStatus(), c.status);
  EXPECT_EQ(backend.lastFailureReason(), c.reason);
  // Compares two truth values, so it fails both ways: a task that succeeds without Success, and
  // Success with a task that did not succeed. A Pending outcome therefore must not count as a
  // succeeded task.
  EXPECT_EQ(task.status() == engine::TaskStatus::Succeeded, c.status == LastFetchStatus::Success);
}

// The scripted cases point at a valid file holding {}, so a Throttled or Pending result can only
// come from the script. The lambda turns each case name into part of the test name, so names must
// be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Outcomes, FetchOutcomeTest,
    testing::Values(
        FetchCase{"FileServer", "@file", R"({"a": 1})", false, {}, {}, LastFetchStatus::Success, FetchFailureReason::None},
        FetchCase{"NoServerSetting", "", "", false, {}, {}, LastFetchStatus::Failure, FetchFailureReason::Error},
        FetchCase{"MissingFile", "/nonexistent/server.json", "", false, {}, {}, LastFetchStatus::Failure, FetchFailureReason::Error},
        FetchCase{"NotAnObject", "@file", "[1, 2]", false, {}, {}, LastFetchStatus::Failure, FetchFailureReason::Invalid},
        FetchCase{"UrlIsNotFetched", "https://example.com/config.json", "", false, {}, {}, LastFetchStatus::Failure,
                  FetchFailureReason::Error},
        FetchCase{"ScriptedThrottled", "@file", "{}", true, LastFetchStatus::Failure, FetchFailureReason::Throttled,
                  LastFetchStatus::Failure, FetchFailureReason::Throttled},
        FetchCase{"ScriptedPending", "@file", "{}", true, LastFetchStatus::Pending, FetchFailureReason::None,
                  LastFetchStatus::Pending, FetchFailureReason::None}),
    [](const testing::TestParamInfo<FetchCase>& info) { return std::string(info.param.name); });

TEST(RemoteConfigBackendTest, FetchedValuesApplyOnlyAfterActivation) {
  TestEngine eng;
  // 4294967301 is 2^32 + 5, so a value cut to 32 bits would read back as 5.
  eng.data.Write("server.json", R"({"text": "remote", "number": 2.5, "flag": true, "big": 4294967301, "obj": {"x": 1}})");
  RemoteConfigBackend& backend = RemoteConfigBackend::Get();
  backend.SetServer("server.json");  // relative: from the data folder
  bool pushed = false;
  backend.SetDefaultsAsync({{"text", "default"}, {"only_default", "7"}}, [&](bool ok) { pushed = ok; });
  eng.Frames(1);
  ASSERT_TRUE(pushed);
  engine::Task task = backend.FetchAsync(0);
  Await(eng, task);
  // The fetch is complete here, yet the default still shows because nothing has been activated.
  EXPECT_EQ(backend.GetValue("text").StringValue(), "default");
  bool activated = false;
  backend.ActivateAsync([&](bool changed) { activated = changed; });
  eng.Frames(1);
  EXPECT_TRUE(activated);
  EXPECT_EQ(backend.GetValue("text").StringValue(), "remote");
  EXPECT_EQ(backend.GetValue("text").source, engine::RemoteValueSource::Remote);
  // The server text has no such key, so activation leaves the default in place; its text "7" is
  // converted on reading.
  EXPECT_EQ(backend.GetValue("only_default").LongValue(), 7);
  EXPECT_EQ(backend.GetValue("only_default").source, engine::RemoteValueSource::Default);
  EXPECT_DOUBLE_EQ(backend.GetValue("number").DoubleValue(), 2.5);
  EXPECT_TRUE(backend.GetValue("flag").BooleanValue());
  EXPECT_EQ(backend.GetValue("big").LongValue(), 4294967301LL);
  // A nested object comes back as compact JSON text: the space after the colon in the server file
  // is gone.
  EXPECT_EQ(backend.GetValue("obj").StringValue(), R"({"x":1})");
  EXPECT_EQ(backend.GetValue("absent").source, engine::RemoteValueSource::Static);
  EXPECT_EQ(backend.GetValue("absent").StringValue(), "");
}

TEST(RemoteConfigBackendTest, DefaultsAndActivatedValuesSurviveARestart) {
  // Lives outside the loop, so both launches use the same folder while the engine is built and
  // destroyed in each pass.
  testing_support::TempDir data;
  for (int launch = 0; launch < 2; ++launch) {
    SCOPED_TRACE(launch);
    engine::EngineConfig cfg;
    cfg.dataDir = data.str();
    engine::Engine eng(cfg);
    RemoteConfigBackend& backend = RemoteConfigBackend::Get();
    if (launch == 0) {
      data.Write("server.json", R"({"k": "fetched"})");
      backend.SetServer("server.json");
      backend.SetDefaultsAsync({{"d", "kept"}}, nullptr);
      engine::Task task = backend.FetchAsync(0);
      while (!task.IsCompleted()) engine::Task::JoinWorkers();
      backend.ActivateAsync(nullptr);
      // Launch 0 is checked after these two frames. Launch 1 sets, fetches and runs nothing, so
      // its values must be readable from the stored state as soon as the engine is built.
      eng.RunFrames(2);
    }
    EXPECT_EQ(backend.GetValue("d").StringValue(), "kept");
    EXPECT_EQ(backend.GetValue("k").StringValue(), "fetched");
  }
}

TEST(RemoteConfigBackendTest, FailedDefaultsPushKeepsNothing) {
  TestEngine eng;
  RemoteConfigBackend& backend = RemoteConfigBackend::Get();
  backend.ScriptSetDefaultsFailure(true);
  // ok starts as true so that the false expected below can only have been written by the callback.
  bool answered = false, ok = true;
  backend.SetDefaultsAsync({{"d", "x"}}, [&](bool result) {
    answered = true;
    ok = result;
  });
  EXPECT_FALSE(answered);  // never inside the call
  eng.Frames(1);
  EXPECT_TRUE(answered);
  EXPECT_FALSE(ok);
  EXPECT_EQ(backend.GetValue("d").source, engine::RemoteValueSource::Static);
}

TEST(RemoteValueTest, Conversions) {
  struct Case {
    const char* text;
    double asDouble;
    // Fractions are cut off, not rounded: "2.75" gives 2.
    int64_t asLong;
    bool asBool;
    bool isNumber;  // TryDouble and TryLong convert it (empty text is the back end's 0)
    bool isFlag;    // TryBoolean converts it
  };
  // Of the numbers here only "1" is also a flag; "12" converts as a number but is not true. "off"
  // and "maybe" both read as false, and only isFlag tells a real false from text that was not
  // understood.
  const Case cases[] = {
      {"", 0, 0, false, true, true},          {"12", 12, 12, false, true, false},    {"1", 1, 1, true, true, true},
      {"2.75", 2.75, 2, false, true, false},  {"true", 0, 0, true, false, true},     {"TRUE", 0, 0, true, false, true},
      {"abc", 0, 0, false, false, false},     {"-3", -3, -3, false, true, false},    {"off", 0, 0, false, false, true},
      {"maybe", 0, 0, false, false, false},   {"4294967301", 4294967301.0, 4294967301LL, false, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    engine::RemoteValue v{c.text, engine::RemoteValueSource::Remote};
    EXPECT_DOUBLE_EQ(v.DoubleValue(), c.asDouble);
    EXPECT_EQ(v.LongValue(), c.asLong);
    EXPECT_EQ(v.BooleanValue(), c.asBool);
    // The start values differ from each expected result, -1 for the number and the opposite flag
    // for b, so a conversion that reports success without writing its output fails below.
    double d = -1;
    int64_t n = -1;
    bool b = !c.asBool;
    EXPECT_EQ(v.TryDouble(d), c.isNumber);
    EXPECT_EQ(v.TryLong(n), c.isNumber);
    EXPECT_EQ(v.TryBoolean(b), c.isFlag);
    // Checked only where conversion succeeds; the test makes no demand on the output after a
    // refused conversion.
    if (c.isNumber) EXPECT_EQ(n, c.asLong);
    if (c.isFlag) EXPECT_EQ(b, c.asBool);
  }
}

}  // namespace

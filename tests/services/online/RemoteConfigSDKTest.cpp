#include <gtest/gtest.h>

#include "OnlineTestSupport.h"
#include "platform/engine/Log.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/services/RemoteConfigBackend.h"
#include "services/MainThreadDispatcher.h"
#include "services/RemoteConfigSDK.h"

using engine::FetchFailureReason;
using engine::LastFetchStatus;
using online_test::OnlineEngine;

namespace {

struct Pacing {
  bool forced = true;
  int32_t chapter = 1;
  float ratio = 0;
  std::string label;
  static void DescribeRemote(RemoteFields<Pacing>& f) {
    f.Field("forced", &Pacing::forced).Field("chapter", &Pacing::chapter).Field("ratio", &Pacing::ratio).Field("label", &Pacing::label);
  }
};

// The same record described only for the record JSON layer, as the game's remote records are.
struct PlainPacing {
  bool forced = true;
  int32_t chapter = 1;
  float ratio = 0;
  std::string label;
  static void Describe(engine::RecordFields<PlainPacing>& f) {
    f.Field("forced", &PlainPacing::forced)
        .Field("chapter", &PlainPacing::chapter)
        .Field("ratio", &PlainPacing::ratio)
        .Field("label", &PlainPacing::label);
  }
};

struct PlainOuter {
  PlainPacing inner;
  int32_t count = 0;
  static void Describe(engine::RecordFields<PlainOuter>& f) {
    f.Field("inner", &PlainOuter::inner).Field("count", &PlainOuter::count);
  }
};

class TestRecord : public RemoteConfigSDK<TestRecord> {
 public:
  std::string Text = "builtin";
  float Rate = 1.5f;
  int32_t Count = 3;
  bool Flag = true;
  engine::Color Tint = engine::Color::White();
  Pacing Ads;
  std::vector<int> List{1, 2};

  int endLoads = 0;
  bool lastIsNew = false;
  std::string textAtEndLoad;

  static void DescribeRemote(RemoteFields<TestRecord>& f) {
    f.Field("Text", &TestRecord::Text)
        .Field("Rate", &TestRecord::Rate)
        .Field("Count", &TestRecord::Count)
        .Field("Flag", &TestRecord::Flag)
        .Field("Tint", &TestRecord::Tint)
        .Field("Ads", &TestRecord::Ads)
        .Field("List", &TestRecord::List);
  }
  void EndLoad(bool isNew) override {
    if (loaded) return;
    ++endLoads;
    lastIsNew = isNew;
    textAtEndLoad = Text;
    RemoteConfigSDK<TestRecord>::EndLoad(isNew);
  }
};

struct RemoteEngine : OnlineEngine {
  RemoteEngine() { TestRecord::ResetProcessState(); }
  ~RemoteEngine() { TestRecord::ResetProcessState(); }
  // The Init scene: dispatcher, analytics start-up and the record.
  TestRecord& Launch(engine::DependencyStatus status = engine::DependencyStatus::Available) {
    engine::GameObject::Create("Dispatcher").AddComponent<MainThreadDispatcher>();
    engine::AnalyticsBackend::Get().ScriptDependencyCheck(status, 1);
    engine::GameObject::Create("Analytics").AddComponent<AnalyticsBootstrap>();
    return engine::GameObject::Create("RemoteConfig").AddComponent<TestRecord>();
  }
  void RunUntilLoaded(TestRecord& record) {
    for (int i = 0; i < 50 && record.endLoads == 0; ++i) {
      engine::Task::JoinWorkers();
      Frames(1);
    }
  }
  void Server(const std::string& json) {
    data.Write("server.json", json);
    engine::RemoteConfigBackend::Get().SetServer(data.str() + "/server.json");
  }
  // Values a previous launch activated.
  void HeldValues(const std::string& activeJson) {
    data.Write("remote_config.json", R"({"defaults": {}, "active": )" + activeJson + "}");
  }
};

struct OutcomeCase {
  const char* name;
  friend void PrintTo(const OutcomeCase& c, std::ostream* os) { *os << c.name; }
  engine::DependencyStatus check;
  bool script;
  LastFetchStatus status;
  FetchFailureReason reason;
  bool isNew;
  const char* text;  // Text at EndLoad
};

class FetchOutcomeTest : public testing::TestWithParam<OutcomeCase> {};

TEST_P(FetchOutcomeTest, EveryOutcomeEndsTheLoadOnce) {
  const OutcomeCase& c = GetParam();
  RemoteEngine eng;
  eng.HeldValues(R"({"Text": "held"})");
  eng.Server(R"({"Text": "fetched"})");
  if (c.script) engine::RemoteConfigBackend::Get().ScriptNextFetch(c.status, c.reason);
  TestRecord& record = eng.Launch(c.check);
  eng.RunUntilLoaded(record);
  eng.Frames(3);
  EXPECT_EQ(record.endLoads, 1);
  EXPECT_TRUE(record.IsLoaded());
  EXPECT_EQ(record.lastIsNew, c.isNew);
  EXPECT_EQ(record.textAtEndLoad, c.text);
}

INSTANTIATE_TEST_SUITE_P(
    Launch, FetchOutcomeTest,
    testing::Values(
        OutcomeCase{"Success", engine::DependencyStatus::Available, false, {}, {}, true, "fetched"},
        OutcomeCase{"BackEndNotReadyKeepsBuiltIn", engine::DependencyStatus::UnavailableOther, false, {}, {}, false, "builtin"},
        OutcomeCase{"ThrottledMergesHeld", engine::DependencyStatus::Available, true, LastFetchStatus::Failure,
                    FetchFailureReason::Throttled, false, "held"},
        OutcomeCase{"ErrorMergesHeld", engine::DependencyStatus::Available, true, LastFetchStatus::Failure,
                    FetchFailureReason::Error, false, "held"},
        OutcomeCase{"InvalidMergesHeld", engine::DependencyStatus::Available, true, LastFetchStatus::Failure,
                    FetchFailureReason::Invalid, false, "held"},
        OutcomeCase{"PendingMergesHeld", engine::DependencyStatus::Available, true, LastFetchStatus::Pending,
                    FetchFailureReason::None, false, "held"}),
    [](const testing::TestParamInfo<OutcomeCase>& info) { return std::string(info.param.name); });

TEST(RemoteConfigSDKTest, NoServerAtAllStillEndsTheLoad) {
  RemoteEngine eng;
  engine::RemoteConfigBackend::Get().SetServer("");
  TestRecord& record = eng.Launch();
  eng.RunUntilLoaded(record);
  EXPECT_EQ(record.endLoads, 1);
  EXPECT_FALSE(record.lastIsNew);
  EXPECT_EQ(record.Text, "builtin");  // the pushed default, which equals the built-in value
}

TEST(RemoteConfigSDKTest, MergeConvertsByFieldType) {
  RemoteEngine eng;
  eng.Server(R"({"Text": "t", "Rate": 2.25, "Count": 4294967301, "Flag": false, "Tint": "#FF000080",
                 "Ads": {"forced": false, "chapter": 2.5, "ratio": 0.5, "label": "x", "extra": 1},
                 "List": [9, 9, 9]})");
  TestRecord& record = eng.Launch();
  eng.RunUntilLoaded(record);
  ASSERT_EQ(record.endLoads, 1);
  EXPECT_EQ(record.Text, "t");
  EXPECT_FLOAT_EQ(record.Rate, 2.25f);
  EXPECT_EQ(record.Count, 5);  // the low 32 bits
  EXPECT_FALSE(record.Flag);
  EXPECT_EQ(record.Tint, engine::Color(1, 0, 0, 128.0f / 255.0f));
  EXPECT_FALSE(record.Ads.forced);
  EXPECT_EQ(record.Ads.chapter, 2);  // half to even
  EXPECT_EQ(record.Ads.label, "x");
  EXPECT_EQ(record.List, (std::vector<int>{1, 2}));  // lists are left to EndLoad
}

TEST(RemoteConfigSDKTest, ValuesThatDoNotConvertKeepTheField) {
  RemoteEngine eng;
  eng.Server(R"({"Tint": "not-a-colour", "Ads": {"forced": false, "chapter": 2},
                 "Rate": "abc", "Count": "12x", "Flag": "maybe"})");
  TestRecord& record = eng.Launch();
  engine::LogCapture log;
  eng.RunUntilLoaded(record);
  EXPECT_EQ(record.Tint, engine::Color::White());
  EXPECT_TRUE(record.Ads.forced);  // a record without every field is not taken
  EXPECT_FLOAT_EQ(record.Rate, 1.5f);
  EXPECT_EQ(record.Count, 3);
  EXPECT_TRUE(record.Flag);
  for (const char* key : {"Tint", "Ads", "Rate", "Count", "Flag"}) EXPECT_TRUE(log.Contains("remote key " + std::string(key))) << key;
}

TEST(RemoteConfigSDKTest, DefaultsFlagIsSetOnlyWhenThePushSucceeded) {
  for (bool fail : {false, true}) {
    SCOPED_TRACE(fail ? "push fails" : "push succeeds");
    RemoteEngine eng;
    engine::RemoteConfigBackend::Get().ScriptSetDefaultsFailure(fail);
    TestRecord& record = eng.Launch();
    EXPECT_FALSE(RemoteConfigUtils::isSetDefaultRemoteValues());  // not before the push completes
    eng.RunUntilLoaded(record);
    EXPECT_EQ(RemoteConfigUtils::isSetDefaultRemoteValues(), !fail);
    EXPECT_EQ(engine::RemoteConfigBackend::Get().GetValue("Count").source,
              fail ? engine::RemoteValueSource::Static : engine::RemoteValueSource::Default);
  }
}

TEST(RemoteConfigSDKTest, SecondLaunchPushesNothingAndASecondRecordDoesNothing) {
  RemoteEngine eng;
  TestRecord& record = eng.Launch();
  eng.RunUntilLoaded(record);
  ASSERT_TRUE(RemoteConfigUtils::isSetDefaultRemoteValues());
  engine::RemoteConfigBackend::Get().ScriptSetDefaultsFailure(true);
  engine::Ref<TestRecord> second(&engine::GameObject::Create("Copy").AddComponent<TestRecord>());
  EXPECT_EQ(second->endLoads, 0);
  eng.Frames(3);
  EXPECT_FALSE(second);  // the later copy removed itself
  EXPECT_EQ(record.endLoads, 1);
  EXPECT_TRUE(RemoteConfigUtils::isSetDefaultRemoteValues());
}

template <class Record>
void CheckDeserializeRemoteToClass() {
  struct Case {
    const char* json;
    bool ok;
    bool forced;
    int32_t chapter;
    float ratio;
    const char* label;
  };
  const Case cases[] = {
      {R"({"forced": true, "chapter": 1.5, "ratio": 1, "label": "a"})", true, true, 2, 1, "a"},
      {R"({"forced": true, "chapter": 2.5, "ratio": 1, "label": "a"})", true, true, 2, 1, "a"},
      {R"({"forced": true, "chapter": 7, "ratio": 1, "label": "a", "more": [1]})", true, true, 7, 1, "a"},
      {R"({"forced": "False", "chapter": "4", "ratio": "0.25", "label": 3})", true, false, 4, 0.25f, "3"},
      {R"({"forced": 0, "chapter": true, "ratio": 2, "label": false})", true, false, 1, 2, "False"},
      {R"({"forced": true, "chapter": 7, "ratio": 1})", false, false, 0, 0, ""},
      {R"({"forced": true, "chapter": 3000000000, "ratio": 1, "label": "a"})", false, false, 0, 0, ""},
      {R"({"forced": true, "chapter": "1.5", "ratio": 1, "label": "a"})", false, false, 0, 0, ""},
      {R"({"forced": "maybe", "chapter": 1, "ratio": 1, "label": "a"})", false, false, 0, 0, ""},
      {R"([1, 2])", false, false, 0, 0, ""},
      {"not json", false, false, 0, 0, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.json);
    std::optional<Record> p = RemoteConfigUtils::DeserializeRemoteToClass<Record>(c.json);
    ASSERT_EQ(p.has_value(), c.ok);
    if (p) {
      EXPECT_EQ(p->forced, c.forced);
      EXPECT_EQ(p->chapter, c.chapter);
      EXPECT_FLOAT_EQ(p->ratio, c.ratio);
      EXPECT_EQ(p->label, c.label);
    }
  }
}

TEST(RemoteConfigUtilsTest, DeserializeRemoteToClass) {
  {
    SCOPED_TRACE("described for the remote layer");
    CheckDeserializeRemoteToClass<Pacing>();
  }
  {
    SCOPED_TRACE("described for record JSON");
    CheckDeserializeRemoteToClass<PlainPacing>();
  }
}

TEST(RemoteConfigUtilsTest, DeserializeNestedRecords) {
  struct Case {
    const char* json;
    bool ok;
    int32_t chapter;
  };
  const Case cases[] = {
      {R"({"inner": {"forced": true, "chapter": 3.5, "ratio": 1, "label": "a"}, "count": 1})", true, 4},
      {R"({"inner": "{\"forced\": true, \"chapter\": 5, \"ratio\": 1, \"label\": \"a\"}", "count": 1})", true, 5},
      {R"({"inner": "", "count": 1})", true, 1},  // no text: the nested record keeps its defaults
      {R"({"inner": {"forced": true, "chapter": 3}, "count": 1})", false, 0},
      {R"({"inner": {"forced": true, "chapter": 3, "ratio": 1, "label": "a"}})", false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.json);
    std::optional<PlainOuter> p = RemoteConfigUtils::DeserializeRemoteToClass<PlainOuter>(c.json);
    ASSERT_EQ(p.has_value(), c.ok);
    if (p) {
      EXPECT_EQ(p->inner.chapter, c.chapter);
      EXPECT_EQ(p->count, 1);
    }
  }
}

TEST(RemoteConfigUtilsTest, Colours) {
  engine::Color c;
  ASSERT_TRUE(RemoteConfigUtils::HexStringToColor("#FF000080", c));
  EXPECT_EQ(c, engine::Color(1, 0, 0, 128.0f / 255.0f));
  ASSERT_TRUE(RemoteConfigUtils::HexStringToColor("00FF00", c));
  EXPECT_EQ(c, engine::Color(0, 1, 0, 1));
  EXPECT_FALSE(RemoteConfigUtils::HexStringToColor("#12345", c));
  EXPECT_FALSE(RemoteConfigUtils::HexStringToColor("#GG0000", c));
  EXPECT_EQ(RemoteConfigUtils::ToHexString(engine::Color(1, 0.5f, 2, 0)), "#FF7FFF");
  EXPECT_EQ(RemoteConfigUtils::ToByte(-1), 0);
  EXPECT_EQ(RemoteConfigUtils::ToByte(1.5f), 255);
}

TEST(RemoteConfigUtilsTest, Arrays) {
  EXPECT_EQ(RemoteConfigUtils::GetIntArray("1,2,x", ',', {9}), std::vector<int>{9});
  EXPECT_EQ(RemoteConfigUtils::GetIntArray("1,2,3", ',', {9}), (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(RemoteConfigUtils::GetFloatArray("0.5;2", ';', {}), (std::vector<float>{0.5f, 2}));
  EXPECT_EQ(RemoteConfigUtils::GetFloatArray("0,5", ';', {1}), std::vector<float>{1});
  // Empty text and a trailing separator leave an empty piece, which is no number.
  EXPECT_EQ(RemoteConfigUtils::GetIntArray("", ',', {9}), std::vector<int>{9});
  EXPECT_EQ(RemoteConfigUtils::GetIntArray("1,2,", ',', {9}), std::vector<int>{9});
  EXPECT_EQ(RemoteConfigUtils::GetFloatArray("", ';', {1}), std::vector<float>{1});
  EXPECT_EQ(RemoteConfigUtils::GetIntArray("7", ',', {9}), std::vector<int>{7});
  EXPECT_EQ(RemoteConfigUtils::GetStringArray(R"({"b": "x", "a": 2, "c": true})"),
            (std::vector<std::string>{"x", "2", "True"}));
  EXPECT_TRUE(RemoteConfigUtils::GetStringArray("[1]").empty());
}

TEST(RemoteConfigSDKTest, ExportToStringCutsLongValues) {
  RemoteEngine eng;
  TestRecord& record = eng.Launch();
  record.Text = std::string(301, 'a');
  const std::string text = record.ExportToString();
  EXPECT_NE(text.find("Text: <color='#FF0000'>" + std::string(300, 'a') + "...</color>\n"), std::string::npos);
  EXPECT_NE(text.find("Count: <color='#FF0000'>3</color>\n"), std::string::npos);
  EXPECT_NE(text.find("Flag: <color='#FF0000'>True</color>\n"), std::string::npos);
  EXPECT_EQ(text.find("Tint"), std::string::npos);
}

}  // namespace

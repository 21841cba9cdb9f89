// The remote record: built-in values, record keys that need every field, tables parsed once.
#include <gtest/gtest.h>

#include "data/RemoteConfig.h"
#include "equipment/EquipmentManager.h"
#include "platform/services/RemoteConfigBackend.h"
#include "tests/data/launch/LaunchTestSupport.h"

namespace {

using launch_test::Launches;

// Call this only after Launch(), because the object is created in the engine that is then running,
// and the reference lasts no longer than that launch.
RemoteConfig& MakeRecord() {
  return engine::GameObject::Create("RemoteConfig").AddComponent<RemoteConfig>();
}

// No server document is written here, so the numbers come from the record itself. No frame runs
// and EndLoad is not called either, so the table sizes show that the built-in texts are parsed by
// the time AddComponent returns.
TEST(RemoteConfigTest, BuiltInValuesAndStartupTables) {
  Launches l;
  l.Launch();
  RemoteConfig& r = MakeRecord();
  EXPECT_EQ(r.InterAdsConfigs.capping, 300);
  EXPECT_EQ(r.LevelDesign.max_spawn, 8);
  EXPECT_EQ(r.NewbiePack.coin_value, 5000);
  EXPECT_EQ(r.AdsTimersList.size(), 8u);
  EXPECT_EQ(r.GunsRemoteConfigs.size(), 5u);
  EXPECT_EQ(r.DifficultlyChapter0.size(), 5u);
  EXPECT_FALSE(r.Chapter3.empty());
}

struct MergeCase {
  const char* name;
  std::string server;  // the remote document
  // 300 is the built-in value, so a row that sends 45 and wants 300 expects the server's record to
  // be refused.
  int wantCapping;
  bool wantSuperBox;
};

class RemoteMergeTest : public testing::TestWithParam<MergeCase> {};

TEST_P(RemoteMergeTest, RecordKeysNeedEveryField) {
  const MergeCase& c = GetParam();
  Launches l;
  l.data.Write("server.json", c.server);
  // Both files are in place before Launch(), so the launch starts with a configuration that names
  // server.json as the remote document.
  l.data.Write("services.json", R"({"remoteConfig": {"server": "server.json"}, "analytics": {"available": true, "checkFrames": 1}})");
  l.Launch();
  engine::GameObject::Create("Bootstrap").AddComponent<AnalyticsBootstrap>();
  RemoteConfig& r = MakeRecord();
  // JoinWorkers waits for background work after each frame, so the result does not hang on thread
  // timing. The limit of 60 turns a load that never ends into a failed assertion instead of a
  // hang.
  for (int i = 0; i < 60 && !r.IsLoaded(); ++i) {
    l.Frames(1);
    engine::Task::JoinWorkers();
  }
  ASSERT_TRUE(r.IsLoaded());
  EXPECT_EQ(r.InterAdsConfigs.capping, c.wantCapping);
  EXPECT_EQ(r.IsShowBtnAdsSuperBox, c.wantSuperBox);
  EXPECT_EQ(r.LevelDesign.enemies, 200);  // no server value: the built-in one stays
}

// A record arrives as JSON text inside a JSON string, hence the escaped quotes. MissingField
// leaves out forcedShowOnChallenge, so its capping of 45 is dropped with the rest and 300 stays.
// Numbers and flags may also come as quoted text, and 44.5 becomes 44 because a half goes to the
// even neighbour.
INSTANTIATE_TEST_SUITE_P(
    Remote, RemoteMergeTest,
    testing::Values(
        MergeCase{"EveryField",
                  R"({"InterAdsConfigs": "{\"forcedShowOnDailyMode\":true,\"forcedShowOnChallenge\":true,\"chapter\":1,\"level\":1,\"capping\":45}"})",
                  45, true},
        MergeCase{"MissingField", R"({"InterAdsConfigs": "{\"forcedShowOnDailyMode\":true,\"chapter\":1,\"level\":1,\"capping\":45}"})", 300, true},
        MergeCase{"FlagOnly", R"({"IsShowBtnAdsSuperBox": "false"})", 300, false},
        MergeCase{"FractionalIntegerRoundsHalfToEven",
                  R"({"InterAdsConfigs": "{\"forcedShowOnDailyMode\":true,\"forcedShowOnChallenge\":true,\"chapter\":1,\"level\":1,\"capping\":44.5}"})",
                  44, true},
        MergeCase{"ValuesAsText",
                  R"({"InterAdsConfigs": "{\"forcedShowOnDailyMode\":\"false\",\"forcedShowOnChallenge\":\"True\",\"chapter\":\"2\",\"level\":1,\"capping\":\"45\"}"})",
                  45, true}),
    [](const testing::TestParamInfo<MergeCase>& info) { return std::string(info.param.name); });

// A key the back end does not know must be skipped, not read as a default: otherwise the flag
// would turn false, the chapter text empty and the capping 0.
TEST(RemoteConfigTest, KeyWithoutPushedDefaultKeepsItsBuiltInValue) {
  Launches l;
  l.Launch();
  RemoteConfig& r = MakeRecord();
  r.MergeLocalKeys();  // the back end holds nothing yet for any key
  EXPECT_TRUE(r.IsShowBtnAdsSuperBox);
  EXPECT_FALSE(r.Chapter0.empty());
  EXPECT_EQ(r.InterAdsConfigs.capping, 300);
}

TEST(RemoteConfigTest, EndLoadParsesTablesOnceAndKeepsListsOnBadText) {
  Launches l;
  l.Launch();
  RemoteConfig& r = MakeRecord();
  // This is a copy, so it keeps the size from before EndLoad whatever happens to the record's own
  // list.
  const auto chapter3 = r.DifficultlyChapter3;
  // Values no remote row holds, so a set-up that ran would show.
  std::vector<IEquipment>& guns = *EquipmentManager::Instance()->GetListItem(0);
  std::vector<IEquipment>& helmets = *EquipmentManager::Instance()->GetListItem(1);
  std::vector<IEquipment>& gloves = *EquipmentManager::Instance()->GetListItem(2);
  // The last of the five definitions carries the mark, so the glove check also proves that a
  // single row reaches index 4.
  guns[4].baseValue = helmets[4].baseValue = gloves[4].baseValue = 777;
  r.Chapter3 = "";                       // empty: the list stays as it was
  r.Chapter1 = "not json";               // does not parse: the list stays as it was
  r.AdsTimer = R"([{"name":"coin","timeSaw":2,"maxTime":10}])";
  r.EquipmentGunsConfig = "[]";          // no rows: no equipment set-up
  r.EquipmentHelmetsConfig = "{\"id\":";   // does not parse: the helmets keep theirs
  r.EquipmentGlovesConfig = R"([{"id":0,"name":"g","attack":12,"upgrade_value":2,"upgrade_coin":100,"upgrade_design_book":1}])";
  const size_t chapter1 = r.DifficultlyChapter1.size();
  r.EndLoad(false);
  EXPECT_EQ(r.DifficultlyChapter3.size(), chapter3.size());
  EXPECT_EQ(r.DifficultlyChapter1.size(), chapter1);
  ASSERT_EQ(r.AdsTimersList.size(), 1u);
  EXPECT_EQ(guns[4].baseValue, 777);
  EXPECT_EQ(helmets[4].baseValue, 777);
  EXPECT_EQ(gloves[4].baseValue, 12);  // one row serves all five
  // The new text has no rows, so a size that is still 1 shows that the second EndLoad did not read
  // it.
  r.AdsTimer = "[]";
  r.EndLoad(false);  // once per process
  EXPECT_EQ(r.AdsTimersList.size(), 1u);
}

}  // namespace

// The stage select: it opens on the current stage and level, offers only open stages and their
// open levels (the frontier level included), and confirming makes Play start the choice. Its
// carousel and the swipe view snap to entries whatever their number.
#include <gtest/gtest.h>

#include "data/LevelsConfig.h"
#include "framework/UIHelper.h"
#include "home/BattlePanel.h"
#include "home/SelectLevelPopup.h"
#include "home/SelectedLevel.h"
#include "home/SwipeScrollView.h"
#include "tests/home/HomeTestSupport.h"

namespace {

// Progress: the highest cleared stage, and per stage its cleared level index (-1 none) and
// current level.
struct Progress {
  int clearedStage;
  int currentStage;
  std::vector<std::pair<int, int>> stages;  // (cleared level, current level) of stages 0, 1, ...
};

void Store(const Progress& p) {
  engine::PlayerPrefs::SetInt("CleardStage", p.clearedStage);
  engine::PlayerPrefs::SetInt("CurrentStage", p.currentStage);
  for (size_t i = 0; i < p.stages.size(); ++i) {
    const std::string prefix = "IStage" + std::to_string(i);
    engine::PlayerPrefs::SetInt(prefix + "CleardLevel", p.stages[i].first);
    engine::PlayerPrefs::SetInt(prefix + "CurrentLevel", p.stages[i].second);
  }
}

SelectLevelPopup* Open(home_test::HomeWorld& w) {
  w.Tap("Home/Canvas/Pages/Battle/Column/Stage/Choose");
  w.Frames(30);
  return SelectLevelPopup::instance();
}

struct PickCase {
  const char* name;
  friend void PrintTo(const PickCase& c, std::ostream* os) { *os << c.name; }
  Progress progress;
  int openStage, openLevel;      // where the popup opens
  int lastStage;                 // as far as "next stage" goes
  int lastLevelOfOpeningStage;   // as far as "next level" goes there
};

class SelectLevelPickTest : public testing::TestWithParam<PickCase> {};

TEST_P(SelectLevelPickTest, OnlyOpenStagesAndLevelsCanBeChosen) {
  const PickCase& c = GetParam();
  home_test::HomeWorld w;
  w.LaunchHome([&] { Store(c.progress); });
  SelectLevelPopup* popup = Open(w);
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->stage, c.openStage);
  EXPECT_EQ(popup->level, c.openLevel);
  EXPECT_EQ(popup->txtStage->text, std::to_string(c.openStage + 1));

  for (int i = 0; i < 8; ++i) popup->NextLevel();
  EXPECT_EQ(popup->level, c.lastLevelOfOpeningStage);
  for (int i = 0; i < 8; ++i) popup->NextStage();
  EXPECT_EQ(popup->stage, c.lastStage);
  EXPECT_FALSE(popup->btnNextStage->gameObject().activeSelf());
  for (int i = 0; i < 8; ++i) popup->PrevStage();
  EXPECT_EQ(popup->stage, 0);
  EXPECT_FALSE(popup->btnPrevStage->gameObject().activeSelf());
}

INSTANTIATE_TEST_SUITE_P(
    Picks, SelectLevelPickTest,
    testing::Values(
        // Nothing cleared: stage 1 level 1 only.
        PickCase{"NewPlayer", {-1, 0, {}}, 0, 0, 0, 0},
        // Levels 0 and 1 of the first stage cleared: level 3 (the frontier) is open too.
        PickCase{"FrontierLevelIsOpen", {-1, 0, {{1, 2}}}, 0, 2, 0, 2},
        // Stage 0 cleared, stage 1 on its level 3: stages 0 and 1 open, the popup opens there.
        PickCase{"OpensAtTheCurrentStageAndLevel", {0, 1, {{4, 4}, {1, 2}}}, 1, 2, 1, 2},
        // Everything cleared up to the last stage.
        PickCase{"AllOpen", {5, 5, {{4, 4}, {4, 4}, {4, 4}, {4, 4}, {4, 4}, {4, 3}}}, 5, 3, 5, 4}),
    [](const testing::TestParamInfo<PickCase>& info) { return std::string(info.param.name); });

TEST(SelectLevelPopupTest, ConfirmMakesPlayStartTheChosenStageAndLevel) {
  home_test::HomeWorld w;
  w.LaunchHome([] { Store({0, 0, {{4, 4}, {1, 1}}}); });
  SelectLevelPopup* popup = Open(w);
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->txtLevel->text, "5") << "opens on the current level";
  // The second stage has its first two levels cleared: its level 3 is as far as it goes.
  w.Tap("Popups/SelectLevelPopup/Window/StageRow/Next");
  EXPECT_EQ(popup->txtStage->text, "2");
  EXPECT_EQ(popup->txtLevel->text, "3");
  EXPECT_FALSE(popup->btnNextLevel->gameObject().activeSelf());
  w.Tap("Popups/SelectLevelPopup/Window/Confirm");
  w.Frames(30);
  EXPECT_EQ(SelectLevelPopup::instance(), nullptr);
  EXPECT_EQ(LevelsConfig::Instance()->CurrentStage(), 1);
  EXPECT_EQ(LevelsConfig::Instance()->stages[1].CurrentLevelInStage(), 2);
  BattlePanel* panel = BattlePanel::Instance();
  EXPECT_EQ(panel->txtNameMap->text, "Toxic Swamp");
  EXPECT_EQ(panel->txtCurrentLevel->text, "Level: 3/5");
  EXPECT_EQ(panel->imgMapBG->sprite, "stage_1");
  EXPECT_EQ(LevelsConfig::Instance()->GetLevelSceneName(), "01_02");
}

TEST(SelectLevelPopupTest, SwipingTheCarouselChoosesTheCentredOpenStage) {
  home_test::HomeWorld w;
  w.LaunchHome([] { Store({1, 0, {{4, 4}, {4, 4}, {0, 1}}}); });
  SelectLevelPopup* popup = Open(w);
  ASSERT_NE(popup, nullptr);
  SelectedLevel* carousel = popup->carousel.Get();
  ASSERT_NE(carousel, nullptr);
  carousel->ScrollTo(2);
  w.Frames(90);
  EXPECT_EQ(popup->stage, 2);
  EXPECT_EQ(popup->level, 1) << "the level keeps within the stage's open levels";
  EXPECT_NEAR(carousel->ScrollValue(), 0.4f, 0.01f);
  // A locked stage can be looked at but not chosen: the carousel returns to the last open one.
  carousel->ScrollTo(5);
  w.Frames(120);
  EXPECT_EQ(popup->stage, 2);
  EXPECT_NEAR(carousel->ScrollValue(), 0.4f, 0.02f);
}

TEST(CarouselTest, SnapPositionsAndTheNearestEntryForAnyNumberOfEntries) {
  EXPECT_EQ(SelectedLevel::SnapPositions(0), std::vector<float>{});
  EXPECT_EQ(SelectedLevel::SnapPositions(1), std::vector<float>{0});
  EXPECT_EQ(SelectedLevel::SnapPositions(5), (std::vector<float>{0, 0.25f, 0.5f, 0.75f, 1}));
  const std::vector<float> five = SelectedLevel::SnapPositions(5);
  struct Case {
    float at;
    int entry;
  } cases[] = {{0.6f, 2}, {0.0f, 0}, {0.13f, 1}, {0.99f, 4}, {-0.3f, 0}, {1.4f, 4}};
  for (const Case& c : cases) EXPECT_EQ(SelectedLevel::NearestEntry(five, c.at), c.entry) << c.at;
  EXPECT_EQ(SelectedLevel::NearestEntry(SelectedLevel::SnapPositions(1), 0.7f), 0);
  EXPECT_EQ(SelectedLevel::NearestEntry({}, 0.5f), -1);
}

// A swipe view of a few pages (or one) built in the test: its buttons step within the pages it has.
TEST(CarouselTest, TheSwipeViewStepsWithinThePagesItHas) {
  testing_support::TestEngine eng;
  engine::Screen::Of();
  for (int pages : {1, 2, 4}) {
    engine::GameObject& root = engine::GameObject::Create("Swipe");
    engine::GameObject& content = engine::GameObject::Create("Content", &root.transform());
    for (int i = 0; i < pages; ++i) engine::GameObject::Create("Page" + std::to_string(i), &content.transform());
    engine::GameObject& next = engine::GameObject::Create("Next", &root.transform());
    engine::GameObject& prev = engine::GameObject::Create("Prev", &root.transform());
    auto& view = root.AddComponent<SwipeScrollView>();
    view.content = &content;
    view.btnNext = &next.AddComponent<engine::Button>();
    view.btnPrev = &prev.AddComponent<engine::Button>();
    view.UpdateUINextPrev();
    EXPECT_EQ(next.activeSelf(), pages > 1) << pages;
    EXPECT_FALSE(prev.activeSelf()) << pages;
    for (int i = 0; i < 6; ++i) view.OnClickNextBtn();
    EXPECT_EQ(view._temp, pages - 1) << pages;
    EXPECT_FALSE(next.activeSelf()) << pages;
    EXPECT_EQ(prev.activeSelf(), pages > 1) << pages;
    EXPECT_FLOAT_EQ(view.scrollPos, pages > 1 ? 1.0f : 0.0f) << pages;
    eng.Frames(3);
    engine::Destroy(root);
    eng.Frames(1);
  }
}

}  // namespace

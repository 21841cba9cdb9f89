// A new player's first session, by taps from the first launch: the first level, the hub with the
// first tutorial (shop, free metal chest, gear tab, the chest's glove in its popup), then a second
// run. At each stop every red dot of the hub shows what its rule says of the stored state.
#include <gtest/gtest.h>

#include <string>

#include "battle/hud/GamePanel.h"
#include "battle/results/GameWinPopup.h"
#include "battle/run/OnGameManager.h"
#include "battle/skills/SkillCardUI.h"
#include "battle/skills/SkillSelctionManager.h"
#include "data/DataManager.h"
#include "data/GlobalConfig.h"
#include "data/LevelsConfig.h"
#include "data/TutorialManager.h"
#include "equipment/EquipmentManager.h"
#include "equipment/screens/EquipmentInfoPopup.h"
#include "events/calendar/DailyRewardElementUI.h"
#include "events/calendar/DailyRewardPopUp.h"
#include "events/quests/QuestPopup.h"
#include "home/NotificationControllerUI.h"
#include "home/SelectLevelPopup.h"
#include "home/TutorialUI.h"
#include "home/shop/CaughtItemsPopup.h"
#include "home/shop/ChestOpenVFX.h"
#include "services/LoadingPanel.h"
#include "tests/home/HomeTestSupport.h"

namespace {

using N = NotificationControllerUI;
namespace Prefs = engine::PlayerPrefs;

constexpr const char* kBar = "Home/Canvas/BottomBar/Row/";
constexpr const char* kColumn = "Home/Canvas/Pages/Battle/Column/";
constexpr const char* kMetalCash = "Home/Canvas/Pages/Shop/Scroll/Viewport/Content/Chests/Metal/Buttons/Cash1x";

class FirstSession : public testing::Test, public home_test::HomeWorld {
 public:
  bool SceneReady(const std::string& scene) {
    return RunUntil([&] { return home_test::ActiveScene() == scene && !LoadingPanel::Instance()->IsLoading(); }, 20);
  }

  // Tap to play, take the opening skill card, and the level's boss falls: the win popup's Home.
  void WinTheLevel() {
    Frames(60);  // the loading screen fades out
    GamePanel* hud = GamePanel::Instance();
    Tap(hud->btnTapToPlay->gameObject());
    SkillSelctionManager* draft = SkillSelctionManager::Instance();
    ASSERT_TRUE(RunUntil([&] { return draft->IsOpen(); }, 10)) << "no opening draft";
    Frames(30);
    Tap(draft->listCardUI.front()->skillButton->gameObject());
    ASSERT_TRUE(RunUntil([&] { return !draft->IsOpen(); }, 5));
    OnGameManager::Instance()->GameCompleted();
    ASSERT_TRUE(RunUntil([] { return GameWinPopup::instance() != nullptr; }, 5));
    Frames(30);
    Tap(GameWinPopup::instance()->btnHome->gameObject());
  }

  // A badge object, found from the hub's root (hidden objects are not found by name).
  static bool Lit(const std::string& path) {
    engine::GameObject* home = engine::GameObject::Find("Home");
    engine::Transform* badge = home ? home->transform().Find(path) : nullptr;
    EXPECT_NE(badge, nullptr) << path;
    return badge && badge->gameObject().activeSelf();
  }
  static bool QuestClaimable() {
    GlobalConfig& store = *GlobalConfig::Instance();
    for (const auto* chests : {&store.listChestDaily, &store.listChestWeekly, &store.listChestArchievement})
      for (int c : *chests)
        if (c == 1) return true;
    for (const auto* list : {&store.dailyQuestDatas, &store.weekQuestDatas, &store.achievementQuestDatas})
      for (const AchievementData& q : *list)
        if (QuestPopup::IsClaimable(q)) return true;
    return false;
  }

  // Every badge of the hub against its rule; the four home badges follow within one 5 s check.
  void ExpectBadgesFollowTheirRules(const std::string& where) {
    SCOPED_TRACE(where);
    Frames(static_cast<int>(N::kHomeCheckPeriod * 60) + 1);
    N& c = *N::Instance();
    const std::string tab = "Canvas/Pages/Battle/Column/";
    EXPECT_EQ(Lit("Canvas/BottomBar/Row/Shop/Badge"), c.CheckNotiShopAll()) << "shop";
    EXPECT_EQ(Lit("Canvas/BottomBar/Row/Equipment/Badge"), c.HasItemToUpgrade()) << "gear";
    EXPECT_EQ(Lit("Canvas/BottomBar/Row/Evolution/Badge"), c.CanUpgradeEvo()) << "evolution";
    EXPECT_EQ(Lit("Canvas/BottomBar/Row/Challenge/Badge"), N::ChallengeClaimable()) << "challenge";
    for (const auto& badge : c.shopNoti) EXPECT_EQ(badge->activeSelf(), c.CheckNotiShopAll());
    for (const auto& badge : c.notiEquipmentIcons) EXPECT_EQ(badge->activeSelf(), c.HasItemToUpgrade());
    EXPECT_EQ(c.missionCenterNoti->activeSelf(), QuestClaimable()) << "quests";
    EXPECT_EQ(c.beginnerQuestNoti->activeSelf(), N::BeginnerMissionClaimable()) << "beginner missions";
    EXPECT_EQ(c.dailyRewardNoti->activeSelf(), N::DailyRewardClaimable()) << "login calendar";
    EXPECT_EQ(c.adventureChestNoti->activeSelf(), N::AdventureClaimable()) << "adventure";
    EXPECT_EQ(c.expansionGrantNoti->activeSelf(), N::ExpansionGrantClaimable()) << "grant track";
  }

  static TutorialUI& Overlay() { return *TutorialUI::Instance(); }
  static bool Lifted(int step) {
    engine::Canvas* canvas = Overlay().listBtnTutorials.at(step).Get();
    return canvas->overrideSorting && canvas->sortOrder == TutorialUI::kInFront && Overlay().listHandAnims.at(step)->activeSelf();
  }
};

TEST_F(FirstSession, FromTheFirstLevelThroughTheTutorialToASecondRun) {
  // The first launch takes a new player straight into the first level.
  Launch();
  engine::Screen::Of();
  ASSERT_TRUE(engine::SceneManager::LoadScene("Init"));
  ASSERT_TRUE(SceneReady("00_00")) << home_test::ActiveScene();
  WinTheLevel();
  ASSERT_TRUE(SceneReady("Home")) << home_test::ActiveScene();
  Frames(6);

  // The hub opens on the first tutorial's step 0: only the shop button takes a tap.
  EXPECT_TRUE(TutorialManager::Instance()->isInTutoral);
  EXPECT_TRUE(Lifted(0));
  ExpectBadgesFollowTheirRules("the hub after the first level");

  Tap(std::string(kBar) + "Shop");
  ASSERT_TRUE(home_test::PageShown("Shop"));
  EXPECT_TRUE(Lifted(1));
  const int cash = DataManager::Instance()->Cash.GetValue();
  const bool gearBadgeBefore = Lit("Canvas/BottomBar/Row/Equipment/Badge");

  // The metal chest is free in the tutorial and yields a rank-B glove; its reveal is tapped through.
  Tap(kMetalCash);
  CaughtItemsPopup* chest = CaughtItemsPopup::instance();
  ASSERT_NE(chest, nullptr);
  EXPECT_EQ(DataManager::Instance()->Cash.GetValue(), cash);
  ChestOpenVFX* reveal = chest->vfx.Get();
  ASSERT_NE(reveal, nullptr);
  ASSERT_TRUE(RunUntil([&] { return reveal->closeButton->gameObject().activeInHierarchy() || reveal->skipButton->IsInteractable(); }, 10));
  if (!reveal->closeButton->gameObject().activeInHierarchy()) Tap(reveal->skipButton->gameObject());
  ASSERT_TRUE(RunUntil([&] { return reveal->closeButton->gameObject().activeInHierarchy() && reveal->closeButton->IsInteractable(); }, 10));
  Tap(reveal->closeButton->gameObject());
  ASSERT_TRUE(RunUntil([] { return CaughtItemsPopup::instance() == nullptr; }, 5)) << "the reveal's close ends the chest";
  Frames(2);
  EXPECT_TRUE(Lifted(2));
  EXPECT_EQ(TutorialManager::Instance()->CacheTutor1(), 2);
  ExpectBadgesFollowTheirRules("after the chest");
  (void)gearBadgeBefore;

  // The gear tab opens the chest's glove in its information popup, over the overlay.
  Tap(std::string(kBar) + "Equipment");
  ASSERT_TRUE(home_test::PageShown("Equipment"));
  ASSERT_TRUE(RunUntil([] { return PopupUI<EquipmentInfoPopup>::instance() != nullptr; }, 2)) << "no item popup";
  Frames(30);
  EquipmentInfoPopup* info = PopupUI<EquipmentInfoPopup>::instance();
  ASSERT_NE(Overlay().equipment, nullptr);
  EXPECT_EQ(Overlay().equipment->IType, IEquipment_TYPE::GLOVE);
  EXPECT_EQ(Overlay().equipment->GetItemRank(Overlay().index), static_cast<int>(RANK_TYPE::B));
  EXPECT_TRUE(Overlay().OverlayShown());
  Tap(info->btnClose->gameObject());
  ASSERT_TRUE(RunUntil([] { return PopupUI<EquipmentInfoPopup>::instance() == nullptr; }, 5));
  Frames(2);
  EXPECT_FALSE(Overlay().OverlayShown());
  EXPECT_FALSE(TutorialManager::Instance()->isInTutoral);
  EXPECT_TRUE(User().IsCompleteTutor1());
  EXPECT_EQ(TutorialManager::Instance()->CacheTutor1(), TutorialUI::kStepEnded);
  ExpectBadgesFollowTheirRules("after the tutorial");

  // Back on the battle tab, the day not seen yet opens the login calendar (held back while the
  // tutorial ran): its badge is lit until today's reward is claimed.
  Tap(std::string(kBar) + "Battle");
  ASSERT_TRUE(RunUntil([] { return DailyRewardPopUp::instance() != nullptr; }, 2)) << "no calendar";
  Frames(30);
  DailyRewardPopUp* calendar = DailyRewardPopUp::instance();
  N& badges = *N::Instance();
  EXPECT_TRUE(badges.dailyRewardNoti->activeSelf());
  const int cashBefore = DataManager::Instance()->Cash.GetValue();
  Tap(calendar->rewardDailyRewardElementUIs.at(0)->btnClaim->gameObject());
  EXPECT_GT(DataManager::Instance()->Cash.GetValue(), cashBefore);
  EXPECT_FALSE(badges.dailyRewardNoti->activeSelf()) << "the claim clears the calendar's badge at once";
  Tap(calendar->closeBtn->gameObject());
  ASSERT_TRUE(RunUntil([] { return DailyRewardPopUp::instance() == nullptr; }, 5));
  ExpectBadgesFollowTheirRules("after the calendar");

  // A second run from the battle tab costs energy and comes back to a hub without the overlay.
  LevelsConfig& levels = *LevelsConfig::Instance();
  std::string next = LevelsConfig::SceneName(levels.CurrentStage(), levels.CurrentStageData()->CurrentLevelInStage());
  if (!engine::SceneManager::SceneExists(next)) {
    // Only the first level is built: the stage select takes the player back to it.
    Tap(std::string(kColumn) + "Stage/Choose");
    Frames(30);
    ASSERT_NE(SelectLevelPopup::instance(), nullptr);
    for (int i = 0; i <= IStage::MaxLevelInStage && SelectLevelPopup::instance()->level > 0; ++i)
      Tap("Popups/SelectLevelPopup/Window/LevelRow/Prev");
    ASSERT_EQ(SelectLevelPopup::instance()->level, 0);
    Tap("Popups/SelectLevelPopup/Window/Confirm");
    Frames(30);
    next = LevelsConfig::SceneName(levels.CurrentStage(), levels.CurrentStageData()->CurrentLevelInStage());
  }
  const int energy = User().CurrentEnergy();
  Tap(std::string(kColumn) + "Play");
  ASSERT_TRUE(SceneReady(next)) << home_test::ActiveScene();
  EXPECT_EQ(User().CurrentEnergy(), energy - 5);
  WinTheLevel();
  ASSERT_TRUE(SceneReady("Home")) << home_test::ActiveScene();
  Frames(6);
  EXPECT_FALSE(Overlay().OverlayShown());
  EXPECT_FALSE(TutorialManager::Instance()->isInTutoral);
  ExpectBadgesFollowTheirRules("after the second run");
}

}  // namespace

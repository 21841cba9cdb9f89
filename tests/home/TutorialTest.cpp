// The first tutorial by taps over the real hub: only the lifted control takes a tap, the steps
// follow the shop, its free chest and the gear tab, and it resumes at the stored step; then the
// overlay's steps one at a time.
#include <gtest/gtest.h>

#include <string>

#include "data/DataManager.h"
#include "data/TutorialManager.h"
#include "equipment/EquipmentManager.h"
#include "home/TutorialUI.h"
#include "home/shop/CaughtItemsPopup.h"
#include "tests/home/HomeTestSupport.h"

namespace {

namespace Prefs = engine::PlayerPrefs;

constexpr const char* kBar = "Home/Canvas/BottomBar/Row/";
constexpr const char* kMetalCash = "Home/Canvas/Pages/Shop/Scroll/Viewport/Content/Chests/Metal/Buttons/Cash1x";

class TutorialHome : public testing::Test, public home_test::HomeWorld {
 public:
  void Open(int resumeStep) {
    LaunchHome([&] { Prefs::SetInt(CACHE_TUTOR::CacheTutor1, resumeStep); });
    TutorialUI::showEquipmentInfo = nullptr;
  }
  ~TutorialHome() override { TutorialUI::showEquipmentInfo = nullptr; }
  static TutorialUI& Overlay() { return *TutorialUI::Instance(); }
  // The control of a tutorial-1 step is drawn in front of the overlay, with its hand.
  static bool Lifted(int step) {
    engine::Canvas* canvas = Overlay().listBtnTutorials.at(step).Get();
    return canvas->overrideSorting && canvas->sortOrder == TutorialUI::kInFront && Overlay().listHandAnims.at(step)->activeSelf();
  }
  static bool Running() { return TutorialManager::Instance()->isInTutoral; }
};

TEST_F(TutorialHome, ANewPlayerIsLedFromTheShopToAFreeChestAndTheGearTab) {
  Open(0);
  const int cash = DataManager::Instance()->Cash.GetValue();
  EXPECT_TRUE(Running());
  EXPECT_TRUE(Overlay().OverlayShown());
  EXPECT_TRUE(Lifted(0));

  Tap(std::string(kBar) + "Evolution");
  EXPECT_FALSE(home_test::PageShown("Evolution")) << "the overlay takes taps meant for anything else";

  Tap(std::string(kBar) + "Shop");
  EXPECT_TRUE(home_test::PageShown("Shop"));
  EXPECT_FALSE(Lifted(0));
  EXPECT_EQ(Overlay().listBtnTutorials[0]->sortOrder, TutorialUI::kBehind);
  EXPECT_TRUE(Lifted(1));

  Tap(kMetalCash);
  ASSERT_NE(CaughtItemsPopup::instance(), nullptr) << "the chest opens";
  EXPECT_EQ(TutorialManager::Instance()->CacheTutor1(), 2);
  EXPECT_EQ(DataManager::Instance()->Cash.GetValue(), cash) << "the tutorial's chest is free";
  EXPECT_FALSE(Overlay().OverlayShown());

  CaughtItemsPopup::instance()->Close();
  Frames(2);
  EXPECT_TRUE(Overlay().OverlayShown());
  EXPECT_TRUE(Lifted(2));

  // No glove was laid out by a gear list to show in its popup: the tutorial ends there.
  Tap(std::string(kBar) + "Equipment");
  EXPECT_TRUE(home_test::PageShown("Equipment"));
  EXPECT_FALSE(Overlay().OverlayShown());
  EXPECT_FALSE(Running());
  EXPECT_TRUE(User().IsCompleteTutor1());
}

TEST_F(TutorialHome, ItResumesAtTheStoredStepAndEndsAtTheLastOne) {
  Open(2);
  EXPECT_TRUE(Lifted(2));
  EXPECT_FALSE(Lifted(0));

  Open(TutorialUI::kStepEnded);
  EXPECT_FALSE(Overlay().OverlayShown());
  EXPECT_TRUE(User().IsCompleteTutor1());
}

TEST_F(TutorialHome, TheOverlaysStepsOneAtATime) {
  Open(TutorialUI::kStepEnded);
  TutorialUI& t = Overlay();

  // Ending with every step's control hidden: each is shown, lowered and hidden again.
  User().SetIsCompleteTutor1(false);
  t.DoShopTutorial(1);
  for (const auto& canvas : t.listBtnTutorials) canvas->gameObject().SetActive(false);
  t.DoShopTutorial(7);
  for (const auto& canvas : t.listBtnTutorials) {
    EXPECT_FALSE(canvas->overrideSorting);
    EXPECT_FALSE(canvas->gameObject().activeSelf());
    canvas->gameObject().SetActive(true);
  }
  EXPECT_TRUE(User().IsCompleteTutor1());
  EXPECT_FALSE(Running());

  t.DoShopTutorial(1);
  t.DoneTutorial(4);
  EXPECT_FALSE(t.OverlayShown());
  EXPECT_TRUE(Lifted(1)) << "step 4's end only hides the overlay";
  t.DoneTutorial(1);
  EXPECT_EQ(t.listBtnTutorials[1]->sortOrder, TutorialUI::kBehind);
  EXPECT_FALSE(t.listBtnTutorials[1]->overrideSorting);
  EXPECT_FALSE(t.listHandAnims[1]->activeSelf());

  // Step 4 opens the remembered glove's popup over the overlay.
  IEquipment* glove = EquipmentManager::Instance()->GetItemType(IEquipment_TYPE::GLOVE, 0);
  ASSERT_NE(glove, nullptr);
  IEquipment* opened = nullptr;
  int openedCopy = -1;
  TutorialUI::showEquipmentInfo = [&](IEquipment& item, int copy) {
    opened = &item;
    openedCopy = copy;
  };
  User().SetIsCompleteTutor1(false);
  t.SetItemParam(*glove, 3);
  t.DoShopTutorial(TutorialUI::kStepInfoPopup);
  EXPECT_EQ(opened, glove);
  EXPECT_EQ(openedCopy, 3);
  EXPECT_TRUE(t.OverlayShown());
  EXPECT_FALSE(User().IsCompleteTutor1());

  // The daily mode's steps: step 2 only marks the tutorial as running.
  t.DoneTutorial(4);
  TutorialManager::Instance()->isInTutoral = false;
  t.DoTutorialDailyMode(2);
  EXPECT_TRUE(Running());
  EXPECT_FALSE(t.OverlayShown());
  t.DoTutorialDailyMode(0);
  EXPECT_TRUE(t.OverlayShown());
  EXPECT_TRUE(t.canvasBtnDaily->overrideSorting);
  EXPECT_TRUE(t.handAnimBtnDaily->activeSelf());
  t.DoneTutorialDailyMode(0);
  EXPECT_FALSE(t.OverlayShown());
  EXPECT_FALSE(t.canvasBtnDaily->overrideSorting);
  EXPECT_FALSE(t.handAnimBtnDaily->activeSelf());

  // Step 1 lifts every card's free play of the daily panel, each with its hand, over the overlay.
  ASSERT_EQ(t.listBtnPlayDaily.size(), 3u);
  ASSERT_EQ(t.listHandAnimDailyMode.size(), 3u);
  t.DoTutorialDailyMode(1);
  EXPECT_TRUE(t.OverlayShown());
  for (size_t i = 0; i < 3; ++i) {
    ASSERT_TRUE(t.listBtnPlayDaily[i] && t.listHandAnimDailyMode[i]) << i;
    EXPECT_TRUE(t.listBtnPlayDaily[i]->overrideSorting) << i;
    EXPECT_TRUE(t.listHandAnimDailyMode[i]->activeSelf()) << i;
  }
  t.DoneTutorialDailyMode(1);
  EXPECT_FALSE(t.OverlayShown());
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_FALSE(t.listBtnPlayDaily[i]->overrideSorting) << i;
    EXPECT_FALSE(t.listHandAnimDailyMode[i]->activeSelf()) << i;
  }
}

TEST_F(TutorialHome, TheDailyTutorialIsPlayedByTapsThroughTheDailyPanel) {
  Open(TutorialUI::kStepEnded);
  TutorialUI& t = Overlay();
  ASSERT_FALSE(User().IsCompleteTutor2());
  t.DoTutorialDailyMode(0);  // what an hour of play brings on the battle tab
  Tap(std::string(kBar) + "Evolution");
  EXPECT_FALSE(home_test::PageShown("Evolution")) << "the overlay takes taps meant for anything else";
  Tap("Home/Canvas/Pages/Battle/Column/DailyMode");
  EXPECT_TRUE(t.OverlayShown());
  EXPECT_TRUE(t.listHandAnimDailyMode.at(1)->activeInHierarchy()) << "the panel is open with its cards lifted";
  Tap("Home/Canvas/DailyEvent/Window/Card1/Free");
  EXPECT_TRUE(User().IsCompleteTutor2());
  EXPECT_FALSE(t.OverlayShown());
  EXPECT_FALSE(Running());
}

}  // namespace

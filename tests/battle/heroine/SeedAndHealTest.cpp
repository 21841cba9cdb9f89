// Experience seeds flying to the heroine and levelling her up, and the in-run healing offer.
#include <gtest/gtest.h>

#include "battle/heroine/ExperienceSeed.h"
#include "battle/heroine/HealingGameplayButton.h"
#include "services/AdsManager.h"
#include "services/ApplicationInfo.h"
#include "tests/battle/enemies/EnemyTestSupport.h"

namespace {

using enemy_test::EnemyWorld;

// Seeds come from the world's pool through Drop, and the tests let frames run, then read the
// seed's velocity, the count of active seeds and the run data they feed. The healing tests build a
// small HUD in HealWorld, bring the offer up by a hit or by Show, and tap it through
// OnSelfButtonClicked. VideosAnswer decides how the ad ends; it and the offline override change
// static state, which HealWorld's destructor puts back.
ExperienceSeed& Drop(EnemyWorld& w, engine::Vec3 at) { return *w.seeds->SpawnExpObj(at); }

TEST(SeedTest, FliesToHerFromHerLootRadiusAndNotFromFurther) {
  struct Case {
    float distance;
    bool pulled;
  };
  // The radius is inclusive: a seed at exactly 5 is pulled, one at 5.05 is not.
  for (const Case& c : {Case{5, true}, Case{5.05f, false}, Case{3, true}}) {
    SCOPED_TRACE(c.distance);
    EnemyWorld w;
    w.StartRun();
    w.Data().lootRadius = 5;
    // With her at the origin, the seed's x coordinate is its distance from her.
    ASSERT_EQ(w.hero->transform().position(), engine::Vec3{});
    ExperienceSeed& seed = Drop(w, {c.distance, 0, 0});
    w.eng.Frames(3);
    const engine::Vec3 v = seed.rb->velocity();
    // One comparison covers both outcomes: a pulled seed must fly at about 20 units a second, the
    // other must stay slower.
    EXPECT_EQ(v.Magnitude() > 19.9f, c.pulled) << v.Magnitude();
    if (c.pulled) {
      EXPECT_LT(v.x, 0) << "towards her";
    }
  }
}

TEST(SeedTest, CollectedSeedsLevelHerUp) {
  EnemyWorld w;
  w.StartRun();
  w.Data().ExpLoot = 100;
  for (int i = 0; i < 2; ++i) {
    Drop(w, w.hero->transform().position() + engine::Vec3{3, 0.3f, 0});
    // At about 20 units a second the 3 units take some 0.15 s, well within these 30 frames.
    w.eng.Frames(30);
  }
  EXPECT_EQ(w.ActiveSeeds(), 0);
  EXPECT_EQ(w.Data().currentLevel, 2);
  EXPECT_EQ(w.Data().currentExp, 0);
}

TEST(SeedTest, ASeedAfterHerDeathOrTheRunsEndGivesNothing) {
  for (bool runEnded : {false, true}) {
    SCOPED_TRACE(runEnded ? "run ended" : "she is down");
    EnemyWorld w;
    w.StartRun();
    w.Data().ExpLoot = 50;
    if (runEnded) w.game->GameCompleted();
    else w.hero->isLive = false;
    // Dropped right at her, so the pickup itself still happens and only the reward is withheld.
    Drop(w, w.hero->transform().position() + engine::Vec3{0, 0.3f, 0});
    w.eng.Frames(10);
    EXPECT_EQ(w.ActiveSeeds(), 0) << "it is picked up";
    EXPECT_EQ(w.Data().currentExp, 0) << "for nothing";
  }
}

TEST(SeedTest, AnUncollectedSeedEndsAfterItsLifetime) {
  EnemyWorld w;
  w.StartRun();
  Drop(w, {30, 0.3f, 30});
  // Stops half a second before the lifetime ends: for a life of L seconds, L * 10 - 5 frames of
  // 0.1 s reach L - 0.5. The 10 frames further down reach L + 0.5.
  w.eng.Frames(static_cast<int>(ExperienceSeed::kLifeTime * 10) - 5, 0.1f);
  EXPECT_EQ(w.ActiveSeeds(), 1);
  w.eng.Frames(10, 0.1f);
  EXPECT_EQ(w.ActiveSeeds(), 0) << "so the pool never runs dry";
}

// The ads facade answering every rewarded video with `watched` (as the no-ads state does).
void VideosAnswer(std::function<bool()> watched) {
  AdsManager::Context context;
  // The callback runs only when the ad is asked for, so a test can also use it to see whether that
  // happened.
  context.isNoAds = std::move(watched);
  AdsManager::SetContext(context);
}

struct HealWorld : EnemyWorld {
  HealingGameplayButton* healing = nullptr;
  engine::Button* button = nullptr;
  HealWorld() {
    auto& hud = engine::GameObject::Create("HUD");
    button = &engine::GameObject::Create("HealButton", &hud.transform()).AddComponent<engine::Button>();
    auto& tint = engine::GameObject::Create("Tint", &hud.transform()).AddComponent<engine::Image>();
    healing = &hud.AddComponent<HealingGameplayButton>();
    // The links are set straight after the component is added, before StartRun and before this
    // constructor runs a frame.
    healing->selfButton = button;
    healing->effectPanel = &tint;
    StartRun();
  }
  // Without this the next test would inherit the faked ad answer and, after the offline test, the
  // missing network.
  ~HealWorld() {
    AdsManager::SetContext(AdsManager::Context{});
    ApplicationInfo::Override({});
  }
};

TEST(HealingButtonTest, ALowHitOffersItAndAWatchedVideoHealsToFull) {
  HealWorld w;
  EXPECT_FALSE(w.button->gameObject().activeSelf());
  w.Attr().Health = 100;
  // The hit itself has to raise the offer; this test never calls Show.
  w.hero->Beaten(EnemyMode::Normal, 20);
  w.eng.Frames(90);
  ASSERT_TRUE(w.healing->isShowing);
  EXPECT_TRUE(w.button->gameObject().activeSelf());
  EXPECT_TRUE(w.healing->effectPanel->gameObject().activeSelf()) << "the tint pulses once the button is in";

  VideosAnswer([] { return true; });
  w.healing->OnSelfButtonClicked();
  // No frame runs between the tap and this check, so pause, video, heal and resume all finish
  // inside the click.
  EXPECT_EQ(w.game->game_State, GAME_STATE::GAME_PLAY) << "paused for the video, resumed after it";
  EXPECT_EQ(w.Attr().Health, w.Attr().MaxHealth);
  EXPECT_FALSE(w.healing->isShowing);
  // isShowing drops at once, but the button's object is only switched off some frames later.
  w.eng.Frames(40);
  EXPECT_FALSE(w.button->gameObject().activeSelf());
}

TEST(HealingButtonTest, AnUnwatchedVideoResumesAndKeepsTheOffer) {
  HealWorld w;
  w.healing->Show();
  w.Attr().Health = 10;
  VideosAnswer([] { return false; });
  w.healing->OnSelfButtonClicked();
  EXPECT_EQ(w.game->game_State, GAME_STATE::GAME_PLAY);
  EXPECT_EQ(w.Attr().Health, 10);
  EXPECT_TRUE(w.healing->isShowing);
}

TEST(HealingButtonTest, WithoutANetworkATapDoesNothing) {
  HealWorld w;
  w.healing->Show();
  // Changes one flag in a copy of the current info, so the network is the only difference.
  ApplicationInfo offline = ApplicationInfo::Current();
  offline.internetReachable = false;
  ApplicationInfo::Override(offline);
  bool asked = false;
  VideosAnswer([&] {
    asked = true;
    return true;
  });
  w.Attr().Health = 10;
  w.healing->OnSelfButtonClicked();
  EXPECT_EQ(w.game->game_State, GAME_STATE::GAME_PLAY);
  EXPECT_FALSE(asked);
  EXPECT_EQ(w.Attr().Health, 10);
}

}  // namespace

namespace {

TEST(HealingButtonTest, TheEndOfTheRunTakesTheOfferAway) {
  HealWorld w;
  w.eng.Frames(1);
  w.healing->Show();
  w.eng.Frames(70);
  w.game->GameOver();
  EXPECT_FALSE(w.healing->isShowing);
  // The video would count as watched, so the missing heal comes from the ended run and not from
  // the ad.
  VideosAnswer([] { return true; });
  w.Attr().Health = 0;
  w.healing->OnSelfButtonClicked();
  EXPECT_EQ(w.Attr().Health, 0) << "no heal once the run is over";
  EXPECT_EQ(w.game->game_State, GAME_STATE::GAME_OVER);
}

}  // namespace

// From the home hub into the next run: on the evolution tab a player upgrades one talent for
// gold and one by a rewarded video, scrolls up the track and unlocks the first special evolution
// for tokens, all by taps; the next launch's first level shows the gains in her attack and health.
#include <gtest/gtest.h>

#include "battle/heroine/Player.h"
#include "data/GlobalConfig.h"
#include "home/BattlePanel.h"
#include "platform/services/AdsNetwork.h"
#include "services/AdsManager.h"
#include "services/LoadingPanel.h"
#include "tests/equipment/talents/TalentTestSupport.h"

namespace {

using talent_test::TalentHome;
namespace Prefs = engine::PlayerPrefs;

class TalentRunTest : public testing::Test {
 protected:
  // A returning player at level 2 with gold and tokens, past the video cool-downs.
  void LaunchToHome() {
    w.LaunchHome([] {
      Prefs::SetInt(UserConfigs::UserLevelString, 1);
      Prefs::SetInt("CoinCurrency", 1000);
      Prefs::SetInt("EvoTokenCurrency", 100);
      Prefs::SetInt("Ad_EvoNormal_Left", 0);
      Prefs::SetInt("Ad_EvoSpecial_Left", 0);
    });
  }
  Player* PlayFirstLevel() {
    auto* battle = engine::Engine::Current().FindObjectOfType<BattlePanel>();
    if (!battle || !battle->btnPlay) return nullptr;
    battle->btnPlay->Press();
    LoadingPanel* panel = LoadingPanel::Instance();
    if (!w.RunUntil([] { return home_test::ActiveScene() == "00_00"; }, 20)) return nullptr;
    if (!w.RunUntil([&] { return panel->canvas && !panel->canvas->activeSelf(); }, 5)) return nullptr;
    return engine::Engine::Current().FindObjectOfType<Player>();
  }
  // A finger drag on the list: the content follows it.
  void Drag(engine::Vec2 from, engine::Vec2 to) {
    engine::InputState& input = engine::Screen::Of().input();
    input.PressPointer(from);
    w.Frames(1);
    for (int step = 1; step <= 10; ++step) {
      input.MovePointer(from + (to - from) * (static_cast<float>(step) / 10));
      w.Frames(1);
    }
    input.ReleasePointer(to);
    w.Frames(30);
  }
  static engine::Vec2 Centre(const engine::GameObject& go) {
    const engine::Rect r = engine::ScreenLayoutOf(go).rect;
    return {r.x + r.width / 2, r.y + r.height / 2};
  }

  TalentHome w;
};

TEST_F(TalentRunTest, GoldVideoAndTokenUpgradesFromTheTabShapeTheNextRun) {
  LaunchToHome();
  Player* hero = PlayFirstLevel();
  ASSERT_NE(hero, nullptr);
  const float attackBefore = hero->playerData->attributes.Damage;
  const float healthBefore = hero->playerData->attributes.MaxHealth;

  LaunchToHome();
  // The tab bar's evolution button, as the player taps it.
  w.Tap(BottomUI::Instance()->bottomButtons[static_cast<int>(BottomButtonCustomIdentity::InactiveEvo)]->gameObject());
  w.Frames(3);
  ASSERT_TRUE(w.Shown(engine::GameObject::Find("Home/Canvas/Pages/Evolution")));

  // Level 1, first slot: +2 attack for 500 gold.
  w.Tap(w.Slot({1, 1}).btnOpenUpgrade->gameObject());
  ASSERT_TRUE(w.Panel({1, 1}).IsShown());
  w.Tap(w.Panel({1, 1}).btnUpgradeByGold->gameObject());
  EXPECT_EQ(w.Coins(), 500);
  EXPECT_EQ(w.User().PlayerTalent(), (TalentSlot{1, 1}));

  // Second slot, +20 health, by the one video level 1 asks for.
  w.Tap(w.Slot({1, 2}).btnOpenUpgrade->gameObject());
  UpgradeTalentUI& panel = w.Panel({1, 2});
  ASSERT_TRUE(panel.IsShown());
  ASSERT_FALSE(panel.darkPanel->activeSelf());
  const std::string unit = AdsManager::Instance()->reward->adUnitId;
  ASSERT_TRUE(w.RunUntil([&] { return engine::AdsNetwork::Get().IsRewardedAdReady(unit); }, 5)) << "no video to show";
  w.Tap(panel.btnUpgradeByADS->gameObject());
  ASSERT_TRUE(w.RunUntil([&] { return w.User().PlayerTalent() == TalentSlot{1, 2}; }, 15)) << "the video never paid";
  EXPECT_EQ(w.Coins(), 500);
  EXPECT_EQ(w.NormalVideos().TotalTurnWatchedToday(), 1);
  w.Frames(60);  // the line grows to the new slot

  // Up the track to level 2's special slot, then its unlock for 100 tokens.
  engine::GameObject& list = w.List().scroller->gameObject();
  const engine::Rect window = engine::ScreenLayoutOf(list).rect;
  TalentEvoSpecialSlot* special = nullptr;
  for (int drags = 0; drags < 6 && !special; ++drags) {
    for (TalentEvoScrollerCellView* row : w.List().LaidOutRows()) {
      if (row->Level() != 2) continue;
      const engine::Vec2 at = Centre(row->specialSlot->selfButton->gameObject());
      if (at.y > window.y + 80 && at.y < window.y + window.height - 80) special = row->specialSlot.Get();
    }
    const float x = window.x + window.width / 2;
    if (!special) Drag({x, window.y + window.height * 0.3f}, {x, window.y + window.height * 0.7f});
  }
  ASSERT_NE(special, nullptr) << "level 2's special slot never came into sight";
  w.Tap(special->selfButton->gameObject());
  ASSERT_TRUE(special->IsPanelShown());
  ASSERT_TRUE(special->upgradePanelHasBtn->activeSelf());
  w.Frames(20);  // the panel scrolls into sight first
  w.Tap(special->upgradeButton->gameObject());
  EXPECT_EQ(w.Tokens(), 0);
  EXPECT_EQ(w.User().PlayerSpecialEvoIndex(), 1);

  LaunchToHome();
  hero = PlayFirstLevel();
  ASSERT_NE(hero, nullptr);
  // Health 300 + 20 from the second slot. Attack: the first gun's 24 gains 10 % (rounded up, 3)
  // from the evolution, the first slot adds 2, the character 6: 35 where it was 30.
  EXPECT_EQ(attackBefore, 30);
  EXPECT_EQ(healthBefore, 300);
  EXPECT_EQ(hero->playerData->attributes.MaxHealth, 320);
  EXPECT_EQ(hero->playerData->attributes.Damage, 35);
  EXPECT_EQ(GlobalConfig::Instance()->specialEvoData.GetValueToIngame(SpecialEvoIdentity::IncreaseScarLDamg), 10);
}

}  // namespace

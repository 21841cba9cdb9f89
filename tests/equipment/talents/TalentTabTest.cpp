// The evolution tab of the home scene: which slot offers its buttons, the gold and video
// upgrades with their refusals, the progress line per stored place, the special slots from
// locked to unlocked, and the one open panel.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "data/GlobalConfig.h"
#include "data/LevelsConfig.h"
#include "equipment/talents/TalentPanel.h"
#include "home/shop/ShopLinks.h"
#include "platform/engine/SceneManager.h"
#include "services/AnalyticHelperCore.h"
#include "services/AnalyticsBootstrap.h"
#include "tests/equipment/talents/TalentTestSupport.h"

namespace {

using talent_test::Player;
using talent_test::TalentHome;
namespace Prefs = engine::PlayerPrefs;

// Stored place 1+4 makes (2, 1) the next slot, and player level 2 with 1000 coins covers both its
// conditions. The test compares it with its neighbours, then lowers the coins to show that gold
// decides the badge but not the buttons.
TEST(TalentTabTest, OnlyTheNextSlotOffersItsButtonsAndItsBadgeAndTheListOpensOnIt) {
  TalentHome w;
  w.Open({.talent = "1+4", .level = 2, .coins = 1000});
  // The next slot is the first of level 2, in the middle of the list's window.
  const engine::Rect window = engine::ScreenLayoutOf(w.List().scroller->gameObject()).rect;
  // The centre of the slot is tested instead of its whole rectangle, so a slot partly cut off by
  // the window's edge still counts as in sight.
  const engine::Rect node = engine::ScreenLayoutOf(w.Slot({2, 1}).gameObject()).rect;
  EXPECT_TRUE(window.Contains({node.x + node.width / 2, node.y + node.height / 2}));

  // One slot for each position around the stored place: the last upgraded one, the next one, a
  // later one in the same row that the player level already allows, and one in the row above.
  const struct {
    TalentSlot slot;
    bool buttons, badge;
  } slots[] = {{{1, 4}, false, false}, {{2, 1}, true, true}, {{2, 2}, false, false}, {{3, 1}, false, false}};
  for (const auto& c : slots) {
    SCOPED_TRACE(std::to_string(c.slot.first) + "+" + std::to_string(c.slot.second));
    UpgradeTalentUI& panel = w.Panel(c.slot);
    EXPECT_EQ(panel.bgPopupForUpgrade->activeSelf(), c.buttons);
    EXPECT_EQ(panel.bgPopupNoUpgrade->activeSelf(), !c.buttons);
    EXPECT_EQ(w.Slot(c.slot).iconNoti->activeSelf(), c.badge);
  }
  // Level 2 costs 750 a slot: short of it, the next slot keeps its buttons but loses its badge.
  DataManager::Instance()->Coin.SetValue(700);
  // The coins were set directly on the store, so the list is set up again before its badges and
  // price colours are read.
  w.List().SetupScrollerData();
  EXPECT_FALSE(w.Slot({2, 1}).iconNoti->activeSelf());
  EXPECT_TRUE(w.Panel({2, 1}).bgPopupForUpgrade->activeSelf());
  EXPECT_EQ(w.Panel({2, 1}).txtGoldValue->color, (engine::Color{1, 0, 0, 1}));
  // The two conditions are answered separately: level 2 is reached, but 700 coins are less than
  // 750.
  EXPECT_TRUE(w.List().CheckUpgradeLvRequired());
  EXPECT_FALSE(w.List().CheckUpgradeGoldRequired());
}

// With 5+4 stored, the next slot is (6, 1), and player level 5 is one short of it. The second half
// raises the level far enough for row 10 to show what its slots give instead of the level message.
TEST(TalentTabTest, ASlotAboveThePlayerLevelSaysSoAndLabelsFollowTheSlotKind) {
  TalentHome w;
  w.Open({.talent = "5+4", .level = 5});
  UpgradeTalentUI& locked = w.Panel({6, 1});
  EXPECT_TRUE(locked.bgPopupNoUpgrade->activeSelf());
  EXPECT_EQ(locked.txtInfo2->text, "You need to reach the required level");
  EXPECT_FALSE(w.List().CheckUpgradeLvRequired());

  // The store holds the level minus one, so 20 here means player level 21.
  Prefs::SetInt(UserConfigs::UserLevelString, 20);
  w.Relayout();
  // The rank within the row decides the label and the stats: rank 1 raises attack and health
  // together, rank 2 health alone, rank 3 attack alone. None of these is the next slot, so the
  // text is read from the look without buttons.
  const struct {
    TalentSlot slot;
    const char* label;
    const char* gain;
  } labels[] = {{{10, 1}, "POWER UP", "ATK+10, HP+90"}, {{10, 2}, "Stamina", "HP+45"}, {{10, 3}, "Strength", "ATK+5"}};
  for (const auto& c : labels) {
    UpgradeTalentUI& panel = w.Panel(c.slot);
    EXPECT_EQ(panel.txtInfoAbility2->text, c.label);
    EXPECT_EQ(panel.txtInfo2->text, c.gain);
  }
}

// The player starts with nothing upgraded. One purchase succeeds, then two presses from outdated
// panels and one without enough gold must leave the stored place and the balance as they were.
TEST(TalentTabTest, GoldUpgradesOnlyTheNextSlotAndChargesItsOwnPrice) {
  TalentHome w;
  w.Open({.coins = 1000});
  AnalyticsBootstrap::backendStatus = BackendStatus::Ready;
  std::vector<AnalyticEventRecord> events;
  // The observer captures the local list by reference, so the previous one is put back before the
  // test ends; a later event would otherwise write to a list that no longer exists.
  auto previous = AnalyticHelperCore::SetObserver([&](const AnalyticEventRecord& e) { events.push_back(e); });
  // One video already counted, so that the reset to 0 after a gold upgrade can be seen.
  Prefs::SetInt("Ad_EvoNormal_Required", 1);

  w.Slot({1, 1}).btnOpenUpgrade->Press();
  w.Panel({1, 1}).btnUpgradeByGold->Press();
  // Level 1 costs 500 a slot: 1000 - 500 leaves 500.
  EXPECT_EQ(w.Coins(), 500);
  EXPECT_EQ(w.User().PlayerTalent(), (TalentSlot{1, 1}));
  EXPECT_EQ(w.User().GetBaseATK(), 2);
  EXPECT_EQ(w.User().GetBaseHP(), 0);
  EXPECT_EQ(w.NormalVideos().TotalWatchRequired(), 0) << "any upgrade starts the video count again";
  EXPECT_FALSE(w.Panel({1, 1}).IsShown());
  bool logged = false;
  for (const auto& e : events)
    logged |= e.name == "Talent_Upgrade" && e.value == LevelsConfig::Instance()->currentSceneName;
  EXPECT_TRUE(logged);
  AnalyticHelperCore::SetObserver(previous);

  // A panel whose look is older than the player's place: slot (1, 1) again, and a slot further on.
  for (TalentSlot stale : {TalentSlot{1, 1}, TalentSlot{1, 3}}) {
    w.Slot(stale).btnOpenUpgrade->Press();
    UpgradeTalentUI& panel = w.Panel(stale);
    // The buttons are switched on by hand, because neither slot is the next one, (1, 2). The press
    // then reaches the purchase itself, which has to compare the slot with the stored place again.
    // The 500 coins left would pay for (1, 1) a second time, so gold is not what stops it.
    panel.bgPopupForUpgrade->SetActive(true);
    panel.btnUpgradeByGold->Press();
    EXPECT_EQ(w.Coins(), 500);
    EXPECT_EQ(w.User().PlayerTalent(), (TalentSlot{1, 1}));
    EXPECT_FALSE(panel.bgPopupForUpgrade->activeSelf()) << "the look is brought up to date";
  }

  // Short of gold: the shortfall redirect for what is missing, nothing else.
  DataManager::Instance()->Coin.SetValue(100);
  // Currency 0 is a real answer, so -1 stands for a redirect that was not called.
  int shortCurrency = -1, shortAmount = -1;
  ShopLinks::shortfall = [&](int currency, int missing) { shortCurrency = currency, shortAmount = missing; };
  w.Slot({1, 2}).btnOpenUpgrade->Press();
  w.Panel({1, 2}).btnUpgradeByGold->Press();
  // The redirect is reset before the checks because its callback refers to the two locals above.
  ShopLinks::Reset();
  EXPECT_EQ(shortCurrency, 0);
  // The redirect gets the missing part, 500 - 100 = 400, not the full price.
  EXPECT_EQ(shortAmount, 400);
  EXPECT_EQ(w.Coins(), 100);
  EXPECT_EQ(w.User().PlayerTalent(), (TalentSlot{1, 1}));
}

// The no-ads state answers each video at once, so a press on the button is a finished watch. The
// count, the cool-down and the day's turns are then set by hand to reach one rule at a time.
TEST(TalentTabTest, VideosUpgradeOnceTheCountReachesTheLevelsRequirementOrPassesIt) {
  TalentHome w;
  w.Open({.talent = "4+4", .level = 10, .noAds = true});  // level 5 needs two videos
  SpecialRewardTimer& videos = w.NormalVideos();
  videos.SetTotalTurnWatchedToday(0);
  // This value counts the videos watched towards the next upgrade; the number needed comes from
  // the level's row.
  videos.SetTotalWatchRequired(0);
  UpgradeTalentUI& panel = w.Panel({5, 1});
  panel.Show();
  // The notifier shows what is still to watch: 2 - 0 here, and 2 - 1 after the first video.
  EXPECT_EQ(panel.adsWatchedNotifierText->text, "2");
  panel.btnUpgradeByADS->Press();
  EXPECT_EQ(videos.TotalWatchRequired(), 1);
  EXPECT_EQ(w.User().PlayerTalent(), (TalentSlot{4, 4}));
  EXPECT_EQ(panel.adsWatchedNotifierText->text, "1");
  EXPECT_TRUE(panel.darkPanel->activeSelf()) << "the cool-down covers the button";
  panel.btnUpgradeByADS->Press();
  EXPECT_EQ(videos.TotalWatchRequired(), 1) << "no video during the cool-down";

  // A count carried over from a level that needed more (a table changed since) still upgrades.
  videos.ClearTime();
  // The press makes the count 8 against a requirement of 2. A check for equality would leave such
  // a player stuck, so reaching or passing the number has to be enough, and the count then goes
  // back to 0.
  videos.SetTotalWatchRequired(7);
  panel.btnUpgradeByADS->Press();
  EXPECT_EQ(w.User().PlayerTalent(), (TalentSlot{5, 1}));
  EXPECT_EQ(videos.TotalWatchRequired(), 0);

  // The day's turns used up: the button stays covered, the watches counted stay counted.
  videos.ClearTime();
  // One of two videos is already counted and the cool-down is cleared, so a single accepted watch
  // would upgrade the slot. The spent turns are the one thing left to refuse it.
  videos.SetTotalWatchRequired(1);
  videos.SetTotalTurnWatchedToday(videos.maxTurnToWatchForADay);
  UpgradeTalentUI& next = w.Panel({5, 2});
  next.Show();
  EXPECT_EQ(next.turnsLeftToWatchAds->text, "Turn(s) left: 0/" + std::to_string(videos.maxTurnToWatchForADay));
  EXPECT_TRUE(next.darkPanel->activeSelf());
  next.btnUpgradeByADS->Press();
  EXPECT_EQ(videos.TotalWatchRequired(), 1);
  EXPECT_EQ(w.User().PlayerTalent(), (TalentSlot{5, 1}));
}

// One stored state and the line it should draw. The rows listed stop where the case has nothing
// more to show; higher levels are not checked.
struct LineCase {
  const char* name;
  const char* talent;
  int evolutions;
  // Per row from level 1: the line's height, 0 while hidden, and a branch.
  std::vector<std::pair<float, bool>> rows;
};

class TalentLineTest : public testing::TestWithParam<LineCase> {};

// The line follows whichever is further along, the stored talent slot or the last unlocked
// evolution. Each listed row is set up and measured on its own, since the list lays out just the
// rows near its window.
TEST_P(TalentLineTest, TheLineClimbsToTheStoredSlotOrTheLastUnlockedEvolution) {
  const LineCase& c = GetParam();
  TalentHome w;
  w.Open({.talent = c.talent, .evolutions = c.evolutions, .level = 20});
  for (std::size_t i = 0; i < c.rows.size(); ++i) {
    const int level = static_cast<int>(i) + 1;
    SCOPED_TRACE("level " + std::to_string(level));
    TalentEvoScrollerCellView& row = w.Row(level);
    // The data runs from the highest level down, so level 1 is the last entry: with 50 rows, level
    // 3 is at index 47. The row is set again from it before the line is read.
    row.SetData(w.List().data[w.List().GetDataCount() - level], level - 1);
    EXPECT_EQ(row.LineShown() ? row.LineHeight() : 0.0f, c.rows[i].first);
    EXPECT_EQ(row.BranchShown(), c.rows[i].second);
  }
}

// The heights go up by 355 a slot from 455 at the first: 810 at the second, 1520 at the fourth,
// and 1875 when the line runs on into the next row. Evolutions 1, 2 and 3 sit at levels 2, 5 and
// 10. With 3+2 and one evolution the talents lead and the line ends at 810 in row 3; with three
// evolutions it ends at 455 in row 10, and the rows below stop at 1520. The branch appears where
// the line ends at the first slot.
INSTANTIATE_TEST_SUITE_P(
    Track, TalentLineTest,
    testing::Values(
        LineCase{"NothingUpgradedReachesTheFirstSlot", "0+0", 0, {{455, true}, {0, false}}},
        LineCase{"RowsBelowTheStoredOneRunIntoTheNext", "3+2", 1, {{1875, false}, {1875, false}, {810, false}, {0, false}}},
        LineCase{"EvolutionsAheadOfTheTalentsLeadTheLine", "3+2", 3,
                 {{1520, false}, {1520, false}, {1520, false}, {1520, false}, {1520, false}, {1520, false},
                  {1520, false}, {1520, false}, {1520, false}, {455, true}, {0, false}}},
        LineCase{"EvolutionAtFiveWhileAtLevelOne", "1+2", 2, {{1520, false}, {1520, false}, {1520, false}, {1520, false}, {455, true}}}),
    [](const testing::TestParamInfo<LineCase>& i) { return std::string(i.param.name); });

// At 2+3, slots 2 and 3 of the row count and fill half of the bar. The row below the stored one is
// full, the row above it empty.
TEST(TalentTabTest, TheFillCountsTheRowsUpgradedSlotsAfterItsFirst) {
  TalentHome w;
  w.Open({.talent = "2+3", .level = 5});
  EXPECT_FLOAT_EQ(w.Row(2).fillBarNotUpgrade->fillAmount, 0.5f);
  EXPECT_FLOAT_EQ(w.Row(1).fillBarNotUpgrade->fillAmount, 1.0f);
  EXPECT_FLOAT_EQ(w.Row(3).fillBarNotUpgrade->fillAmount, 0.0f);
}

// Two purchases in one row, so the row reference stays valid while the line is measured. 5000
// coins cover both at 750 each.
TEST(TalentTabTest, AnUpgradeGrowsTheLineAndMovesTheBadge) {
  TalentHome w;
  w.Open({.talent = "1+4", .level = 3, .coins = 5000});
  TalentEvoScrollerCellView& row = w.Row(2);
  EXPECT_FALSE(row.LineShown());
  w.Slot({2, 1}).btnOpenUpgrade->Press();
  w.Panel({2, 1}).btnUpgradeByGold->Press();
  // The line grows over several frames, so its height is read after it has had time to settle.
  w.Frames(40);
  EXPECT_TRUE(row.LineShown());
  EXPECT_FLOAT_EQ(row.LineHeight(), 455);
  EXPECT_TRUE(row.BranchShown());
  EXPECT_FALSE(w.Slot({2, 1}).iconNoti->activeSelf());
  EXPECT_TRUE(w.Slot({2, 2}).iconNoti->activeSelf());
  EXPECT_TRUE(w.Panel({2, 2}).bgPopupForUpgrade->activeSelf());
  w.Slot({2, 2}).btnOpenUpgrade->Press();
  w.Panel({2, 2}).btnUpgradeByGold->Press();
  w.Frames(40);
  EXPECT_FLOAT_EQ(row.LineHeight(), 810);
}

// One evolution is followed through its states. The first costs 100 tokens, so 150 pay for it and
// leave 50, too few for the second. Both refusals from an outdated look are tried on the way.
TEST(TalentTabTest, SpecialSlotsGoFromLockedToTargetToUnlockedForTokens) {
  TalentHome w;
  w.Open({.level = 1, .tokens = 150});
  TalentEvoSpecialSlot& first = w.Special(2);
  EXPECT_FALSE(first.isCurrentTargetEvo) << "level 2 is not reached yet";
  EXPECT_EQ(first.IconSprite(), "evo_2_de");
  EXPECT_FALSE(w.Shown(w.Row(1).specialSlot)) << "level 1 has no evolution";
  EXPECT_FALSE(w.Row(1).specialSlot->progressBarBG->gameObject().activeSelf());

  // Stored 1 is player level 2, which makes the first evolution the current target.
  Prefs::SetInt(UserConfigs::UserLevelString, 1);
  w.Relayout();
  TalentEvoSpecialSlot& target = w.Special(2);
  EXPECT_TRUE(target.isCurrentTargetEvo);
  EXPECT_TRUE(target.upgradePanelHasBtn->activeSelf());
  EXPECT_TRUE(target.upgradeNoti->activeSelf());
  EXPECT_EQ(target.upgradePanelDescriptionText->text, "Increase 10% ScarL Damage");
  EXPECT_FALSE(w.Special(5).isCurrentTargetEvo);
  // The number in the sprite name is not the talent level: level 5 uses evo_10. The ending _de
  // marks the locked picture, and the unlocked one drops it.
  EXPECT_EQ(w.Special(5).IconSprite(), "evo_10_de");

  // A stale look on the slot after the target: nothing is charged, nothing unlocked.
  TalentEvoSpecialSlot& later = w.Special(5);
  later.selfButton->Press();
  // The group with the buttons is forced on, so the unlock itself must notice that this is not the
  // target. The 150 tokens would have paid for the first evolution.
  later.upgradePanelHasBtn->SetActive(true);
  later.upgradeButton->Press();
  EXPECT_EQ(w.Tokens(), 150);
  EXPECT_EQ(w.User().PlayerSpecialEvoIndex(), 0);

  // The slot is looked up again because the list may have moved to reach level 5.
  TalentEvoSpecialSlot& slot = w.Special(2);
  slot.OnSelfButtonClicked();
  slot.upgradeButton->Press();
  EXPECT_EQ(w.Tokens(), 50);
  // The index counts the unlocked evolutions, so it also names the next entry in the table,
  // counted from 0.
  EXPECT_EQ(w.User().PlayerSpecialEvoIndex(), 1);
  EXPECT_EQ(slot.IconSprite(), "evo_2");
  EXPECT_FALSE(slot.IsPanelShown());
  EXPECT_FALSE(slot.upgradeNoti->activeSelf());
  slot.selfButton->Press();
  EXPECT_FALSE(slot.upgradePanelHasBtn->activeSelf());
  slot.upgradePanelHasBtn->SetActive(true);
  slot.upgradeButton->Press();
  EXPECT_EQ(w.Tokens(), 50) << "an unlocked evolution is not sold again";
  // The unlocked value reaches the game as 10, matching the 10% in the description.
  EXPECT_EQ(GlobalConfig::Instance()->specialEvoData.GetValueToIngame(SpecialEvoIdentity::IncreaseScarLDamg), 10);

  // Too few tokens for the next one: only the click, and the price shows red.
  Prefs::SetInt(UserConfigs::UserLevelString, 4);
  w.Relayout();
  TalentEvoSpecialSlot& five = w.Special(5);
  five.OnSelfButtonClicked();
  EXPECT_EQ(five.tokentPriceText->color, (engine::Color{1, 0, 0, 1}));
  five.upgradeButton->Press();
  EXPECT_EQ(w.User().PlayerSpecialEvoIndex(), 1);
  EXPECT_EQ(w.Tokens(), 50);
}

// With one evolution unlocked the target is entry 1, at level 5. The count starts at 5, past the 3
// needed, so one more video unlocks it and clears the count.
TEST(TalentTabTest, SpecialVideosUnlockAtTheRequirementOrPastIt) {
  TalentHome w;
  w.Open({.evolutions = 1, .level = 5, .noAds = true});
  SpecialRewardTimer& videos = w.SpecialVideos();
  videos.SetTotalTurnWatchedToday(0);
  videos.SetTotalWatchRequired(5);  // entry 1 needs 3
  TalentEvoSpecialSlot& slot = w.Special(5);
  slot.OnSelfButtonClicked();
  slot.upgradeWithAdsButton->Press();
  EXPECT_EQ(w.User().PlayerSpecialEvoIndex(), 2);
  EXPECT_EQ(videos.TotalWatchRequired(), 0);
}

TEST(TalentTabTest, OnceEveryEvolutionIsUnlockedEverySlotShowsUnlockedAndNoneOffersMore) {
  TalentHome w;
  w.Open({.evolutions = 11, .level = 50, .tokens = 100000});
  // The later checks mean nothing unless 11 covers the whole table, so the test stops here if it
  // does not.
  ASSERT_TRUE(GlobalConfig::Instance()->specialEvoData.AllUnlocked());
  for (int level : {2, 5, 10, 50}) {
    SCOPED_TRACE(level);
    TalentEvoSpecialSlot& slot = w.Special(level);
    EXPECT_FALSE(slot.isCurrentTargetEvo);
    EXPECT_FALSE(slot.upgradeNoti->activeSelf());
    EXPECT_TRUE(slot.upgradePanelNoBtn->activeSelf());
    EXPECT_EQ(slot.IconSprite().find("_de"), std::string::npos);
    slot.selfButton->Press();
    EXPECT_EQ(slot.adsWatchedNotifierText->text, "0");
    // With the buttons forced on, both ways of paying are tried; the balance and the index after
    // the loop show that neither did anything.
    slot.upgradePanelHasBtn->SetActive(true);
    slot.upgradeButton->Press();
    slot.upgradeWithAdsButton->Press();
  }
  EXPECT_EQ(w.Tokens(), 100000);
  EXPECT_EQ(w.User().PlayerSpecialEvoIndex(), 11);

  // A table longer than the list: its special levels without an entry show no slot.
  std::vector<SpecialEvoAssetData::SpecialEvoData>& entries = GlobalConfig::Instance()->specialEvoData.data;
  // The entries are a reference into the live store, so cutting them to two changes what the list
  // reads. Levels 2 and 5 keep their entries, while level 10 would need a third.
  entries.resize(2);
  w.Relayout();
  EXPECT_FALSE(w.Shown(w.Row(10).specialSlot));
  EXPECT_TRUE(w.Shown(w.Row(5).specialSlot));
}

// The table ends at level 50. Level and gold are both plentiful, so the two checks answer false
// because there is no next slot, not because something is missing.
TEST(TalentTabTest, AStoredPlacePastTheTableReadsAsTheTrackDone) {
  TalentHome w;
  w.Open({.talent = "99+1", .level = 60, .coins = 1000000});
  EXPECT_EQ(w.List().GetNextPlayertalent(), std::nullopt);
  EXPECT_FALSE(w.List().CheckUpgradeGoldRequired());
  EXPECT_FALSE(w.List().CheckUpgradeLvRequired());
  // The list opens on the last row, every slot upgraded and none offering its buttons.
  TalentEvoScrollerCellView& last = w.Row(50);
  EXPECT_FLOAT_EQ(last.LineHeight(), 1520);
  for (int rank = 1; rank <= 4; ++rank) {
    EXPECT_TRUE(w.Panel({50, rank}).bgPopupNoUpgrade->activeSelf());
    EXPECT_FALSE(w.Slot({50, rank}).iconNoti->activeSelf());
  }
  w.Slot({50, 4}).btnOpenUpgrade->Press();
  // Even with its buttons forced on, the last slot must not charge for an upgrade that does not
  // exist.
  w.Panel({50, 4}).bgPopupForUpgrade->SetActive(true);
  w.Panel({50, 4}).btnUpgradeByGold->Press();
  EXPECT_EQ(w.Coins(), 1000000);
}

// The first entry is changed in the store to an identity without a format, and both description
// texts must fall back to the header instead of staying empty.
TEST(TalentTabTest, AnEntryWithoutADescriptionFormatShowsItsHeader) {
  TalentHome w;
  w.Open({.level = 2});
  auto& entry = GlobalConfig::Instance()->specialEvoData.data.at(0);
  entry.identity = SpecialEvoIdentity::KillEnemyEarnX2Gold;
  entry.header = "Double Gold";
  w.Relayout();
  EXPECT_EQ(w.Special(2).upgradePanelDescriptionText->text, "Double Gold");
  EXPECT_EQ(w.Special(2).upgradePanelDescriptionText2->text, "Double Gold");
}

TEST(TalentTabTest, OnePanelIsOpenAtATimeAndATapOnTheListClosesIt) {
  TalentHome w;
  w.Open({.talent = "1+4", .level = 2});
  // Slots and the special slot of one row, so that all of them stay laid out.
  UpgradeTalentUI& first = w.Panel({2, 1});
  TalentEvoSpecialSlot& special = w.Special(2);
  UpgradeTalentUI& second = w.Panel({2, 2});
  // Opening a panel closes the open one, whichever kind it is: talent slot, special slot, then
  // another talent slot.
  w.Slot({2, 1}).btnOpenUpgrade->Press();
  EXPECT_TRUE(first.IsShown());
  special.selfButton->Press();
  EXPECT_TRUE(special.IsPanelShown());
  EXPECT_FALSE(first.IsShown());
  w.Slot({2, 2}).btnOpenUpgrade->Press();
  EXPECT_FALSE(special.IsPanelShown());
  EXPECT_TRUE(second.IsShown());
  w.Slot({2, 2}).btnOpenUpgrade->Press();
  EXPECT_TRUE(second.IsShown()) << "opening the open panel keeps it";
  TalentPanel::Instance()->OnSelfClicked();
  EXPECT_FALSE(second.IsShown());
}

// The two instances must not outlive their page, or a reloaded scene would work with destroyed
// objects. The test destroys the page, checks both, then loads the scene again.
TEST(TalentTabTest, TheListAndThePanelLetGoOfTheirInstanceWithTheirScene) {
  TalentHome w;
  w.Open();
  ASSERT_NE(TalentEvoScrollerController::Instance(), nullptr);
  ASSERT_NE(TalentPanel::Instance(), nullptr);
  engine::GameObject* page = engine::GameObject::Find("Home/Canvas/Pages/Evolution");
  ASSERT_NE(page, nullptr);
  engine::Engine::Destroy(*page);
  // Destruction takes effect with the frame, so one frame runs before the instances are read.
  w.Frames(1);
  EXPECT_EQ(TalentEvoScrollerController::Instance(), nullptr);
  EXPECT_EQ(TalentPanel::Instance(), nullptr);

  ASSERT_TRUE(engine::SceneManager::LoadScene("Home"));
  BottomUI::Instance()->SwitchTab(BottomButtonCustomIdentity::Evo);
  w.Frames(3);
  ASSERT_NE(TalentEvoScrollerController::Instance(), nullptr);
  // The new list reads the same store, where nothing is upgraded, and so starts at the first slot.
  EXPECT_EQ(TalentEvoScrollerController::Instance()->GetNextPlayertalent(), (TalentSlot{1, 1}));
}

}  // namespace

// The adventure popup over its template: goal claims, replays for energy, the stage-clear reward
// and its grants, the arrows and their badges, and records that do not match the stages.
#include <gtest/gtest.h>

#include <vector>

#include "data/DataLinks.h"
#include "data/LevelsConfig.h"
#include "data/UserConfigs.h"
#include "equipment/EquipmentManager.h"
#include "events/adventure/AdventureChestPopup.h"
#include "framework/UIHelper.h"
#include "platform/prefs/PlayerPrefs.h"
#include "tests/events/EventsTestSupport.h"

namespace {

namespace Prefs = engine::PlayerPrefs;
using Kind = Adventure::TYPE_ADVENTURE;

using events_test::Copies;

// Progress is written straight into the LevelsConfig singleton, so a test arranges it before
// calling Open and then reads the outcome from the same stages, the popup's own fields and the
// player's balances.
class AdventureChestTest : public ::testing::Test {
 protected:
  void SetUp() override { l.Start(); }
  LevelsConfig& levels() { return *LevelsConfig::Instance(); }
  IStage& stage(int s) { return levels().stages.at(s); }
  // Every level of stages 0..s-1 cleared, stage s at level `level`.
  void ReachStage(int s, int level) {
    // With s = 0 this loop fills nothing and the cleared stage below becomes -1, meaning none.
    // ReachStage(2, 1) fills stages 0 and 1, makes 2 the current and 1 the cleared stage, and
    // leaves stage 2 on level 1 with level 0 cleared.
    for (int i = 0; i < s; ++i) {
      stage(i).SetClearedLevelInStage(IStage::MaxLevelInStage);
      stage(i).SetCurrentLevelInStage(IStage::MaxLevelInStage);
    }
    levels().SetCurrentStage(s);
    levels().SetCleardStage(s - 1);
    stage(s).SetCurrentLevelInStage(level);
    // The cleared level trails the current one by one, so level 0 stores -1. A test that needs the
    // current level itself cleared has to set that after this call.
    stage(s).SetClearedLevelInStage(level - 1);
  }
  AdventureChestPopup& Open() { return l.Open<AdventureChestPopup>("AdventureChestPopup"); }
  events_test::Launches l;
};

TEST_F(AdventureChestTest, AReachedGoalPaysItsKindsAmountOnceInItsCurrency) {
  ReachStage(0, 2);
  stage(0).SetTimePlayLevel(300, 2);  // both survival goals
  // ReachStage left level 1 as the last cleared one. Without this line the clear goal of level 2
  // would not be reached and its card would offer no claim.
  stage(0).SetClearedLevelInStage(2);
  AdventureChestPopup& p = Open();
  const std::vector<Adventure>& goals = p._listAdventures;
  ASSERT_EQ(goals.size(), 3u);
  const int cash = DataManager::Instance()->Cash.GetValue();
  const int coins = DataManager::Instance()->Coin.GetValue();
  // Which goals pay gold comes from the level data, so the expected sums are gathered card by card
  // from each goal's currency rather than written down.
  int expectedCash = 0, expectedCoins = 0;
  for (int i = 0; i < 3; ++i) {
    AdventureChestUI& card = *p.listChestUI[i];
    ASSERT_TRUE(card.buttonClaim->gameObject().activeSelf()) << i;
    EXPECT_EQ(card.cashEarning, AdventureChestUI::EarningOf(goals[i].typeAdventure));
    const bool gold = goals[i].typeCurrency == Adventure::TYPE_CURRENCY::GOLD;
    EXPECT_EQ(card.goldObj->activeSelf(), gold);
    (gold ? expectedCoins : expectedCash) += card.cashEarning;
    card.buttonClaim->Press();
    EXPECT_TRUE(stage(0).IsAdventureClaimed(goals[i].typeAdventure, 2));
    EXPECT_FALSE(card.buttonClaim->gameObject().activeSelf());
    EXPECT_FALSE(card.buttonStart->gameObject().activeSelf());
    // The claim button is hidden by now, so the handler is called directly. A second payment would
    // show in the balance differences checked after the loop.
    card.OnClickClaimBtn();  // a second claim
  }
  EXPECT_EQ(DataManager::Instance()->Cash.GetValue() - cash, expectedCash);
  EXPECT_EQ(DataManager::Instance()->Coin.GetValue() - coins, expectedCoins);
  // However the currencies are split, the three kinds together pay 80. This pins the amounts
  // themselves, since comparing a card with EarningOf would still pass if EarningOf changed.
  EXPECT_EQ(expectedCash + expectedCoins, 10 + 20 + 50);
}

TEST_F(AdventureChestTest, AGoldGoalPaysCoinsOfTheSameAmount) {
  // Set before the popup opens, so that the card is built from the gold version of the goal. Index
  // 1 is the SURVIVAL goal, which the assertion on the card confirms.
  levels().adventureLevelData.listAdventures[1].typeCurrency = Adventure::TYPE_CURRENCY::GOLD;
  ReachStage(0, 1);
  // A time of 400 on level 1 reaches the second goal and leaves the third unreached, so one popup
  // holds both a claimable card and a replay card.
  stage(0).SetTimePlayLevel(400, 1);
  AdventureChestPopup& p = Open();
  AdventureChestUI& card = *p.listChestUI[1];
  ASSERT_EQ(card._adventure.typeAdventure, Kind::SURVIVAL);
  EXPECT_TRUE(card.goldObj->activeSelf());
  EXPECT_FALSE(card.gemObj->activeSelf());
  const int coins = DataManager::Instance()->Coin.GetValue();
  card.buttonClaim->Press();
  EXPECT_EQ(DataManager::Instance()->Coin.GetValue() - coins, 10);
  // A goal not reached offers the replay instead.
  EXPECT_TRUE(p.listChestUI[2]->buttonStart->gameObject().activeSelf());
  // The handler has to refuse an unreached goal by itself, without relying on the claim button
  // being hidden.
  p.listChestUI[2]->OnClickClaimBtn();
  EXPECT_FALSE(stage(0).IsAdventureClaimed(Kind::SURVIVALMASTER, 1));
}

TEST_F(AdventureChestTest, AReplayNeedsFiveEnergyAndPlaysOtherLevelsInAdventureMode) {
  ReachStage(0, 3);
  AdventureChestPopup& p = Open();
  // The popup opens on level 3, the current one. Stepping back to 2 makes the selected level
  // differ from it, so the later check on adventureLevel shows that the replay takes the
  // selection.
  p.prevLevelBtn->Press();
  EXPECT_EQ(p._levelSelected, 2);
  UserData& user = *DataManager::Instance()->userData;
  // One below the price: the press must leave both the mode and adventureLevel as they were, with
  // -1 standing for no adventure level.
  user.SetCurrentEnergy(4);
  p.listChestUI[2]->buttonStart->Press();
  EXPECT_EQ(DataLinks::currentMode(), GAME_MODE::Campaign);
  EXPECT_EQ(levels().adventureLevel, -1);
  // Exactly five is enough, which together with the refusal at four fixes the limit.
  user.SetCurrentEnergy(5);
  p.listChestUI[2]->buttonStart->Press();
  EXPECT_EQ(DataLinks::currentMode(), GAME_MODE::Adventure);
  EXPECT_EQ(levels().adventureLevel, 2);
  EXPECT_EQ(user.CurrentEnergy(), 5);  // taken once the level is prepared
}

TEST_F(AdventureChestTest, ArrowsStayWithinTheReachedStagesAndLevels) {
  AdventureChestPopup& p = Open();  // stage 0, level 0
  const engine::Color grey{0.5f, 0.5f, 0.5f, 1};
  // At stage 0, level 0 there is nothing reached in either direction, so all four arrows are
  // tinted grey.
  for (engine::Button* b : {p.prevStageBtn.Get(), p.prevLevelBtn.Get(), p.nextLevelBtn.Get(), p.nextStageBtn.Get()})
    EXPECT_EQ(b->gameObject().GetComponent<engine::Image>()->color, grey);
  // The arrows are pressed although they are grey, because the tint alone would not prove that the
  // selection stays put.
  p.prevStageBtn->Press();
  p.prevLevelBtn->Press();
  p.nextLevelBtn->Press();
  p.nextStageBtn->Press();
  EXPECT_EQ(p._stage, 0);
  EXPECT_EQ(p._levelSelected, 0);
  // Both labels count from one while the indexes count from zero, so level 0 reads "1/5" and stage
  // 0 reads "1".
  EXPECT_EQ(p.txtLevel->text, "1/5");
  EXPECT_EQ(p.txtStage->text, "1");
  p.Close();
  // These frames let the first popup finish closing before another is opened over the changed
  // progress.
  l.Frames(30);

  ReachStage(2, 1);
  AdventureChestPopup& q = Open();
  EXPECT_EQ(q._stage, 2);
  q.nextLevelBtn->Press();  // the current level is the last reached
  EXPECT_EQ(q._levelSelected, 1);
  // An earlier stage opens on its own current level, which ReachStage set to the maximum for
  // cleared stages.
  q.prevStageBtn->Press();
  EXPECT_EQ(q._stage, 1);
  EXPECT_EQ(q._levelSelected, IStage::MaxLevelInStage);
  q.nextLevelBtn->Press();  // no level past the last
  EXPECT_EQ(q._levelSelected, IStage::MaxLevelInStage);
  // The first press returns from stage 1 to stage 2 and the second must change nothing.
  q.nextStageBtn->Press();
  q.nextStageBtn->Press();  // not past the stage being played
  EXPECT_EQ(q._stage, 2);
}

TEST_F(AdventureChestTest, BadgesPointAtUnclaimedGoalsOnOtherStagesAndLevels) {
  ReachStage(2, 1);
  stage(1).SetTimePlayLevel(300, 3);
  // Stage 0's goals and reward are taken, stage 1 keeps its level-3 goals and its reward locked.
  for (int level = 0; level <= 4; ++level)
    for (Kind kind : {Kind::SURVIVAL, Kind::CLEAR_LEVEL, Kind::SURVIVALMASTER}) {
      // Status 2 marks a goal as claimed. Level 3 is left out for stage 1 below, and with the time
      // of 300 stored there its goals are what remains to light a badge.
      stage(0).SetStatusAdventure(kind, level, 2);
      if (level != 3) stage(1).SetStatusAdventure(kind, level, 2);
    }
  GlobalConfig::Instance()->SetDataStageReward(0, 2);
  // ReachStage(2, 1) cleared level 0 of stage 2, which makes its clear goal claimable. Unless it
  // is marked as taken, the left level dot would be lit and the check below would fail.
  stage(2).SetStatusAdventure(Kind::CLEAR_LEVEL, 0, 2);
  AdventureChestPopup& p = Open();
  // A reference into the open popup, so the same variable shows the new state after each arrow
  // press.
  const AdventureChestNoties& dots = *p.chestNoties;
  // A cleared stage not shown yet keeps its reward locked; stage 1's goals light the dot.
  EXPECT_EQ(GlobalConfig::Instance()->listRewardStage[1].status, StageRewardIndentity::Lock);
  EXPECT_TRUE(dots.stageNotiLeft->activeSelf());
  EXPECT_FALSE(dots.stageNotiRight->activeSelf());
  EXPECT_FALSE(dots.levelNotiLeft->activeSelf());

  // The status of stage 1's reward had to be checked before these presses, because showing a
  // cleared stage is what changes it from Lock to Unlock.
  p.prevStageBtn->Press();
  p.prevStageBtn->Press();  // stage 0: the later stage holds something
  EXPECT_EQ(p._stage, 0);
  EXPECT_FALSE(dots.stageNotiLeft->activeSelf());
  EXPECT_TRUE(dots.stageNotiRight->activeSelf());
  // Passing stage 1 has opened its reward.
  EXPECT_EQ(GlobalConfig::Instance()->listRewardStage[1].status, StageRewardIndentity::Unlock);
}

TEST_F(AdventureChestTest, AClearedStagesRewardPaysEverythingOnce) {
  // gunCopies is the expected gain in kind 0, or -1 where it is not checked because random items
  // may or may not be guns. anyCopies is the gain summed over all six kinds.
  struct Case { int stage; StageReward reward; int gunCopies; int anyCopies; };
  const Case cases[] = {
      {3, {100, 2000, 50, 1, 1, StageRewardIndentity::Lock, 2, 3}, 1, 1},   // stage 3: the chosen gun at rank S
      {4, {200, 3000, 70, 5, 3, StageRewardIndentity::Lock, -1, 1}, -1, 5},  // later: five random rank-B items
  };
  // Both cases run in one launch and the second starts from what the first paid, so balances,
  // books and copies are compared as differences.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stage);
    // Reaching the stage after c.stage makes c.stage the last cleared one, a single press back
    // from where the popup opens.
    ReachStage(c.stage + 1, 0);
    GlobalConfig::Instance()->listRewardStage[c.stage] = c.reward;
    // Level and experience start at zero so that any gain can be seen. The later check adds the
    // two, because experience that is used up by a level-up would leave the level above zero
    // instead.
    Prefs::SetInt(UserConfigs::UserLevelString, 0);
    Prefs::SetInt(UserConfigs::UserEXPString, 0);
    AdventureChestPopup& p = Open();
    p.prevStageBtn->Press();
    ASSERT_EQ(p._stage, c.stage);
    EXPECT_EQ(GlobalConfig::Instance()->listRewardStage[c.stage].status, StageRewardIndentity::Unlock);
    EXPECT_TRUE(p.claimStageBtn->gameObject().activeSelf());
    EXPECT_EQ(p.txtGold->text, "X" + std::to_string(c.reward.gold));
    int copies[6], total = 0;
    // The copies are kept per kind for the gun check and summed in the same pass for the total.
    for (int k = 0; k < 6; ++k) total += copies[k] = Copies(k);
    const int cash = DataManager::Instance()->Cash.GetValue();
    const int coins = DataManager::Instance()->Coin.GetValue();
    const int books = EquipmentManager::Instance()->GetBookDesignValue(BookType::Gun);
    p.claimStageBtn->Press();
    EXPECT_EQ(Prefs::GetInt(GlobalConfig::StageRewardKey(c.stage)), 2);
    EXPECT_TRUE(p.stageRewardPanel->activeSelf());
    EXPECT_FALSE(p.claimStageBtn->gameObject().activeSelf());
    EXPECT_EQ(DataManager::Instance()->Cash.GetValue() - cash, c.reward.gem);
    EXPECT_EQ(DataManager::Instance()->Coin.GetValue() - coins, c.reward.gold);
    EXPECT_EQ(EquipmentManager::Instance()->GetBookDesignValue(BookType::Gun) - books, c.reward.quantityBook);
    EXPECT_GT(UserConfigs::GetCurrentExp() + UserConfigs::GetUserLevel(), 0);
    int after = 0;
    for (int k = 0; k < 6; ++k) after += Copies(k);
    EXPECT_EQ(after - total, c.anyCopies);
    if (c.gunCopies > 0) {
      EXPECT_EQ(Copies(0) - copies[0], c.gunCopies);
      // The record's typeItem picks the gun's entry in the list of kind 0, and the copy just
      // granted is the last one in that entry.
      EXPECT_EQ(EquipmentManager::Instance()->GetListItem(0)->at(c.reward.typeItem).items.back(), 401);
    }
    // The book tile shows its count only above one.
    EXPECT_EQ(p.equipmentBookClone->quantityText->text, c.reward.quantityBook > 1 ? "X" + std::to_string(c.reward.quantityBook) : "");
    // The claim button is hidden, so the handler is called directly. It has to find the stored
    // status 2 and pay nothing.
    p.OnClickClaimStage();  // claimed: nothing more
    EXPECT_EQ(DataManager::Instance()->Coin.GetValue() - coins, c.reward.gold);
    // This closes the reward panel alone. The popup stays open until Close below, which must
    // finish before the next case opens its own.
    p.closePanel->Press();
    EXPECT_FALSE(p.stageRewardPanel->activeSelf());
    p.Close();
    l.Frames(30);
  }
}

TEST_F(AdventureChestTest, RecordsThatDoNotMatchTheStagesGiveNothing) {
  // Stage 2 without a reward record: the reward block is hidden.
  GlobalConfig::Instance()->listRewardStage.resize(2);
  // Stage 3 is current, so one press back shows stage 2, whose index is just past the two records
  // left.
  ReachStage(3, 0);
  AdventureChestPopup& p = Open();
  p.prevStageBtn->Press();
  ASSERT_EQ(p._stage, 2);
  EXPECT_FALSE(p.stageRewardBlock->activeSelf());
  // With the block hidden there is no button to press, so the handler is called directly. It must
  // neither pay nor store a status for a stage that has no record.
  p.OnClickClaimStage();
  EXPECT_FALSE(Prefs::HasKey(GlobalConfig::StageRewardKey(2)));
  // A fixed-gun stage whose gun is "none" gives no gun.
  p.prevStageBtn->Press();
  ASSERT_EQ(p._stage, 1);
  // The record changes while stage 1 is already on show, so its content is set up again below
  // before the claim is pressed.
  GlobalConfig::Instance()->listRewardStage[1].typeItem = -1;
  const int guns = Copies(0);
  p.SetUpClearStageContent();
  p.claimStageBtn->Press();
  EXPECT_EQ(Copies(0), guns);
  // With no gun to picture, the tile falls back to baloSprite.
  EXPECT_EQ(p.itemEquipmentWillClaim->sprite, p.baloSprite);
}

}  // namespace

// The win and lose popups: the claim pays three times the shown coins (twice that after the
// video), each way out acts once, the tiles show what is paid, the daily and challenge cases,
// challenge states that only rise, and the lose popup's retry gate and cost.
#include "battle/results/ChallengeStates.h"
#include "battle/results/GameLosePopup.h"
#include "battle/results/GameWinPopup.h"
#include "equipment/EquipmentManager.h"
#include "services/LoadingPanel.h"
#include "tests/battle/results/ResultsTestSupport.h"

namespace {

// Opens the win or lose popup on a loaded level and calls its button handlers directly, so a
// handler's own checks are tested even where its button is hidden. Game mode, energy and stored
// challenge states are set before opening, while reward numbers are often replaced afterwards to
// get round sums. Balances are read before the handlers run and compared as differences. Repeated
// and mixed calls then show that leaving is a one-time act: whichever exit comes first pays, and
// later ones add nothing.
class ResultPopupTest : public results_test::LevelTest {};

TEST_F(ResultPopupTest, AClaimPaysThreeTimesTheCoinsAndTheDoubleClaimTwiceThat) {
  GameWinPopup& win = Open<GameWinPopup>("GameWinPopup");
  // Set once the popup is open, so 100 replaces the amount the level gave. A single claim then
  // pays 3 x 100 = 300 and the double claim 600.
  win.reward.totalCoin = 100;
  const int coins = Coins(), gold = GoldFromStages();
  Videos(true);
  win.OnClaimX2ButtonClicked();
  EXPECT_EQ(Coins() - coins, 600);
  // The stage gold counter takes the shown coins without the factor of three: 2 x 100 here, and
  // 100 more from the single claim below.
  EXPECT_EQ(GoldFromStages() - gold, 200);
  win.OnClaimX2ButtonClicked();  // paid already: only the click
  EXPECT_EQ(Coins() - coins, 600);
  win.OnHomeButtonClicked();
  win.OnHomeButtonClicked();
  EXPECT_EQ(Coins() - coins, 900) << "the double claim and one single claim";
  EXPECT_EQ(GoldFromStages() - gold, 300);
  EXPECT_TRUE(Loading());
}

TEST_F(ResultPopupTest, NoVideoChangesNothing) {
  GameWinPopup& win = Open<GameWinPopup>("GameWinPopup");
  const int coins = Coins();
  // The fixture starts with no video available, so this claim gets no reward and must leave the
  // popup as it was.
  win.OnClaimX2ButtonClicked();
  EXPECT_EQ(Coins(), coins);
  EXPECT_FALSE(win.isClaim) << "the double claim can be tried again";
}

TEST_F(ResultPopupTest, NextLevelSpendsAndPaysOnce) {
  GameWinPopup& win = Open<GameWinPopup>("GameWinPopup");
  ASSERT_TRUE(win.btnNextLevel->gameObject().activeSelf());
  const int coins = Coins(), energy = Energy();
  // Three exits in a row: the first costs 5 energy and pays, and the other two must find the popup
  // already left.
  win.OnNextLevelButtonClicked();
  win.OnNextLevelButtonClicked();
  win.OnHomeButtonClicked();
  EXPECT_EQ(Energy(), energy - 5);
  EXPECT_EQ(Coins() - coins, 3 * win.reward.totalCoin);
}

TEST_F(ResultPopupTest, NextLevelWithoutEnergyDoesNothing) {
  // One below the price of 5. It is set before opening, so the hidden button and the handler's
  // refusal are both tested.
  w.User().SetCurrentEnergy(4);
  GameWinPopup& win = Open<GameWinPopup>("GameWinPopup");
  EXPECT_FALSE(win.btnNextLevel->gameObject().activeSelf());
  const int coins = Coins();
  win.OnNextLevelButtonClicked();
  EXPECT_EQ(Coins(), coins);
  EXPECT_FALSE(win.HasLeft());
}

TEST_F(ResultPopupTest, TilesShowWhatIsPaid) {
  GameWinPopup& win = Open<GameWinPopup>("GameWinPopup");
  ResultReward& r = win.reward;
  // Opening has already made tiles for the level's reward; they are dropped so that the count of 2
  // below covers the new ones alone.
  r.listUI.clear();
  // The index is the kind and the value its count: two of kind 0 and one of kind 3 give two tiles,
  // and the zeros give none.
  r.arr = {2, 0, 0, 1, 0, 0};
  r.ItemTiles();
  ASSERT_EQ(r.listUI.size(), 2u) << "one tile per kind, in kind order";
  EXPECT_EQ(r.listUI[0]->txtValue->text, "X2");
  EXPECT_TRUE(r.listUI[0]->txtValue->gameObject().activeSelf());
  EXPECT_FALSE(r.listUI[1]->txtValue->gameObject().activeSelf()) << "a count of 1 shows no number";
  // Doubling turns 2 into 4 and 1 into 2. The second tile's number was hidden at 1 and has to
  // appear now.
  r.DoubleTiles(true);
  EXPECT_EQ(r.listUI[1]->txtValue->text, "X2");
  EXPECT_TRUE(r.listUI[1]->txtValue->gameObject().activeSelf());
  EXPECT_EQ(r.listUI[0]->Value(), 4);

  // The lose popup's zero stays hidden after the double claim.
  ItemPackRewardUI* zero = r.MakeTile(ItemPackRewardUI::Look::Coin);
  zero->SetPlain(0);
  zero->Double(false);
  EXPECT_FALSE(zero->txtValue->gameObject().activeSelf());
}

TEST_F(ResultPopupTest, TheWonCopiesAndBooksReachTheInventory) {
  GameWinPopup& win = Open<GameWinPopup>("GameWinPopup");
  ResultReward& r = win.reward;
  // Slot 1 of arr holds one copy and slot 1 of arr2 names definition 2, while slot 2 of arr1 holds
  // three books.
  r.arr = {0, 1, 0, 0, 0, 0};
  r.arr2 = {0, 2, 0, 0, 0, 0};
  r.arr1 = {0, 0, 3, 0, 0, 0};
  EquipmentManager* equipment = EquipmentManager::Instance();
  const size_t copies = equipment->GetItemType(IEquipment_TYPE::HELMET, 2)->items.size();
  const int books = equipment->GetBookDesignValue(BookType::Gloves);
  // Completing the double claim directly pays twice the arrays: 2 copies of helmet 2 and 2 x 3 = 6
  // glove books.
  win.OnClaimComplete(true);
  EXPECT_EQ(equipment->GetItemType(IEquipment_TYPE::HELMET, 2)->items.size(), copies + 2);
  EXPECT_EQ(equipment->GetBookDesignValue(BookType::Gloves), books + 6);
}

TEST_F(ResultPopupTest, DailyWinShowsItsOwnRewardWithoutExperienceTile) {
  GameModeConfigs::Instance()->SetupCurrentMode(GAME_MODE::Daily);
  DailyModeReward daily;
  daily.valueGoldRw = 200;
  daily.valueCashRw = 30;
  // The win popup takes the daily reward from here, so it has to be in place before Open.
  GlobalConfig::Instance()->rewardMissionDaily = daily;
  const int cash = DataManager::Instance()->Cash.GetValue(), coins = Coins();
  GameWinPopup& win = Open<GameWinPopup>("GameWinPopup");
  ASSERT_EQ(win.reward.listUI.size(), 2u);
  EXPECT_EQ(win.reward.listUI[0]->txtValue->text, "200");
  EXPECT_FALSE(win.btnNextLevel->gameObject().activeSelf());
  EXPECT_FALSE(win.txtLevel->gameObject().activeSelf());
  win.OnHomeButtonClicked();
  // The claim's factor of three applies to the gold, 3 x 200 = 600, but not to the cash, which is
  // paid as 30.
  EXPECT_EQ(Coins() - coins, 600);
  EXPECT_EQ(DataManager::Instance()->Cash.GetValue() - cash, 30);
}

TEST_F(ResultPopupTest, ChallengeStatesOnlyRise) {
  GameModeConfigs::Instance()->SetupCurrentMode(GAME_MODE::Challenge);
  GlobalConfig* config = GlobalConfig::Instance();
  // Both states start at or above what a win on (0, 0) could give them, so a plain overwrite would
  // show up as a drop.
  config->SaveDataStateChallenge(0, 0, static_cast<int>(ChallengeStateMode::Claimed));
  config->SaveDataStateChallenge(0, 1, static_cast<int>(ChallengeStateMode::Completed));
  config->challengePlayed = ModelChallengePlay(0, 0);
  GameWinPopup& win = Open<GameWinPopup>("GameWinPopup");
  EXPECT_EQ(win.txtTimeScore->text, "00:00");
  win.OnHomeButtonClicked();
  EXPECT_EQ(ChallengeStates::Current(0, 0), ChallengeStateMode::Claimed) << "a claimed difficulty is not claimable again";
  EXPECT_EQ(ChallengeStates::Current(0, 1), ChallengeStateMode::Completed) << "progress is not lost";

  config->SaveDataStateChallenge(1, 2, static_cast<int>(ChallengeStateMode::Unlocked));
  // Raise reports whether it changed the state: Unlocked to Completed is a rise, and the way back
  // is refused and leaves Completed stored.
  EXPECT_TRUE(ChallengeStates::Raise(1, 2, ChallengeStateMode::Completed));
  EXPECT_FALSE(ChallengeStates::Raise(1, 2, ChallengeStateMode::Unlocked));
  EXPECT_EQ(ChallengeStates::Current(1, 2), ChallengeStateMode::Completed);
}

TEST_F(ResultPopupTest, RetryWaitsForTheShowThenSpendsAndPaysOnce) {
  w.User().SetIsCompleteTutor1(true);
  // Shown without Open, whose 30 frames would carry the popup past the moment when it is not ready
  // yet.
  EXPECT_NE(UIHelper::ShowPopUp("GameLosePopup"), nullptr);
  GameLosePopup& lose = *GameLosePopup::instance();
  ASSERT_TRUE(lose.btnRetry->gameObject().activeSelf());
  const int coins = Coins(), energy = Energy();
  lose.OnReTryButtonClicked();
  EXPECT_EQ(Energy(), energy) << "nothing before the popup has shown";
  w.eng.Frames(30);
  ASSERT_TRUE(lose.isReady);
  // The loss claim has the same factor of three: 3 x 10 = 30, paid once over the three exits
  // below.
  lose.reward.totalCoin = 10;
  lose.OnReTryButtonClicked();
  lose.OnReTryButtonClicked();
  lose.OnHomeButtonClicked();
  EXPECT_EQ(Energy(), energy - 5);
  EXPECT_EQ(Coins() - coins, 30);
}

TEST_F(ResultPopupTest, AChallengeRetryNeedsTenEnergy) {
  GameModeConfigs::Instance()->SetupCurrentMode(GAME_MODE::Challenge);
  w.User().SetIsCompleteTutor1(true);
  // 7 lies between the 5 that shows the button and the 10 that a challenge retry costs, so the
  // button is visible but its handler must refuse.
  w.User().SetCurrentEnergy(7);
  GameLosePopup& lose = Open<GameLosePopup>("GameLosePopup");
  EXPECT_TRUE(lose.btnRetry->gameObject().activeSelf()) << "shown from 5 energy";
  lose.OnReTryButtonClicked();
  EXPECT_EQ(Energy(), 7);
  EXPECT_FALSE(lose.HasLeft());
}

TEST_F(ResultPopupTest, ADailyLossShowsNoTilesAndOffersNoRetry) {
  GameModeConfigs::Instance()->SetupCurrentMode(GAME_MODE::Daily);
  w.User().SetIsCompleteTutor1(true);
  GameLosePopup& lose = Open<GameLosePopup>("GameLosePopup");
  EXPECT_TRUE(lose.reward.listUI.empty());
  EXPECT_FALSE(lose.btnRetry->gameObject().activeSelf());
  const int coins = Coins();
  lose.OnHomeButtonClicked();
  EXPECT_EQ(Coins(), coins);
}

}  // namespace

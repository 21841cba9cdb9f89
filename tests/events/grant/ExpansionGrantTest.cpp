// The level grant track over its template: tab ranges, open rows, claims and what they pay, the
// marker after the last reached row, the paid tiers and their closed store, and short remote lists.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "data/RemoteConfig.h"
#include "data/UserConfigs.h"
#include "events/grant/ExpansionGrantPopup.h"
#include "framework/UIHelper.h"
#include "home/shop/ShopLinks.h"
#include "platform/prefs/PlayerPrefs.h"
#include "tests/events/EventsTestSupport.h"

namespace {

namespace Prefs = engine::PlayerPrefs;

class ExpansionGrantTest : public ::testing::Test {
 protected:
  // ShopLinks keeps its state outside the fixture, so it is reset before and after a test;
  // otherwise links set by one test would reach the next.
  void SetUp() override {
    l.Start();
    ShopLinks::Reset();
  }
  void TearDown() override { ShopLinks::Reset(); }
  UserData& user() { return *DataManager::Instance()->userData; }
  RemoteConfig& remote() { return *RemoteConfig::Instance(); }
  // The stored level counts from 0 and the shown one from 1: shown level 40 is stored as 39.
  void AtShownLevel(int level) { Prefs::SetInt(UserConfigs::UserLevelString, level - 1); }
  ExpansionGrantPopup& Open() { return l.Open<ExpansionGrantPopup>("ExpansionGrantPopup"); }
  // Sibling order of the live children of the rows' container.
  static std::vector<engine::GameObject*> Children(const ExpansionGrantPopup& p) {
    std::vector<engine::GameObject*> out;
    const engine::Transform& t = p.content->transform();
    // A destroyed row can stay a child until the frame ends. Counting such rows would shift the
    // positions the marker is compared with.
    for (int i = 0; i < t.childCount(); ++i)
      if (!t.GetChild(i)->gameObject().IsDestroyPending()) out.push_back(&t.GetChild(i)->gameObject());
    return out;
  }
  events_test::Launches l;
};

// The 31 rows split into indexes 0 to 10, 11 to 20 and 21 to 30. A tab press rebuilds listRowUI,
// so its size is that of the tab shown and not a running total.
TEST_F(ExpansionGrantTest, TabsHoldElevenTenAndTenRowsOfTheBuiltInTrack) {
  ASSERT_EQ(ExpansionGrantPopup::RowCount(), 31);
  ExpansionGrantPopup& p = Open();
  const size_t rows[] = {11, 10, 10};
  for (int tab = 0; tab < 3; ++tab) {
    p.btnTab[tab]->Press();
    EXPECT_EQ(p.selectTab, tab);
    EXPECT_EQ(p.listRowUI.size(), rows[tab]) << tab;
  }
}

TEST_F(ExpansionGrantTest, RowsOpenUpToTheShownLevelAndTheMarkerFollowsTheLastOne) {
  // Taken from the live lists and not written as numbers, so the cases still meet the borders if
  // the track's levels change.
  const int levels[] = {remote().ListExpansionGrantCol1[0].level, remote().ListExpansionGrantCol1[2].level,
                        remote().ListExpansionGrantCol1[10].level};
  // One level below the first row opens none. The third row's own level opens it too, giving 3, so
  // the comparison includes equality. Past the eleventh row's level the tab is full.
  const struct { int shownLevel; int openRows; } cases[] = {{levels[0] - 1, 0}, {levels[1], 3}, {levels[2] + 1, 11}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.shownLevel);
    // The level is stored before the popup opens, because the rows are built from it then.
    AtShownLevel(c.shownLevel);
    ExpansionGrantPopup& p = Open();
    int open = 0;
    for (const auto& row : p.listRowUI) open += row->isOpen;
    EXPECT_EQ(open, c.openRows);
    // Index of the last open row, so it is -1 when none is open, and the marker is hidden in that
    // case.
    EXPECT_EQ(p._lastIndex, c.openRows - 1);
    const std::vector<engine::GameObject*> children = Children(p);
    engine::GameObject* bar = p.crossbar.Get();
    EXPECT_EQ(bar->activeSelf(), c.openRows > 0);
    // No closed row follows, so the marker is the last child.
    if (c.openRows == 11) {
      EXPECT_EQ(children.back(), bar);
    }
    if (c.openRows == 3) {
      const auto at = std::find(children.begin(), children.end(), bar);
      // Guards the step back below: with the marker in first place, at - 1 would lie outside the
      // vector.
      ASSERT_NE(at, children.begin());
      EXPECT_EQ(*(at - 1), &p.listRowUI[2]->gameObject());
      EXPECT_EQ(*(at + 1), &p.listRowUI[3]->gameObject());
    }
    p.Close();
    // Lets the closed popup go before the next case opens another.
    l.Frames(30);
  }
}

// The reward in column 1 is given both coins and cash to show which one wins: it pays 700 coins
// and leaves the cash alone.
TEST_F(ExpansionGrantTest, OnlyAnUnlockedRewardIsClaimedAndItPaysCoinsFirst) {
  AtShownLevel(40);
  // A reference into the live list, so the values set here are those the popup reads. It has to be
  // changed before Open.
  ExpansionGrant& both = remote().ListExpansionGrantCol1[1];
  both.coinValue = 700;
  both.cashValue = 30;
  const ExpansionGrant& cashOnly = remote().ListExpansionGrantCol2[1];
  // A status is stored per column, counted from 1, and level, not per row index. Column 3 is left
  // locked on purpose.
  user().SetStatusButtonGrant(1, both.level, Status_Button::Unlock);
  user().SetStatusButtonGrant(2, both.level, Status_Button::Unlock);
  ExpansionGrantPopup& p = Open();
  EXPECT_TRUE(p.notiTab[0]->activeSelf());
  ExpansionRowElement& row = *p.listRowUI[1];
  ASSERT_TRUE(row.isOpen);
  const int cash = DataManager::Instance()->Cash.GetValue();
  const int coins = DataManager::Instance()->Coin.GetValue();
  // Drops what the launch logged, so the comparison at the end sees the two claims alone.
  l.events.clear();

  row.buttons[2]->selfButton->Press();  // open row, still locked: nothing
  EXPECT_EQ(user().GetStatusButtonGrant(3, both.level), Status_Button::Lock);
  EXPECT_TRUE(row.buttons[2]->lockObj->activeSelf());

  row.buttons[0]->selfButton->Press();
  row.buttons[0]->selfButton->Press();  // once
  EXPECT_EQ(DataManager::Instance()->Coin.GetValue() - coins, 700);
  EXPECT_EQ(DataManager::Instance()->Cash.GetValue() - cash, 0);
  EXPECT_EQ(user().GetStatusButtonGrant(1, both.level), Status_Button::Claimed);
  EXPECT_TRUE(row.buttons[0]->claimedObj->activeSelf());
  row.buttons[1]->selfButton->Press();
  EXPECT_EQ(DataManager::Instance()->Cash.GetValue() - cash, cashOnly.cashValue);
  // Both unlocked rewards of this tab are claimed and column 3 is still locked, so nothing is left
  // to point at.
  EXPECT_FALSE(p.notiTab[0]->activeSelf());
  // Paid straight to the balance: the beginner missions do not count it.
  EXPECT_EQ(BeginnerMissionAsset::GetQuestProgress(BeginnerMissionID::ObtainGold), 0);
  EXPECT_EQ(l.events, (std::vector<std::string>{"Earn_CoinCurrency/Where/Grant Popup", "Earn_CashCurrency/Where/Grant Popup"}));
  // The key joins column and level with no separator: column 1 at level 12 would be stored as
  // ExpansionGrant112.
  EXPECT_TRUE(Prefs::HasKey("ExpansionGrant1" + std::to_string(both.level)));
}

TEST_F(ExpansionGrantTest, ABoughtTierShowsItsMarkAndAClosedStoreSellsNothing) {
  ExpansionGrantPopup& p = Open();
  EXPECT_FALSE(p.btnBuyIapCol2->IsInteractable());
  p.btnBuyIapCol2->Press();
  EXPECT_FALSE(user().IsBuyExpansionGrant(TYPE_GRANT::Expansion45));

  user().SetBuyExpansionGrant(TYPE_GRANT::Expansion65);  // bought elsewhere while the popup is open
  // A purchase made from outside does not redraw the popup here; pressing the tab does.
  p.btnTab[1]->Press();
  EXPECT_TRUE(p.boughtCol2->activeSelf());
  EXPECT_FALSE(p.btnBuyIapCol2->gameObject().activeSelf());
  EXPECT_TRUE(p.btnBuyIapCol3->gameObject().activeSelf());
  EXPECT_TRUE(p.txtPriceBtnCol2_2->gameObject().activeSelf());
  EXPECT_FALSE(p.txtPriceBtnCol2_1->gameObject().activeSelf());
  // The tier bought belongs to the middle tab. The same button and mark serve all three tabs, so
  // they must go back to the unbought look on the other two.
  for (int tab : {0, 2}) {
    p.btnTab[tab]->Press();
    EXPECT_FALSE(p.boughtCol2->activeSelf()) << tab;
    EXPECT_TRUE(p.btnBuyIapCol2->gameObject().activeSelf()) << tab;
  }
}

// The row count is the length of the shortest column. Lengths of 31, 13 and 0 give 0, since a row
// needs an entry from all three.
TEST_F(ExpansionGrantTest, ShortRemoteListsBuildOnlyTheRowsAllColumnsHold) {
  remote().ListExpansionGrantCol2.resize(13);
  remote().ListExpansionGrantCol3.clear();
  EXPECT_EQ(ExpansionGrantPopup::RowCount(), 0);
  ExpansionGrantPopup& p = Open();
  EXPECT_TRUE(p.listRowUI.empty());
  EXPECT_FALSE(p.crossbar->activeSelf());
  // The shortest list now has 13 entries. The popup is still open and reads the lists again when a
  // tab is pressed, so tab 1 gets what is left from index 11 on.
  remote().ListExpansionGrantCol3 = remote().ListExpansionGrantCol1;
  p.btnTab[1]->Press();
  EXPECT_EQ(p.listRowUI.size(), 2u);  // rows 11 and 12
  // The last tab would begin at index 21, past the 13 rows, and must come out empty without
  // reading beyond the lists.
  p.btnTab[2]->Press();
  EXPECT_TRUE(p.listRowUI.empty());
}

}  // namespace

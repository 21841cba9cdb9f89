// The picked-item popup (what it shows for each kind and rank, and how Equip gives the run its
// time back and names the picked gun) and the coin board that pays the end-level coins once.
#include "battle/results/InfoInfinityPopup.h"
#include "battle/results/RewardEndLevelPopup.h"
#include "battle/results/RunReward.h"
#include "battle/skills/SkillSelctionManager.h"
#include "equipment/EquipmentManager.h"
#include "equipment/screens/ItemLook.h"
#include "framework/POPUP_NAME.h"
#include "services/NumberExtension.h"
#include "tests/battle/results/ResultsTestSupport.h"

namespace {

// Opens the picked-item popup the way a pickup does and compares what it shows with the item's own
// definition, then follows the way out: Equip restores the time scale, closes the popup and, for a
// gun, changes the skill panel. Item tests go through Pick, which stops time first, so a time
// scale of 1 afterwards is Equip's doing. The popup is reached through one shared instance, so a
// test that opens several lets one close before the next Pick. The last test leaves items aside
// and takes the coin board through its two buttons.
class PickedItemPopupTest : public results_test::LevelTest {
 protected:
  // As a pickup does it: time stops, then the popup opens for the item.
  InfoInfinityPopup& Pick(IEquipment_TYPE kind, int id, int rank) {
    engine::Time::SetTimeScale(0);
    // EXPECT and not ASSERT, because a fatal assertion can stand only in a function that returns
    // void.
    EXPECT_TRUE(InfoInfinityPopup::ShowPicked(static_cast<int>(kind), id, rank));
    w.eng.Frames(30);  // past the show animation, on real time
    return *InfoInfinityPopup::instance();
  }
  const IEquipment& Definition(IEquipment_TYPE kind, int id) {
    return *EquipmentManager::Instance()->GetItemType(kind, id);
  }
  std::string ShownGun() {
    SkillSelctionManager* skills = SkillSelctionManager::Instance();
    // The gun is read as the first owned attack skill. An empty list gives an empty name, so the
    // before and after comparison works without a gun too.
    return skills->AtkSkillOwned.empty() ? "" : skills->AtkSkillOwned[0]->skillName;
  }
};

TEST_F(PickedItemPopupTest, ShowsTheStatFrameOfTheKindAndTheRankAtLevelOne) {
  struct Case {
    IEquipment_TYPE kind;
    int id, rank;
    bool attack;
  };
  // Helmet, gun and glove show the attack frame, armor and shoe the health frame.
  for (const Case& c : {Case{IEquipment_TYPE::HELMET, 1, 2, true}, Case{IEquipment_TYPE::GUN, 0, 0, true},
                        Case{IEquipment_TYPE::GLOVE, 3, 1, true}, Case{IEquipment_TYPE::ARMOR, 2, 3, false},
                        Case{IEquipment_TYPE::SHOE, 4, 5, false}}) {
    SCOPED_TRACE(static_cast<int>(c.kind));
    InfoInfinityPopup& p = Pick(c.kind, c.id, c.rank);
    const IEquipment& item = Definition(c.kind, c.id);
    EXPECT_EQ(p.atkBox->activeSelf(), c.attack);
    EXPECT_EQ(p.hpBox->activeSelf(), !c.attack);
    EXPECT_EQ(p._statsValue, item.GetStatsWithRankAndLevel(c.rank, 1));
    EXPECT_EQ(p.txtValue->text, "+" + std::to_string(p._statsValue));
    EXPECT_EQ(p.txtName->text, item.itemName);
    EXPECT_EQ(p.rankImage->color, ItemLook::RankColor(c.rank)) << "the rank's badge";
    // Each popup is closed before the next case, so the following Pick opens a fresh one.
    p.Equip();
    w.eng.Frames(30);
    EXPECT_EQ(InfoInfinityPopup::instance(), nullptr) << "closed";
  }
}

TEST_F(PickedItemPopupTest, GradeRowsAboveTheRankAreGreyedAndRowZeroIsTheLayouts) {
  InfoInfinityPopup& p = Pick(IEquipment_TYPE::HELMET, 0, 2);
  ASSERT_EQ(p.listUI.size(), 6u);
  const std::string heading = p.listUI[0]->txtDescription->text;
  // For rank 2, rows 1 and 2 are active without the line, and rows 3 to 5 are inactive with it.
  for (size_t i = 1; i < p.listUI.size(); ++i) {
    SCOPED_TRACE(i);
    InfomationItemUI& row = *p.listUI[i];
    const bool reached = i <= 2;
    EXPECT_EQ(row.isActive(), reached);
    EXPECT_EQ(row.imgLine->gameObject().activeSelf(), !reached);
    // The icon belongs to the row's own rank, not to the rank of the picked item.
    EXPECT_EQ(row.iconRank->sprite, p.ranks[i]);
    EXPECT_EQ(row.txtDescription->text,
              EquipmentManager::Instance()->gradleSkillHandler.GetGradleDescription(IEquipment_TYPE::HELMET, 0, static_cast<int>(i)));
  }
  EXPECT_EQ(p.listUI[0]->txtDescription->text, heading);
  EXPECT_FALSE(p.listUI[0]->isActive()) << "row 0 is not set up";
}

TEST_F(PickedItemPopupTest, EquipResumesTimeOnceAndOnlyAGunChangesTheSkillPanel) {
  const std::string before = ShownGun();
  InfoInfinityPopup& helmet = Pick(IEquipment_TYPE::HELMET, 1, 0);
  helmet.Equip();
  EXPECT_EQ(engine::Time::timeScale(), 1);
  EXPECT_EQ(ShownGun(), before) << "a helmet leaves the skill panel as it was";
  w.eng.Frames(30);

  // The gun shown is the one picked up, whichever it is (not always the fifth definition).
  for (int id : {1, 2, 4}) {
    SCOPED_TRACE(id);
    InfoInfinityPopup& gun = Pick(IEquipment_TYPE::GUN, id, 1);
    gun.Equip();
    EXPECT_EQ(engine::Time::timeScale(), 1);
    EXPECT_EQ(ShownGun(), Definition(IEquipment_TYPE::GUN, id).itemName);
    // A marker value: had the second tap resumed time again, the scale would be back at 1.
    engine::Time::SetTimeScale(0.5f);
    gun.btEquip->Press();  // a second tap during the close
    EXPECT_EQ(engine::Time::timeScale(), 0.5f) << "acts once";
    engine::Time::SetTimeScale(1);
    // The close has to finish, or the next Pick would meet the popup that is still going away.
    w.eng.Frames(30);
  }
}

TEST_F(PickedItemPopupTest, AnUnknownKindOrDefinitionFillsNothing) {
  InfoInfinityPopup& p = Pick(IEquipment_TYPE::HELMET, 0, 0);
  const std::string name = p.txtName->text;
  // Kinds 6 and -1 miss on the kind, and id 99 misses on the definition. The popup is already open
  // for a helmet, whose name has to survive each call.
  for (auto [type, id] : {std::pair{6, 0}, std::pair{-1, 0}, std::pair{0, 99}}) {
    p.CheckItem(type, id, 0);
    EXPECT_EQ(p.txtName->text, name);
  }
}

TEST_F(PickedItemPopupTest, TheCoinBoardsDeclinePaysTheEndLevelCoinsOnceAndCloses) {
  RewardEndLevelPopup& board = Open<RewardEndLevelPopup>(POPUP_NAME::RewardEndLevelPopup);
  const int amount = RunReward::EndLevelCoins();
  EXPECT_EQ(board.txtCoin->text, "+" + NumberExtension::FormatNumber(amount));
  EXPECT_FALSE(board.btnNothank->gameObject().activeSelf()) << "the decline waits a moment";
  w.eng.Frames(4 * 60);
  ASSERT_TRUE(board.btnNothank->gameObject().activeSelf());
  // The baseline is taken after the wait, so the differences below come from the presses alone.
  const int coins = Coins();
  board.btnCLaimX2->Press();
  EXPECT_EQ(Coins(), coins) << "the double claim only clicks";
  board.btnNothank->Press();
  EXPECT_EQ(Coins() - coins, amount);
  EXPECT_FALSE(board.btnNothank->gameObject().activeSelf());
  // Calls the claim's completion directly, as if a video had ended after the decline. The board
  // has paid by then, so the total stays at one amount.
  board.OnClaimComplete(true);
  EXPECT_EQ(Coins() - coins, amount) << "paid once";
  w.eng.Frames(90);
  EXPECT_EQ(RewardEndLevelPopup::instance(), nullptr) << "the board slid away and the popup closed";
}

}  // namespace

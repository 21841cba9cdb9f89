// The merge screen: the candidate list and its badges, picking the main and further copies with
// the flight and the explanations of refused copies, the description of the result, the merge and
// its counters, removing copies, the kind filter, a flight cut short by emptying the screen, and
// the result effect.
#include <gtest/gtest.h>

#include <algorithm>

#include "data/QuestNames.h"
#include "equipment/EquipUtilities.h"
#include "home/ArtManager.h"
#include "equipment/screens/MergeEquipScrollerCellRow.h"
#include "equipment/screens/MergeEquipmentVFXPopup.h"
#include "equipment/screens/ItemLook.h"
#include "equipment/screens/MergeFilter.h"
#include "platform/tween/TweenSystem.h"
#include "tests/equipment/screens/ScreensFixture.h"

namespace equipment_screens_test {
namespace {

// Drives the merge screen through its own buttons on simulated frames, then reads its public
// fields, its candidate rows and the user's counters. MergeTab opens the screen and picks copies
// one at a time; EffectTab goes on to merge three of them and hands back the effect popup. Copies
// have to be owned before the screen opens, and a flight has to land before the next tap counts.
// Ranks here are zero-based, the first pick becomes the main copy, and a stored 0 means the copy
// is gone.
int Code(int rank, int level) { return IEquipment::CodeOf(RankFromOne(rank + 1), level); }

class MergeTab : public Tab {
 public:
  void OpenMerge() {
    Open();
    Header().btnMerge->Press();
  }
  // Searches the cells now under the screen by definition and copy index. A missing cell fails the
  // test and gives null; Pick checks for that, while tests that use the result directly rely on
  // the cell being listed.
  MergeItemUI* Cell(Kind kind, int id, int index) {
    for (auto* cell : Merge().gameObject().GetComponentsInChildren<MergeItemUI>())
      if (cell->equipmentItem == DefinitionRef(kind, id) && cell->index == index) return cell;
    ADD_FAILURE() << "no cell for " << static_cast<int>(kind) << "/" << id << "/" << index;
    return nullptr;
  }
  // A tap on a candidate, and the flight's time.
  void Pick(Kind kind, int id, int index) {
    if (MergeItemUI* cell = Cell(kind, id, index)) cell->selfBtn->Press();
    // 0.4 s is 24 frames at 60 per second. Without the wait the next tap would fall into the
    // flight and be ignored.
    Seconds(0.4f);
  }
  // A quest row that is not loaded reads as -1, which keeps it apart from a row with no progress
  // yet.
  int Progress(QUESTTYPE type, const char* id) {
    for (const auto& q : *GlobalConfig::Instance()->QuestList(type))
      if (q.AchievementID == id) return q.ProgressCurrent;
    return -1;
  }
};

TEST(MergeScreenTest, TheCandidateListPutsMergeableCopiesFirstAndLeavesOutTopRankAndRemovedOnes) {
  struct Case {
    const char* name;
    std::vector<int> helmets1;
    const char* rows;
  };
  // Rows hold four cells. In the first case helmets 0, 1 and 3 share rank 1, so they lead with
  // badges; the rest follow by falling rank: armor 3, helmet 2, gun 0. In the last case copies 0
  // and 1 are skipped, yet the remaining one keeps its index 2.
  const Case cases[] = {
      {"three of one rank are badged and come first", {Code(1, 2), Code(1, 3), Code(2, 1), Code(1, 4)},
       "H1.0* H1.1* H1.3* A0.0 | H1.2 G0.0"},
      {"two of a rank are not enough", {Code(1, 2), Code(1, 3), Code(2, 1)}, "A0.0 H1.2 H1.0 H1.1 | G0.0"},
      {"removed and SSS copies are never listed", {0, Code(5, 60), Code(1, 1)}, "A0.0 H1.2 G0.0"},
  };
  for (const Case& c : cases) {
    MergeTab t;
    t.Own(Kind::GUN, 0, {Code(0, 1)});
    t.Own(Kind::HELMET, 1, c.helmets1);
    t.Own(Kind::ARMOR, 0, {Code(3, 1)});
    t.OpenMerge();
    EXPECT_EQ(t.CandidateRows(), c.rows) << c.name;
    // The expected flag comes from the row text itself: the controller must report a possible
    // merge exactly when some cell carries a star.
    EXPECT_EQ(t.Candidates().CheckRunTimeHasItemToMerge(), std::string(c.rows).find('*') != std::string::npos) << c.name;
  }
}

TEST(MergeScreenTest, SevenCandidatesFillARowAndThreeCellsOfTheNext) {
  MergeTab t;
  t.Own(Kind::SHOE, 2, std::vector<int>(7, Code(0, 1)));
  t.OpenMerge();
  std::vector<int> shown;
  for (auto* row : t.Merge().gameObject().GetComponentsInChildren<MergeEquipScrollerCellRow>()) {
    int n = 0;
    // Counts visible cells, not the length of the row's list, so a cell left showing without a
    // copy would be noticed.
    for (const auto& cell : row->itemList) n += Shown(cell) ? 1 : 0;
    shown.push_back(n);
  }
  EXPECT_EQ(shown, (std::vector<int>{4, 3}));
}

TEST(MergeScreenTest, PickingExplainsRefusedCopiesAndLocksThoseThatCannotJoin) {
  MergeTab t;
  // Against main copy 0, each other copy tests one condition: 1 has the right rank but is worn, 2
  // has a lower rank, and 3 can join.
  IEquipment& visor = t.Own(Kind::HELMET, 1, {Code(1, 7), Code(1, 2), Code(0, 1), Code(1, 5)});
  t.Own(Kind::HELMET, 2, {Code(1, 1)});
  t.Own(Kind::GUN, 0, {Code(1, 1)});
  t.Wear(Kind::HELMET, 1, 1);
  t.OpenMerge();
  MergeItemPopup& m = t.Merge();
  EXPECT_FALSE(m.btnMerge->IsInteractable());

  t.Pick(Kind::HELMET, 1, 0);
  EXPECT_TRUE(Shown(m.mainItemUI));
  EXPECT_EQ(m.txtItemName->text, visor.itemName);
  // Badge and lock are separate: H1.1 keeps its star although it is worn and gets locked below.
  // The gun drops out because the list narrows to the main copy's kind.
  EXPECT_EQ(t.CandidateRows(), "H1.0* H1.1* H1.3* H2.0 | H1.2") << "its kind only, the main copy first";
  auto locked = [&](int id, int index) { return Shown(t.Cell(Kind::HELMET, id, index)->imgLock); };
  EXPECT_TRUE(locked(1, 1)) << "worn";
  EXPECT_TRUE(locked(1, 2)) << "another rank";
  EXPECT_TRUE(locked(2, 0)) << "another definition";
  EXPECT_FALSE(locked(1, 3));
  EXPECT_TRUE(Shown(t.Cell(Kind::HELMET, 1, 0)->imgActive)) << "the main copy is marked";

  struct Refusal {
    int id, index;
    const char* message;
  };
  // Calls SetupItem directly, so the refusal itself is tested, whatever the locked cell does with
  // a tap. Another definition is refused with an empty text, while the other two name their
  // reason.
  for (const Refusal& r : {Refusal{1, 1, MergeItemPopup::cantUseEquippedItemForMerging},
                           Refusal{1, 2, MergeItemPopup::notSameRank}, Refusal{2, 0, ""}}) {
    EXPECT_FALSE(m.SetupItem(t.Item(Kind::HELMET, r.id), r.index, {}));
    EXPECT_EQ(m.txtDescription->text, r.message);
    // The red channel matters only where there is a message to show.
    if (r.message[0]) {
      EXPECT_EQ(m.txtDescription->color.r, 1.0f);
    }
    // A refused copy must not take up the first further slot.
    EXPECT_EQ(m.subIndex, -1);
  }
  t.Pick(Kind::HELMET, 1, 3);
  EXPECT_TRUE(Shown(m.subItemUI));
  // Main plus one further copy makes two of the three needed, so the button stays off.
  EXPECT_FALSE(m.readyToMerge);
  EXPECT_FALSE(m.btnMerge->IsInteractable());
}

TEST(MergeScreenTest, TheResultDescribesTheNextRank) {
  MergeTab t;
  // Entry 1 belongs to the rank the merge leads to. The guns start at rank 0, so the text must
  // describe this entry and not the empty one before it.
  t.AttackGrades(Kind::GUN, 1, {{Grade_Attack_Type::None, 0}, {Grade_Attack_Type::TotalDamagePercent, 4}});
  IEquipment& gun = t.Own(Kind::GUN, 1, {Code(0, 7), Code(0, 1), Code(0, 2)});
  t.OpenMerge();
  for (int i : {0, 1, 2}) t.Pick(Kind::GUN, 1, i);
  MergeItemPopup& m = t.Merge();
  ASSERT_TRUE(m.readyToMerge);
  EXPECT_TRUE(m.btnMerge->IsInteractable());
  EXPECT_TRUE(Shown(m.resultItemUI));
  EXPECT_EQ(m.resultItemUI->itemRankBg->color, ItemLook::RankColor(1)) << "the result shows the next rank";
  // Takes the stat of copy 0 at rank 0 and at rank 1 from the gun itself, so the expected text
  // follows its data.
  const std::string now = std::to_string(gun.GetStats(0, 0)), next = std::to_string(gun.GetStats(0, 1));
  // The maximum level goes from 10 at rank 0 to 20 at rank 1; the copy's own level 7 does not
  // appear.
  EXPECT_EQ(m.txtDescription->text,
            "<color=#ffffff>Max Level 10 => </color> <color=#15ff03>20</color>\n"
            "<color=#ffffff>Damage " + now + " => </color> <color=#15ff03>" + next + "</color>\n"
            "<color=#00ff00ff>" + t.manager->gradleSkillHandler.GetGradleDescription(Kind::GUN, 1, 1) + "</color>");
  EXPECT_EQ(m.txtDescription->color, engine::Color::White());
}

TEST(MergeScreenTest, AMergeRaisesTheMainCopyAndCountsItWhereItMatters) {
  // The last two fields are the expected increases. Only going from rank 2 to 3 adds to the S
  // count, and only going from rank 1 to 2 moves the rank achievement.
  struct Case {
    int rank;  // of the three copies
    int rankS, mission02;
  };
  for (const Case c : {Case{0, 0, 0}, Case{1, 0, 1}, Case{2, 1, 0}}) {
    MergeTab t;
    IEquipment& belt = t.Own(Kind::BELT, 0, {Code(c.rank, 3), Code(c.rank, 1), Code(c.rank, 1)});
    t.OpenMerge();
    // Counters are read before the merge and compared as differences, so their starting values do
    // not matter.
    const int merges = t.user->TotalMergeEquipmentTimes(), rankS = t.user->TotalEquipmentRankSUnlocked();
    const int mission = t.Progress(QUESTTYPE::Achievement, ACHIEVEMENT_NAME::GetEquipmentRank);
    const int weekly = t.Progress(QUESTTYPE::Weekly, WEEK_NAME::MergeEquipment);
    const int daily = t.Progress(QUESTTYPE::Daily, DAILY_NAME::MergeEquipment);
    // Without this check a missing achievement row would read -1 before and after, and the cases
    // expecting no increase would pass.
    ASSERT_GE(std::min({mission, weekly, daily}), 0) << "the quest rows are loaded";
    for (int i : {0, 1, 2}) t.Pick(Kind::BELT, 0, i);
    t.Merge().btnMerge->Press();
    EXPECT_EQ(belt.GetItemRank(0), c.rank + 1);
    // The main copy's level 3 survives the merge; only its rank changes.
    EXPECT_EQ(belt.GetItemLevel(0), 3);
    // Used copies become 0 in place, so the indices of the others do not shift.
    EXPECT_EQ(belt.items[1], 0);
    EXPECT_EQ(belt.items[2], 0);
    EXPECT_EQ(t.user->TotalMergeEquipmentTimes(), merges + 1);
    EXPECT_EQ(t.user->TotalEquipmentRankSUnlocked(), rankS + c.rankS);
    EXPECT_EQ(t.Progress(QUESTTYPE::Achievement, ACHIEVEMENT_NAME::GetEquipmentRank), mission + c.mission02);
    EXPECT_EQ(t.Progress(QUESTTYPE::Weekly, WEEK_NAME::MergeEquipment), weekly + 1);
    EXPECT_EQ(t.Progress(QUESTTYPE::Daily, DAILY_NAME::MergeEquipment), daily + 1);
    // The screen is empty again, the list back to all kinds, the effect on top.
    EXPECT_EQ(t.Merge().mainIndex, -1);
    EXPECT_FALSE(Shown(t.Merge().mainItemUI));
    EXPECT_EQ(t.CandidateRows(), "B0.0");
    EXPECT_NE(PopupUI<MergeEquipmentVFXPopup>::instance(), nullptr);
  }
}

TEST(MergeScreenTest, RemovingTheMainCopyStartsOverWhileAFurtherCopyLeavesTheRestAsItIs) {
  MergeTab t;
  t.Own(Kind::GLOVE, 3, {Code(0, 1), Code(0, 2), Code(0, 3)});
  t.Own(Kind::GUN, 0, {Code(0, 1)});
  t.OpenMerge();
  MergeItemPopup& m = t.Merge();
  for (int i : {0, 1, 2}) t.Pick(Kind::GLOVE, 3, i);
  ASSERT_TRUE(m.readyToMerge);

  // The second further copy tapped again in the list.
  t.Cell(Kind::GLOVE, 3, 2)->selfBtn->Press();
  // Only the second further slot is cleared. The main copy stays, and with it the list of its
  // kind, which is why the gun is still absent below.
  EXPECT_EQ(m.subIndex2, -1);
  EXPECT_FALSE(m.readyToMerge);
  EXPECT_FALSE(Shown(m.resultItemUI));
  EXPECT_TRUE(Shown(m.mainItemUI));
  EXPECT_EQ(m.txtDescription->text, "");
  EXPECT_EQ(t.CandidateRows(), "L3.0* L3.1* L3.2*") << "the kind list stays";

  // The result slot holds the main copy: tapping it empties the screen.
  t.Pick(Kind::GLOVE, 3, 2);
  // Picking the same copy again fills the freed slot and completes the three.
  ASSERT_TRUE(m.readyToMerge);
  m.resultItemUI->btnClick->Press();
  EXPECT_EQ(m.mainIndex, -1);
  EXPECT_FALSE(m.isMerging);
  EXPECT_FALSE(Shown(m.mainItemUI));
  EXPECT_EQ(t.CandidateRows(), "L3.0* L3.1* L3.2* G0.0");
}

TEST(MergeScreenTest, EmptyingTheScreenCutsAFlightShortAndTapsDuringOneAreIgnored) {
  // The three ways share one start: a copy two frames into its flight, followed by a second tap
  // that must leave no trace.
  for (const char* how : {"filter", "close", "destroy"}) {
    MergeTab t;
    t.Own(Kind::HELMET, 0, {Code(0, 1), Code(0, 1)});
    t.Own(Kind::ARMOR, 1, {Code(0, 1)});
    t.OpenMerge();
    MergeItemPopup& m = t.Merge();
    // Presses the cell directly instead of using Pick, which would wait until the flight was over.
    t.Cell(Kind::HELMET, 0, 0)->selfBtn->Press();
    t.Frames(2);
    ASSERT_TRUE(m.IsFlying());
    t.Cell(Kind::HELMET, 0, 1)->selfBtn->Press();  // ignored while a copy flies
    if (std::string(how) == "filter") {
      m.mergeFilter->selfButton->Press();  // the drop-down
      m.mergeFilter->filterElements[2]->selfButton->Press();  // armor
    } else if (std::string(how) == "close") {
      m.closeBtn->Press();
    } else {
      engine::Destroy(*t.page);  // the landing must not reach the destroyed screen
      t.Seconds(1);
      // The reference to the screen is dead from here on, so this case asks the static HasInstance
      // and skips the checks below.
      EXPECT_FALSE(MergeItemPopup::HasInstance());
      continue;
    }
    // One second is longer than the flight, so a landing that was not cancelled would have set the
    // main index by now.
    t.Seconds(1);
    EXPECT_FALSE(m.IsFlying()) << how;
    EXPECT_EQ(m.mainIndex, -1) << how;
    EXPECT_EQ(m.subIndex, -1) << how;
    EXPECT_FALSE(m.isProcessing) << how;
    // Closing hides the screen, so what it shows can be checked only after the filter.
    if (m.gameObject().activeInHierarchy()) {
      EXPECT_FALSE(Shown(m.mainItemUI)) << how;
      EXPECT_EQ(t.CandidateRows(), "A1.0") << how << ": the landing did not list the helmet's kind";
    }
  }
}

TEST(MergeScreenTest, CellsKnowDefinitionsByKindAndIdNotByName) {
  MergeTab t;
  t.Item(Kind::HELMET, 0).itemName = "Cap";
  t.Item(Kind::HELMET, 1).itemName = "Cap";
  // H1.0 matches the main copy H0.0 in name, rank and copy index. Only the id tells them apart, so
  // a comparison by name would leave it unlocked and mark it as picked.
  t.Own(Kind::HELMET, 0, {Code(1, 1), Code(1, 1)});
  t.Own(Kind::HELMET, 1, {Code(1, 1)});
  t.OpenMerge();
  t.Pick(Kind::HELMET, 0, 0);
  EXPECT_FALSE(Shown(t.Cell(Kind::HELMET, 0, 1)->imgLock));
  EXPECT_TRUE(Shown(t.Cell(Kind::HELMET, 1, 0)->imgLock)) << "another definition with the same name";
  t.Pick(Kind::HELMET, 0, 1);
  EXPECT_TRUE(Shown(t.Cell(Kind::HELMET, 0, 1)->imgActive));
  EXPECT_FALSE(Shown(t.Cell(Kind::HELMET, 1, 0)->imgActive));
}

TEST(MergeScreenTest, TheFilterListsOneKindAndShowsItInPlaceOfItsLabel) {
  MergeTab t;
  t.Own(Kind::HELMET, 0, {Code(0, 1)});
  t.Own(Kind::GUN, 0, {Code(0, 1)});
  t.OpenMerge();
  MergeFilter& f = *t.Merge().mergeFilter;
  f.selfButton->Press();
  EXPECT_TRUE(Shown(f.filterList));
  // The drop-down has its own order, not that of the kinds: helmet is entry 3 here but kind 1, and
  // entry 0 brings back all kinds.
  f.filterElements[3]->selfButton->Press();  // helmet
  EXPECT_EQ(t.CandidateRows(), "H0.0");
  EXPECT_FALSE(Shown(f.filterList));
  EXPECT_FALSE(Shown(f.visualText));
  EXPECT_TRUE(Shown(f.visualIcon));
  EXPECT_EQ(f.visualIcon->sprite, f.helmet);
  EXPECT_EQ(f.visualIcon->gameObject().GetComponentInChildren<engine::Text>()->text, "Helmet");
  f.selfButton->Press();
  f.filterElements[0]->selfButton->Press();
  EXPECT_EQ(t.CandidateRows(), "G0.0 H0.0");
  EXPECT_TRUE(Shown(f.visualText));
  EXPECT_FALSE(Shown(f.visualIcon));
}

class EffectTab : public MergeTab {
 public:
  // Copy 0 carries the given level and becomes the main copy; the other two are level 1. The
  // result is null if no effect opened, so callers assert it first.
  MergeEquipmentVFXPopup* MergeThree(Kind kind, int rank, int level) {
    Own(kind, 0, {Code(rank, level), Code(rank, 1), Code(rank, 1)});
    OpenMerge();
    for (int i : {0, 1, 2}) Pick(kind, 0, i);
    Merge().btnMerge->Press();
    return PopupUI<MergeEquipmentVFXPopup>::instance();
  }
};

TEST(MergeScreenTest, TheEffectCountsTheNewMaximumAndStatUpOnePerFrame) {
  EffectTab t;
  MergeEquipmentVFXPopup* fx = t.MergeThree(Kind::GUN, 0, 7);
  ASSERT_NE(fx, nullptr);
  IEquipment& gun = t.Item(Kind::GUN, 0);
  EXPECT_EQ(fx->levelInfoBefore->text, "10");
  // The gun already has its new rank at this point, so the old stat has to be asked for with rank
  // 0.
  EXPECT_EQ(fx->statsInfoBefore->text, std::to_string(gun.GetStats(0, 0)));
  EXPECT_TRUE(fx->attackStatTitle->activeSelf());
  EXPECT_FALSE(fx->hpStatTitle->activeSelf());
  std::vector<std::string> levels;
  // Stops after 600 frames, ten seconds, if the effect never finishes.
  for (int i = 0; i < 600 && !fx->Finished(); ++i) {
    t.Frames(1);
    const std::string& s = fx->levelInfoAfter->text;
    // Keeps each text once, when it changes. Going from 10 to 20 gives ten texts, 11 to 20; a
    // count that jumped two in a frame would leave fewer.
    if (!s.empty() && (levels.empty() || levels.back() != s)) levels.push_back(s);
  }
  ASSERT_TRUE(fx->Finished());
  ASSERT_EQ(levels.size(), 10u);
  EXPECT_EQ(levels.front(), "=>     11");
  EXPECT_EQ(levels.back(), "=>     20");
  EXPECT_EQ(fx->statsInfoAfter->text, "=>     " + std::to_string(gun.GetStats(0)));
  EXPECT_EQ(fx->gradeList.size(), 1u);
  EXPECT_TRUE(Shown(fx->gradesInfoObj));
}

TEST(MergeScreenTest, TheEffectShowsHealthForHealthKindsAndTheTopRanksHeader) {
  EffectTab t;
  // Five names for the merges out of ranks 0 to 4. Going from rank 4 to 5 must take the last, fx4.
  ArtManager::Instance()->mergeItemTextHeaderFxList = {"fx0", "fx1", "fx2", "fx3", "fx4"};
  MergeEquipmentVFXPopup* fx = t.MergeThree(Kind::SHOE, 4, 50);
  ASSERT_NE(fx, nullptr);
  EXPECT_FALSE(fx->attackStatTitle->activeSelf());
  EXPECT_TRUE(fx->hpStatTitle->activeSelf());
  EXPECT_EQ(fx->itemBG->sprite, "fx4");
  EXPECT_EQ(fx->levelInfoBefore->text, "50");
}

TEST(MergeScreenTest, ClosingTheEffectAtAnyStepStopsItsTweensAndRoutine) {
  // The times spread over the effect, so closing meets different steps of it.
  for (float at : {0.1f, 0.6f, 1.2f, 2.0f}) {
    EffectTab t;
    MergeEquipmentVFXPopup* fx = t.MergeThree(Kind::HELMET, 0, 1);
    ASSERT_NE(fx, nullptr);
    t.Seconds(at);
    fx->tapToClose->Press();
    t.Seconds(0.1f);
    EXPECT_EQ(PopupUI<MergeEquipmentVFXPopup>::instance(), nullptr) << at;
    t.Seconds(3);
    // Three more seconds give a leftover routine time to start something; no tween may be running
    // afterwards.
    EXPECT_EQ(engine::TweenSystem::Current().ActiveCount(), 0u) << at;
  }
}

}  // namespace
}  // namespace equipment_screens_test

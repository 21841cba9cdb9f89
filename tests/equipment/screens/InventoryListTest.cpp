// The equipment tab's list: what each filter lists and in which order, the header's buttons and
// their looks, the cells of copies and books, and a copy removed since the list was collected.
#include <gtest/gtest.h>

#include "data/CharacterQuirkConfig.h"
#include "data/LevelsConfig.h"
#include "equipment/screens/EquipBookScrollerRowView.h"
#include "equipment/screens/EquipmentItemScrollerRowView.h"
#include "tests/equipment/screens/ScreensFixture.h"

namespace equipment_screens_test {
namespace {

using Filter = InventorySortFilter;

// rank (from 0) and level as a stored code
int Code(int rank, int level) { return IEquipment::CodeOf(RankFromOne(rank + 1), level); }

// The expected strings describe the list from top to bottom. A bar separates rows, "H" is the
// header row, and "B:0123" is a row of four books. "G1.2" is a gun of definition 1 at copy index
// 2. The two filters that sort by level or rank drop the book rows, as storage does, so both are
// checked with and without copies.
TEST(InventoryListTest, EachFilterListsItsRowsInItsOrder) {
  struct Case {
    const char* name;
    bool owned;
    Filter filter;
    const char* rows;
  };
  // At most four copies share a row, so five always spill one into a second row. Which copy spills
  // shows the order: the armor by collection, the level 3 rank 0 helmet under both sorts.
  const Case cases[] = {
      {"nothing owned, all", false, Filter::Default, "H | B:0123 | B:45"},
      {"nothing owned, storage", false, Filter::HideBook, "H"},
      {"nothing owned, by level", false, Filter::Level, "H"},
      {"nothing owned, by rank", false, Filter::Rank, "H"},
      {"nothing owned, books", false, Filter::ShowBookOnly, "H | B:0123 | B:45"},
      // Collection order: kind, definition, copy; a removed copy is not listed.
      {"five copies, all", true, Filter::Default, "H | G1.0 G1.2 H0.0 H0.1 | A3.0 | B:0123 | B:45"},
      {"five copies, storage", true, Filter::HideBook, "H | G1.0 G1.2 H0.0 H0.1 | A3.0"},
      // Level then rank, highest first; equal keys keep the collection order.
      {"five copies, by level", true, Filter::Level, "H | H0.1 G1.2 A3.0 G1.0 | H0.0"},
      {"five copies, by rank", true, Filter::Rank, "H | G1.2 A3.0 H0.1 G1.0 | H0.0"},
      {"five copies, books", true, Filter::ShowBookOnly, "H | B:0123 | B:45"},
  };
  for (const Case& c : cases) {
    Tab t;
    if (c.owned) {
      // The 0 in the middle is a removed copy. It still occupies index 1, so the copy behind it is
      // listed as G1.2, not G1.1.
      t.Own(Kind::GUN, 1, {Code(1, 3), 0, Code(2, 3)});
      // Helmet copy 1 tells the two sorts apart. Its level 9 puts it first by level, while its
      // rank 1 puts it behind both rank 2 copies by rank. There its level still places it before
      // G1.0, which has the same rank but level 3.
      t.Own(Kind::HELMET, 0, {Code(0, 3), Code(1, 9)});
      t.Own(Kind::ARMOR, 3, {Code(2, 3)});
    }
    // Copies are stored before the tab opens because a refilter works on the rows already
    // collected and would not pick up later ones.
    t.Open();
    t.List().FilterInventoryData(c.filter, false);
    EXPECT_EQ(t.Rows(), c.rows) << c.name;
  }
}

TEST(InventoryListTest, TheHeaderButtonsCycleTheFilterAndShowWhichOneIsPressed) {
  Tab t;
  t.Own(Kind::HELMET, 0, {Code(0, 1)});
  t.Open();
  EquipmentPanel& panel = t.Panel();
  // Condenses the header into one string: a plus or minus for the all, filter and book buttons in
  // that order, then the filter label. A pressed button is recognised by its sprite alone.
  auto look = [&] {
    EquipmentPopup& h = t.Header();
    auto pressed = [&](const engine::Ref<engine::Button>& b) {
      return b->gameObject().GetComponent<engine::Image>()->sprite == panel.btnActive ? "+" : "-";
    };
    return std::string(pressed(h.btnAll)) + pressed(h.btnFilter) + pressed(h.btnBook) + " " + h.filterText->text;
  };
  EXPECT_EQ(look(), "+-- Storage");
  // The first press goes from the full list to storage, and the fourth closes the cycle by
  // returning there from rank. The filter button keeps its pressed look throughout.
  const std::pair<Filter, const char*> presses[] = {
      {Filter::HideBook, "-+- Storage"}, {Filter::Level, "-+- Level"}, {Filter::Rank, "-+- Rank"}, {Filter::HideBook, "-+- Storage"}};
  for (const auto& [filter, looks] : presses) {
    t.Header().btnFilter->Press();
    EXPECT_EQ(panel.filter, filter);
    EXPECT_EQ(look(), looks) << static_cast<int>(filter);
  }
  // Leaving the cycle through the book button also resets the label to "Storage", the entry a
  // later press of the filter button begins with.
  t.Header().btnBook->Press();
  EXPECT_EQ(t.Rows(), "H | B:0123 | B:45");
  EXPECT_EQ(look(), "--+ Storage");
  EXPECT_FALSE(panel.isInFilter);
  t.Header().btnAll->Press();
  EXPECT_EQ(t.Rows(), "H | H0.0 | B:0123 | B:45");
  EXPECT_EQ(look(), "+-- Storage");
  // The filter button starts over at storage after another button.
  t.Header().btnFilter->Press();
  // The cycle had stopped at storage, so continuing it would have given level here. Getting
  // storage again proves the restart.
  EXPECT_EQ(panel.filter, Filter::HideBook);
}

TEST(InventoryListTest, AnEmptySlotListsItsKindUntilAllIsPressed) {
  Tab t;
  t.Own(Kind::GUN, 0, {Code(0, 1)});
  t.Own(Kind::HELMET, 2, {Code(0, 1), Code(3, 4)});
  // Twelve shoes make the list long enough to scroll, which the last check needs. Together with
  // the gun and two helmets they are 15 copies, in rows of 4, 4, 4 and 3.
  t.Own(Kind::SHOE, 4, std::vector<int>(12, Code(0, 1)));
  t.Wear(Kind::GUN, 0, 0);
  t.Open();
  // Only the gun is worn, so the helmet slot is empty and a press narrows the list to helmets
  // instead of opening an item popup. The filter value stays at the default, so only the separate
  // flag tells this view from the full list.
  t.Header().HelmetSlot->btnClick->Press();
  EXPECT_EQ(t.Rows(), "H | H2.0 H2.1");
  EXPECT_TRUE(t.Panel().isInSelectingEquipFilter);
  EXPECT_EQ(t.Panel().filter, Filter::Default);
  // All lists everything again although the filter was already "all".
  t.Header().btnAll->Press();
  EXPECT_EQ(t.Rows(), "H | G0.0 H2.0 H2.1 S4.0 | S4.1 S4.2 S4.3 S4.4 | S4.5 S4.6 S4.7 S4.8 | S4.9 S4.10 S4.11 | B:0123 | B:45");
  EXPECT_FALSE(t.Panel().isInSelectingEquipFilter);
  // Pressed again it leaves the list where it was.
  t.List().scroller->SetScrollPosition(100);
  t.Header().btnAll->Press();
  EXPECT_FLOAT_EQ(t.List().scroller->ScrollPosition(), 100);
}

// Each book type starts at ten here, so the negative amounts leave 0, 1 and 2. The count label is
// hidden for both 0 and 1, and the first number shown is X2.
TEST(InventoryListTest, CellsShowCopiesAndBookCountsAsTheyAreStored) {
  Tab t;
  t.Own(Kind::BELT, 1, {Code(2, 7), Code(0, 1)});
  t.Wear(Kind::BELT, 1, 1);
  t.manager->AddBook(BookType::Gun, -10);  // none
  t.manager->AddBook(BookType::Helmet, -9);  // one
  t.manager->AddBook(BookType::Gloves, -8);  // two
  t.Open();
  // The list recycles its cells, so book rows below the view may have none. Scrolling to the end
  // and running a frame brings them in before the cells are read.
  t.List().scroller->SetScrollPosition(t.List().scroller->ScrollSize());
  t.Frames(1);
  std::vector<EquipmentItemUI*> cells;
  for (auto* row : t.page->GetComponentsInChildren<EquipmentItemScrollerRowView>())
    for (const auto& cell : row->itemList)
      if (Shown(cell)) cells.push_back(cell.Get());
  ASSERT_EQ(cells.size(), 2u);
  EXPECT_EQ(cells[0]->txtLevel->text, "LV7");
  // Rank counts from 0, so Code(2, 7) takes the third rank picture. With fewer pictures loaded,
  // the cell is expected to have no sprite rather than read past the list.
  EXPECT_EQ(cells[0]->imgBg->sprite, t.manager->rankSprites.size() > 2 ? t.manager->rankSprites[2] : "");
  EXPECT_FALSE(Shown(cells[0]->imgActive));
  EXPECT_TRUE(Shown(cells[1]->imgActive)) << "the worn copy";
  EXPECT_FALSE(Shown(cells[1]->imgLock));

  std::string counts;
  for (auto* row : t.page->GetComponentsInChildren<EquipBookScrollerRowView>())
    for (const auto& book : row->bookList)
      if (Shown(book)) counts += (Shown(book->txtValue) ? book->txtValue->text : "-") + " ";
  EXPECT_EQ(counts, "- - X2 X10 X10 X10 ");
}

TEST(InventoryListTest, ACopyRemovedSinceTheListWasCollectedHidesItsCell) {
  Tab t;
  IEquipment& cap = t.Own(Kind::HELMET, 0, {Code(0, 1), Code(0, 2)});
  t.Open();
  // Sold elsewhere without a rebuild: a refilter reuses the collection.
  cap.items[0] = 0;
  cap.SaveItemsToPlayerPref();
  t.List().FilterInventoryData(Filter::HideBook, false);
  t.Frames(1);
  // The rows still name H0.0 because they come from the collected data. Only the cell looks at the
  // inventory again and finds the copy gone.
  EXPECT_EQ(t.Rows(), "H | H0.0 H0.1");
  int shown = 0;
  for (auto* cell : t.page->GetComponentsInChildren<EquipmentItemUI>()) {
    ++shown;
    EXPECT_EQ(cell->index, 1);
    EXPECT_EQ(cell->txtLevel->text, "LV2");
  }
  // Without this count the loop would also pass if no cell were shown at all.
  EXPECT_EQ(shown, 1);
}

TEST(InventoryListTest, TheWeaponModelFollowsTheWornGunAndItsHandlerEndsWithTheTab) {
  Tab t;
  t.Own(Kind::GUN, 3, {Code(0, 1)});
  t.Wear(Kind::GUN, 3, 0);
  t.Open();
  auto shownGuns = [&](const std::vector<engine::Ref<engine::GameObject>>& list) {
    std::string s;
    for (const auto& gun : list) s += gun->activeSelf() ? "1" : "0";
    return s;
  };
  // Position in the string is the gun's definition id, so id 3 lights the fourth model in both
  // lists. An id of -1 matches none and hides them all.
  EXPECT_EQ(shownGuns(t.Panel().listWeapon), "00010");
  EXPECT_EQ(shownGuns(t.Panel().girlListWeapon), "00010");
  EXPECT_EQ(t.Header().weaponEquip, 3);
  EquipmentPopup::OnEquipWeapon.Raise(-1);
  EXPECT_EQ(shownGuns(t.Panel().listWeapon), "00000");

  // A destroyed tab leaves no handler behind for the next one to trip over.
  engine::Destroy(*t.page);
  t.Frames(1);
  EXPECT_FALSE(EquipmentPopup::OnEquipWeapon.HasListeners());
  // Raising the event once more would run a leftover handler against the destroyed tab, which the
  // listener check alone would not exercise.
  EquipmentPopup::OnEquipWeapon.Raise(2);
}

TEST(InventoryListTest, ALockedCharacterShowsWhatUnlocksItForTwoSeconds) {
  Tab t;
  // The unlock stage comes from this config, so it has to be in place before the tab opens and
  // fills the character icons.
  GlobalConfig::Instance()->charactersQuirk = &engine::GameObject::Create("Characters").AddComponent<CharacterQuirkConfig>();
  t.Open();
  ChangeCharacterIcon& ryder = *t.Header().characterIcons[0];
  ChangeCharacterIcon& cassia = *t.Header().characterIcons[1];
  EXPECT_FALSE(Shown(ryder.locker));
  EXPECT_TRUE(Shown(cassia.locker));
  const int stage = GlobalConfig::Instance()->charactersQuirk->scriptable.GetStageUnlockRequirement(CharacterID::Cassia);
  EXPECT_EQ(cassia.requirementInfo->text, "Clear " + LevelsConfig::Instance()->stages.at(stage).stagename + " to Unlock");
  EXPECT_NE(t.Header().characterInfo->text.find("Special Ability\n"), std::string::npos);

  cassia.self->Press();
  EXPECT_TRUE(Shown(cassia.popupButton));
  // 1.9 seconds and then 0.2 more bracket the two-second limit: the note must survive the first
  // wait and be gone after 2.1 seconds.
  t.Seconds(1.9f);
  EXPECT_TRUE(Shown(cassia.popupButton));
  t.Seconds(0.2f);
  EXPECT_FALSE(Shown(cassia.popupButton));
  // The selected character's button changes nothing.
  ryder.self->Press();
  EXPECT_FALSE(Shown(ryder.popupButton));
  // A stage past the stage list is named by its number instead of being read.
  EXPECT_EQ(ChangeCharacterIcon::RequirementText(99), "Clear stage 100 to Unlock");
}

}  // namespace
}  // namespace equipment_screens_test

// The item information popup: which actions a copy offers and why the others are missing, the
// upgrade with its shortfall redirects, the sale (also one the inventory refuses), the grade rows,
// the end of the first tutorial, and animations that end with the popup.
#include <gtest/gtest.h>

#include "data/TutorialManager.h"
#include "equipment/EquipUpgradeUtilities.h"
#include "equipment/EquipUtilities.h"
#include "equipment/screens/GradeSkillsContent.h"
#include "tests/equipment/screens/ScreensFixture.h"

namespace equipment_screens_test {
namespace {

// Ranks count from 0 here while RankFromOne counts from 1, so Code(1, 20) is a rank B copy at
// level 20.
int Code(int rank, int level) { return IEquipment::CodeOf(RankFromOne(rank + 1), level); }

// Lists the offered actions in a fixed order, whatever the layout. It reads each button's own
// active flag, so a hidden parent does not change the result.
std::string Actions(const EquipmentInfoPopup& p) {
  std::string s;
  auto add = [&](const engine::Ref<engine::Button>& b, const char* name) {
    if (b->gameObject().activeSelf()) s += std::string(s.empty() ? "" : " ") + name;
  };
  add(p.btnEquip, "equip");
  add(p.btnUnEquip, "unequip");
  add(p.btnUpgrade, "upgrade");
  add(p.btnMerge, "merge");
  add(p.btnSell, "sell");
  return s;
}

// The level cap grows by ten per rank: 10 at rank 0, 20 at rank 1, 60 at rank 5. Below the cap a
// copy offers upgrade, at the cap merge, and at the top rank's cap neither. Wearing a copy removes
// the sale and turns equip into unequip, except for a gun, which cannot be taken off.
TEST(ItemPopupTest, ACopyOffersTheActionsItsRankLevelAndWearAllowAndSaysWhyOthersAreMissing) {
  struct Case {
    const char* name;
    Kind kind;
    int rank, level;
    bool worn;
    const char* actions;
    const char* level_text;
    const char* hint;
  };
  // When two reasons apply, as for the worn gun at its cap, the hint carries both on separate
  // lines, the level reason first.
  const Case cases[] = {
      {"a new helmet", Kind::HELMET, 0, 1, false, "equip upgrade sell", "1/10", ""},
      {"a helmet at its rank's cap", Kind::HELMET, 1, 20, false, "equip merge sell", "20/20",
       "Highest level of rank B: merge three to rank up"},
      {"a helmet at the top", Kind::HELMET, 5, 60, false, "equip sell", "60/60", "Highest rank and level"},
      {"a worn helmet", Kind::HELMET, 0, 1, true, "unequip upgrade", "1/10", "Worn: take it off to sell it"},
      {"a worn gun", Kind::GUN, 0, 1, true, "upgrade", "1/10", "Worn: a gun is always in hand"},
      {"a worn gun at its cap", Kind::GUN, 1, 20, true, "merge", "20/20",
       "Highest level of rank B: merge three to rank up\nWorn: a gun is always in hand"},
  };
  for (const Case& c : cases) {
    Tab t;
    t.Own(c.kind, 2, {Code(c.rank, c.level)});
    if (c.worn) t.Wear(c.kind, 2, 0);
    t.Open();
    EquipmentInfoPopup* p = t.Info(c.kind, 2, 0);
    ASSERT_NE(p, nullptr) << c.name;
    EXPECT_EQ(Actions(*p), c.actions) << c.name;
    EXPECT_EQ(p->txtCurrentItemLevel->text, c.level_text) << c.name;
    EXPECT_EQ(p->txtHint->text, c.hint) << c.name;
    // The stat is compared with what the inventory computes for the copy, so the table needs no
    // stat column and does not depend on the balance numbers.
    EXPECT_EQ(p->txtStatsValue->text, "+ " + std::to_string(t.Item(c.kind, 2).GetStats(0))) << c.name;
  }
}

// The redirect reports how much is missing. For gold its kind is -1, because gold belongs to no
// equipment kind; for books it names the kind whose books are short. Only one redirect opens, even
// when both are short.
TEST(ItemPopupTest, UpgradingNeedsTheGoldAndBooksOrOpensTheShortfallRedirect) {
  struct Case {
    const char* name;
    int goldShort, booksShort;
    const char* redirect;  // "" when the copy levels up
  };
  const Case cases[] = {
      {"exactly enough", 0, 0, ""},
      {"one gold short", 1, 0, "gold 1 kind -1"},
      {"one book short", 0, 1, "books 1 kind 1"},
      {"both short: gold first", 5, 1, "gold 5 kind -1"},
  };
  for (const Case& c : cases) {
    Tab t;
    IEquipment& cap = t.Own(Kind::HELMET, 0, {Code(0, 3)});
    // Both prices depend on the copy's level, so they are read before the upgrade changes it.
    const int cost = EquipUpgradeUtilities::GetCostRequire(cap, 0), books = EquipUpgradeUtilities::GetBookRequire(cap, 0);
    // Taking away everything above the target leaves exactly the cost minus the shortfall. With
    // goldShort 1 the player holds one coin too few.
    t.data->Coin.Minus(t.data->Coin.GetValue() - (cost - c.goldShort), "test", {});
    cap.SetBookDesign(books - c.booksShort);
    std::string redirect;
    // The hook stands in for the shop and records the request as text. If the upgrade succeeds it
    // is never called, and the text stays empty as the first case expects.
    EquipmentScreenLinks::directDailyShop = [&](int type, int shortfall, bool fromPopup, int kind) {
      EXPECT_TRUE(fromPopup);
      redirect = std::string(type == EquipmentScreenLinks::kShortCoin ? "gold " : "books ") + std::to_string(shortfall) +
                 " kind " + std::to_string(kind);
    };
    t.Open();
    EquipmentInfoPopup* p = t.Info(Kind::HELMET, 0, 0);
    ASSERT_NE(p, nullptr);
    p->btnUpgrade->Press();
    EXPECT_EQ(redirect, c.redirect) << c.name;
    // A non-empty redirect means the upgrade was refused, so the copy must still be level 3.
    // Otherwise it reaches 4 and both balances, set to the exact price, end at zero.
    EXPECT_EQ(cap.GetItemLevel(0), c.redirect[0] ? 3 : 4) << c.name;
    if (!c.redirect[0]) {
      EXPECT_EQ(t.data->Coin.GetValue(), 0) << c.name;
      EXPECT_EQ(cap.BookDesign(), 0) << c.name;
      EXPECT_EQ(p->txtCurrentItemLevel->text, "4/10") << c.name;
    }
  }
}

// The shown number trails the real stat. The copy already has 18 after the press, while the label
// climbs from 14 one point at a time.
TEST(ItemPopupTest, AfterAnUpgradeTheStatCountsUpOnePerFrame) {
  Tab t;
  IEquipment& cap = t.Own(Kind::HELMET, 0, {Code(1, 1)});  // 10 + 2 x 2 per level
  t.Open();
  EquipmentInfoPopup* p = t.Info(Kind::HELMET, 0, 0);
  EXPECT_EQ(p->txtStatsValue->text, "+ 14");
  p->btnUpgrade->Press();
  ASSERT_EQ(cap.GetStats(0), 18);
  // The press itself shows the first step, 15. Three frames bring 16, 17 and 18, and the last two
  // prove that the count stops at the real stat instead of running past it.
  std::string seen = p->txtStatsValue->text;
  for (int i = 0; i < 5; ++i) {
    t.Frames(1);
    seen += "," + p->txtStatsValue->text;
  }
  EXPECT_EQ(seen, "+ 15,+ 16,+ 17,+ 18,+ 18,+ 18");
}

TEST(ItemPopupTest, SellingPaysBackOnceAndASaleTheInventoryRefusesIsNotReportedAsSold) {
  Tab t;
  IEquipment& cap = t.Own(Kind::HELMET, 0, {Code(0, 1), Code(0, 3)});
  t.Open();
  EquipmentInfoPopup* p = t.Info(Kind::HELMET, 0, 1);
  SellItemUI& sell = *p->sellItemUI;
  // The refund is read while copy 1 still exists, since after the sale its slot is empty and could
  // not be priced.
  const auto [gold, books] = EquipUpgradeUtilities::GetSellCost(cap, 1);
  p->btnSell->Press();
  EXPECT_TRUE(Shown(sell.content));
  EXPECT_EQ(sell.txtGold->text, std::to_string(gold));
  EXPECT_EQ(sell.txtBook->text, std::to_string(books));
  sell.btnNo->Press();
  EXPECT_FALSE(Shown(sell.content));
  p->btnSell->Press();
  EXPECT_EQ(sell.txtGold->text, std::to_string(gold)) << "the same refund the second time";

  // Worn meanwhile: the inventory keeps it, and the popup stays open on it.
  EquipUtilities::EquipItem(cap, 1);
  const int coins = t.data->Coin.GetValue();
  sell.btnYes->Press();
  t.Seconds(0.5f);
  // Half a second is enough for a successful sale to close the popup, as the end of the test
  // shows, so finding it open here means the refusal was noticed. Rank 0 and the unchanged coins
  // confirm that nothing was sold.
  EXPECT_EQ(PopupUI<EquipmentInfoPopup>::instance(), p);
  EXPECT_FALSE(Shown(sell.content));
  EXPECT_EQ(cap.GetItemRank(1), 0);
  EXPECT_EQ(t.data->Coin.GetValue(), coins);

  EquipUtilities::UnEquipItem(cap);
  // The popup does not follow changes made elsewhere, so it is set up again before the sale is
  // retried on the copy that is no longer worn.
  p->Setup(false);
  p->btnSell->Press();
  sell.btnYes->Press();
  EXPECT_EQ(cap.GetItemRank(1), -1);
  // The earlier declined and refused attempts must have paid nothing, so the total rises by
  // exactly one refund.
  EXPECT_EQ(t.data->Coin.GetValue(), coins + gold);
  EXPECT_EQ(t.Rows(), "H | H0.0 | B:0123 | B:45") << "the list is rebuilt without it, books included";
  t.Seconds(0.5f);
  EXPECT_EQ(PopupUI<EquipmentInfoPopup>::instance(), nullptr);
}

TEST(ItemPopupTest, GradeRowsShowTheUnlockedGradesAndPopOnlyThose) {
  Tab t;
  // Entry k holds the grade that rank k unlocks. Entry 0 is empty because rank C has none, and the
  // five values differ so that a row showing a neighbour's grade can be noticed.
  t.AttackGrades(Kind::HELMET, 0, {{Grade_Attack_Type::None, 0}, {Grade_Attack_Type::TotalDamagePercent, 5},
                                   {Grade_Attack_Type::TotalDamagePercent, 6}, {Grade_Attack_Type::TotalDamagePercent, 7},
                                   {Grade_Attack_Type::TotalDamagePercent, 8}, {Grade_Attack_Type::TotalDamagePercent, 9}});
  t.Own(Kind::HELMET, 0, {Code(2, 1), Code(0, 1)});
  t.Open();
  EquipmentInfoPopup* p = t.Info(Kind::HELMET, 0, 0);
  GradeSkillsContent& grades = *p->gradeContent;
  // Reads rows 1 to 5 as a plus when unlocked. All three signs must agree: the row is active, its
  // line is hidden and its text has full red. A half-updated row counts as locked.
  auto rows = [](const GradeSkillsContent& content) {
    std::string s;
    for (int k = 1; k <= 5; ++k) {
      const GradeSkillUI& row = *content.listUI[k];
      s += row.isActive() && !Shown(row.imgLine) && row.txtDescription->color.r == 1 ? "+" : "-";
    }
    return s;
  };
  EXPECT_EQ(rows(grades), "++---") << "rank A unlocks B and A";
  EXPECT_NE(grades.listUI[1]->txtDescription->text.find("5"), std::string::npos);

  bool called = false;
  grades.TweenGradeSkillUIs([&] { called = true; });
  // A quarter of a second lands in the middle of the pop, where an unlocked row is enlarged. Row 3
  // is locked for a rank A copy and must keep its exact scale.
  t.Seconds(0.25f);
  EXPECT_GT(grades.listUI[1]->txtDescription->transform().localScale().x, 1.0f);
  EXPECT_EQ(grades.listUI[3]->txtDescription->transform().localScale().x, 1.0f);
  // Resetting restores the scale at once but does not cancel the callback, which still arrives by
  // 0.55 seconds. A caller waiting for it is not left hanging.
  grades.ResetTweenGradeSkills();
  EXPECT_EQ(grades.listUI[1]->txtDescription->transform().localScale().x, 1.0f);
  t.Seconds(0.3f);
  EXPECT_TRUE(called);

  // A rank C copy pops nothing and still calls back half a second later.
  p->Close();
  t.Seconds(0.5f);
  p = t.Info(Kind::HELMET, 0, 1);
  EXPECT_EQ(rows(*p->gradeContent), "-----");
  called = false;
  p->gradeContent->TweenGradeSkillUIs([&] { called = true; });
  // At 60 frames a second, 29 frames fall just short of half a second and two more pass it, so a
  // callback made at once or much too late would fail.
  t.Frames(29);
  EXPECT_FALSE(called);
  t.Frames(2);
  EXPECT_TRUE(called);
}

// The content is built by hand because the test needs more rows than there are ranks and fewer
// pictures than rows, and setting it up must stay within both lists.
TEST(ItemPopupTest, GradeRowsBeyondTheRanksAreLeftAlone) {
  Tab t;
  t.Own(Kind::GUN, 1, {Code(5, 1)});
  engine::GameObject& list = engine::GameObject::Create("Grades", &t.canvas->transform());
  auto& content = list.AddComponent<GradeSkillsContent>();
  // A row's index is the rank that unlocks it, so of the nine rows only 1 to 5 can carry a grade.
  // Rows 6 to 8 are surplus.
  for (int k = 0; k < 9; ++k) {
    engine::GameObject& row = engine::GameObject::Create("Row", &list.transform());
    auto& ui = row.AddComponent<GradeSkillUI>();
    ui.txtDescription = &engine::GameObject::Create("Text", &row.transform()).AddComponent<engine::Text>();
    content.listUI.emplace_back(&ui);
  }
  content.ranks = {"c", "b"};  // fewer pictures than rows
  content.Setup(t.Item(Kind::GUN, 1), 0);
  // The copy has rank 5, the highest, so even the last usable row is active. The surplus row's
  // text stays empty because setup never writes to it.
  EXPECT_EQ(content.RowCount(), 5);
  EXPECT_TRUE(content.listUI[5]->isActive());
  EXPECT_EQ(content.listUI[6]->txtDescription->text, "") << "no rank past SSS";
}

TEST(ItemPopupTest, ClosingThePopupEndsTheFirstTutorialOnlyWhileItRuns) {
  struct Case {
    bool running, complete, ends;
  };
  // Closing ends the tutorial only if it is running and not yet stored as complete. The other two
  // cases each break one condition and must report no step and leave the cached value at 0.
  for (const Case c : {Case{true, false, true}, Case{false, false, false}, Case{true, true, false}}) {
    Tab t;
    t.Own(Kind::GLOVE, 0, {Code(1, 1)});
    TutorialManager::Instance()->isInTutoral = c.running;
    t.user->SetIsCompleteTutor1(c.complete);
    std::vector<int> done;
    HomeLinks::doneTutorial = [&](int step) { done.push_back(step); };
    t.Open();
    EquipmentInfoPopup* p = t.Info(Kind::GLOVE, 0, 0);
    ASSERT_NE(p, nullptr);
    p->btnClose->Press();
    t.Seconds(0.5f);
    EXPECT_EQ(PopupUI<EquipmentInfoPopup>::instance(), nullptr);
    EXPECT_EQ(done, c.ends ? std::vector<int>{4} : std::vector<int>{}) << c.running << c.complete;
    EXPECT_EQ(TutorialManager::Instance()->CacheTutor1(), c.ends ? 8 : 0) << c.running << c.complete;
    // Cleared again so that this case leaves no running tutorial behind for whatever comes next.
    TutorialManager::Instance()->isInTutoral = false;
  }
}

// The popup is destroyed directly instead of being closed, so the pending animations have to end
// with the object itself and cannot rely on the closing path to stop them.
TEST(ItemPopupTest, AnimationsAndWaitsEndWithThePopup) {
  Tab t;
  t.Own(Kind::HELMET, 0, {Code(1, 1)});
  t.Open();
  EquipmentInfoPopup* p = t.Info(Kind::HELMET, 0, 0);
  bool called = false;
  p->btnUpgrade->Press();  // the rank picture pops, then the window shakes and the grades pop
  p->gradeContent->TweenGradeSkillUIs([&] { called = true; });
  engine::Destroy(p->gameObject());
  // The grade callback would be due after about half a second. Two seconds leave ample time for a
  // surviving wait to fire and set the flag.
  t.Seconds(2);
  EXPECT_FALSE(called);
  EXPECT_EQ(PopupUI<EquipmentInfoPopup>::instance(), nullptr);
}

}  // namespace
}  // namespace equipment_screens_test

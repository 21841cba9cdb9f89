// Chest odds, pity counters and grants: the draw's real odds under the inclusive draw, the pity
// results at their counts, what a batch adds to the inventory and which counters it raises.
#include <gtest/gtest.h>

#include <map>

#include "data/TutorialManager.h"
#include "tests/home/shop/ShopTestSupport.h"

namespace {

using Box = CaughtItemsPopup::SupplyBoxType;

// Makes C 1, B 2, A 3, S 4 and SS 5, the numbering of the chest tables and of the draw methods.
int RankOf(int code) { return IEquipment::RankOfCode(code) + 1; }  // counted from 1, as the tables

TEST(SupplyBoxOddsTest, TheInclusiveDrawGivesTheFirstEntryElevenOutcomesOf101) {
  struct Case {
    const char* chest;
    const std::vector<int>& ranks;
    const std::vector<int>& rates;
    // The counts of a chest add up to 101, for example 11 + 20 + 70 for metal. The odds text
    // follows from them: 11 / 101 is 10.9% and 70 / 101 is 69.3%.
    std::map<int, int> outcomes;  // rank value -> draws 0..100 landing on it
    const char* odds;
  };
  const Case cases[] = {
      {"silver", CaughtItemsPopup::kSilverRanks, CaughtItemsPopup::kSilverRates, {{2, 11}, {1, 90}}, "B 10.9%  C 89.1%"},
      {"metal", CaughtItemsPopup::kMetalRanks, CaughtItemsPopup::kMetalRates, {{3, 11}, {2, 20}, {1, 70}},
       "A 10.9%  B 19.8%  C 69.3%"},
      {"super", CaughtItemsPopup::kSuperRanks, CaughtItemsPopup::kSuperRates, {{3, 101}}, "A 100%"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.chest);
    std::map<int, int> seen;
    // Both ends belong to the draw, which makes 101 outcomes rather than 100. Stopping at 99 would
    // miss the one that tilts the odds.
    for (int a = 0; a <= 100; ++a) ++seen[CaughtItemsPopup::TableWalk(c.ranks, c.rates, a)];
    // Comparing whole maps also catches a rank that should not come up at all, since it would add
    // a key.
    EXPECT_EQ(seen, c.outcomes);
    EXPECT_EQ(CaughtItemsPopup::OddsText(c.ranks, c.rates), c.odds);
  }
  // Weights that fall short of a draw end on the last entry instead of running off the table.
  EXPECT_EQ(CaughtItemsPopup::TableWalk({3, 2}, {10, 20}, 100), 2);
}

TEST(SupplyBoxOddsTest, SeededDrawsFollowTheStatedOdds) {
  shop_test::Chests w;
  // A pull of 0 gives a live popup to call the draw methods on, without items added or pity
  // counted.
  CaughtItemsPopup& popup = w.Open(Box::Silver, 0);
  // Seeding after the popup is open makes the sequence below the same on each run, so the
  // tolerances cannot fail by chance.
  engine::Random::InitState(2024);
  // A thousand times the 101 outcomes, so the expected counts are whole numbers: 11000 draws of B
  // and 90000 of C for silver.
  constexpr int kDraws = 101000;
  std::map<int, int> silver, metal;
  for (int i = 0; i < kDraws; ++i) {
    ++silver[popup.GetSilverBoxItemRank()];
    // Without this reset the 20th metal draw in a row would be a forced S, and the shares would no
    // longer be those of the table.
    w.user->SetMetalBoxPity(0);
    ++metal[popup.GetMetalBoxItemRank()];
  }
  // Indexing inserts a missing rank with a count of 0, which is why the maps are taken as
  // non-const. A rank that never came up then reads as a share of 0.
  auto share = [&](std::map<int, int>& m, int rank) { return m[rank] / static_cast<double>(kDraws); };
  EXPECT_NEAR(share(silver, 2), 11 / 101.0, 0.004);
  EXPECT_NEAR(share(silver, 1), 90 / 101.0, 0.004);
  EXPECT_NEAR(share(metal, 3), 11 / 101.0, 0.004);
  EXPECT_NEAR(share(metal, 2), 20 / 101.0, 0.004);
  EXPECT_NEAR(share(metal, 1), 70 / 101.0, 0.004);
  EXPECT_EQ(silver.size(), 2u) << "a silver chest never gives more than B";
}

TEST(SupplyBoxPityTest, EachDrawCountsAndForcesItsRankAtTheStatedCount) {
  shop_test::Chests w;
  CaughtItemsPopup& popup = w.Open(Box::Silver, 0);
  struct Case {
    const char* name;
    bool super;
    // The counter as it stands before the draw. The draw counts itself first, so 19 here makes it
    // the 20th metal item, which is forced to S and sets the counter back to 0.
    int before;
    int rank;  // 0: from the table
    int after;
  };
  // The super counter runs on through its forced S at 10 and 40 and restarts only with the SS at
  // 50. Counters already past the limit, such as 25 or 60, still force the rank and restart.
  const Case cases[] = {
      {"metal 1st", false, 0, 0, 1},         {"metal 19th", false, 18, 0, 19}, {"metal 20th", false, 19, 4, 0},
      {"metal past 20", false, 25, 4, 0},    {"super 9th", true, 8, 3, 9},     {"super 10th", true, 9, 4, 10},
      {"super 11th", true, 10, 3, 11},       {"super 40th", true, 39, 4, 40},  {"super 49th", true, 48, 3, 49},
      {"super 50th", true, 49, 5, 0},        {"super past 50", true, 60, 5, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Twenty seeds show that a forced rank does not depend on the draw. The counter is set again
    // for each one because the draw changes it.
    for (int seed = 1; seed <= 20; ++seed) {
      engine::Random::InitState(seed);
      c.super ? w.user->SetSuperBoxPity(c.before) : w.user->SetMetalBoxPity(c.before);
      const int rank = c.super ? popup.GetSuperBoxItemRank() : popup.GetMetalBoxItemRank();
      if (c.rank) EXPECT_EQ(rank, c.rank);
      else EXPECT_LE(rank, 3);
      EXPECT_EQ(c.super ? w.user->SuperBoxPity() : w.user->MetalBoxPity(), c.after);
    }
  }
}

TEST(SupplyBoxPityTest, PityCountsItemsAcrossBatches) {
  shop_test::Chests w;
  // Metal 10x, 1x x9, then 10x again: the forced S falls on the 20th and 40th items wherever
  // they sit in their batch.
  std::vector<int> metalRanks;
  auto open = [&](Box box, int pull, std::vector<int>& into) {
    const size_t before = w.Copies().size();
    CaughtItemsPopup& popup = w.Open(box, pull);
    // Records 4 for an S and 0 for whatever else the label says, so an SS is stored as 0 too.
    for (int i = 0; i < pull; ++i) into.push_back(popup.caughtItemElements[i]->rankLabel->text == "S" ? 4 : 0);
    EXPECT_EQ(w.Copies().size(), before + pull);
    popup.OnClaimButtonClicked();
    w.Frames(30);
  };
  open(Box::Metal, 10, metalRanks);
  for (int i = 0; i < 9; ++i) open(Box::Metal, 1, metalRanks);
  open(Box::Metal, 10, metalRanks);
  open(Box::Metal, 10, metalRanks);
  ASSERT_EQ(metalRanks.size(), 39u);
  // Ten items and nine singles make 19, so the first item of the next batch of ten is the 20th.
  EXPECT_EQ(metalRanks[19], 4);
  // The forced S restarted the count at the first item of its batch; the nine items after it and
  // the last ten make 19.
  EXPECT_EQ(w.user->MetalBoxPity(), 19);

  std::vector<int> super;
  open(Box::Super, 10, super);
  open(Box::Super, 10, super);
  open(Box::Super, 10, super);
  open(Box::Super, 10, super);
  open(Box::Super, 10, super);
  ASSERT_EQ(super.size(), 50u);
  // Items 10, 20, 30 and 40 are S. Item 50 is left out because SS takes its place and its label is
  // not "S".
  for (int i = 0; i < 50; ++i) EXPECT_EQ(super[i] == 4, (i + 1) % 10 == 0 && i != 49) << "item " << i + 1;
  std::map<int, int> ranks;
  // The copies include the metal items opened above, which go no higher than S and so leave the
  // count of SS alone.
  for (auto [kind, id, code] : w.Copies()) ++ranks[RankOf(code)];
  EXPECT_EQ(ranks[5], 1) << "the 50th super item is the one SS";
  EXPECT_EQ(w.user->SuperBoxPity(), 0);
}

TEST(SupplyBoxGrantTest, EveryItemIsALevelOneCopyShownInItsElement) {
  shop_test::Chests w;
  // Nine items stay one short of the tenth, which would be a forced S, so the whole batch must be
  // rank A.
  CaughtItemsPopup& popup = w.Open(Box::Super, 9);
  const auto copies = w.Copies();
  ASSERT_EQ(copies.size(), 9u);
  for (auto [kind, id, code] : copies) {
    EXPECT_EQ(IEquipment::LevelOfCode(code), 1);
    EXPECT_EQ(RankOf(code), 3) << "super items below the pity counts are A";
    EXPECT_LE(id, 3) << "chests never give the fifth definition";
  }
  for (int i = 0; i < 9; ++i) {
    const CaughtItemElement& e = *popup.caughtItemElements[i];
    EXPECT_EQ(e.rankLabel->text, "A");
    EXPECT_EQ(e.header->color, w.manager->GetRankColor(RankFromOne(3)));
    EXPECT_FALSE(e.kindLabel->text.empty());
  }
}

TEST(SupplyBoxGrantTest, BatchesRaiseTheirCountersAndQuests) {
  struct Case {
    const char* name;
    Box box;
    int pull;
    // Expected counters after the batch. They rise by the number of items, not by one per batch: a
    // metal 10x gives 10. Of these boxes, metal alone raises the weekly quest, and the daily chest
    // raises nothing although its three items are added.
    int chests, daily03, daily05, week05;
  };
  const Case cases[] = {
      {"silver 1x", Box::Silver, 1, 1, 1, 1, 0},  {"metal 10x", Box::Metal, 10, 10, 10, 10, 10},
      {"super 10x", Box::Super, 10, 10, 10, 10, 0}, {"daily chest", Box::ChestDaily, 3, 0, 0, 0, 0},
      {"empty metal", Box::Metal, 0, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Built inside the loop so that each case counts from a fresh state.
    shop_test::Chests w;
    w.Open(c.box, c.pull);
    EXPECT_EQ(static_cast<int>(w.Copies().size()), c.pull);
    EXPECT_EQ(w.user->TotalChestOpen(), c.chests);
    EXPECT_EQ(w.Quest(QUESTTYPE::Daily, "Daily_03"), c.daily03);
    EXPECT_EQ(w.Quest(QUESTTYPE::Daily, "Daily_05"), c.daily05);
    EXPECT_EQ(w.Quest(QUESTTYPE::Weekly, "Week_05"), c.week05);
  }
}

TEST(SupplyBoxGrantTest, SilverAndDailyChestsNeverGiveMoreThanB) {
  shop_test::Chests w;
  for (Box box : {Box::Silver, Box::ChestDaily})
    for (int i = 0; i < 10; ++i) {
      w.Open(box, 10).OnClaimButtonClicked();
      w.Frames(30);
    }
  // Two boxes, ten batches each, ten items per batch. The exact total makes sure the rank check
  // below is not passed by an empty inventory.
  ASSERT_EQ(w.Copies().size(), 200u);
  for (auto [kind, id, code] : w.Copies()) EXPECT_LE(RankOf(code), 2);
}

TEST(SupplyBoxGrantTest, APullLargerThanThePopupShowsIsCutToItsElements) {
  shop_test::Chests w;
  w.Open(Box::Metal, 15);
  EXPECT_EQ(w.Copies().size(), 10u);
  // The counters follow the ten items handed out, not the fifteen asked for.
  EXPECT_EQ(w.user->MetalBoxPity(), 10);
  EXPECT_EQ(w.user->TotalChestOpen(), 10);
}

TEST(SupplyBoxGrantTest, AMetalBatchAboveTenOpensWithAnSOutsideThePity) {
  shop_test::Chests w;
  CaughtItemsPopup& popup = w.Open(Box::Silver, 0);
  // A popup laid out for eleven items.
  engine::GameObject& first = popup.caughtItemElements[0]->gameObject();
  // The copy goes under the same parent as the first element and is then added to the popup's
  // list, since the length of that list limits a pull.
  engine::GameObject& extra = engine::Instantiate(first, &first.Parent()->transform());
  popup.caughtItemElements.emplace_back(extra.GetComponent<CaughtItemElement>());
  popup.OpenSupplyBox(Box::Metal, 11, false);
  EXPECT_EQ(popup.caughtItemElements[0]->rankLabel->text, "S");
  // Eleven items were added but ten counted: the opening S does not move the pity.
  EXPECT_EQ(w.user->MetalBoxPity(), 10);
  EXPECT_EQ(w.Copies().size(), 11u);
}

TEST(SupplyBoxGrantTest, OnlyASingleMetalItemIsRecordedForTheDoubleReward) {
  shop_test::Chests w;
  GlobalConfig& config = *GlobalConfig::Instance();
  w.Open(Box::Metal, 1).OnClaimButtonClicked();
  w.Frames(30);
  const auto copies = w.Copies();
  ASSERT_EQ(copies.size(), 1u);
  // Taken as a value, not a reference, so the later comparisons would notice if another batch
  // overwrote the record.
  const ModelItem recorded = config.itemForX2Reward;
  auto [kind, id, code] = copies[0];
  EXPECT_EQ(recorded.rank, RankOf(code));
  EXPECT_EQ(recorded.itemType, kind);
  EXPECT_EQ(recorded.itemID, id);
  for (auto [box, pull] : {std::pair{Box::Metal, 10}, {Box::Silver, 1}, {Box::Super, 1}, {Box::ChestDaily, 1}}) {
    w.Open(box, pull).OnClaimButtonClicked();
    w.Frames(30);
    EXPECT_EQ(config.itemForX2Reward.rank, recorded.rank);
    EXPECT_EQ(config.itemForX2Reward.itemType, recorded.itemType);
    EXPECT_EQ(config.itemForX2Reward.itemID, recorded.itemID);
  }
}

TEST(SupplyBoxGrantTest, TheTutorialChestIsRankBGlovesOfTheFirstDefinitionAndStillCounts) {
  shop_test::Chests w;
  TutorialManager::Instance()->isInTutoral = true;
  w.user->SetMetalBoxPity(5);
  w.Open(Box::Metal, 1);
  const auto copies = w.Copies();
  ASSERT_EQ(copies.size(), 1u);
  // Kind 2, definition 0, rank B at level 1: fixed values, not a draw from the metal table, where
  // B is one of three ranks.
  EXPECT_EQ(copies[0], std::make_tuple(2, 0, IEquipment::CodeOf(RankFromOne(2), 1)));
  EXPECT_EQ(w.user->MetalBoxPity(), 6);
  const ItemDataTutor& tutor = GlobalConfig::Instance()->itemDataTutor;
  EXPECT_EQ(std::make_tuple(tutor.typeItem, tutor.indexItem, tutor.rankItem), std::make_tuple(2, 0, 2));
  TutorialManager::Instance()->isInTutoral = false;
}

TEST(SupplyBoxGrantTest, OpeningWhileThePopupShowsReusesIt) {
  shop_test::Chests w;
  CaughtItemsPopup& first = w.Open(Box::Silver, 1);
  CaughtItemsPopup& again = w.Open(Box::Silver, 1);
  EXPECT_EQ(&first, &again);
  // Reuse must leave one popup under the parent, while the second batch still adds its own item.
  EXPECT_EQ(engine::GameObject::Find("Popups")->Children().size(), 1u);
  EXPECT_EQ(w.Copies().size(), 2u);
}

TEST(SupplyBoxGrantTest, WithoutAPlaceForPopupsNothingIsDrawnOrAdded) {
  shop_test::Chests w;
  engine::Destroy(*engine::GameObject::Find("Popups"));
  w.Frames(1);
  EXPECT_FALSE(CaughtItemsPopup::Open(Box::Metal, 1, false));
  EXPECT_TRUE(w.Copies().empty());
  // A pity still at 0 shows that the missing parent is noticed before a draw is made, so a failed
  // opening costs the player no count.
  EXPECT_EQ(w.user->MetalBoxPity(), 0);
}

}  // namespace

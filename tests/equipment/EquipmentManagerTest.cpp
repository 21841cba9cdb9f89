// The inventory as a whole: the attack and health totals, what a stored equipped state that names
// no copy reads as, reward copies and books, rank colours, the random definition, remote rows and
// the inventory scans.
#include <gtest/gtest.h>

#include <array>

#include "data/CharacterQuirkConfig.h"
#include "data/RemoteConfig.h"
#include "data/TutorialManager.h"
#include "equipment/EquipmentItem.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "tests/equipment/EquipmentTestSupport.h"

namespace {

using equipment_test::Inventory;
using K = IEquipment_TYPE;

// A character row with a flat bonus and one specialty, selected.
void Character(Inventory& inv, int atk, int hp, CharacterSpecialty specialty, int percent) {
  // The totals find this table through GlobalConfig, so it has to be registered there as well as
  // created. The selected character decides which row counts, and the table has just this one.
  auto& config = inv.Create<CharacterQuirkConfig>();
  config.scriptable.characterQuirks = {Quirk{"Test", atk, hp, QuirkSpecial{specialty, percent}, -1}};
  GlobalConfig::Instance()->charactersQuirk = &config;
  inv.user->SetCharacterIDSelectedEnum(CharacterID::Ryder);
}

// A copy's code is its rank counted from one times 100, plus its level, so 210 is rank B at level
// 10. A damage grade raises only its own item, while total-damage grades and the character's
// percentage are added together and applied once to the whole sum: 144 x 1.25 = 180.
TEST(TotalsTest, AttackIsTheWornStatsWithTalentAndCharacterTimesThePercentGrades) {
  Inventory inv;
  // gun 4 at rank B level 10: 50 + 10 x 2 x 2 = 90, its own 10 % damage grade: 99
  inv.Own(K::GUN, 4, {210});
  inv.AttackGrades(K::GUN, 4, {{Grade_Attack_Type::None, 0}, {Grade_Attack_Type::Damage, 10}});
  inv.Wear(K::GUN, 4, 0);
  // helmet 0, worn copy at rank B level 5: 10 + 5 x 2 x 2 = 30, and 15 % total damage from its
  // rank B grade
  inv.Own(K::HELMET, 0, {105, 205});
  inv.AttackGrades(K::HELMET, 0, {{Grade_Attack_Type::None, 0}, {Grade_Attack_Type::TotalDamagePercent, 15}});
  inv.Wear(K::HELMET, 0, 1);
  inv.user->AddBaseATK(5);
  Character(inv, 10, 0, CharacterSpecialty::AddTotalAttackPercent, 10);
  // (99 + 30 + 0 + 5 + 10) x (1 + (15 + 10) / 100)
  EXPECT_FLOAT_EQ(inv.manager->TotalAttackByEquipment(), 144 * 1.25f);
  // Counts the grades of worn items only, so the character's 10 % is not in it.
  EXPECT_FLOAT_EQ(inv.manager->TotalPercentAttackAdded(), 15);

  // The unlocked evolution of gun 4 adds the ceiling of 10 % of the gun's base 90.
  GlobalConfig::Instance()->specialEvoData.data = {{SpecialEvoIdentity::IncreaseScarLDamg, 50, "", "", 0, 0},
                                                    {SpecialEvoIdentity::IncreaseInfinityGunDamg, 10, "", "", 0, 0}};
  EXPECT_FLOAT_EQ(inv.manager->TotalAttackByEquipment(), 144 * 1.25f);  // none unlocked yet
  // Unlocks both entries. The gun gains ceiling(0.1 x 90) = 9 on top of its 99. Taking 10 % of the
  // graded 99 would give 10 and a total that is off by one.
  inv.user->SetPlayerSpecialEvoIndex(2);
  // the first gun's evolution reaches the helmet of definition 0 too: ceiling(0.5 x 30) = 15
  EXPECT_FLOAT_EQ(inv.manager->TotalAttackByEquipment(), (108 + 45 + 5 + 10) * 1.25f);
}

// The step is how far one level moves the value. A rank or a type outside the tables has step 0.
struct StepCase {
  EquipmentItem::itemType type;
  int rank;
  int step;
};

TEST(OlderItemTest, EachLevelMovesTheValueByTheStepOfItsTypeAndRank) {
  for (StepCase c : {StepCase{EquipmentItem::itemType::Helmet, 3, 7}, StepCase{EquipmentItem::itemType::Glove, 2, 3},
                     StepCase{EquipmentItem::itemType::Belt, 0, 4}, StepCase{EquipmentItem::itemType::Weapon, 1, 4},
                     StepCase{EquipmentItem::itemType::Armor, 3, 15}, StepCase{EquipmentItem::itemType::Boost, 2, 8},
                     StepCase{EquipmentItem::itemType::Armor, 4, 0}, StepCase{static_cast<EquipmentItem::itemType>(9), 0, 0}}) {
    EquipmentItem item;
    item._itemType = c.type;
    item.Rank = c.rank;
    item.Level = 3;
    item.Value = 50;
    // For the rank 3 helmet, level 3 and value 50 become level 4 and 57. The downgrade must take
    // back the same 7, so both directions have to use one table.
    item.UpgradeItem();
    EXPECT_EQ(item.Level, 4);
    EXPECT_EQ(item.Value, 50 + c.step) << static_cast<int>(c.type) << " " << c.rank;
    // At step 0 the level still goes down although the value does not move.
    item.DowngradeItem();
    EXPECT_EQ(item.Level, 3);
    EXPECT_EQ(item.Value, 50);
    EquipmentItem copy;
    // Saving and loading again must keep both the value and the rank. The rank matters because it
    // selects the step of the next upgrade.
    copy.LoadItemData(item.ItemSave());
    EXPECT_EQ(copy.Value, 50);
    EXPECT_EQ(copy.Rank, c.rank);
  }
}

TEST(TotalsTest, HealthWithNothingWornIsTalentAndCharacter) {
  Inventory inv;
  // Owning a copy adds nothing until it is worn: the first total is (40 + 200) x 1.1 = 264, with
  // the percentage applied even though no item takes part.
  inv.Own(K::ARMOR, 0, {101});  // owned, not worn
  inv.user->AddBaseHP(40);
  Character(inv, 0, 200, CharacterSpecialty::AddTotalHpPercent, 10);
  EXPECT_FLOAT_EQ(inv.manager->TotalHPByEquipment(), 240 * 1.1f);
  inv.Wear(K::ARMOR, 0, 0);  // 10 + 1 x 2 = 12
  EXPECT_FLOAT_EQ(inv.manager->TotalHPByEquipment(), 252 * 1.1f);
}

TEST(TotalsTest, NewPlayerWearsOnlyTheFirstGun) {
  // Keeps the game's own definitions and starting items in place of the small round-number
  // inventory.
  Inventory inv(true);
  const IEquipment& gun = inv.Item(K::GUN, 0);
  // Compared with the item's own rank instead of a fixed number, so a change to the starting gun's
  // rank does not break the test.
  EXPECT_EQ(inv.manager->GetEquipedGunRank(), gun.GetItemRank(0));
  EXPECT_EQ(inv.manager->GetGunID(), 0);
  EXPECT_FALSE(inv.manager->HasEquippedAllItems());
  // 10 is the critical value with no grades to add to it.
  EXPECT_EQ(inv.manager->TotalCritDamageRatio(), 10);
  EXPECT_EQ(inv.manager->TotalCritDamagePercent(), 10);
  EXPECT_GT(inv.manager->TotalAttackByEquipment(), 0);
  for (K kind : {K::HELMET, K::GLOVE, K::ARMOR, K::BELT, K::SHOE}) EXPECT_EQ(inv.manager->GetEquippedItem(kind), nullptr);
}

// The two numbers go straight into the store, past the setters, as a definition and a position in
// its list of copies.
struct StoredCase {
  const char* name;
  int equipID, equipIndex;
};

class StoredEquipTest : public testing::TestWithParam<StoredCase> {};

// A damaged store or a shorter content list: the kind reads as bare, never as a crash.
TEST_P(StoredEquipTest, AStoredStateThatNamesNoCopyIsNothingWorn) {
  const StoredCase& c = GetParam();
  Inventory inv;
  // The second code is 0, which marks a removed copy: position 1 exists but holds nothing.
  inv.Own(K::GLOVE, 1, {205, 0});
  // Gives the real copy a critical grade at its rank B. If a bad stored state fell back to that
  // copy, the ratio below would no longer be 10.
  inv.AttackGrades(K::GLOVE, 1, {{Grade_Attack_Type::None, 0}, {Grade_Attack_Type::CritRatio, 30}});
  engine::PlayerPrefs::SetInt("GLOVEEQUIPID", c.equipID);
  engine::PlayerPrefs::SetInt("GLOVEEQUIPINDEX", c.equipIndex);
  EXPECT_EQ(inv.manager->GetEquippedItem(K::GLOVE), nullptr);
  EXPECT_TRUE(inv.manager->gradleSkillHandler.CheckItemHasNoEquipped(K::GLOVE));
  EXPECT_FLOAT_EQ(inv.manager->TotalAttackByEquipment(), 0);
  EXPECT_EQ(inv.manager->TotalCritDamageRatio(), 10);
  EXPECT_FALSE(inv.manager->HasEquippedAllItems());
}

// There are five definitions, 0 to 4, and glove 1 has two positions. Id 9 and id -2 miss the
// definitions, position 5 misses the copies, and position 1 is in range but empty, so a bounds
// check alone does not catch it.
INSTANTIATE_TEST_SUITE_P(Stored, StoredEquipTest,
                         testing::Values(StoredCase{"IdPastTheList", 9, 0}, StoredCase{"NegativeId", -2, 0},
                                         StoredCase{"IndexPastTheList", 1, 5}, StoredCase{"RemovedCopy", 1, 1}),
                         [](const testing::TestParamInfo<StoredCase>& i) { return std::string(i.param.name); });

TEST(RewardTest, AddsCopiesOfARankFromZeroAndBooksByKind) {
  Inventory inv;
  // Kind 2 is gloves, the fourth argument is the definition and the last one the number of copies.
  // S is 3 counted from zero but is stored as 4, so level 1 gives 401, and the two copies are
  // joined by a semicolon.
  inv.manager->AddItem(2, RANK_TYPE::S, 1, 1, 2);
  EXPECT_EQ(inv.Stored(K::GLOVE, 1), "401;401");
  // The counter goes up by one for each copy, not once per reward.
  EXPECT_EQ(inv.user->TotalEquipmentRankSUnlocked(), 2);
  engine::LogCapture log;
  // A kind or definition outside the lists must change nothing. The loops below look through all
  // the other items, so a copy that landed in the wrong place would show as well.
  inv.manager->AddItem(7, RANK_TYPE::C, 1, 0, 1);  // no such kind
  inv.manager->AddItem(2, RANK_TYPE::C, 1, 5, 1);  // no such definition
  inv.manager->AddItem(2, RANK_TYPE::C, 1, -1, 1);
  EXPECT_EQ(inv.Stored(K::GLOVE, 1), "401;401");
  for (int kind = 0; kind < 6; ++kind)
    for (int id = 0; id < 5; ++id)
      if (kind != 2 || id != 1) {
        EXPECT_TRUE(inv.Item(static_cast<K>(kind), id).items.empty());
      }

  inv.manager->AddBook(BookType::Belts, 7);
  // Each kind starts with 10 books, so 7 more make 17.
  EXPECT_EQ(inv.manager->GetBookDesignValue(BookType::Belts), 17);
  EXPECT_EQ(inv.Item(K::BELT, 3).BookDesign(), 17);  // one count per kind
  inv.manager->AddBook(static_cast<BookType>(9), 1);  // any other value is shoes
  EXPECT_EQ(inv.Item(K::SHOE, 0).BookDesign(), 11);
  // Called on one helmet without a number, it adds a single book to the count shared by all
  // helmets.
  inv.Item(K::HELMET, 4).AddBook();
  EXPECT_EQ(inv.manager->GetBookDesignValue(BookType::Helmet), 11);
}

TEST(RewardTest, RankColoursTakeTheRankFromOne) {
  Inventory inv;
  const engine::Color white = engine::Color::White();
  // The index is the rank counted from one. 0 and 7 lie outside the ranks and fall back to white,
  // which is also the colour of rank 1.
  const std::array<engine::Color, 8> expected = {white,
                                                 white,
                                                 engine::Color{0, 1, 0, 1},
                                                 engine::Color::FromBytes(0, 240, 255, 255),
                                                 engine::Color{1, 0, 1, 1},
                                                 engine::Color::FromBytes(255, 235, 4, 255),
                                                 engine::Color{1, 0, 0, 1},
                                                 white};
  for (int rank = 0; rank < 8; ++rank) {
    const engine::Color c = inv.manager->GetRankColor(RankFromOne(rank));
    // Channels given in bytes turn into fractions such as 240 / 255, so they are compared within a
    // small tolerance.
    EXPECT_NEAR(c.r, expected[rank].r, 1e-6) << rank;
    EXPECT_NEAR(c.g, expected[rank].g, 1e-6) << rank;
    EXPECT_NEAR(c.b, expected[rank].b, 1e-6) << rank;
    EXPECT_NEAR(c.a, expected[rank].a, 1e-6) << rank;
  }
  EXPECT_EQ(inv.manager->GetRankColor(RankFromOne(RANK_TYPE::A)), inv.manager->brightBlue);
}

TEST(RandomDefinitionTest, CumulativeOddsAtTheirBoundaries) {
  Inventory inv;
  struct Draw {
    float x;
    int withInfinity, without;
  };
  // Each boundary belongs to the lower definition: 0.4 still gives 0 and 0.41 gives 1. Above 0.95
  // the draw gives definition 4, or 3 when the last one is left out, and a draw of exactly 1 is
  // still valid.
  for (Draw d : {Draw{0, 0, 0}, Draw{0.4f, 0, 0}, Draw{0.41f, 1, 1}, Draw{0.6f, 1, 1}, Draw{0.8f, 2, 2}, Draw{0.95f, 3, 3},
                 Draw{0.951f, 4, 3}, Draw{1, 4, 3}}) {
    EXPECT_EQ(inv.manager->IndexForDraw(d.x, true), d.withInfinity) << d.x;
    EXPECT_EQ(inv.manager->IndexForDraw(d.x, false), d.without) << d.x;
  }
}

TEST(RandomDefinitionTest, SeededDrawsFollowTheOddsAndTheFirstTutorialGivesTheFirstDefinition) {
  Inventory inv;
  // A fixed seed makes the draws repeat from run to run, so the frequencies below cannot fail by
  // chance now and then.
  engine::Random::InitState(20240314);
  constexpr int kDraws = 100000;
  std::array<int, 5> withInfinity{}, without{};
  for (int i = 0; i < kDraws; ++i) {
    ++withInfinity[inv.manager->GetIndexItemForRandom(true)];
    ++without[inv.manager->GetIndexItemForRandom(false)];
  }
  const std::array<double, 5> odds = {0.40, 0.20, 0.20, 0.15, 0.05};
  // With 100000 draws the standard error is at most about 0.0016, so 0.01 leaves ample room and
  // still catches a share that is a few percent off.
  for (int d = 0; d < 5; ++d) EXPECT_NEAR(withInfinity[d] / double(kDraws), odds[d], 0.01) << d;
  EXPECT_EQ(without[4], 0);
  // The 0.05 of the missing last definition goes to the one before it: 0.15 + 0.05. It is not
  // spread over the others.
  EXPECT_NEAR(without[3] / double(kDraws), 0.20, 0.01);

  TutorialManager::Instance()->isInTutoral = true;
  // Ordinary odds give another definition in 60 % of draws, so 200 zeros in a row can only come
  // from the tutorial rule.
  for (int i = 0; i < 200; ++i) ASSERT_EQ(inv.manager->GetIndexItemForRandom(true), 0);
  // The tutorial flag stays on here, so it is the finished first tutorial alone that brings the
  // ordinary odds back.
  inv.user->SetIsCompleteTutor1(true);  // a finished first tutorial no longer forces it
  int others = 0;
  for (int i = 0; i < 200; ++i) others += inv.manager->GetIndexItemForRandom(true) != 0;
  EXPECT_GT(others, 0);
}

TEST(RemoteRowsTest, RowsByPositionWithTheLastServingTheRest) {
  Inventory inv;
  RemoteConfig* remote = RemoteConfig::Instance();
  remote->HelmetsRemoteConfigs = {{0, "a", 7, 3, 300, 4}, {1, "b", 8, 4, 400, 5}, {2, "c", 9, 5, 500, 6}};
  inv.manager->SetupHelmetsByRemoteConfig();
  for (int id = 0; id < 5; ++id) {
    const IEquipment& h = inv.Item(K::HELMET, id);
    // Three rows serve five definitions: 0 to 2 take their own row, and 3 and 4 take the last one,
    // so definition 4 gets a base value of 7 + 2 = 9.
    const int row = std::min(id, 2);
    EXPECT_EQ(h.baseValue, 7 + row) << id;
    EXPECT_EQ(h.upgradeValue, 3 + row) << id;
    EXPECT_EQ(h.baseCoin, 300 + row * 100) << id;
    EXPECT_FLOAT_EQ(h.baseBook, 4.0f + row) << id;
  }
  remote->ShoesRemoteConfigs.clear();  // no rows: the shoes keep their values
  inv.manager->SetupShoesByRemoteConfig();
  // The inventory's own value for definition 4, 10 x (4 + 1), is untouched.
  EXPECT_EQ(inv.Item(K::SHOE, 4).baseValue, 50);
  EXPECT_FLOAT_EQ(inv.Item(K::SHOE, 4).baseBook, 2.5f);
}

TEST(ScanTest, OneCopyShortOfAMergeAndTheBestOwnedItem) {
  Inventory inv;
  inv.Own(K::GUN, 0, {101});
  ModelItem item;
  // nothing is one copy short, and no scan has run yet: the best owned item
  EXPECT_FALSE(inv.manager->IsMaxRankItemCanMerge(item));
  EXPECT_EQ(item.rank, 0);
  EXPECT_EQ(item.itemType, 0);
  EXPECT_EQ(item.itemID, 0);

  // Two live rank B copies are one short of the three a merge takes, and the 0 between them does
  // not count. The single S belt added next ranks higher but is two short, so the helmet is
  // reported.
  inv.Own(K::HELMET, 2, {201, 0, 205});
  inv.Own(K::BELT, 4, {401});
  ASSERT_TRUE(inv.manager->IsMaxRankItemCanMerge(item));
  EXPECT_EQ(item.rank, 1);
  EXPECT_EQ(item.itemType, 1);
  EXPECT_EQ(item.itemID, 2);
  inv.Own(K::HELMET, 2, {201, 0, 205, 209});  // three: no longer short
  EXPECT_FALSE(inv.manager->IsMaxRankItemCanMerge(item));

  // Looks at rank alone, whatever the number of copies, so the one S belt wins over three B
  // helmets.
  const ModelItem best = inv.manager->MaxRankItem();
  EXPECT_EQ(best.rank, 3);
  EXPECT_EQ(best.itemType, 4);
  EXPECT_EQ(best.itemID, 4);
  // The list has four entries, but the removed one is left out of the count.
  EXPECT_EQ(inv.manager->CountItem(2, 1, 1), 3);
  EXPECT_EQ(inv.manager->CountItem(2, 1, 0), 0);
}

TEST(ScanTest, TheFirstDefinitionOwningARank) {
  Inventory inv;
  inv.Own(K::BELT, 4, {401, 0});
  inv.Own(K::GUN, 1, {101});
  std::vector<bool> flags;
  EXPECT_EQ(inv.manager->CheckEquipmentWithRank(3, flags), 4);
  // There is one flag per kind, six in all, and only belts, kind 4, own a copy of that rank. The
  // rank argument counts from zero, so 3 matches the code 401.
  EXPECT_EQ(flags, (std::vector<bool>{false, false, false, false, true, false}));
  EXPECT_EQ(inv.manager->CheckEquipmentWithRank(5, flags), -1);
  // When nothing owns the rank the result is -1 and the flags of the earlier call are cleared, so
  // a caller must not index them without checking the result.
  EXPECT_TRUE(flags.empty());
}

}  // namespace

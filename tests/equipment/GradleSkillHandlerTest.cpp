// Grade skills: which ranks of a worn copy count, the whole-body sums over the worn kinds, the
// truncated and combined getters, the grade text, and queries that name nothing.
#include <gtest/gtest.h>

#include "platform/engine/Log.h"
#include "tests/equipment/EquipmentTestSupport.h"

namespace {

using equipment_test::Inventory;
using K = IEquipment_TYPE;
using A = Grade_Attack_Type;
using D = Grade_Def_Type;

// The hundreds digit of code is the rank counted from 1, one more than the table index it stands
// for. critRatio is the expected sum of the CritRatio grades from index 1 up to that index: code
// 401 reaches index 3.
struct SumCase {
  const char* name;
  int code;  // the worn gun copy
  float critRatio;
};

class GradeSumTest : public testing::TestWithParam<SumCase> {};

// Gun 3's table: rank B and rank S both give critical chance (2 and 3), rank A critical damage.
TEST_P(GradeSumTest, AWornCopyHasTheGradesOfRanksOneToItsOwn) {
  const SumCase& c = GetParam();
  Inventory inv;
  inv.Own(K::GUN, 3, {c.code});
  // Index 0 holds 100 so that a sum starting at rank C would stand out. Code 401 adds indexes 1
  // and 3, 2 + 3 = 5, and passes over the CritDamage entry between them; 601 reaches index 5 and
  // adds 4 more.
  inv.AttackGrades(K::GUN, 3, {{A::CritRatio, 100}, {A::CritRatio, 2}, {A::CritDamage, 40}, {A::CritRatio, 3}, {A::OneHit, 1}, {A::CritRatio, 4}});
  inv.Wear(K::GUN, 3, 0);
  EXPECT_FLOAT_EQ(inv.manager->gradleSkillHandler.GetAttackSkillItemCritRatio(), c.critRatio);
  // This total is the critical chance sum plus 10. The 40 of the CritDamage entry stays out of it,
  // so code 401 gives 15 and code 110, with no grades at all, still gives 10.
  EXPECT_EQ(inv.manager->TotalCritDamageRatio(), static_cast<int>(c.critRatio) + 10);
}

INSTANTIATE_TEST_SUITE_P(Ranks, GradeSumTest,
                         testing::Values(SumCase{"RankCHasNone", 110, 0}, SumCase{"RankBHasTheFirst", 201, 2},
                                         SumCase{"RankSCountsBothOfAType", 401, 5}, SumCase{"RankSSSHasAllFive", 601, 9}),
                         [](const testing::TestParamInfo<SumCase>& i) { return std::string(i.param.name); });

TEST(GradeSumTest, OnlyWornKindsAddAndEachKindItsWornDefinition) {
  Inventory inv;
  // The three kinds use different definition ids, so a sum that looked up one kind's table with
  // another kind's worn id would miss the grade.
  inv.Own(K::GUN, 0, {201});
  inv.Own(K::HELMET, 1, {201});
  inv.Own(K::GLOVE, 2, {201});
  inv.AttackGrades(K::GUN, 0, {{A::None, 0}, {A::SkillDamage, 5}});
  inv.AttackGrades(K::HELMET, 1, {{A::None, 0}, {A::SkillDamage, 7}});
  inv.AttackGrades(K::GLOVE, 2, {{A::None, 0}, {A::SkillDamage, 11}});
  inv.Wear(K::GUN, 0, 0);
  inv.Wear(K::GLOVE, 2, 0);
  const GradleSkillHandler& g = inv.manager->gradleSkillHandler;
  EXPECT_FLOAT_EQ(g.GetAttackSKillSkillDamagePercent(), 16);  // no helmet worn
  EXPECT_TRUE(g.CheckItemHasNoEquipped(K::HELMET));
  // The table holds 7 at this entry, yet the query gives 0 while no helmet is worn. After Wear the
  // same call gives 7 and the sum grows from 16 to 23, without setting the handler up again.
  EXPECT_FLOAT_EQ(g.GetIdentifiedAttackSkillValue(A::SkillDamage, K::HELMET, 1, 1), 0);
  inv.Wear(K::HELMET, 1, 0);
  EXPECT_FLOAT_EQ(g.GetAttackSKillSkillDamagePercent(), 23);
  EXPECT_FLOAT_EQ(g.GetIdentifiedAttackSkillValue(A::SkillDamage, K::HELMET, 1, 1), 7);
  // 8 names no kind. False here doesn't mean that a copy is worn, so a caller can't conclude that
  // from it; the value query still answers 0.
  EXPECT_FALSE(g.CheckItemHasNoEquipped(static_cast<K>(8)));
  EXPECT_FLOAT_EQ(g.GetIdentifiedAttackSkillValue(A::SkillDamage, static_cast<K>(8), 1, 1), 0);
}

TEST(GradeSumTest, TruncatedAndCombinedHealthGetters) {
  Inventory inv;
  inv.Own(K::ARMOR, 0, {301});
  inv.Own(K::BELT, 0, {201});
  inv.Own(K::SHOE, 0, {201});
  inv.HpGrades(K::ARMOR, 0, {{D::None, 0}, {D::AddArmor, 7.9f}, {D::ImmortalTime, 0.5f}});
  inv.HpGrades(K::BELT, 0, {{D::None, 0}, {D::TotalArmorPercent, 50}});
  inv.HpGrades(K::SHOE, 0, {{D::None, 0}, {D::ImmortalTime, 0.4f}});
  for (K kind : {K::ARMOR, K::BELT, K::SHOE}) inv.Wear(kind, 0, 0);
  const GradleSkillHandler& g = inv.manager->gradleSkillHandler;
  // 7.9 is cut to 7 before the percentage is taken, and the resulting 3.5 is cut to 3. Cutting
  // once at the end would give 7.9 + 3.95 = 11.85, so 11.
  EXPECT_EQ(g.GetHpSkillArmorAdded(), 10);         // 7 + truncate(50 x 7 / 100)
  EXPECT_EQ(g.GetHpSkillImmortalTimeAdded(), 0);   // 0.5 + 0.4 truncated
  EXPECT_FLOAT_EQ(inv.manager->GetImmortalTime(), 0);

  inv.HpGrades(K::SHOE, 0, {{D::None, 0}, {D::ReduceBossDamage, 30}});
  inv.HpGrades(K::BELT, 0, {{D::None, 0}, {D::ReduceEnemyDamage, 20}});
  // Percentages come back as fractions. The enemy grade reaches the normal value alone and the
  // boss grade the boss value alone, so a mini boss gets neither.
  const auto [normal, miniBoss, boss] = inv.manager->GetReduceDamageByEquiped();
  EXPECT_FLOAT_EQ(normal, 0.2f);
  EXPECT_FLOAT_EQ(miniBoss, 0);
  EXPECT_FLOAT_EQ(boss, 0.3f);
}

struct TextCase {
  const char* name;
  K kind;
  int id, rank;
  std::string text;
};

class GradeTextTest : public testing::TestWithParam<TextCase> {};

TEST_P(GradeTextTest, NameGreenValueAndDescription) {
  const TextCase& c = GetParam();
  Inventory inv;
  auto& g = inv.manager->gradleSkillHandler;
  g.guns.resize(1);
  // An entry is the text before the value, the value and its unit; value and unit go inside the
  // color tag. With one gun definition, id 3 has no table, and ranks 4 and -1 fall outside these
  // four entries.
  g.guns[0].gradeSkills = {AttackGrade{{"", 0, ""}, A::None}, AttackGrade{{"Damage +", 2.5f, "%"}, A::Damage},
                           AttackGrade{{"Critical chance +", 10, "%"}, A::CritRatio}, AttackGrade{{"Stun ", 0.1f, "s"}, A::StunEnemies}};
  g.shoes.resize(2);
  // Seven digits are one more than default stream formatting keeps, which would print 1.23457e+06.
  // A float holds this whole number exactly.
  g.shoes[1].gradeSkills = {HPGrade{{"", 0, ""}, D::None}, HPGrade{{"Move speed +", 1234567.0f, "%"}, D::PlayerSpeed}};
  EXPECT_EQ(g.GetGradleDescription(c.kind, c.id, c.rank), c.text);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, GradeTextTest,
    testing::Values(TextCase{"Fraction", K::GUN, 0, 1, "Damage +<color=#00ff00ff>2.5%</color>"},
                    TextCase{"Whole", K::GUN, 0, 2, "Critical chance +<color=#00ff00ff>10%</color>"},
                    TextCase{"Tenth", K::GUN, 0, 3, "Stun <color=#00ff00ff>0.1s</color>"},
                    TextCase{"SevenDigits", K::SHOE, 1, 1, "Move speed +<color=#00ff00ff>1234567%</color>"},
                    TextCase{"OtherKindsReadTheShoes", static_cast<K>(7), 1, 1, "Move speed +<color=#00ff00ff>1234567%</color>"},
                    TextCase{"RankPastTheTable", K::GUN, 0, 4, ""}, TextCase{"RemovedCopyRank", K::GUN, 0, -1, ""},
                    TextCase{"DefinitionWithoutTable", K::GUN, 3, 1, ""}, TextCase{"EmptyHealthTable", K::ARMOR, 0, 1, ""}),
    [](const testing::TestParamInfo<TextCase>& i) { return std::string(i.param.name); });

TEST(GradeEntryTest, WrongKindsAndMissingEntriesGiveNone) {
  Inventory inv;
  inv.AttackGrades(K::HELMET, 0, {{A::None, 0}, {A::OneHit, 3}});
  const GradleSkillHandler& g = inv.manager->gradleSkillHandler;
  EXPECT_EQ(g.GetItemAttackSkillType(K::HELMET, 0, 1), A::OneHit);
  EXPECT_FLOAT_EQ(g.GetItemAttackSkillValue(K::HELMET, 0, 1), 3);
  EXPECT_EQ(g.GetItemAttackSkillType(K::HELMET, 0, 5), A::None);  // past the table
  EXPECT_EQ(g.GetItemAttackSkillType(K::HELMET, 7, 1), A::None);
  engine::LogCapture log;
  EXPECT_EQ(g.GetItemAttackSkillType(K::BELT, 0, 1), A::None);
  EXPECT_TRUE(log.Contains("WRONG!!!!!!!!!"));
  // Without clearing, the message left by the belt query would satisfy the next check even if the
  // health getter logged nothing.
  log.Clear();
  EXPECT_EQ(g.GetItemHpGradeSkillType(K::GUN, 0, 1), D::None);
  EXPECT_TRUE(log.Contains("WRONG!!!!!!!!!"));
  EXPECT_FLOAT_EQ(g.GetItemHpGradeSkillValue(K::GUN, 0, 1), 0);
  EXPECT_FLOAT_EQ(g.GetItemAttackSkillValue(K::SHOE, 0, 1), 0);
}

TEST(GradeContentTest, EveryDefinitionHasOneGradePerRank) {
  // The capture has to exist before the inventory, because the messages to catch are those logged
  // while it is being built.
  engine::LogCapture log;
  Inventory inv(true);
  EXPECT_FALSE(log.Contains("GradleSkillHandler")) << log.Text();
  EXPECT_FALSE(log.Contains("EquipmentManager")) << log.Text();
  const GradleSkillHandler& g = inv.manager->gradleSkillHandler;
  for (int id = 0; id < 5; ++id) {
    // Rank 5 is the last index, so a text here shows that the table reaches the top rank.
    EXPECT_FALSE(g.GetGradleDescription(K::GUN, id, 5).empty());
    EXPECT_FALSE(g.GetGradleDescription(K::SHOE, id, 5).empty());
  }
}

}  // namespace

// The skill framework: the cooldown rule of active skills, the damage and live-time raises, the
// one-time initial values, cards that level up with or without a bound skill, cards content
// cannot use, and where owned cards land in the icon strip.
#include <gtest/gtest.h>

#include "battle/skills/AttackSkill.h"
#include "battle/skills/SkillSelctionManager.h"
#include "equipment/EquipmentManager.h"
#include "platform/engine/Log.h"
#include "tests/support/TestContent.h"

namespace {

// One row of inputs for AttackSkill::NextTimeToAttack and the wait it must give. The rows fit a
// wait of 1 / rate plus extra, cut by gradePercent, less reduced in seconds, and raised to 5 when
// it comes out shorter.
struct CooldownCase {
  const char* name;
  float rate, extra, gradePercent, reduced;
  float wait;  // seconds from now to the next attack
};

class CooldownRuleTest : public testing::TestWithParam<CooldownCase> {};

TEST_P(CooldownRuleTest, NextAttackIsNowPlusTheWaitAndNeverSoonerThanFiveSeconds) {
  const CooldownCase& c = GetParam();
  // A start other than 0 shows that the result is a point in time and not a duration; the test
  // subtracts it again to get the wait.
  const float now = 100;
  EXPECT_FLOAT_EQ(AttackSkill::NextTimeToAttack(now, c.rate, c.extra, c.gradePercent, c.reduced) - now, c.wait);
}

// A rate of 1 gives 1 + 2 = 3 s, raised to 5. A rate of 0.1 gives 10 + 2 = 12 s; half of that is
// 6, so the grade cuts the extra seconds as well. Taking off 4 s leaves 8, and taking off 30 would
// go below zero, so the floor holds. A rate of 0 must still give a finite wait.
INSTANTIATE_TEST_SUITE_P(
    Rule, CooldownRuleTest,
    testing::Values(CooldownCase{"ShortWaitRaisedToTheFloor", 1, 2, 0, 0, 5},
                    CooldownCase{"SlowRate", 0.1f, 2, 0, 0, 12},
                    CooldownCase{"HalvedByTheGrade", 0.1f, 2, 50, 0, 6},
                    CooldownCase{"ReductionAboveTheWaitLeavesTheFloor", 0.1f, 2, 0, 30, 5},
                    CooldownCase{"ReductionInSeconds", 0.1f, 2, 0, 4, 8},
                    CooldownCase{"NoRateOnlyTheFloor", 0, 2, 0, 0, 5}),
    [](const testing::TestParamInfo<CooldownCase>& i) { return std::string(i.param.name); });

class SkillFrameworkTest : public testing::Test {
 protected:
  testing_support::TestEngine eng{true};
};

TEST_F(SkillFrameworkTest, DamageRaisesTruncateAndCompound) {
  auto& skill = engine::GameObject::Create("Skill").AddComponent<AttackSkill>();
  // Written directly to the field, past SetInitAttackDmg, so that no grade bonus enters the
  // numbers.
  skill._attackDmg = 7;
  skill.IncreaseAttackDmg(50);
  EXPECT_FLOAT_EQ(skill.attackDmg(), 10) << "10.5 truncated";
  skill._attackDmg = 20;
  skill.IncreaseAttackDmg(50);
  // Each raise works on the current value: 20 becomes 30 and then 45, where two raises of the
  // starting value would give 40.
  skill.IncreaseAttackDmg(50);
  EXPECT_FLOAT_EQ(skill.attackDmg(), 45);
  skill.attackRadius = 2;
  skill.IncreaseAttackRadius(25);
  EXPECT_FLOAT_EQ(skill.attackRadius, 2.5f) << "other raises are not rounded";
}

TEST_F(SkillFrameworkTest, InitialValuesTakeTheGradesOnceOnly) {
  const GradleSkillHandler& grades = EquipmentManager::Instance()->gradleSkillHandler;
  // The expected values are built from the grades in force, so the test does not depend on what
  // they are.
  const float damage = grades.GetAttackSKillSkillDamagePercent(), duration = grades.GetAttackSkillDurationOfActiveSkill();
  auto& skill = engine::GameObject::Create("Skill").AddComponent<AttackSkill>();
  skill.SetInitAttackDmg(100);
  skill.SetInitAttackDmg(500);
  // The second call, with 500, is ignored. The damage grade is added as plain points, while the
  // duration grade below is a percentage of the initial time.
  EXPECT_FLOAT_EQ(skill.attackDmg(), 100 + damage);
  skill.SetInitLiveTime(4);
  skill.SetInitLiveTime(40);
  EXPECT_FLOAT_EQ(skill.liveTime(), 4 + 4 * duration / 100);
}

// A skill component whose level-ups are counted.
class CountingSkill : public PlayerSkill {
 public:
  // Notes SKILL_LEVEL at every SetUpSkill, so a level applied twice shows up as well as one passed
  // over.
  std::vector<int> applied;
  void SetUpSkill() override {
    PlayerSkill::SetUpSkill();
    applied.push_back(SKILL_LEVEL);
  }
};

TEST_F(SkillFrameworkTest, LevelUpStopsAtTheTopAndReachesOnlyALiveSkill) {
  SkillCard* card = SkillCard::Get("data/skills/Grenade.json");
  ASSERT_NE(card, nullptr);
  // Get hands out a shared card: the skill bound below by the same path reacts to LevelUp on this
  // pointer. Level and handler are therefore put into a known state first.
  card->SetLevel(0);
  card->EvtLevelUp = nullptr;
  card->LevelUp();
  EXPECT_EQ(card->skillLevel, 1) << "the level rises without a bound skill";

  auto& skill = engine::GameObject::Create("Skill").AddComponent<CountingSkill>();
  skill.skillControll = "data/skills/Grenade.json";
  eng.Frames(1);  // the first frame binds the card
  // The card stands at level 1, so four of the six calls raise it to 5 and the last two must
  // change nothing.
  for (int i = 0; i < 6; ++i) card->LevelUp();
  EXPECT_EQ(card->skillLevel, card->TopLevel());
  EXPECT_EQ(skill.applied, (std::vector<int>{2, 3, 4, 5})) << "each level applied once, nothing past the top";

  engine::Destroy(skill.gameObject());
  eng.Frames(1);
  // At the top LevelUp would stop early and never show what the old handler does, so the level
  // goes back to 0.
  card->SetLevel(0);
  card->LevelUp();  // the handler of the destroyed skill must do nothing
  EXPECT_EQ(card->skillLevel, 1);
  // Leaves the shared card at level 0 for whoever gets it next.
  card->SetLevel(0);
}

// An active card, type 0, needs a rate above zero because its cooldown comes from it. A passive
// one, type 1, may have 0, but both need at least one level row.
TEST(SkillCardContentTest, CardsThatCannotWorkAreLeftOutWithALogLine) {
  testing_support::TestEngine eng;
  eng.content.Write("data/skills/NoRate.json", R"({"type": 0, "skillName": "x", "baseAttackRate": 0,
                                                 "levels": [{"discription": "a"}]})");
  eng.content.Write("data/skills/NoLevels.json", R"({"type": 1, "skillName": "y", "levels": []})");
  eng.content.Write("data/skills/SupportNoRate.json", R"({"type": 1, "skillName": "z", "baseAttackRate": 0,
                                                        "levels": [{"discription": "a"}]})");
  engine::LogCapture log;
  EXPECT_EQ(SkillCard::Get("data/skills/NoRate.json"), nullptr);
  EXPECT_TRUE(log.Contains("NoRate.json': baseAttackRate 0"));
  EXPECT_EQ(SkillCard::Get("data/skills/NoLevels.json"), nullptr);
  EXPECT_TRUE(log.Contains("NoLevels.json' has no levels"));
  EXPECT_NE(SkillCard::Get("data/skills/SupportNoRate.json"), nullptr) << "a passive card has no cooldown";
  // Empties the capture, so the last check sees only what the second Get writes. The card is
  // refused again, this time without a line.
  log.Clear();
  EXPECT_EQ(SkillCard::Get("data/skills/NoRate.json"), nullptr);
  EXPECT_FALSE(log.Contains("NoRate")) << "reported once";
}

TEST_F(SkillFrameworkTest, OwnedCardsFillTheIconStripInOrderAndCapsFollowTheSlots) {
  auto& go = engine::GameObject::Create("Draft");
  // The capture has to start before the component is added, because the cap is checked and logged
  // while it is being added.
  engine::LogCapture log;
  auto& m = go.AddComponent<SkillSelctionManager>();
  EXPECT_TRUE(log.Contains("MaxAttackSkill 4 is above its 0 icon slots")) << log.Text();
  EXPECT_EQ(m.MaxAttackSkill, 0);

  for (int i = 0; i < 4; ++i) {
    auto& slot = engine::GameObject::Create("Slot" + std::to_string(i)).AddComponent<Skill_IconUI>();
    slot.Lock = &engine::GameObject::Create("Lock");
    slot.SkillPriew = &engine::GameObject::Create("Preview").AddComponent<engine::Image>();
    m.listAtkIconUI.push_back(&slot);
  }
  // The cap fell to 0 when there were no slots and does not rise by itself as slots are added.
  m.MaxAttackSkill = 4;
  SkillCard base, other, fresh;
  base.imgPreview = "GUN";
  fresh.imgPreview = "ROCKET";
  m.AddSkillToLisIcontUI(&base);
  m.AddSkillToLisIcontUI(&other);
  m.AddSkillToLisIcontUI(&fresh);
  // The repeated card must not take a second slot: it stays at index 2, and index 3 is still
  // locked.
  m.AddSkillToLisIcontUI(&fresh);
  ASSERT_EQ(m.AtkSkillOwned.size(), 3u) << "a card is owned once";
  EXPECT_FALSE(m.listAtkIconUI[2]->IsLocked());
  EXPECT_EQ(m.listAtkIconUI[2]->SkillPriew->sprite, "ROCKET");
  EXPECT_TRUE(m.listAtkIconUI[3]->IsLocked());
}

}  // namespace

// Every drafted skill's five level rows, applied one pick at a time on a heroine with 100
// damage and no equipment bonuses: what each level changes, and that the steps compound.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>

#include "battle/skills/attack/BioShield.h"
#include "battle/skills/attack/DecoyDeployment.h"
#include "battle/skills/attack/Drone.h"
#include "battle/skills/attack/DroneS.h"
#include "battle/skills/attack/ExplosiveMineSkill.h"
#include "battle/skills/attack/GrenadeMan.h"
#include "battle/skills/attack/LightningMan.h"
#include "battle/skills/attack/MolotovMan.h"
#include "battle/skills/attack/RocketMan.h"
#include "battle/skills/support/SupportSkills.h"
#include "tests/battle/skills/SkillTestSupport.h"

namespace skill_test {
namespace {

// Prints numbers and flags alike as %g, which needs every value as a double; a flag reads as 0 or
// 1. The six digits of %g also hide float noise, so a radius of 3.6f prints as 3.6 and the
// readings can be compared as text. Output beyond 159 characters is cut off.
std::string F(const char* format, auto... values) {
  char buffer[160];
  std::snprintf(buffer, sizeof buffer, format, static_cast<double>(values)...);
  return buffer;
}

// A case works in two stages: make builds the skill in the test's world and returns a reader, and
// the reader is then called once for each level.
struct LevelCase {
  const char* name;
  // Makes the skill and returns a reading of what its levels change.
  std::function<std::function<std::string()>(SkillWorld&)> make;
  std::vector<std::string> levels;  // the reading after levels 1 to 5
};

class SkillLevelsTest : public testing::TestWithParam<LevelCase> {};

TEST_P(SkillLevelsTest, EachPickAppliesItsOwnLevelOnTopOfTheLast) {
  SkillWorld w;
  const LevelCase& c = GetParam();
  std::function<std::string()> read = c.make(w);
  for (size_t level = 0; level < c.levels.size(); ++level) {
    SCOPED_TRACE("level " + std::to_string(level + 1));
    w.eng.Frames(1);
    // Reading also picks: each call raises the skill by one level before it prints. It must run
    // exactly once per pass, or the readings would shift against the expected rows.
    EXPECT_EQ(read(), c.levels[level]);
  }
}

// Wraps the common case, a skill that needs nothing besides its card. The card name and the
// reading are captured by value because they are used after Make has returned. The skill is
// captured by reference and belongs to the world, so the reader must not outlive that world.
template <class T>
std::function<std::function<std::string()>(SkillWorld&)> Make(const char* card,
                                                               std::function<std::string(T&)> reading) {
  return [card, reading](SkillWorld& w) -> std::function<std::string()> {
    T& s = w.Skill<T>(card);
    return [&s, reading] {
      SkillWorld::Raise(s, 1);
      return reading(s);
    };
  };
}

INSTANTIATE_TEST_SUITE_P(
    Attack, SkillLevelsTest,
    testing::Values(
        LevelCase{"Grenade", Make<GrenadeMan>("Grenade", [](GrenadeMan& s) {
                    // Level 1 switches the skill on with one grenade, and levels 2 and 4 add one
                    // each. The radius goes 3 * 1.2 = 3.6 at level 3 and 3.6 * 1.3 = 4.68 at level
                    // 5; without compounding, the last value would be smaller.
                    return F("dmg %g r %g n %g on %g", s.attackDmg(), s.attackRadius, s.grenadeAmount, s.isActivated);
                  }),
                  {"dmg 100 r 3 n 1 on 1", "dmg 100 r 3 n 2 on 1", "dmg 100 r 3.6 n 2 on 1", "dmg 100 r 3.6 n 3 on 1",
                   "dmg 100 r 4.68 n 3 on 1"}},
        LevelCase{"Rocket", Make<RocketMan>("Rocket", [](RocketMan& s) {
                    // Level 2 raises the damage by half, 100 to 150, and level 4 the rate by half,
                    // 0.2 to 0.3. Levels 3 and 5 add a rocket each.
                    return F("dmg %g r %g n %g rate %g", s.attackDmg(), s.attackRadius, s.rocketAmount, s.attackRate);
                  }),
                  {"dmg 100 r 2.5 n 1 rate 0.2", "dmg 150 r 2.5 n 1 rate 0.2", "dmg 150 r 2.5 n 2 rate 0.2",
                   "dmg 150 r 2.5 n 2 rate 0.3", "dmg 150 r 2.5 n 3 rate 0.3"}},
        LevelCase{"Lightning", Make<LightningMan>("Lightning", [](LightningMan& s) {
                    // The radius grows by half at level 2 and the rate by half at level 4, 0.25 to
                    // 0.375. The count, kept in grenadeAmount here too, rises at levels 3 and 5.
                    return F("dmg %g r %g n %g rate %g", s.attackDmg(), s.attackRadius, s.grenadeAmount, s.attackRate);
                  }),
                  {"dmg 100 r 2 n 1 rate 0.25", "dmg 100 r 3 n 1 rate 0.25", "dmg 100 r 3 n 2 rate 0.25",
                   "dmg 100 r 3 n 2 rate 0.375", "dmg 100 r 3 n 3 rate 0.375"}},
        // Fire damage is a twentieth of hers; no fire pool here, so the flame scale starts at 0.4.
        LevelCase{"Molotov", Make<MolotovMan>("Molotov", [](MolotovMan& s) {
                    // Level 2 changes three things at once: one more molotov, the radius from 2 to
                    // 3 and the flame scale from 0.4 to 0.6, so the flames grow in step with the
                    // area they cover. Level 3 adds a molotov and a second of life, level 4 raises
                    // only the damage and level 5 only the count.
                    return F("dmg %g r %g n %g life %g fx %.3g", s.attackDmg(), s.attackRadius, s.molotovAmount,
                             s.liveTime(), s.molotovFireVfxScale);
                  }),
                  {"dmg 5 r 2 n 1 life 5 fx 0.4", "dmg 5 r 3 n 2 life 5 fx 0.6", "dmg 5 r 3 n 3 life 6 fx 0.6",
                   "dmg 6 r 3 n 3 life 6 fx 0.6", "dmg 6 r 3 n 4 life 6 fx 0.6"}},
        LevelCase{"Mine", Make<ExplosiveMineSkill>("ExplosiveMine", [](ExplosiveMineSkill& s) {
                    // The damage is twice her 100 and no level changes it. The radius goes 2.5 *
                    // 1.25 = 3.125 at level 2 and 3.125 * 1.3 = 4.0625 at level 4, while levels 3
                    // and 5 allow one more mine.
                    return F("dmg %g r %g max %g", s.attackDmg(), s.attackRadius, s.maxMineCanBeUsed);
                  }),
                  {"dmg 200 r 2.5 max 1", "dmg 200 r 3.125 max 1", "dmg 200 r 3.125 max 2", "dmg 200 r 4.0625 max 2",
                   "dmg 200 r 4.0625 max 3"}},
        LevelCase{"Drone", Make<Drone>("Drone", [](Drone& s) {
                    // Damage starts at a fifth of hers and goes 20 * 1.5 = 30, then 30 * 1.3 = 39.
                    // The radius goes 1 * 1.1 * 1.2 = 1.32. The time between shots is shortened by
                    // a fixed 0.1 at levels 3 and 5 rather than by a percentage.
                    return F("dmg %g r %g every %g", s.attackDmg(), s.attackRadius, s.fireTime);
                  }),
                  {"dmg 20 r 1 every 0.4", "dmg 30 r 1 every 0.4", "dmg 30 r 1.1 every 0.3", "dmg 39 r 1.1 every 0.3",
                   "dmg 39 r 1.32 every 0.2"}},
        LevelCase{"DroneS", Make<DroneS>("DroneS", [](DroneS& s) {
                    // The same damage and radius steps as for Drone, from 200 and 2: 200 * 1.5 *
                    // 1.3 = 390 and 2 * 1.1 * 1.2 = 2.64.
                    return F("dmg %g r %g", s.attackDmg(), s.attackRadius);
                  }),
                  {"dmg 200 r 2", "dmg 300 r 2", "dmg 300 r 2.2", "dmg 390 r 2.2", "dmg 390 r 2.64"}},
        // Radar: 5 s of life, 12 s between decoys, burst radius 4 (the built-in values).
        LevelCase{"Decoy", Make<DecoyDeployment>("DecoyRadar", [](DecoyDeployment& s) {
                    // The stun time grows by 30 % at levels 2 and 5: 2 to 2.6 to 3.38. Level 3
                    // widens the burst by a fifth, 4 to 4.8, and level 4 changes only whether
                    // bosses are stunned. The life stays at 5 throughout.
                    return F("life %g stun %g burst %g boss %g", s.liveTime(), s.stunnedTime, s.BurstRadius(),
                             s.isStunBoss);
                  }),
                  {"life 5 stun 2 burst 4 boss 0", "life 5 stun 2.6 burst 4 boss 0", "life 5 stun 2.6 burst 4.8 boss 0",
                   "life 5 stun 2.6 burst 4.8 boss 1", "life 5 stun 3.38 burst 4.8 boss 1"}},
        LevelCase{"Shield", [](SkillWorld& w) -> std::function<std::string()> {
                    auto& s = w.Skill<BioShield>("BioShield");
                    // This case does not use Make because the shield object has to be in place
                    // before the first pick, which shows it and sets its scale.
                    s.ShieldObj = &engine::GameObject::Create("ShieldObj");
                    return [&s] {
                      SkillWorld::Raise(s, 1);
                      const engine::Vec3 scale = s.ShieldObj->transform().localScale();
                      // Only x and z grow; the height stays at 3. The steps are 1.5 * 1.3 = 1.95,
                      // * 1.25 = 2.4375, * 1.2 = 2.925 and * 1.05 = 3.07125, which %.5g prints as
                      // 3.0712.
                      return F("shown %g scale %.5g %g %.5g", s.ShieldObj->activeSelf(), scale.x, scale.y, scale.z);
                    };
                  },
                  {"shown 1 scale 1.5 3 1.5", "shown 1 scale 1.95 3 1.95", "shown 1 scale 2.4375 3 2.4375",
                   "shown 1 scale 2.925 3 2.925", "shown 1 scale 3.0712 3 3.0712"}}),
    [](const testing::TestParamInfo<LevelCase>& i) { return std::string(i.param.name); });

// Support picks on the heroine's record and on attack skills: each level's own value, compounded.
struct SupportCase {
  const char* name;
  int levels;
  // Does the whole case in one call: it sets the starting value, makes the skill, raises it by the
  // given number of levels and returns the one number to check.
  std::function<float(SkillWorld&, int levels)> pickAndRead;
  float expected;
};

class SupportLevelsTest : public testing::TestWithParam<SupportCase> {};

TEST_P(SupportLevelsTest, PicksCompoundAsTheirRowsSay) {
  SkillWorld w;
  const SupportCase& c = GetParam();
  // The expected values are products of several float factors, so they are compared with a small
  // tolerance.
  EXPECT_NEAR(c.pickAndRead(w, c.levels), c.expected, 1e-3f);
}

template <class T>
std::function<float(SkillWorld&, int)> Support(const char* card, std::function<void(SkillWorld&)> before,
                                               std::function<float(SkillWorld&)> read) {
  return [=](SkillWorld& w, int levels) {
    // The starting value is set before the skill exists, so the skill meets it from its first
    // moment on.
    before(w);
    auto& s = w.Skill<T>(card);
    SkillWorld::Raise(s, levels);
    return read(w);
  };
}

// An attack skill raised by a support that lists it.
template <class T>
std::function<float(SkillWorld&, int)> OnGrenade(const char* card, std::vector<engine::Ref<AttackSkill>> T::*list,
                                                 std::function<void(GrenadeMan&)> level, std::function<float(GrenadeMan&)> read) {
  // The list is passed as a member pointer because the supports name it differently: attackSkills
  // in some, skillsToApply in others.
  return [=](SkillWorld& w, int levels) {
    auto& grenade = w.Skill<GrenadeMan>("Grenade");
    // The grenade is prepared before the support is picked. A first level taken afterwards would
    // replace a damage raise with the initial damage.
    level(grenade);
    auto& s = w.Skill<T>(card);
    (s.*list).emplace_back(&grenade);
    (s.*list).emplace_back();  // an empty entry is passed over
    SkillWorld::Raise(s, levels);
    return read(grenade);
  };
}

// The magnet gives 2 * 1.15 * 1.2 = 2.76. GoldGain sets its value at each level, so level 3 leaves
// 10 and not a sum. StrongBody adds points, 19 over five levels: 0 becomes 19, and 50 would become
// 69 but stops at 60. HiPowerBullet goes 100 to 110 to 132, for her and for a listed grenade
// already at level 1. EnergyCube multiplies the speed by 1.1 five times, which makes 1.61051.
INSTANTIATE_TEST_SUITE_P(
    Support, SupportLevelsTest,
    testing::Values(
        SupportCase{"EnergyDrinkToLevel3", 3,
                    Support<EnergyDrink>("EnergyDrink", [](SkillWorld& w) { w.hero->playerMovement->moveSpeed = 5; },
                                         [](SkillWorld& w) { return w.hero->playerMovement->moveSpeed; }),
                    5 * 1.02f * 1.03f * 1.04f},
        SupportCase{"HiPowerMagnetToLevel2", 2,
                    Support<HiPowerMagnet>("HiPowerMagnet", [](SkillWorld& w) { w.Data().lootRadius = 2; },
                                           [](SkillWorld& w) { return w.Data().lootRadius; }),
                    2.76f},
        SupportCase{"HiPowerMagnetFourAndFiveBothThirty", 5,
                    Support<HiPowerMagnet>("HiPowerMagnet", [](SkillWorld& w) { w.Data().lootRadius = 1; },
                                           [](SkillWorld& w) { return w.Data().lootRadius; }),
                    1.15f * 1.2f * 1.25f * 1.3f * 1.3f},
        SupportCase{"GoldGainReplaces", 3,
                    Support<GoldGain>("GoldGain", [](SkillWorld&) {},
                                      [](SkillWorld& w) { return static_cast<float>(w.Data().CoinPerCent); }),
                    10},
        // Each step is truncated: 100 raised by 5 % in floating point is just under 105.
        SupportCase{"ExpGainTruncatesEachStep", 2,
                    Support<ExpGain>("ExpGain", [](SkillWorld& w) { w.Data().ExpLoot = 100; },
                                     [](SkillWorld& w) { return static_cast<float>(w.Data().ExpLoot); }),
                    111},
        SupportCase{"StonkRaisesTheMaximumOnly", 2,
                    Support<Stonk>("Stonk", [](SkillWorld& w) { w.Attr().MaxHealth = w.Attr().Health = 100; },
                                   [](SkillWorld& w) {
                                     // The maximum rises to 103 and then to 108.15, while her
                                     // current health stays at 100: the pick does not heal.
                                     EXPECT_EQ(w.Attr().Health, 100);
                                     return w.Attr().MaxHealth;
                                   }),
                    108.15f},
        SupportCase{"StrongBodyCapsAtSixty", 5,
                    Support<StrongBody>("StrongBody", [](SkillWorld& w) { w.Attr().reduceBeatenPercent = {50, 50, 50}; },
                                        [](SkillWorld& w) { return w.Attr().reduceBeatenPercent.y; }),
                    60},
        SupportCase{"StrongBodyAddsNineteenPoints", 5,
                    Support<StrongBody>("StrongBody", [](SkillWorld& w) { w.Attr().reduceBeatenPercent = {0, 0, 0}; },
                                        [](SkillWorld& w) { return w.Attr().reduceBeatenPercent.x; }),
                    19},
        SupportCase{"HiPowerBulletRaisesHer", 2,
                    Support<HiPowerBullet>("HiPowerBullet", [](SkillWorld&) {},
                                           [](SkillWorld& w) { return w.Attr().Damage; }),
                    132},
        SupportCase{"HiPowerBulletRaisesListedSkills", 2,
                    OnGrenade<HiPowerBullet>("HiPowerBullet", &HiPowerBullet::attackSkills,
                                             [](GrenadeMan& g) { SkillWorld::Raise(g, 1); },
                                             [](GrenadeMan& g) { return g.attackDmg(); }),
                    132},
        SupportCase{"PoisonWidensListedSkills", 2,
                    OnGrenade<Poison>("Poison", &Poison::skillsToApply, [](GrenadeMan&) {},
                                      [](GrenadeMan& g) { return g.attackRadius; }),
                    3 * 1.03f * 1.04f},
        SupportCase{"ToxicChemicalLengthensListedSkills", 2,
                    OnGrenade<ToxicChemical>("ToxicChemical", &ToxicChemical::skillsToApply,
                                             [](GrenadeMan& g) { g._liveTime = 5; },
                                             [](GrenadeMan& g) { return g.liveTime(); }),
                    5 * 1.02f * 1.04f},
        SupportCase{"EnergyCubeSpeedsListedSkills", 5,
                    OnGrenade<EnergyCube>("EnergyCube", &EnergyCube::attackSkills, [](GrenadeMan&) {},
                                          [](GrenadeMan& g) { return g.attackSpeed; }),
                    1.61051f},
        SupportCase{"TechnologyBatteryOnlyKeepsItsLevel", 3,
                    [](SkillWorld& w, int levels) {
                      auto& s = w.Skill<TechnologyBattery>("TechnologyBattery");
                      SkillWorld::Raise(s, levels);
                      // Packs two readings into one number: the level in the thousands and her
                      // damage below. 3100 means that level 3 was stored and her damage is still
                      // 100.
                      return static_cast<float>(s.SKILL_LEVEL) * 1000 + w.Attr().Damage;
                    },
                    3 * 1000 + 100}),
    [](const testing::TestParamInfo<SupportCase>& i) { return std::string(i.param.name); });

// A damage raise made before the skill's first level is replaced by the level's initial damage;
// a radius raise on the first-frame value stays.
TEST(SupportOrderTest, RaisesBeforeTheAttackSkillsFirstLevel) {
  SkillWorld w;
  auto& grenade = w.Skill<GrenadeMan>("Grenade");
  auto& bullet = w.Skill<HiPowerBullet>("HiPowerBullet");
  auto& poison = w.Skill<Poison>("Poison");
  bullet.attackSkills.emplace_back(&grenade);
  poison.skillsToApply.emplace_back(&grenade);
  // Raises her damage from 100 to 110. The listed grenade has not had its first level yet.
  SkillWorld::Raise(bullet, 1);
  SkillWorld::Raise(poison, 1);
  // The first level takes its initial damage from her 110. The result is 110 and not 121, so the
  // bullet's raise counts once, through her.
  SkillWorld::Raise(grenade, 1);
  EXPECT_FLOAT_EQ(grenade.attackDmg(), 110) << "her damage raised by 10 %, then the grenade's initial damage";
  // The radius was already in place before the first level, so Poison's 3 % stays: 3 * 1.03 =
  // 3.09.
  EXPECT_FLOAT_EQ(grenade.attackRadius, 3.09f);
}

}  // namespace
}  // namespace skill_test

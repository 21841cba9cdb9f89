// The single-list pools: first-free hand-out, copies of element 0 only where allowed, the pools
// that never copy or launch only at a visible enemy, and the effect pools' own rules.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "battle/heroine/Player.h"
#include "battle/pools/DeadFxPooling.h"
#include "battle/pools/DroneSBulletPooling.h"
#include "battle/pools/EffectPooler.h"
#include "battle/pools/EnemyBulletPooling.h"
#include "battle/pools/ExpObjPooling.h"
#include "battle/pools/FloatingDamageTextPooling.h"
#include "battle/pools/LightningPooling.h"
#include "battle/pools/MolotovPooling.h"
#include "battle/pools/NadeExplosionPooling.h"
#include "battle/pools/NadePooling.h"
#include "battle/pools/PlayerBulletPooling.h"
#include "battle/pools/RocketPooling.h"
#include "platform/engine/Log.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/physics/SphereCollider.h"
#include "tests/battle/BattleTestSupport.h"

namespace battle_test {
namespace {

// Fills `list` with `n` inactive children of the pool carrying an Item.
template <class Item, class Pool>
void Fill(Pool& pool, std::vector<engine::Ref<Item>>& list, int n) {
  // Names carry the index so that a test can tell which element it was given; a count of 0 leaves
  // the list as it was.
  for (int i = 0; i < n; ++i) {
    auto& go = engine::GameObject::Create("Item" + std::to_string(i), &pool.transform());
    auto& item = go.template AddComponent<Item>();
    // Inactive is what the pools take as free, so each element starts out ready to be handed out.
    go.SetActive(false);
    list.emplace_back(&item);
  }
}

// What three requests on a pool of two elements hand out, and whether a returned element is
// handed out again.
struct Outcome {
  // Both names stay empty if either of the first two requests fails, which then fails the name
  // checks.
  std::string first, second;
  bool third = false;
  // The list's length after the third request, so it shows whether a copy was kept.
  size_t size = 0;
  bool reused = false;
};

// Hides the pool and item types behind one function, so that pools of unrelated classes can share
// a single parameterized test.
struct PoolCase {
  const char* name;
  // Googletest finds this by argument lookup and prints the case's name instead of the object's
  // raw bytes.
  friend void PrintTo(const PoolCase& c, std::ostream* os) { *os << c.name; }
  std::function<Outcome(bool allowCopies)> run;
  bool copies;  // copies are made when allowed
};

// The pointer to member picks the pool's list, since each pool names its own differently. Callers
// must spell out both template arguments, because a lambda does not let them be deduced through
// std::function.
template <class Pool, class Item>
PoolCase Case(const char* name, std::vector<engine::Ref<Item>> Pool::*list, std::function<Item*(Pool&)> spawn,
              bool copies = true) {
  return PoolCase{name,
                  [list, spawn](bool allowCopies) {
                    // The pool is made when the case runs, not when the table is built, so it
                    // belongs to the world the test has just set up.
                    Pool& pool = engine::GameObject::Create("Pool").template AddComponent<Pool>();
                    pool.isCreateNew = allowCopies;
                    Fill<Item>(pool, pool.*list, 2);
                    Outcome o;
                    Item* a = spawn(pool);
                    Item* b = spawn(pool);
                    // Nothing has been returned yet, so both elements are out and this request can
                    // be met only by a copy.
                    o.third = spawn(pool) != nullptr;
                    o.size = (pool.*list).size();
                    // A failed request would make the lines below dereference null; returning
                    // early lets the test report it instead.
                    if (!a || !b) return o;
                    o.first = a->gameObject().name();
                    o.second = b->gameObject().name();
                    // Only this element is freed, while the second and any copy stay out, so the
                    // next request has one candidate.
                    a->gameObject().SetActive(false);
                    o.reused = spawn(pool) == a;
                    return o;
                  },
                  copies};
}

class SingleListPoolTest : public ::testing::TestWithParam<PoolCase> {};

TEST_P(SingleListPoolTest, HandsOutFirstFreeAndCopiesOnlyWhenAllowed) {
  const PoolCase& c = GetParam();
  for (bool allowed : {false, true}) {
    SCOPED_TRACE(allowed ? "isCreateNew" : "no copies");
    // A fresh world for each setting, so the pool of the first pass cannot take part in the
    // second.
    BattleWorld w;
    const Outcome o = c.run(allowed);
    EXPECT_EQ(o.first, "Item0");
    EXPECT_EQ(o.second, "Item1");
    // Pools that never copy must give the same result with the flag on: no third item and a list
    // of 2.
    const bool copied = allowed && c.copies;
    EXPECT_EQ(o.third, copied);
    EXPECT_EQ(o.size, copied ? 3u : 2u);
    EXPECT_TRUE(o.reused);
  }
}

// The last argument false marks pools that ignore isCreateNew. Each case name becomes part of a
// test name, so it must be unique and use only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Pools, SingleListPoolTest,
    ::testing::Values(
        Case<MolotovPooling, Molotov>("Molotov", &MolotovPooling::molotovs,
                                      [](MolotovPooling& p) {
                                        return p.SpawnMolotov({1, 0, 1});
                                      }),
        Case<ExpObjPooling, ExperienceSeed>("ExperienceSeed", &ExpObjPooling::expObjs,
                                            [](ExpObjPooling& p) {
                                              return p.SpawnExpObj({1, 0, 1});
                                            }),
        Case<FloatingDamageTextPooling, FloatingText>("FloatingText", &FloatingDamageTextPooling::floatingTexts,
                                                      [](FloatingDamageTextPooling& p) {
                                                        return p.SpawnFloatingText(12.5f, {});
                                                      }),
        Case<NadeExplosionPooling, GrenadeExplosion>("GrenadeBlast", &NadeExplosionPooling::nadeExplosionFx,
                                                     [](NadeExplosionPooling& p) {
                                                       return p.SpawExplosionFx({}, 2, 30, false);
                                                     }),
        Case<NadePooling, Grenade>(
            "GrenadeNeverCopies", &NadePooling::nades, [](NadePooling& p) { return p.SpawnNade({}, 10, 2); }, false),
        Case<LightningPooling, Lightning>(
            "LightningNeverCopies", &LightningPooling::rockets,
            [](LightningPooling& p) { return p.SpawnLightning({}, 10, 2); }, false)),
    [](const ::testing::TestParamInfo<PoolCase>& info) { return std::string(info.param.name); });

TEST(PoolArmingTest, ItemsCarryTheRequestsValues) {
  BattleWorld w;
  auto& texts = engine::GameObject::Create("Texts").AddComponent<FloatingDamageTextPooling>();
  Fill<FloatingText>(texts, texts.floatingTexts, 1);
  EXPECT_EQ(texts.SpawnFloatingText(250, {})->text, "250");
  // The list holds a single text, so it has to be free again before the next request can reuse it.
  texts.floatingTexts[0]->gameObject().SetActive(false);
  EXPECT_EQ(texts.SpawnFloatingText(12.5f, {})->text, "12.5");
  // At 60 frames a second this is 0.9 s, just short of the limit; the 16 frames after it bring the
  // total to 70, about 1.17 s.
  w.eng.Frames(54);
  EXPECT_TRUE(texts.floatingTexts[0]->gameObject().activeSelf()) << "shown for its whole second";
  w.eng.Frames(16);
  EXPECT_FALSE(texts.floatingTexts[0]->gameObject().activeSelf()) << "hides itself after a second";

  auto& blasts = engine::GameObject::Create("Blasts").AddComponent<NadeExplosionPooling>();
  Fill<GrenadeExplosion>(blasts, blasts.nadeExplosionFx, 2);
  // Fill adds only the blast component, so the collider that the spawn switches and sizes has to
  // be added here first.
  for (const auto& b : blasts.nadeExplosionFx) b->gameObject().AddComponent<engine::SphereCollider>();
  // The two blasts differ in the last flag: true turns the collider off, false leaves it on with
  // the radius and damage from the request.
  GrenadeExplosion* molotov = blasts.SpawExplosionFx({0, 1, 0}, 3, 40, true);
  GrenadeExplosion* grenade = blasts.SpawExplosionFx({0, 1, 0}, 2, 30, false);
  EXPECT_FALSE(molotov->GetComponent<engine::SphereCollider>()->enabled()) << "a molotov blast is only seen";
  EXPECT_TRUE(grenade->GetComponent<engine::SphereCollider>()->enabled());
  EXPECT_EQ(grenade->GetComponent<engine::SphereCollider>()->radius, 2);
  EXPECT_EQ(grenade->damage, 30);
  EXPECT_FALSE(grenade->isStun);
}

TEST(PoolArmingTest, DamageNumbersReadAsPlainNumbers) {
  BattleWorld w;
  auto& texts = engine::GameObject::Create("Texts").AddComponent<FloatingDamageTextPooling>();
  Fill<FloatingText>(texts, texts.floatingTexts, 1);
  struct Case {
    float dmg;
    const char* text;
  };
  // The large values catch formatting with six significant digits, which would turn 1234567 into
  // 1.23457e+06 and drop the half of 123456.5; the small ones catch fixed decimals such as
  // 12.500000. Apart from 0.1, a float holds each of these values exactly.
  for (const Case& c : {Case{250, "250"}, Case{12.5f, "12.5"}, Case{0.1f, "0.1"}, Case{1234567, "1234567"},
                        Case{10000000, "10000000"}, Case{123456.5f, "123456.5"}, Case{0, "0"}}) {
    SCOPED_TRACE(c.text);
    texts.floatingTexts[0]->gameObject().SetActive(false);
    FloatingText* t = texts.SpawnFloatingText(c.dmg, {});
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->text, c.text);
  }
}

TEST(PoolArmingTest, ABulletKindWithoutAListIsReportedOnce) {
  BattleWorld w;
  auto& bullets = engine::GameObject::Create("Bullets").AddComponent<PlayerBulletPooling>();
  engine::LogCapture capture;
  // The pool gets no bullet lists at all, so each shot is refused; the second argument is the kind
  // named in the log line.
  for (int shot = 0; shot < 3; ++shot) EXPECT_EQ(bullets.SpawnBullet(1, 4, bullets.transform(), 10, nullptr, 0), nullptr);
  const std::string line = "no list for bullet kind 4";
  const std::string& text = capture.Text();
  // Needed before the next check: if the line were missing, find and rfind would both return npos
  // and compare equal.
  EXPECT_NE(text.find(line), std::string::npos) << text;
  // The first and last occurrence are the same one, so three refused shots logged a single line.
  EXPECT_EQ(text.find(line), text.rfind(line)) << text;
}

TEST(LaunchPoolTest, RocketsAndStrongDroneBulletsWaitForAVisibleEnemy) {
  BattleWorld w;
  auto& rockets = engine::GameObject::Create("Rockets").AddComponent<RocketPooling>();
  Fill<Rocket>(rockets, rockets.rockets, 1);
  auto& drones = engine::GameObject::Create("DroneS").AddComponent<DroneSBulletPooling>();
  Fill<BulletDroneS>(drones, drones.rockets, 1);
  // There is no heroine yet, hence no target. The refusal must also leave the element inactive, or
  // the one rocket would be used up for nothing.
  EXPECT_EQ(rockets.SpawnRocket({}, 10, 2), nullptr);
  EXPECT_FALSE(rockets.rockets[0]->gameObject().activeSelf());
  EXPECT_EQ(drones.SpawDroneBullet({}, 10, 2), nullptr);
  EXPECT_FALSE(drones.rockets[0]->gameObject().activeSelf());

  // A live heroine whose last scan saw one enemy.
  auto& heroGo = engine::GameObject::Create("Heroine");
  auto& fov = heroGo.AddComponent<PlayerFiewOfView>();
  auto& hero = heroGo.AddComponent<Player>();
  hero.fovPlayer = &fov;
  hero.isLive = true;
  auto& seen = engine::GameObject::Create("Seen");
  seen.transform().SetPosition({5, 0, 9});
  // The scan's result is planted by hand, and no frame runs afterwards that could replace it
  // before the launches.
  fov.visibleTargets.emplace_back(&seen);
  fov.currentTarget = &seen;
  fov.enemyDetected = true;
  Rocket* rocket = rockets.SpawnRocket({0, 1, 0}, 10, 2);
  ASSERT_NE(rocket, nullptr);
  EXPECT_TRUE(rocket->isFlying);
  EXPECT_EQ(rocket->targetPos, (engine::Vec3{5, 0, 9}));
  // A pitch of -30 degrees, read back in the range from 0 to 360.
  EXPECT_NEAR(rocket->transform().localEulerAngles().x, 330, 0.01f);
  BulletDroneS* bullet = drones.SpawDroneBullet({}, 7, 3);
  ASSERT_NE(bullet, nullptr);
  EXPECT_EQ(bullet->damage, 7);
}

TEST(LaunchPoolTest, LaunchVelocityLiftsTheArc) {
  BattleWorld w;
  // Gravity is read from the physics system, and its size is taken because the formula needs a
  // positive pull.
  const float g = std::fabs(engine::PhysicsSystem::Get().gravity().y);
  // Target and origin are the same point, so the horizontal parts vanish and only the lift against
  // gravity remains, scaled by 1.5. With a gravity of 9.81 that is 1.5 * 2.4525, about 3.68.
  const engine::Vec3 still = NadePooling::CalculateVelocity({2, 1, 3}, {2, 1, 3}, 0.5f);
  EXPECT_EQ(still.x, 0);
  EXPECT_EQ(still.z, 0);
  EXPECT_FLOAT_EQ(still.y, 1.5f * 0.5f * g * 0.5f);
  // The target comes first, then the origin: the offset is (4, -1, -2), and over 0.5 s it gives 8
  // and -4 sideways. The factor 1.5 applies to the vertical part alone.
  const engine::Vec3 v = LightningPooling::CalculateVelocity({4, 0, -2}, {0, 1, 0}, 0.5f);
  EXPECT_FLOAT_EQ(v.x, 8);
  EXPECT_FLOAT_EQ(v.z, -4);
  EXPECT_FLOAT_EQ(v.y, 1.5f * (-1 / 0.5f + 0.5f * g * 0.5f));
}

TEST(EffectPoolTest, BusyEffectListsAlwaysGrow) {
  BattleWorld w;
  auto& effects = engine::GameObject::Create("Effects").AddComponent<EffectPooler>();
  Fill<engine::ParticleSystem>(effects, effects.enemyMuzzleFxs, 1);
  effects.SpawnEnemyMuzzle({}, engine::Quat());
  EXPECT_FALSE(effects.temp);
  // The one flash is still out, so this request adds a copy although the test never allowed
  // copies; temp is then true, where a free element left it false.
  effects.SpawnEnemyMuzzle({}, engine::Quat());
  EXPECT_EQ(effects.enemyMuzzleFxs.size(), 2u);
  EXPECT_TRUE(effects.temp);
  // An enemy bullet brings its muzzle flash along.
  auto& bullets = engine::GameObject::Create("EnemyBullets").AddComponent<EnemyBulletPooling>();
  Fill<EnemyBullet>(bullets, bullets.Bullets, 1);
  EnemyBullet* shot = bullets.SpawnBullet(bullets.transform(), 20);
  ASSERT_NE(shot, nullptr);
  EXPECT_EQ(shot->_damage, 20);
  EXPECT_EQ(shot->timer, 2.5f);
  // Both earlier flashes are still busy, so the one that comes with the bullet has to be a third.
  EXPECT_EQ(effects.enemyMuzzleFxs.size(), 3u);
}

TEST(EffectPoolTest, DeathEffectsTakeTurnsWithinTheList) {
  // An empty list, a short one and a longer one; the turns wrap at the list's length or at
  // kMaxEffects, whichever is smaller.
  for (int effects : {0, 3, 9}) {
    SCOPED_TRACE(std::to_string(effects) + " effects");
    BattleWorld w;
    auto& pool = engine::GameObject::Create("Dead").AddComponent<DeadFxPooling>();
    Fill<engine::ParticleSystem>(pool, pool.deadEffects, effects);
    engine::LogCapture capture;
    std::vector<int> used;
    for (int death = 0; death < 10; ++death) {
      // The counter before the call is the index that this death uses. With 3 effects, ten deaths
      // give 0, 1, 2 three times over and then 0.
      const int before = pool.counting;
      pool.SpawDeadEffect({});
      if (effects) used.push_back(before);
    }
    const int ring = std::min(effects, DeadFxPooling::kMaxEffects);
    // With no effects nothing was recorded, so the loop does not run and never divides by a ring
    // of 0.
    for (size_t i = 0; i < used.size(); ++i) EXPECT_EQ(used[i], static_cast<int>(i) % ring);
    EXPECT_EQ(capture.Contains("no death effects"), effects == 0);
  }
}

}  // namespace
}  // namespace battle_test

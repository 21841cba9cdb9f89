// The bosses' attacks (the long sweep and the slam) on their timelines, their damage zones and
// warnings, and the ranged enemies' bullets.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include "battle/enemies/BossLongTailShoot.h"
#include "battle/enemies/EnemyBullet.h"
#include "battle/enemies/SlamEchoBoss.h"
#include "battle/enemies/SlamEchoDamage.h"
#include "data/GlobalConfig.h"
#include "platform/ui/Screen.h"
#include "tests/battle/enemies/EnemyTestSupport.h"

namespace enemy_test {
namespace {

constexpr float kStep = 0.02f;

// Adding a half rounds to the nearest step. Without it a quotient such as 1.4 / 0.02 could land
// just below 70 in floating point and be cut to 69.
int StepsOf(float seconds) { return static_cast<int>(seconds / kStep + 0.5f); }

// The sweep rows leave duration at 0 because only a slam boss is given it; the test expects a
// sweep to hold 3 by itself.
struct TimelineCase {
  const char* name;
  const char* tpl;
  float fireRate, duration;
  float zoneOpens, zoneCloses, chaseAgain;  // seconds after the attack
};

class BossTimelineTest : public testing::TestWithParam<TimelineCase> {};

// Samples the boss from its attack on: when its zone is open and when it chases again.
TEST_P(BossTimelineTest, WarnsStrikesAndChasesAgain) {
  const TimelineCase& c = GetParam();
  EnemyWorld w;
  w.Floor();
  EnemyController& boss = w.Spawn(c.tpl, {0, 0, 20});
  // The row's pause overwrites the spawned one, so the expected times follow from the row and not
  // from the template.
  boss.enemyData->FireRate = c.fireRate;
  if (auto* slam = dynamic_cast<SlamEchoBoss*>(&boss)) slam->duration = c.duration;
  engine::Collider* zone = nullptr;
  engine::GameObject* warning = nullptr;
  if (auto* sweep = dynamic_cast<BossLongTailShoot*>(&boss)) {
    zone = sweep->col.Get();
    warning = &sweep->particle->gameObject();
    EXPECT_EQ(sweep->duration, 3) << "the editor's duration is replaced";
  } else if (auto* slam = dynamic_cast<SlamEchoBoss*>(&boss)) {
    zone = slam->skillEffect->GetComponent<engine::Collider>();
    warning = slam->beforSkillWarning.Get();
  }
  // Both kinds of boss end up with the same two pointers, and the test stops here if either is
  // missing, as everything below follows them.
  ASSERT_TRUE(zone && warning);
  w.eng.Frames(1, kStep);
  // The chase is ended by hand so that the attack starts at time zero. From here on, chasing can
  // only turn true again through the attack's own end.
  boss.chasing = false;
  boss.StopMoving();
  boss.Attack();
  EXPECT_TRUE(warning->activeInHierarchy()) << "the strike is shown before it lands";
  // Both the object and its collider must be on, so the check holds whichever of the two a boss
  // switches.
  auto open = [&] { return zone->gameObject().activeInHierarchy() && zone->enabled(); };
  float opened = -1, closed = -1, chased = -1;
  // Sampling goes half a second past the last expected event. Each time keeps its first
  // occurrence, and one that never comes stays at -1, which fails the comparisons below.
  for (int i = 1; i <= StepsOf(c.chaseAgain + 0.5f); ++i) {
    w.eng.Frames(1, kStep);
    const float t = i * kStep;
    if (opened < 0 && open()) opened = t;
    // Closing counts only after an opening, since the zone is also shut before the strike.
    if (opened >= 0 && closed < 0 && !open()) closed = t;
    if (chased < 0 && boss.chasing) chased = t;
  }
  EXPECT_NEAR(opened, c.zoneOpens, 0.03f);
  EXPECT_NEAR(closed, c.zoneCloses, 0.03f);
  EXPECT_NEAR(chased, c.chaseAgain, 0.03f);
}

// Every zone opens one FireRate after the attack. A sweep's zone stays open 0.2 s, and the chase
// returns after a further 3 s plus FireRate: 2 + 0.2 + 3 + 2 = 7.2 for the first row and 1 + 0.2 +
// 3 + 1 = 5.2 for the second. A slam's zone stays open for its duration and the chase returns as
// it closes: 2 + 3 = 5, and 0.5 + 1 = 1.5.
INSTANTIATE_TEST_SUITE_P(
    Bosses, BossTimelineTest,
    testing::Values(TimelineCase{"SweepAfterItsFireRate", "Battle/Enemies/Boss0", 2, 0, 2, 2.2f, 7.2f},
                    TimelineCase{"ShortSweep", "Battle/Enemies/MiniBoss1", 1, 0, 1, 1.2f, 5.2f},
                    TimelineCase{"SlamForItsDuration", "Battle/Enemies/Boss1", 2, 3, 2, 5, 5},
                    TimelineCase{"QuickSlam", "Battle/Enemies/MiniBoss0", 0.5f, 1, 0.5f, 1.5f, 1.5f}),
    [](const testing::TestParamInfo<TimelineCase>& i) { return std::string(i.param.name); });

TEST(BossZoneTest, HitsOnceForTwiceTheBossDamageAsABossHit) {
  for (const char* tpl : {"Battle/Enemies/Boss0", "Battle/Enemies/Boss1"}) {
    SCOPED_TRACE(tpl);
    EnemyWorld w;
    w.Floor();
    w.StartRun();
    // Only the third entry is set, the one for boss hits. Damage arriving as another kind of hit
    // would not be halved, and the health check below would fail.
    w.Attr().reduceBeatenPercent = {0, 0, 50};
    w.Attr().Health = w.Attr().MaxHealth = 10000;
    // Her protection after a hit is shorter than one 0.02 s step, so it cannot hide a second hit.
    // That the zone hurts her once has to come from the zone itself.
    w.Attr().immortalTime = 0.01f;
    // The boss right before her, facing her, so the zone covers her for the whole attack.
    EnemyController& boss = w.Spawn(tpl, {0, 0, 3});
    boss.enemyData->Damage = 50;
    boss.SetUpEnemy(1);
    boss.enemyData->FireRate = 0.5f;
    boss.chasing = false;
    boss.Attack();
    // One whole attack, up to the chase that follows it.
    for (int i = 0; i < StepsOf(10) && !boss.chasing; ++i) w.eng.Frames(1, kStep);
    // The loop also ends after 10 s, so this tells a finished attack from one that ran out of
    // time.
    EXPECT_TRUE(boss.chasing);
    // Twice 50 is 100, halved to 50. A second hit would leave 9900.
    EXPECT_FLOAT_EQ(w.Attr().Health, 10000 - 50) << "100 before her boss reduction of half, once";
  }
}

TEST(EnemyBulletTest, FliesItsLifeAndStandsStillWhileSheIsDown) {
  EnemyWorld w;
  w.StartRun();
  EnemyBullet& b = *w.enemyBullets->SpawnBullet(w.enemyBullets->transform(), 10);
  b.transform().SetPosition({20, 1, 0});
  // A yaw of 90 degrees points the bullet along +x, which the distance check below measures.
  b.transform().SetEulerAngles({0, 90, 0});
  w.eng.Frames(StepsOf(1), kStep);
  EXPECT_NEAR(b.transform().position().x, 20 + b.speed * 1, 0.3f);
  // The timer counts down from 2.5, so one second of flight leaves 1.5.
  EXPECT_NEAR(b.timer, 1.5f, 0.03f);
  w.hero->isLive = false;
  const engine::Vec3 held = b.transform().position();
  // Five seconds are twice the bullet's whole life; a timer that kept running would have switched
  // it off long before.
  w.eng.Frames(StepsOf(5), kStep);
  EXPECT_TRUE(b.gameObject().activeSelf()) << "its life stands still while she is down";
  EXPECT_LT(engine::Vec3::Distance(b.transform().position(), held), 0.3f) << "and so does the bullet";
  w.hero->isLive = true;
  // With the second flown before the stop this makes 2.4 s, just short of the end. The next 0.2 s
  // cross 2.5.
  w.eng.Frames(StepsOf(1.4f), kStep);
  EXPECT_TRUE(b.gameObject().activeSelf());
  w.eng.Frames(StepsOf(0.2f), kStep);
  EXPECT_FALSE(b.gameObject().activeSelf()) << "2.5 s of flight in all";
  // The timer is full again once the bullet goes off, so its next use from the pool starts with a
  // whole life.
  EXPECT_EQ(b.timer, EnemyBullet::activeTimeAllowed);
}

TEST(EnemyBulletTest, HurtsHerAsANormalHitPassesEnemiesAndStopsAtWalls) {
  EnemyWorld w;
  w.StartRun();
  // Only the first entry, for normal hits, is set: 40 becomes 20.
  w.Attr().reduceBeatenPercent = {50, 0, 0};
  const float health = w.Attr().Health;
  // The enemy stands on the bullet's line, between its start at z = 6 and the heroine.
  w.Spawn("Battle/Enemies/Melee0", {0, 0, 3});
  EnemyBullet& b = *w.enemyBullets->SpawnBullet(w.enemyBullets->transform(), 40);
  b.transform().SetPosition({0, 1, 6});
  b.transform().SetEulerAngles({0, 180, 0});
  // This is less than the 2.5 s life, so a bullet that is off by now was stopped by a hit and not
  // by its timer.
  w.eng.Frames(StepsOf(1.5f), kStep);
  EXPECT_FALSE(b.gameObject().activeSelf());
  EXPECT_FLOAT_EQ(w.Attr().Health, health - 20) << "through the enemy, into her, as a normal hit";

  w.Wall({10, 1, 0}, {1, 2, 4});
  EnemyBullet& walled = *w.enemyBullets->SpawnBullet(w.enemyBullets->transform(), 40);
  // The wall's near face is at x = 9.5, two and a half units ahead. One second of flight is again
  // too short for the life to run out.
  walled.transform().SetPosition({7, 1, 0});
  walled.transform().SetEulerAngles({0, 90, 0});
  w.eng.Frames(StepsOf(1), kStep);
  EXPECT_FALSE(walled.gameObject().activeSelf());
}

TEST(EnemyBulletTest, ChallengeBulletsGetHalfTheSpeedBonus) {
  EnemyWorld w;
  GameModeConfigs::Instance()->SetupCurrentMode(GAME_MODE::Challenge);
  GlobalConfig& config = *GlobalConfig::Instance();
  config.challengeDataList.assign(1, EnemyChallengeSpawnAsset{});
  // The pair picks the row and then the difficulty: row 0, difficulty 1, the same entry that gets
  // its 40 percent on the next line.
  config.challengePlayed = {0, 1};
  config.challengeDataList[0].challengeDifficultyList[1].speedPercent = 40;
  auto& go = engine::GameObject::Create("Bullet");
  // The speed must be in place before the first activation, which is when the bonus is added.
  go.SetActive(false);
  auto& bullet = go.AddComponent<EnemyBullet>();
  bullet.speed = 10;
  go.SetActive(true);
  // Half of 40 percent is 20, so 10 becomes 12. Adding it again at the second activation would
  // give 14.4.
  EXPECT_FLOAT_EQ(bullet.speed, 12);
  go.SetActive(false);
  go.SetActive(true);
  EXPECT_FLOAT_EQ(bullet.speed, 12) << "once per bullet";
}

}  // namespace
}  // namespace enemy_test

namespace enemy_test {
namespace {

// Mean colour of a few pixels around a world point in a screenshot.
engine::Color Around(const std::string& path, const engine::Camera& camera, engine::Vec3 world) {
  // Averages a 5 by 5 block, so one odd pixel cannot decide the result. The point has to lie at
  // least two pixels inside the picture, because the reads are not clamped to its edges.
  SDL_Surface* loaded = IMG_Load(path.c_str());
  // Converting first fixes the layout at four bytes per pixel in the order red, green, blue,
  // alpha, whatever format the file loads as.
  SDL_Surface* shot = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  const engine::Vec3 s = camera.WorldToScreen(world);
  float r = 0, g = 0, b = 0;
  int n = 0;
  for (int dy = -2; dy <= 2; ++dy)
    for (int dx = -2; dx <= 2; ++dx) {
      // Screen positions are in a 720 by 1280 space and are scaled to the picture's real size: x =
      // 360 in a picture 1440 wide is pixel 720.
      const int x = static_cast<int>(s.x * shot->w / 720) + dx, y = static_cast<int>(s.y * shot->h / 1280) + dy;
      // Rows are stepped by pitch and not by width times four, since a surface may pad its rows.
      const auto* p = static_cast<const uint8_t*>(shot->pixels) + y * shot->pitch + x * 4;
      r += p[0], g += p[1], b += p[2], ++n;
    }
  SDL_FreeSurface(shot);
  return {r / n / 255, g / n / 255, b / n / 255, 1};
}

TEST(BossWarningTest, TheSlamsGroundShowsRedBeforeItStrikes) {
  battle_test::BattleWorld w;
  // A failed ASSERT inside the helper only returns from the helper. This wrapper makes it end the
  // test too.
  ASSERT_NO_FATAL_FAILURE(battle_test::LoadLevelOnHeadlessScreen());
  engine::Screen& screen = engine::Screen::Of();
  w.eng.Frames(2);
  engine::GameObject* go = engine::Instantiate("Battle/Enemies/MiniBoss0");
  go->transform().SetPosition({3, 0, 3});
  go->SetActive(true);
  auto& boss = *go->GetComponent<SlamEchoBoss>();
  boss.SetUpEnemy(1);
  // A point of the floor inside the slam's reach, away from the boss and the heroine.
  const engine::Vec3 floor{3, 0, 0};
  auto shoot = [&](const char* name) {
    const std::string path = (w.eng.data.path() / name).string();
    screen.RequestScreenshot(path);
    // The request is served by the next drawn frame, so the file can be read only after this one.
    w.eng.Frames(1);
    EXPECT_EQ(screen.ScreenshotResult(), engine::Screen::ShotState::Written);
    return Around(path, screen.CurrentCamera(), floor);
  };
  const engine::Color before = shoot("before.png");
  boss.chasing = false;
  boss.Attack();
  w.eng.Frames(5);
  const engine::Color warned = shoot("warned.png");
  // The floor's own colour is not known here, so the shot is compared with the one before the
  // attack. Green must not rise along with red, which rules out a floor that merely got brighter.
  EXPECT_GT(warned.r - before.r, 0.1f) << "redder";
  EXPECT_LT(warned.g, before.g + 0.02f);
  EXPECT_FALSE(boss.skillEffect->gameObject().activeSelf()) << "the strike has not come yet";
}

}  // namespace
}  // namespace enemy_test

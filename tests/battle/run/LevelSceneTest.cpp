// The first level as content: it loads without errors, builds its navigation mesh with the
// doors shut, prewarms its enemies, and draws its rooms through the battle camera.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include "battle/heroine/Player.h"
#include "battle/pools/DeadFxPooling.h"
#include "battle/rooms/Door.h"
#include "battle/pools/EffectPooler.h"
#include "battle/pools/EnemiesPooling.h"
#include "battle/enemies/EnemyController.h"
#include "battle/pools/ExplosiveMinePooling.h"
#include "battle/pools/LightningPooling.h"
#include "battle/pools/MolotovFirePooling.h"
#include "battle/pools/NadePooling.h"
#include "battle/run/OnGameManager.h"
#include "battle/pools/PlayerBulletPooling.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneManager.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/nav/NavMeshDoorArea.h"
#include "platform/nav/NavigationSystem.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Screen.h"
#include "tests/battle/BattleTestSupport.h"

namespace battle_test {
namespace {

// Each test builds its own engine, brings up level "00_00" and runs a few frames before it looks
// at what the load left behind. The first reads the pools and the run manager through their
// singletons, then asks a spawned enemy's agent for the same path with a door shut and open. The
// second puts a live heroine into the level and compares how far two enemies moved. The third
// writes a screenshot to disk and reads pixels back at points projected through the level's
// camera.
TEST(LevelSceneTest, LoadsBuildsItsNavMeshAndPrewarmsTheLevelSet) {
  testing_support::TestEngine eng(true);
  // The capture has to exist before the load, because the checks further down read what was logged
  // while the scene was coming up.
  engine::LogCapture capture;
  std::string error;
  ASSERT_TRUE(engine::SceneManager::LoadScene("00_00", &error)) << error;
  eng.Frames(2);
  OnGameManager* game = OnGameManager::Instance();
  EXPECT_EQ(game->rooms.size(), 3u);
  EXPECT_EQ(game->EnemiesOnLevel.meleEnemies, (std::vector<int>{0, 1, 2}));
  // That is 48 + 6 = 54 direct children, so an object newly parented under the pool breaks this as
  // surely as a changed prewarm count.
  EXPECT_EQ(EnemiesPooling::Instance()->gameObject().Children().size(), 3u * 16 + 6);
  // Every pool has its elements, element 0 first.
  EXPECT_EQ(PlayerBulletPooling::Instance()->Bullets[2].size(), 30u);
  EXPECT_EQ(DeadFxPooling::Instance()->deadEffects.size(), 7u);
  EXPECT_TRUE(DeadFxPooling::Instance()->bossDead);
  EXPECT_EQ(EffectPooler::Instance()->enemyMuzzleFxs.size(), 4u);
  EXPECT_EQ(ExplosiveMinePooling::Instance()->GetMines().size(), 3u);
  EXPECT_TRUE(LightningPooling::Instance()->rockets[0]->effectLightning);
  EXPECT_EQ(MolotovFirePooling::Instance()->GetMolotovFireVfxScaleSize(), 1);
  EXPECT_FALSE(NadePooling::Instance()->nades[0]->gameObject().activeSelf());
  engine::NavMesh* mesh = engine::NavigationSystem::Get().mesh();
  ASSERT_NE(mesh, nullptr) << capture.Text();
  // The missing first letter lets one search match both "Error" and "error".
  EXPECT_FALSE(capture.Contains("rror")) << capture.Text();

  // Enemies of the next room cannot reach the start room while its door is shut.
  auto* enemy = EnemiesPooling::Instance()->SpawEnemy(true, 0, {0, 0, 16}, nullptr);
  ASSERT_NE(enemy, nullptr);
  auto* agent = enemy->GetComponent<engine::NavMeshAgent>();
  eng.Frames(1);
  engine::NavPath path;
  // CalculatePath returns true even when the goal is out of reach; only the status tells a path
  // that stops at the door (Partial) from one that arrives (Complete).
  ASSERT_TRUE(agent->CalculatePath(game->rooms[0]->center, path));
  EXPECT_EQ(path.status, engine::NavPathStatus::Partial);
  game->rooms[1]->startDoor->Open();
  // The mesh follows the door over some frames, so the second query waits for it. It reuses the
  // same path object.
  eng.Frames(40);
  ASSERT_TRUE(agent->CalculatePath(game->rooms[0]->center, path));
  EXPECT_EQ(path.status, engine::NavPathStatus::Complete);
}

TEST(LevelSceneTest, EnemiesChaseTheHeroineOnlyWhereTheyCanReachHer) {
  testing_support::TestEngine eng(true);
  std::string error;
  ASSERT_TRUE(engine::SceneManager::LoadScene("00_00", &error)) << error;
  auto& hero = engine::GameObject::Create("Heroine");
  hero.SetTag("Player");
  hero.transform().SetPosition({0, 0, -3});
  // Enemies chase only a heroine who is alive in the run.
  hero.AddComponent<Player>().isLive = true;
  eng.Frames(2);
  EnemiesPooling& pool = *EnemiesPooling::Instance();
  EnemyController* near = pool.SpawEnemy(true, 0, {4, 0, 4}, nullptr);
  EnemyController* behindDoor = pool.SpawEnemy(true, 1, {0, 0, 12}, nullptr);
  ASSERT_TRUE(near && behindDoor);
  near->SetUpEnemy(1);
  behindDoor->SetUpEnemy(1);
  // Both starting points are read before time runs. The near enemy begins about 8.06 from her, the
  // root of 4² + 7², and has to end below about 6.06.
  const float startNear = engine::Vec3::Distance(near->transform().position(), hero.transform().position());
  const engine::Vec3 startBehind = behindDoor->transform().position();
  eng.Frames(90);
  EXPECT_LT(engine::Vec3::Distance(near->transform().position(), hero.transform().position()), startNear - 2);
  EXPECT_LT(engine::Vec3::Distance(behindDoor->transform().position(), startBehind), 0.5f);
}

TEST(LevelSceneTest, DrawsTheRoomsThroughTheBattleCamera) {
  testing_support::TestEngine eng(true);
  // A fatal assertion inside the helper only returns from the helper; this wrapper also stops the
  // test.
  ASSERT_NO_FATAL_FAILURE(battle_test::LoadLevelOnHeadlessScreen());
  engine::Screen& screen = engine::Screen::Of();
  const std::string path = (eng.data.path() / "level.png").string();
  eng.Frames(2);
  // The request is served by a later frame, so the result is read only after one more has run.
  screen.RequestScreenshot(path);
  eng.Frames(1);
  ASSERT_EQ(screen.ScreenshotResult(), engine::Screen::ShotState::Written);
  SDL_Surface* loaded = IMG_Load(path.c_str());
  ASSERT_NE(loaded, nullptr);
  // RGBA32 fixes the byte order to red, green, blue, alpha on either endianness, which lets the
  // pixel be read as p[0], p[1], p[2].
  SDL_Surface* shot = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  // Each room's floor centre shows the room's colour, not the clear colour.
  const engine::Camera camera = screen.CurrentCamera();
  OnGameManager* game = OnGameManager::Instance();
  for (const auto& room : game->rooms) {
    SCOPED_TRACE(room->gameObject().name());
    // The sample is moved along -z by 0.3 of the room's depth: a depth of 20 moves it 6 units,
    // short of the 10 to the edge.
    const engine::Vec3 s = camera.WorldToScreen(room->center + engine::Vec3{0, 0, -room->roomSize.z * 0.3f});
    // Screen points are in 720 x 1280 units and are scaled to the picture: on a shot 360 wide, x =
    // 360 becomes 180.
    const int x = static_cast<int>(s.x * shot->w / 720), y = static_cast<int>(s.y * shot->h / 1280);
    ASSERT_TRUE(x >= 0 && x < shot->w && y >= 0 && y < shot->h) << x << "," << y;
    // Rows are pitch bytes apart, which can be more than w * 4, so y is multiplied by pitch.
    const auto* p = static_cast<const uint8_t*>(shot->pixels) + y * shot->pitch + x * 4;
    const engine::Color want = room->roomColor;
    EXPECT_NEAR(p[0], want.r * 255, 3);
    EXPECT_NEAR(p[1], want.g * 255, 3);
    EXPECT_NEAR(p[2], want.b * 255, 3);
  }
  SDL_FreeSurface(shot);
}

}  // namespace
}  // namespace battle_test

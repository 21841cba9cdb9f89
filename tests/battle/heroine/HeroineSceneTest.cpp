// The heroine in the first level: she stands in the start room, the camera follows her, the
// HUD's stick steers her, and her gun kills an enemy that walks into view.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include "battle/heroine/CameraController.h"
#include "battle/pools/EnemiesPooling.h"
#include "battle/enemies/EnemyController.h"
#include "battle/heroine/HeroineLinks.h"
#include "battle/heroine/Player.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneManager.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Screen.h"
#include "tests/battle/BattleTestSupport.h"
#include "battle/heroine/HealingGameplayButton.h"
#include "platform/ui/RectTransform.h"

namespace hero_test {
namespace {

// Drives the loaded first level from outside: a test brings the scene up, moves the world on with
// w.eng.Frames and then reads the singletons or a screenshot. The first test keeps the order load,
// GamePrepare, GameStart, with frames between, before it expects her to be live. The other two
// load through LoadLevelOnHeadlessScreen, ask the screen for a PNG in the world's data directory
// and judge single pixels of it, mapped from a 720 by 1280 logical screen.
TEST(HeroineSceneTest, StartsInTheFirstRoomFollowedByTheCameraAndFightsBack) {
  battle_test::BattleWorld w;
  HeroineLinks::Reset();
  // Capturing starts before the load and lasts to the final check, so a failed gun lookup while
  // loading counts as much as one in the fight.
  engine::LogCapture capture;
  std::string error;
  ASSERT_TRUE(engine::SceneManager::LoadScene("00_00", &error)) << error;
  w.eng.Frames(2);
  ASSERT_TRUE(Player::HasInstance());
  Player& hero = *Player::Instance();
  OnGameManager* game = OnGameManager::Instance();
  EXPECT_EQ(game->Heroine(), &hero.transform());
  ASSERT_TRUE(hero.playerMovement->joystick);

  game->GamePrepare();
  w.eng.Frames(2);
  game->GameStart();
  w.eng.Frames(1);
  ASSERT_TRUE(hero.isLive);
  EXPECT_EQ(hero.transform().position(), game->rooms[0]->center);
  const engine::Vec3 cam = CameraController::Instance()->transform().position();
  EXPECT_EQ(cam, hero.transform().position() + CameraController::Instance()->offset);

  // The guide arrow shows at the first start and points at the next room's door.
  engine::GameObject& arrow = *hero.playerMovement->dirrectArrow;
  EXPECT_TRUE(arrow.activeSelf());
  w.eng.Frames(3);
  const engine::Vec3 door = game->GetNextDoorForArrow()->position() - arrow.transform().position();
  // The direction is taken from the arrow's own position, not from hers. For unit vectors a dot
  // product above 0.999 means an angle below about 2.6 degrees.
  EXPECT_GT(engine::Vec3::Dot(arrow.transform().forward(), door.Normalized()), 0.999f);
  Player::ShowArrow(false);
  EXPECT_FALSE(arrow.activeSelf());

  hero.playerMovement->SetInput(1, 0);
  w.eng.Frames(30);
  // Input holds until it is cleared: the one SetInput call above walked her through all 30 frames.
  hero.playerMovement->ClearInput();
  const engine::Vec3 moved = hero.transform().position();
  EXPECT_GT(engine::Vec3::Distance(moved, game->rooms[0]->center), 1.0f);
  w.eng.Frames(1);
  EXPECT_EQ(CameraController::Instance()->transform().position(),
            hero.transform().position() + CameraController::Instance()->offset);

  EnemyController* enemy = EnemiesPooling::Instance()->SpawEnemy(true, 0, {-4, 0, 4}, nullptr);
  ASSERT_NE(enemy, nullptr);
  enemy->SetUpEnemy(1);
  // The target scan passes over an enemy while this is false, so without it her gun would get no
  // target.
  enemy->isCanPlayerDetect = true;
  const int killed = game->killedEnemy;
  // Three seconds at 60 frames a second, to cover the scan, the shots and the enemy's death.
  w.eng.Frames(180);
  EXPECT_EQ(game->killedEnemy, killed + 1);
  EXPECT_FALSE(enemy->gameObject().activeSelf());
  EXPECT_FALSE(capture.Contains("no gun with id")) << capture.Text();
}

// Projects a point 1.5 units above her position through the current camera and reads the
// screenshot there, so the camera, the projection and the drawing all have to agree for the colour
// to match.
TEST(HeroineSceneTest, SheIsDrawnInHerOwnColourThroughTheFollowCamera) {
  battle_test::BattleWorld w;
  ASSERT_NO_FATAL_FAILURE(battle_test::LoadLevelOnHeadlessScreen());
  engine::Screen& screen = engine::Screen::Of();
  const std::string path = (w.eng.data.path() / "heroine.png").string();
  w.eng.Frames(2);
  screen.RequestScreenshot(path);
  // The screenshot is taken by a frame that runs after the request, so its result can only be read
  // after this one.
  w.eng.Frames(1);
  ASSERT_EQ(screen.ScreenshotResult(), engine::Screen::ShotState::Written);
  SDL_Surface* loaded = IMG_Load(path.c_str());
  ASSERT_NE(loaded, nullptr);
  // RGBA32 fixes the byte order as red, green, blue, alpha on any machine, which the p[0] to p[2]
  // checks rely on. The conversion makes a new surface, so the loaded one can go straight after.
  SDL_Surface* shot = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  const engine::Camera camera = screen.CurrentCamera();
  const engine::Vec3 s = camera.WorldToScreen(Player::Instance()->transform().position() + engine::Vec3{0, 1.5f, 0});
  // Logical coordinates are scaled to the image's real size: x 360 in an image 1080 wide becomes
  // 360 * 1080 / 720 = 540.
  const int x = static_cast<int>(s.x * shot->w / 720), y = static_cast<int>(s.y * shot->h / 1280);
  ASSERT_TRUE(x >= 0 && x < shot->w && y >= 0 && y < shot->h) << x << "," << y;
  // Rows are stepped by pitch, in bytes, because SDL may pad a row beyond its width times 4.
  const auto* p = static_cast<const uint8_t*>(shot->pixels) + y * shot->pitch + x * 4;
  // Her capsule is blue; shading may darken it but blue stays the strongest channel.
  EXPECT_GT(p[2], p[0] + 60) << int(p[0]) << "," << int(p[1]) << "," << int(p[2]);
  EXPECT_GT(p[2], p[1]);
  SDL_FreeSurface(shot);
}

}  // namespace
}  // namespace hero_test

namespace hero_test {
namespace {

// The pixel at a logical point of a screenshot, as RGBA bytes.
struct Shot {
  SDL_Surface* surface = nullptr;
  // If the image cannot be loaded, surface stays null and the test has to assert on it before
  // calling At. SDL_FreeSurface accepts null, so neither path needs a check.
  explicit Shot(const std::string& path) {
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (loaded) surface = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
  }
  ~Shot() { SDL_FreeSurface(surface); }
  // Needs a loaded surface and a point with lx from 0 to below 720 and ly from 0 to below 1280;
  // the pointer is valid as long as the Shot lives.
  const uint8_t* At(float lx, float ly) const {
    const int x = static_cast<int>(lx * surface->w / 720), y = static_cast<int>(ly * surface->h / 1280);
    return static_cast<const uint8_t*>(surface->pixels) + y * surface->pitch + x * 4;
  }
};

TEST(HeroineSceneTest, TheHealingOfferShowsItsButtonClearOfTheOtherControls) {
  battle_test::BattleWorld w;
  ASSERT_NO_FATAL_FAILURE(battle_test::LoadLevelOnHeadlessScreen());
  engine::Screen& screen = engine::Screen::Of();
  w.eng.Frames(2);
  auto* healing = engine::FindObjectOfType<HealingGameplayButton>();
  ASSERT_NE(healing, nullptr);
  healing->Show();
  // A second and a half for the button to come in before its place and colour are read.
  w.eng.Frames(90);
  const std::string path = (w.eng.data.path() / "heal.png").string();
  screen.RequestScreenshot(path);
  w.eng.Frames(1);
  ASSERT_EQ(screen.ScreenshotResult(), engine::Screen::ShotState::Written);
  Shot shot(path);
  ASSERT_NE(shot.surface, nullptr);
  // The button's green, where it stands: right of the joystick, above the HUD's own buttons.
  const engine::Rect r = healing->selfButton->GetComponent<engine::RectTransform>()->ScreenRect();
  // Samples the middle of the width but 85% of the way down: for a button 100 high at y 900, that
  // is y 985.
  const uint8_t* p = shot.At(r.x + r.width * 0.5f, r.y + r.height * 0.85f);
  EXPECT_GT(p[1], p[0] + 40) << int(p[0]) << "," << int(p[1]) << "," << int(p[2]);
  EXPECT_GT(r.x, 490) << "clear of the joystick";
  EXPECT_LT(r.y + r.height, 1100) << "clear of the buttons under it";
}

}  // namespace
}  // namespace hero_test

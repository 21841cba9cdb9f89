// The overlay on the headless surface: the full-screen ad hides the game, the banner strip covers
// only the bottom of it.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <string>

#include "platform/render/RenderTypes.h"
#include "platform/ui/Image.h"
#include "tests/services/ads_overlay/AdOverlayTestSupport.h"

namespace ads_overlay_test {
namespace {

struct Rgb {
  int r, g, b;
  bool operator==(const Rgb&) const = default;
};
// GoogleTest prints through this operator, so a failed comparison shows the channel values.
std::ostream& operator<<(std::ostream& os, const Rgb& c) {
  return os << "(" << c.r << ", " << c.g << ", " << c.b << ")";
}

// One pixel of a screenshot file.
Rgb PixelAt(const std::string& path, int x, int y) {
  SDL_Surface* loaded = IMG_Load(path.c_str());
  // No real channel is negative, so an unreadable file fails each colour comparison instead of
  // matching one by chance.
  if (!loaded) return {-1, -1, -1};
  SDL_Surface* rgb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  // RGBA32 stores the bytes as R, G, B, A on any platform. Rows are stepped by pitch, which may
  // include padding beyond width x 4.
  const auto* p = static_cast<const uint8_t*>(rgb->pixels) + y * rgb->pitch + x * 4;
  Rgb out{p[0], p[1], p[2]};
  SDL_FreeSurface(rgb);
  return out;
}

TEST(OverlayDraw, FullScreenAdHidesTheGameAndTheBannerOnlyTheBottom) {
  OverlayWorld w;
  ASSERT_NE(w.overlay, nullptr);
  engine::RenderConfig config;
  config.headless = true;
  ASSERT_TRUE(w.screen.Open(config)) << w.screen.LastError();
  // The game: a red screen.
  engine::GameObject& game = engine::GameObject::Create("Game");
  game.AddComponent<engine::Canvas>();
  engine::GameObject& back = engine::GameObject::Create("Back", &game.transform());
  back.AddComponent<engine::RectTransform>().StretchToParent();
  auto& red = back.AddComponent<engine::Image>();
  red.color = engine::Color{1, 0, 0, 1};
  red.cornerRadius = 0;

  testing_support::TempDir dir;
  int shots = 0;
  // The request is served by the next frame, so the file can be read once this returns. Numbered
  // names keep the shots apart. EXPECT is used because ASSERT can't return from a lambda that
  // yields a string.
  auto capture = [&] {
    std::string path = (dir.path() / ("shot" + std::to_string(shots++) + ".png")).string();
    w.screen.RequestScreenshot(path);
    w.Frames(1);
    EXPECT_EQ(w.screen.ScreenshotResult(), engine::Screen::ShotState::Written);
    return path;
  };
  const Rgb kRed{255, 0, 0}, kWhite{255, 255, 255}, kBackdrop{20, 24, 31};

  w.ads->ShowBanner();
  std::string shot = capture();
  // The strip covers rows 1180 to 1279 of 1280: row 1270 lies inside it, row 1170 is 10 pixels
  // above its edge and row 640 is mid-screen.
  EXPECT_EQ(PixelAt(shot, 20, 640), kRed);
  EXPECT_EQ(PixelAt(shot, 20, 1270), kWhite);
  EXPECT_EQ(PixelAt(shot, 20, 1170), kRed);

  w.overlay->Present(engine::AdFormat::Interstitial, "win", 3, nullptr);
  shot = capture();
  // The exact backdrop colour, with no red or white mixed in, shows that the layer is opaque over
  // both the game and the banner. The capture takes 0.1 s of the ad's 3 s, so it is still up.
  EXPECT_EQ(PixelAt(shot, 20, 640), kBackdrop);
  EXPECT_EQ(PixelAt(shot, 20, 1270), kBackdrop);
}

}  // namespace
}  // namespace ads_overlay_test

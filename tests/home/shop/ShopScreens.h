// The shop as the player sees it: the home hub launched on a headless screen, screenshots of a
// frame, and their comparison with reference images under tests/home/shop/reference (or another
// folder's). A region can be compared alone, so a reference of the shop page does not depend on
// the bars around it.
// With SHOP_UPDATE_REFERENCES=1 in the environment the shots become the new references; with
// SHOP_SHOT_DIR=folder a copy of each shot is kept there.
#pragma once

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "data/GlobalConfig.h"
#include "equipment/EquipmentManager.h"
#include "home/shop/CaughtItemsPopup.h"
#include "home/shop/ChestOpenVFX.h"
#include "home/shop/ShopLinks.h"
#include "platform/engine/Random.h"
#include "platform/render/RenderTypes.h"
#include "platform/ui/Screen.h"
#include "tests/home/HomeTestSupport.h"

namespace shop_test {

class Screens : public home_test::HomeWorld {
 public:
  void LaunchHomeOnScreen() {
    LaunchHome([] {
      engine::RenderConfig config;
      config.headless = true;
      ASSERT_TRUE(engine::Screen::Of().Open(config)) << engine::Screen::Of().LastError();
    });
  }

  // The next drawn frame as a PNG in the data folder.
  std::string Shot(const std::string& name) {
    const std::string path = (data.path() / (name + ".png")).string();
    engine::Screen& screen = engine::Screen::Of();
    screen.RequestScreenshot(path);
    Frames(1);
    EXPECT_EQ(screen.ScreenshotResult(), engine::Screen::ShotState::Written);
    // SHOP_SHOT_DIR keeps a copy to look at.
    if (const char* keep = std::getenv("SHOP_SHOT_DIR"))
      std::filesystem::copy_file(path, std::filesystem::path(keep) / (name + ".png"),
                                 std::filesystem::copy_options::overwrite_existing);
    return path;
  }

  // Compares the region (logical pixels of the 720x1280 screen) of a shot with its reference.
  // `folder`: the references' folder under tests/ (the offers' screens keep theirs beside their tests).
  static void ExpectMatchesReference(const std::string& shot, const std::string& reference, SDL_Rect region, int tolerance = 4,
                                     const std::string& folder = "home/shop") {
    const std::string refPath = std::string(GAME_SOURCE_DIR) + "/tests/" + folder + "/reference/" + reference + ".png";
    SDL_Surface* full = Load(shot);
    ASSERT_NE(full, nullptr) << shot;
    SDL_Surface* cut = SDL_CreateRGBSurfaceWithFormat(0, region.w, region.h, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_BlitSurface(full, &region, cut, nullptr);
    SDL_FreeSurface(full);
    const char* update = std::getenv("SHOP_UPDATE_REFERENCES");
    if (update && std::string(update) == "1") {
      std::filesystem::create_directories(std::filesystem::path(refPath).parent_path());
      IMG_SavePNG(cut, refPath.c_str());
      SDL_FreeSurface(cut);
      return;
    }
    SDL_Surface* want = Load(refPath);
    ASSERT_NE(want, nullptr) << "no reference " << refPath << " (SHOP_UPDATE_REFERENCES=1 writes it)";
    ASSERT_EQ(want->w, cut->w);
    ASSERT_EQ(want->h, cut->h);
    long differing = 0;
    for (int y = 0; y < cut->h; ++y) {
      const auto* a = static_cast<const uint8_t*>(cut->pixels) + y * cut->pitch;
      const auto* b = static_cast<const uint8_t*>(want->pixels) + y * want->pitch;
      for (int x = 0; x < cut->w * 4; ++x)
        if (std::abs(a[x] - b[x]) > tolerance) {
          ++differing;
          break;
        }
    }
    EXPECT_EQ(differing, 0) << "rows of " << shot << " differ from " << refPath;
    SDL_FreeSurface(want);
    SDL_FreeSurface(cut);
  }

 private:
  static SDL_Surface* Load(const std::string& path) {
    SDL_Surface* raw = IMG_Load(path.c_str());
    if (!raw) return nullptr;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(raw);
    return rgba;
  }
};

using Box = CaughtItemsPopup::SupplyBoxType;

// The hub launched for the shop (on the headless screen when asked), the shortfall redirect
// recorded, and looks at the chest popup and the inventory.
class Hub : public Screens {
 public:
  // `launch` false: the hub is already up (launched with a set-up of the test's own).
  void Start(bool onScreen = false, bool launch = true) {
    if (launch && onScreen) ASSERT_NO_FATAL_FAILURE(LaunchHomeOnScreen());
    else if (launch) ASSERT_NO_FATAL_FAILURE(LaunchHome());
    ShopLinks::Reset();
    ShopLinks::shortfall = [this](int currency, int missing) { shortfalls.push_back({currency, missing}); };
    // Quest targets out of reach, so that counts are not capped.
    for (QUESTTYPE type : {QUESTTYPE::Daily, QUESTTYPE::Weekly, QUESTTYPE::Achievement})
      for (AchievementData& row : *GlobalConfig::Instance()->QuestList(type)) row.ProgressTarget = 100000;
    engine::Random::InitState(11);
  }
  ~Hub() override { ShopLinks::Reset(); }

  ChestOpenVFX& Open(Box box, int pull, bool isDailyShop = false) {
    EXPECT_TRUE(CaughtItemsPopup::Open(box, pull, isDailyShop));
    return *CaughtItemsPopup::instance()->vfx;
  }
  static bool Shown(const engine::Ref<engine::Button>& b) { return b && b->gameObject().activeInHierarchy(); }
  // The opening buttons that show, in a fixed order.
  static std::string Offers(const ChestOpenVFX& v) {
    std::string s;
    const std::pair<const char*, const engine::Ref<engine::Button>*> all[] = {
        {"1x", &v.roll1x}, {"10x", &v.roll10x}, {"video", &v.rollAd}, {"free1", &v.btn1xFree}, {"free10", &v.btn10xFree}, {"x2", &v.btnX2Rw}};
    for (auto [name, b] : all)
      if (Shown(*b)) s += std::string(s.empty() ? "" : " ") + name;
    return s;
  }
  static int ItemsShown() {
    int n = 0;
    for (auto& e : CaughtItemsPopup::instance()->caughtItemElements) n += e->gameObject().activeInHierarchy();
    return n;
  }
  int Copies() {
    int n = 0;
    for (int kind = 0; kind < 6; ++kind)
      for (const IEquipment& item : *EquipmentManager::Instance()->GetListItem(kind))
        for (int code : item.items) n += IEquipment::IsLiveCode(code);
    return n;
  }
  void FinishReveal() { Frames(60 * 6); }

  std::vector<std::pair<int, int>> shortfalls;
};

}  // namespace shop_test

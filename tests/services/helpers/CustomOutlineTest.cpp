/*
 * Tests a mesh effect that draws a coloured rim around a UI graphic by repeating its vertices.
 * ModifyMesh takes the vertex list and rewrites it in place: eight shifted copies in the effect
 * colour come first and the original quads last, so the original is painted on top. An optional
 * glint recolours chosen corners of those original quads. Most tests call ModifyMesh directly on a
 * hand-made quad, and the last one renders a box through a canvas and reads pixels from the
 * screenshot.
 */
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <set>
#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"
#include "services/CustomOutline.h"
#include "tests/support/TestContent.h"

namespace {

using namespace engine;

constexpr Color32 kWhite{255, 255, 255, 255};

// One quad of a graphic, as the UI hands it to mesh effects.
std::vector<UIVertex> Quad(Color32 c = kWhite) {
  // Two triangles as six vertices, so the corners {10, 10} and {0, 0} each appear twice. The glint
  // tests count these six positions, not the four geometric corners.
  return {{{0, 0}, c}, {{0, 10}, c}, {{10, 10}, c}, {{10, 10}, c}, {{10, 0}, c}, {{0, 0}, c}};
}

class CustomOutlineTest : public testing::Test {
 protected:
  CustomOutline& Make() {
    auto& o = GameObject::Create("Label").AddComponent<CustomOutline>();
    o.effectColor = Color{1, 0, 0, 1};
    return o;
  }
  testing_support::TestEngine eng;
};

TEST_F(CustomOutlineTest, EightOutlinesInTheEffectColourUnderTheUnchangedQuad) {
  CustomOutline& o = Make();
  o.m_size = 2;
  const std::vector<UIVertex> quad = Quad();
  std::vector<UIVertex> verts = quad;
  o.ModifyMesh(verts);
  // Six vertices become 54: eight outlines of six and the quad itself.
  ASSERT_EQ(verts.size(), 9 * quad.size());

  // For m_size 2 the diagonal copies move 2 on both axes, a distance of about 2.83, and the
  // straight ones move 3, so the rim is nearly even all round. The order matters, since the loop
  // compares pass by pass.
  const Vec2 offsets[8] = {{2, 2}, {2, -2}, {-2, 2}, {-2, -2}, {0, 3}, {3, 0}, {-3, 0}, {0, -3}};
  for (size_t pass = 0; pass < 8; ++pass) {
    SCOPED_TRACE("outline " + std::to_string(pass));
    for (size_t i = 0; i < quad.size(); ++i) {
      const UIVertex& v = verts[pass * quad.size() + i];
      EXPECT_FLOAT_EQ(v.position.x, quad[i].position.x + offsets[pass].x);
      EXPECT_FLOAT_EQ(v.position.y, quad[i].position.y + offsets[pass].y);
      EXPECT_EQ(v.color, (Color32{255, 0, 0, 255}));
    }
  }
  for (size_t i = 0; i < quad.size(); ++i) {
    EXPECT_EQ(verts[8 * quad.size() + i].position, quad[i].position) << "the graphic itself on top, unmoved";
    EXPECT_EQ(verts[8 * quad.size() + i].color, kWhite);
  }
}

TEST_F(CustomOutlineTest, OutlineAlphaFollowsTheGraphicUnlessTurnedOff) {
  CustomOutline& o = Make();
  for (bool useAlpha : {true, false}) {
    SCOPED_TRACE(useAlpha ? "graphic alpha" : "own alpha");
    o.useGraphicAlpha = useAlpha;
    std::vector<UIVertex> verts = Quad({255, 255, 255, 128});
    o.ModifyMesh(verts);
    // The effect colour is opaque, so 128 can only come from the graphic. The quad on top keeps
    // its own 128 in both cases.
    EXPECT_EQ(verts[0].color.a, useAlpha ? 128 : 255);
    EXPECT_EQ(verts.back().color.a, 128);
  }
}

TEST_F(CustomOutlineTest, AnInactiveEffectLeavesTheMeshAlone) {
  CustomOutline& o = Make();
  o.SetEnabled(false);
  std::vector<UIVertex> verts = Quad();
  o.ModifyMesh(verts);
  EXPECT_EQ(verts.size(), 6u);
}

// The lit corners run from vertex - width to vertex + width, each taken modulo 6. Vertex 5 with
// width 1 gives 4, 5 and 6, and 6 becomes 0. A remainder below zero becomes 0, so vertex 0 with
// width 2 gives 0, 0, 0, 1, 2 and lights three corners rather than wrapping back to 4 and 5.
struct GlintCase {
  const char* name;
  int vertex;
  int width;
  std::set<int> corners;  // corners of each quad that take the glint colour
};

// GoogleTest finds this overload by the argument's type and prints the case name in messages
// instead of the raw bytes of the struct.
void PrintTo(const GlintCase& c, std::ostream* os) { *os << c.name; }

class CustomOutlineGlintTest : public CustomOutlineTest, public testing::WithParamInterface<GlintCase> {};

const GlintCase kGlints[] = {
    {"OneCorner", 2, 0, {2}},
    {"ThreeAroundTheSecond", 2, 1, {1, 2, 3}},
    {"NegativeRemaindersClampToTheFirst", 0, 2, {0, 1, 2}},
    {"WrapsPastTheLastCorner", 5, 1, {4, 5, 0}},
    {"VertexBeyondSixWraps", 7, 0, {1}},
};

TEST_P(CustomOutlineGlintTest, RecoloursTheChosenCornersOfEveryQuad) {
  const GlintCase& c = GetParam();
  CustomOutline& o = Make();
  o.glintEffect = true;
  o.glintVertex = c.vertex;
  o.glintWidth = c.width;
  o.glintColor = Color{0, 0.5f, 1, 1};
  std::vector<UIVertex> verts = Quad();
  // Two quads show that the pattern starts again at each group of six vertices.
  std::vector<UIVertex> two = verts;
  two.insert(two.end(), verts.begin(), verts.end());
  o.ModifyMesh(two);
  const size_t top = 8 * 12;  // the unchanged quads follow the eight outlines
  for (size_t i = 0; i < 12; ++i) {
    // i % 6 is the position inside its own quad, so vertex 8 is checked as corner 2.
    const bool glint = c.corners.count(static_cast<int>(i % 6)) > 0;
    // 0.5 * 255 = 127.5 rounds half to even.
    EXPECT_EQ(two[top + i].color, glint ? (Color32{0, 128, 255, 255}) : kWhite) << "vertex " << i;
  }
}

INSTANTIATE_TEST_SUITE_P(Glints, CustomOutlineGlintTest, testing::ValuesIn(kGlints),
                         [](const testing::TestParamInfo<GlintCase>& i) { return std::string(i.param.name); });

TEST(Color32Test, RoundsHalfToEvenAndClamps) {
  // In order: 127.5 goes to the even 128, 1.5 is held at 255, -1 at 0, and 2.5 goes to the even 2.
  EXPECT_EQ(Color32::From(Color{0.5f, 1.5f, -1, 2.5f / 255}), (Color32{128, 255, 0, 2}));
}

// The effect as the screen draws it: a white box gains a red rim around it.
TEST(CustomOutlineDrawTest, TheCanvasDrawsTheOutlineAroundTheGraphic) {
  testing_support::TestEngine eng;
  testing_support::TempDir dir;
  Screen& screen = Screen::Of();
  RenderConfig config;
  config.headless = true;
  ASSERT_TRUE(screen.Open(config)) << screen.LastError();
  screen.clearColor = Color::Black();
  GameObject& canvas = GameObject::Create("Canvas");
  canvas.AddComponent<Canvas>();
  GameObject& box = GameObject::Create("Box", &canvas.transform());
  auto& rt = box.AddComponent<RectTransform>();
  rt.sizeDelta = {100, 100};  // centred on the 720x1280 screen: x 310..410, y 590..690
  auto& image = box.AddComponent<Image>();
  image.cornerRadius = 0;
  auto& outline = box.AddComponent<CustomOutline>();
  outline.effectColor = Color{1, 0, 0, 1};
  outline.m_size = 4;

  const std::string path = (dir.path() / "outline.png").string();
  // The request has to come before the frame, because the picture is taken while that frame runs.
  screen.RequestScreenshot(path);
  eng.Frames(1);
  ASSERT_EQ(screen.ScreenshotResult(), Screen::ShotState::Written);
  SDL_Surface* raw = IMG_Load(path.c_str());
  ASSERT_NE(raw, nullptr);
  // Converting to RGBA32 fixes the byte order as red, green, blue, alpha whatever the PNG was
  // decoded to. It makes a new surface, so the raw one can be freed at once.
  SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(raw);
  auto at = [s](int x, int y) {
    // Rows are stepped by pitch, which may be larger than width * 4.
    const auto* p = static_cast<const uint8_t*>(s->pixels) + y * s->pitch + x * 4;
    return std::vector<int>{p[0], p[1], p[2]};
  };
  EXPECT_EQ(at(360, 640), (std::vector<int>{255, 255, 255})) << "the graphic on top";
  // The box begins at x 310, so 307 is 3 pixels outside it and within the rim, while 300 is 10
  // pixels outside and stays background.
  EXPECT_EQ(at(307, 640), (std::vector<int>{255, 0, 0})) << "left rim";
  EXPECT_EQ(at(360, 693), (std::vector<int>{255, 0, 0})) << "bottom rim";
  EXPECT_EQ(at(300, 640), (std::vector<int>{0, 0, 0})) << "beyond the rim";
  SDL_FreeSurface(s);
}

}  // namespace

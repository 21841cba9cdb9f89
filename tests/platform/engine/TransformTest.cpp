/*
 * Exercises the transform hierarchy and the rotation math behind it. Positions are pushed through
 * a moved, turned and scaled parent and back, rotations are converted to Euler angles and back,
 * and objects are looked up by path, reordered and reparented. Tests that create objects first
 * build a TestEngine, while the pure quaternion tests do without one.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "platform/engine/Engine.h"
#include "support/TestContent.h"

using namespace engine;

namespace {
void ExpectNear(Vec3 a, Vec3 b, float eps = 1e-4f) {
  EXPECT_NEAR(a.x, b.x, eps);
  EXPECT_NEAR(a.y, b.y, eps);
  EXPECT_NEAR(a.z, b.z, eps);
}
}  // namespace

TEST(TransformTest, LocalAndWorldConversions) {
  testing_support::TestEngine eng;
  GameObject& parent = GameObject::Create("p");
  parent.transform().SetLocalPosition({10, 0, 0});
  parent.transform().SetLocalRotation(Quat::Euler(0, 90, 0));
  parent.transform().SetLocalScale({2, 2, 2});
  GameObject& child = GameObject::Create("c", &parent.transform());
  child.transform().SetLocalPosition({0, 0, 1});
  // Yaw 90 turns +Z into +X; scale 2 doubles the offset.
  ExpectNear(child.transform().position(), {12, 0, 0});
  // Undoes the parent step by step: 12 - 10 leaves 2 along +X, the inverse yaw turns that to +Z,
  // and scale 2 halves it to 1.
  ExpectNear(parent.transform().InverseTransformPoint({12, 0, 0}), {0, 0, 1});
  child.transform().SetPosition({10, 0, 4});
  // The world offset from the parent is 4 along +Z. The inverse yaw turns it to -X and the scale
  // halves it, giving -2.
  ExpectNear(child.transform().localPosition(), {-2, 0, 0});
  // Setting the position leaves the rotation alone, so the child still faces where the parent's
  // yaw points it.
  ExpectNear(child.transform().forward(), {1, 0, 0});

  // Reparenting keeps the world pose by default.
  Vec3 before = child.transform().position();
  child.transform().SetParent(nullptr);
  ExpectNear(child.transform().position(), before);
  EXPECT_EQ(child.transform().parent(), nullptr);
}

struct EulerCase {
  Vec3 euler;
};
// Names the case in test output instead of dumping its bytes.
[[maybe_unused]] void PrintTo(const EulerCase& c, std::ostream* os) { *os << "euler(" << c.euler.x << ", " << c.euler.y << ", " << c.euler.z << ")"; }
class EulerTest : public ::testing::TestWithParam<EulerCase> {};

// Compares the two rotations instead of the angles, because different Euler triples can describe
// the same rotation.
TEST_P(EulerTest, EulerAnglesRoundTrip) {
  Quat q = Quat::Euler(GetParam().euler);
  Quat back = Quat::Euler(q.EulerAngles());
  EXPECT_LT(Quat::Angle(q, back), 0.05f);
}

INSTANTIATE_TEST_SUITE_P(Angles, EulerTest,
                         ::testing::Values(EulerCase{{0, 0, 0}}, EulerCase{{30, 0, 0}}, EulerCase{{0, 270, 0}},
                                           EulerCase{{10, 20, 30}}, EulerCase{{-45, 135, 10}},
                                           EulerCase{{89, 10, 0}}, EulerCase{{0, 0, 180}}));

TEST(TransformTest, LookRotationFacesTheTarget) {
  struct Case {
    Vec3 dir;
  } cases[] = {{{1, 0, 0}}, {{0, 0, -1}}, {{1, 0, 1}}, {{0, 1, 0}}, {{0.3f, -0.5f, 0.8f}}};
  for (auto c : cases) {
    Quat q = Quat::LookRotation(c.dir);
    // Directions such as (1, 0, 1) are not of unit length, so the rotated forward vector is
    // compared with the normalized one.
    ExpectNear(q * Vec3::Forward(), c.dir.Normalized());
  }
  Vec3 e = Quat::LookRotation({1, 0, 0}).EulerAngles();
  EXPECT_NEAR(e.y, 90, 1e-3);
}

TEST(TransformTest, FindByPathAndSiblings) {
  testing_support::TestEngine eng;
  GameObject& a = GameObject::Create("A");
  GameObject& b = GameObject::Create("B", &a.transform());
  GameObject& c = GameObject::Create("C", &b.transform());
  GameObject::Create("D", &a.transform());
  EXPECT_EQ(a.transform().Find("B/C"), &c.transform());
  EXPECT_EQ(a.transform().Find("B/X"), nullptr);
  EXPECT_EQ(GameObject::Find("A/B/C"), &c);
  b.transform().SetAsLastSibling();
  // The children were B, D; moving B to the end makes them D, B, so index 1 is now B.
  EXPECT_EQ(a.transform().GetChild(1), &b.transform());
  // A parent cannot become its own descendant's child.
  a.transform().SetParent(&c.transform());
  EXPECT_EQ(a.transform().parent(), nullptr);
}

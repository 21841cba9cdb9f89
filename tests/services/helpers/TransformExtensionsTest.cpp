/*
 * Tests shortcuts for reading and changing a single part of a transform, and for listing its
 * children. The objects sit in small hierarchies, because the world and local versions differ only
 * when a parent is moved.
 */
#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "services/TransformExtensions.h"
#include "support/TestContent.h"

using engine::GameObject;
using engine::Vec3;

namespace {

TEST(TransformExtensionsTest, GetChildsListsDirectChildrenInSiblingOrder) {
  testing_support::TestEngine eng;
  GameObject& root = GameObject::Create("Root");
  GameObject& a = GameObject::Create("A", &root.transform());
  GameObject& b = GameObject::Create("B", &root.transform());
  GameObject::Create("Grandchild", &a.transform());
  // B was created second, so this separates sibling order from creation order.
  b.transform().SetAsFirstSibling();
  auto children = TransformExtensions::GetChilds(root.transform());
  ASSERT_EQ(children.size(), 2u);
  EXPECT_EQ(children[0], &b.transform());
  EXPECT_EQ(children[1], &a.transform());
}

TEST(TransformExtensionsTest, ShortcutsChangeOnlyTheirCoordinate) {
  testing_support::TestEngine eng;
  GameObject& parent = GameObject::Create("Parent");
  parent.transform().SetPosition({10, 0, 0});
  GameObject& go = GameObject::Create("Go", &parent.transform());
  auto& t = go.transform();
  t.SetLocalPosition({1, 2, 3});
  TransformExtensions::SetX(t, 4);
  // SetX works in world space: with the parent at x 10, world 4 is local 4 - 10 = -6. Y and z stay
  // as they were.
  EXPECT_EQ(t.localPosition(), (Vec3{-6, 2, 3}));
  TransformExtensions::SetLocalY(t, 7);
  TransformExtensions::SetLocalZ(t, 8);
  EXPECT_EQ(TransformExtensions::GetLocalPosY(t), 7);
  EXPECT_EQ(TransformExtensions::GetPosX(t), 4);
  TransformExtensions::SetScale(t, 2, 3);
  // Two factors set x and y only; z keeps its 1.
  EXPECT_EQ(t.localScale(), (Vec3{2, 3, 1}));
}

TEST(TransformExtensionsTest, Rotation2DReadsBackBetweenMinus180And180) {
  testing_support::TestEngine eng;
  auto& t = GameObject::Create("Go").transform();
  for (float angle : {0.0f, 45.0f, -90.0f, 179.0f, 270.0f}) {
    SCOPED_TRACE(angle);
    TransformExtensions::SetRotation2D(t, angle);
    // 270 and -90 are the same rotation, and the reading uses the form within half a turn.
    float expected = angle > 180 ? angle - 360 : angle;
    EXPECT_NEAR(TransformExtensions::GetRotation2D(t), expected, 1e-3f);
  }
}

}  // namespace

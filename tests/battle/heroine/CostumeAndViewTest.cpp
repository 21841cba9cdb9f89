// What the heroine's model wears, the follow camera's stage variant, and the stand-alone target
// finders a scene may carry.
#include <gtest/gtest.h>

#include "battle/heroine/FieldOfView.h"
#include "battle/heroine/PlayerCostume.h"
#include "battle/heroine/ShooterTargets.h"
#include "battle/heroine/StageThreeCamera.h"
#include "equipment/IEquipment.h"
#include "platform/physics/SphereCollider.h"
#include "tests/battle/heroine/HeroTestSupport.h"
#include "tests/equipment/WornGrades.h"

namespace hero_test {
namespace {

// A costume table: the male character's helmets by definition, and each kind's bare default.
struct CostumeWorld : HeroWorld {
  PlayerCostume* costume = nullptr;
  // The base constructor has already made the heroine, so her costume component can be read here.
  // The table lists the male character first.
  CostumeWorld() {
    CostumeDataList ryder, cassia;
    // Both Domes share a mesh and differ only in material, so a check that tells them apart must
    // read the material.
    ryder.helmets = {{"Cap", "#9e9e9e"}, {"Dome", "#6b8e23"}, {"Dome", "#8d6e63"}};
    ryder.armors = {{"Vest", "#37474f"}};
    ryder.defaultMesh = {"", "HelmetNone", "GlovesNone", "ArmorNone", "BeltNone", "ShoesNone"};
    ryder.defaultMat = "#3fa7ff";
    // The female character gets bare defaults but no helmets or armors of her own.
    cassia.defaultMesh = ryder.defaultMesh;
    cassia.defaultMat = "#ff7ac1";
    engine::GameObject::Create("Costumes").AddComponent<EquipCostumeHolder>().charactersCostumeData = {ryder, cassia};
    costume = hero->playerCostume.Get();
  }
  SkinnedMeshRenderer& Helmet() { return *costume->helmet; }
  void Select(CharacterID c) { User().SetCharacterIDSelectedEnum(c); }
};

// Goes through the three ways the look is set: from worn items, from a pick that overrides them,
// and from worn items again on activation.
TEST(CostumeTest, TheMaleModelWearsTheEquippedItemsAndDefaultsElsewhere) {
  CostumeWorld w;
  w.Select(CharacterID::Ryder);
  equipment_test::WearGrades(IEquipment_TYPE::HELMET, {{Grade_Attack_Type::Damage, 1}});
  w.costume->SetCostume();
  EXPECT_TRUE(w.costume->boy->activeSelf());
  EXPECT_FALSE(w.costume->girl->activeSelf());
  EXPECT_EQ(w.Helmet().sharedMesh(), "Cap");
  // The table's colour string is also parsed into the renderer's colour, byte by byte.
  EXPECT_EQ(w.Helmet().color, (engine::Color::FromBytes(0x9e, 0x9e, 0x9e)));
  EXPECT_EQ(w.costume->armor->sharedMesh(), "ArmorNone") << "nothing worn shows the bare default";
  EXPECT_EQ(w.costume->armor->sharedMaterial(), "#3fa7ff");

  // A picked helmet is shown though it is not owned; a picked gun changes no look.
  w.costume->SetCustomCostume(static_cast<int>(IEquipment_TYPE::HELMET), 2, 0, 0);
  // Index 2 is the second Dome in the helmet list. The gun pick below must leave this material as
  // it is.
  EXPECT_EQ(w.Helmet().sharedMaterial(), "#8d6e63");
  w.costume->SetCustomCostume(static_cast<int>(IEquipment_TYPE::GUN), 4, 0, 0);
  EXPECT_EQ(w.Helmet().sharedMaterial(), "#8d6e63");
  // Re-activating the model dresses it from what is worn again.
  w.costume->gameObject().SetActive(false);
  // Only an inactive object can be activated again, so it is switched off first; the picked helmet
  // does not survive this.
  w.costume->gameObject().SetActive(true);
  EXPECT_EQ(w.Helmet().sharedMaterial(), "#9e9e9e");
}

TEST(CostumeTest, TheFemaleModelOnlySwitchesAndItsGunsAreHerOwn) {
  CostumeWorld w;
  w.Select(CharacterID::Cassia);
  // The mesh is noted before either costume call, so the later comparison shows that neither of
  // them touched the helmet.
  const std::string before = w.Helmet().sharedMesh();
  w.costume->SetCostume();
  w.costume->SetCustomCostume(static_cast<int>(IEquipment_TYPE::HELMET), 1, 1, 0);
  EXPECT_TRUE(w.costume->girl->activeSelf());
  EXPECT_FALSE(w.costume->boy->activeSelf());
  EXPECT_EQ(w.Helmet().sharedMesh(), before);
  // The run has to start before weaponPlayer is read, because her gun is part of the run's set-up.
  w.StartRun();
  ASSERT_TRUE(w.Data().weaponPlayer);
  EXPECT_TRUE(w.Data().weaponPlayer->transform().IsChildOf(w.costume->girl->transform())) << "she holds her own gun";
}

TEST(StageThreeCameraTest, LooksFromTheOtherSideAndStillFollows) {
  HeroWorld w;
  auto& go = engine::GameObject::Create("Camera");
  go.AddComponent<engine::CameraRig>();
  auto& cam = go.AddComponent<StageThreeCamera>();
  // The rotations are compared by the angle between them, since a yaw of -220 and one of 140 are
  // the same direction.
  const engine::Quat want = engine::Quat::Euler(40, -220, 0);
  EXPECT_LT(engine::Quat::Angle(go.transform().rotation(), want), 0.01f);
  w.hero->transform().SetPosition({3, 0, 4});
  // One frame is enough for the camera to land exactly on the heroine's position plus its offset.
  w.eng.Frames(1);
  EXPECT_EQ(go.transform().position(), (engine::Vec3{3, 0, 4} + cam.offset));
  // The stage variant takes the shared controller's place, so code that asks for CameraController
  // gets this one.
  EXPECT_EQ(CameraController::Instance(), &cam);
}

// The eye looks along +z with 45 degrees to each side and a reach of 10. Two targets pass; each of
// the other four fails for one reason: Behind and Wide by angle (Wide is about 79 degrees off),
// Far by its distance of 14, and Hidden by the wall.
TEST(FieldOfViewTest, SeesWithinItsAngleAndRadiusUnlessHidden) {
  HeroWorld w(false);
  auto& eye = engine::GameObject::Create("Eye");
  eye.transform().SetPosition({0, 1, 0});
  auto& fov = eye.AddComponent<FieldOfView>();
  fov.viewRadius = 10;
  fov.viewAngle = 90;
  // Targets on a layer of their own, walls on the default one.
  constexpr int kTargets = 4;
  // Masks hold one bit per layer, so layer 4 is bit 4, not the number 4.
  fov.targetMask = 1u << kTargets;
  fov.obstacleMask = 1u << 0;
  auto target = [](const char* name, engine::Vec3 at) -> engine::GameObject& {
    auto& go = engine::GameObject::Create(name);
    go.SetLayer(kTargets);
    go.transform().SetPosition(at);
    go.AddComponent<engine::SphereCollider>().radius = 0.5f;
    return go;
  };
  engine::GameObject& ahead = target("Ahead", {0, 1, 6});
  engine::GameObject& nearer = target("Nearer", {1, 1, 3});
  target("Behind", {0, 1, -4});
  target("Wide", {5, 1, 1});
  target("Far", {0, 1, 14});
  target("Hidden", {-2, 1, 8});
  // The wall spans x from -2.25 to -0.75 at z = 5. The line to Hidden crosses there at x = -1.25,
  // while the lines to Ahead and Nearer pass clear of it.
  w.Wall({-1.5f, 1, 5}, {1.5f, 2, 0.4f});
  w.eng.Frames(2);
  ASSERT_TRUE(fov.enemyDetected);
  ASSERT_EQ(fov.visibleTargets.size(), 2u);
  // Ahead was created first, so Nearer in front shows that the list is sorted by distance.
  EXPECT_EQ(fov.visibleTargets[0].Get(), &nearer);
  EXPECT_EQ(fov.visibleTargets[1].Get(), &ahead);
  EXPECT_EQ(fov.currentTarget.Get(), &nearer);
  // At -11 degrees the ray reaches z = 5 near x = -0.97, inside the wall. At 90 degrees it runs
  // along +x, meets nothing and reports the full radius as its distance.
  const ViewCastInfo blocked = fov.ViewCast(-11);
  EXPECT_TRUE(blocked.hit);
  EXPECT_LT(blocked.dst, 10);
  const ViewCastInfo open = fov.ViewCast(90);
  EXPECT_FALSE(open.hit);
  EXPECT_FLOAT_EQ(open.dst, 10);
  EXPECT_NEAR(open.point.x, 10, 1e-4f);
}

TEST(ShooterTargetsTest, TouchingEnemiesAreListedNearestFirstUntilRemoved) {
  HeroWorld w(false);
  auto& shooter = engine::GameObject::Create("Shooter").AddComponent<ShooterTargets>();
  w.eng.Frames(1);
  auto enemy = [&](engine::Vec3 at) -> EnemyData& {
    EnemyController& e = w.Enemy(at);
    // The trigger callback is called by hand, so the shooter needs no collider and the enemies
    // need not move into it.
    shooter.OnTriggerEnter(*e.GetComponent<engine::Collider>());
    return *e.enemyData;
  };
  // The far enemy enters first, so picking the near one proves the order comes from distance and
  // not from entry.
  EnemyData& far = enemy({0, 0, 9});
  EnemyData& near = enemy({0, 0, 4});
  w.eng.Frames(1);
  EXPECT_TRUE(shooter.enemyDetected);
  EXPECT_EQ(shooter.currentTarget.Get(), &near);
  // A dead enemy stays listed: only RemoveTarget takes it off.
  near.GetComponent<EnemyController>()->Die();
  w.eng.Frames(1);
  EXPECT_EQ(shooter.currentTarget.Get(), &near);
  shooter.RemoveTarget(&near);
  w.eng.Frames(1);
  EXPECT_EQ(shooter.currentTarget.Get(), &far);
  shooter.RemoveTarget(&far);
  // The list is worked through once a frame, so enemyDetected is read only after a frame has
  // passed.
  w.eng.Frames(1);
  EXPECT_FALSE(shooter.enemyDetected);
}

}  // namespace
}  // namespace hero_test

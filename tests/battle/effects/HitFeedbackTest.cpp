// The visible answers to hits: bars that keep the camera's orientation, the heroine's bar
// colour, effects that switch themselves off, and the hurt flash.
#include <gtest/gtest.h>

#include "battle/effects/AutoDeactiveEff.h"
#include "battle/effects/Billboard.h"
#include "battle/effects/HpBar.h"
#include "battle/effects/HurtFlash.h"
#include "platform/ui/CameraRig.h"
#include "tests/battle/BattleTestSupport.h"

namespace {

TEST(HpBarTest, TurningTheCameraTurnsEveryBarInTheSameFrame) {
  battle_test::BattleWorld w;
  auto& camera = engine::GameObject::Create("Camera");
  camera.AddComponent<engine::CameraRig>();
  // The camera is tilted and turned before the bars exist, so neither bar can match it by keeping
  // its starting rotation.
  camera.transform().SetEulerAngles({40, -40, 0});
  std::vector<HpBar*> bars;
  for (float yaw : {0.0f, 90.0f}) {
    auto& enemy = engine::GameObject::Create("Enemy");
    // The parents face different ways, 0 and 90 degrees. A bar that only inherited its enemy's
    // rotation would fail for at least one of them.
    enemy.transform().SetEulerAngles({0, yaw, 0});
    bars.push_back(&engine::GameObject::Create("Bar", &enemy.transform()).AddComponent<HpBar>());
  }
  w.eng.Frames(2);
  camera.transform().SetEulerAngles({30, 120, 0});
  // A single frame is all the bars get after the turn, so one that copied the camera's previous
  // rotation would fail here.
  w.eng.Frames(1);
  for (HpBar* bar : bars) {
    const engine::Vec3 forward = bar->transform().forward(), up = bar->transform().up();
    // Forward alone would leave a roll about the view axis unnoticed, so up is compared too. A dot
    // product above 0.9999 means less than one degree apart.
    EXPECT_GT(engine::Vec3::Dot(forward, camera.transform().forward()), 0.9999f);
    EXPECT_GT(engine::Vec3::Dot(up, camera.transform().up()), 0.9999f);
  }
  HpBar& bar = *bars[0];
  bar.SetMaxHealth(0);
  EXPECT_EQ(bar.Fill(), 0) << "a bar without a maximum reads empty, not NaN";
}

TEST(BillboardTest, FillAndColourFollowHerHealth) {
  struct Case {
    float hp, max, fill;
    engine::Color color;
  };
  battle_test::BattleWorld w;
  auto& bar = engine::GameObject::Create("Bar").AddComponent<Billboard>();
  // The fill is the plain ratio and may leave 0 to 1, while the colour is held to that range: 120
  // of 100 fills 1.2 but is pure green, and -5 of 100 fills -0.05 but is pure red. A maximum of 0
  // gives fill 0 and red.
  for (const Case& c : {Case{50, 100, 0.5f, {0.5f, 0.5f, 0, 1}}, Case{120, 100, 1.2f, {0, 1, 0, 1}},
                        Case{-5, 100, -0.05f, {1, 0, 0, 1}}, Case{10, 0, 0, {1, 0, 0, 1}}}) {
    SCOPED_TRACE(std::to_string(c.hp) + " of " + std::to_string(c.max));
    bar.HealthBarFiller(c.hp, c.max);
    EXPECT_FLOAT_EQ(bar.healthBarFill, c.fill);
    EXPECT_EQ(bar.healthBarColor, c.color);
  }
  EXPECT_TRUE(Billboard::DisplayHealthPoint(30, 3));
  EXPECT_FALSE(Billboard::DisplayHealthPoint(30.5f, 3));
}

TEST(AutoDeactiveEffTest, EachActivationWatchesUntilTheEffectEnds) {
  battle_test::BattleWorld w;
  auto& go = engine::GameObject::Create("Fx");
  // The object stays off until the particle system is wired in, because activation is what starts
  // the watch.
  go.SetActive(false);
  auto& fx = go.AddComponent<engine::ParticleSystem>();
  fx.duration = 0.2f;
  fx.startLifetime = 0.1f;
  auto& off = go.AddComponent<AutoDeactiveEff>();
  off._particleSystem = &fx;
  go.SetActive(true);
  const engine::RoutineHandle first = off._threadDelayDeactive;
  w.eng.Frames(6);
  go.SetActive(false);
  go.SetActive(true);
  EXPECT_NE(off._threadDelayDeactive, first) << "a fresh watch for the fresh activation";
  // At 60 frames a second the effect lasts 0.2 + 0.1 s, or 18 frames. These 12 come on top of the
  // 6 before the restart, so a watch left over from the first activation would be due by now.
  w.eng.Frames(12);
  EXPECT_TRUE(go.activeSelf()) << "the restarted effect still plays";
  w.eng.Frames(12);
  EXPECT_FALSE(go.activeSelf());

  // An effect that does not start with its activation goes off at once.
  fx.playOnAwake = false;
  go.SetActive(true);
  // No frame runs in between, so the activation itself has to switch the object off.
  EXPECT_FALSE(go.activeSelf());
}

TEST(HurtFlashTest, FlashesTheModelAndPutsItsColoursBack) {
  battle_test::BattleWorld w;
  auto& go = engine::GameObject::Create("Fighter");
  auto& body = engine::GameObject::Create("Body", &go.transform()).AddComponent<ShapeRenderer>();
  body.color = {0.2f, 0.4f, 0.6f, 0.5f};
  auto& flash = go.AddComponent<HurtFlash>();
  flash.flashColor = {1, 0, 0, 1};
  flash.flashTime = 0.1f;
  flash.Flash();
  // The flash replaces red, green and blue but keeps the model's own alpha of 0.5, not the flash
  // colour's 1.
  EXPECT_EQ(body.color, (engine::Color{1, 0, 0, 0.5f}));
  w.eng.Frames(4);
  // The body is red at this moment. Taking its present colour as the one to restore would leave it
  // red for good.
  flash.Flash();  // a second hit only lengthens the flash
  w.eng.Frames(4);
  // Eight frames are past the first flash's 0.1 s, but only four into the second.
  EXPECT_TRUE(flash.IsFlashing());
  w.eng.Frames(4);
  EXPECT_EQ(body.color, (engine::Color{0.2f, 0.4f, 0.6f, 0.5f}));
  flash.Flash();
  go.SetActive(false);
  EXPECT_EQ(body.color, (engine::Color{0.2f, 0.4f, 0.6f, 0.5f})) << "a pooled fighter goes back in its own colours";
}

}  // namespace

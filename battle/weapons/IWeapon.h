// One of the heroine's guns: a shot gate over its cooldowns and magazine, a reload that always
// refills 35 rounds, and a firing attempt that takes one pooled bullet (three for the shotgun
// kind) aimed at the target. Upgrade tiers change the bullet size and the muzzle flash.
#pragma once

#include <functional>

#include "platform/anim/ParticleSystem.h"
#include "platform/engine/Component.h"
#include "platform/engine/Routine.h"
#include "platform/engine/TypeRegistry.h"

class IWeapon : public engine::Component {
 public:
  static constexpr int kMagazine = 35;
  static constexpr int kShotgunKind = 2;

  engine::Ref<engine::ParticleSystem> flash;
  // The muzzle; the gun's own object when none is set.
  engine::Ref<engine::GameObject> shootPosition;
  int typeBullet = 0;
  int cartridge = kMagazine;
  float shootTimer = 0;
  float shootColdown = 0.1f;
  float reloadTimer = 0;
  float reloadColdown = 0.1f;
  float bulletSize = 0.65f;

  void OnFirstFrame() override;
  // Once per gun object: divides the shot cooldown by the attack-speed grades.
  virtual void Setup();
  virtual void Reload(std::function<void()> reloaded);
  virtual bool Shoot(const std::function<void(bool)>& willReload, const std::function<void()>& reloaded);
  void Tick() override;

  // One firing attempt at an enemy; the gun's timers decide whether a shot leaves.
  void StartShoot(engine::Transform* target);
  void SetBulletSize(float size) { bulletSize = size; }
  // Compounds: each call adds that fraction of the flash's current scale.
  void AddMuzzleFlashSizePercent(float percentByOne);

  static void Describe(engine::Fields<IWeapon>& f) {
    f("flash", &IWeapon::flash);
    f("shootPosition", &IWeapon::shootPosition);
    f("typeBullet", &IWeapon::typeBullet);
    f("cartridge", &IWeapon::cartridge);
    f("shootColdown", &IWeapon::shootColdown);
    f("reloadColdown", &IWeapon::reloadColdown);
    f("bulletSize", &IWeapon::bulletSize);
  }

 private:
  engine::Routine IEReload(std::function<void()> reloaded);
};

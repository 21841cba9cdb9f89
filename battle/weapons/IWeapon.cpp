#include "battle/weapons/IWeapon.h"

#include "battle/heroine/Player.h"
#include "battle/pools/PlayerBulletPooling.h"
#include "equipment/EquipmentManager.h"
#include "platform/engine/Engine.h"
#include "services/SoundManager.h"

ENGINE_REGISTER_COMPONENT(IWeapon)

void IWeapon::OnFirstFrame() { Setup(); }

void IWeapon::Setup() {
  shootTimer = 0;
  reloadTimer = 0;
  shootColdown = shootColdown / (1.0f + EquipmentManager::Instance()->gradleSkillHandler.GetAttackSkilllAtkSpeedPercentByOne());
}

void IWeapon::Tick() {
  const float dt = engine::Time::deltaTime();
  shootTimer += dt;
  reloadTimer += dt;
}

bool IWeapon::Shoot(const std::function<void(bool)>& willReload, const std::function<void()>& reloaded) {
  if (reloadTimer < reloadColdown || shootTimer < shootColdown || cartridge <= 0) return false;
  const int before = cartridge;
  --cartridge;
  shootTimer = 0;
  if (before > 1) {
    if (willReload) willReload(false);
  } else {
    if (willReload) willReload(true);
    Reload(reloaded);
  }
  return true;
}

void IWeapon::Reload(std::function<void()> reloaded) { StartRoutine(IEReload(std::move(reloaded))); }

engine::Routine IWeapon::IEReload(std::function<void()> reloaded) {
  co_await engine::WaitForSeconds{reloadColdown};
  cartridge = kMagazine;
  shootTimer = 0;
  reloadTimer = 0;
  if (reloaded) reloaded();
}

void IWeapon::StartShoot(engine::Transform* target) {
  if (!Shoot([](bool) {}, [] {})) return;
  if (flash) flash->Play();
  if (SoundManager::HasInstance()) SoundManager::Instance()->PlayGunShoot(typeBullet);
  engine::Transform& muzzle = shootPosition ? shootPosition->transform() : transform();
  auto damage = [] {
    return Player::HasInstance() && Player::Instance()->playerData
               ? static_cast<float>(static_cast<int>(Player::Instance()->playerData->GetDamage()))
               : 0.0f;
  };
  PlayerBulletPooling* pool = PlayerBulletPooling::Instance();
  pool->SpawnBullet(bulletSize, typeBullet, muzzle, damage(), target, 0);
  if (typeBullet == kShotgunKind) {
    pool->SpawnBullet(bulletSize, typeBullet, muzzle, damage(), target, 1);
    pool->SpawnBullet(bulletSize, typeBullet, muzzle, damage(), target, 2);
  }
}

void IWeapon::AddMuzzleFlashSizePercent(float percentByOne) {
  if (!flash) return;
  engine::Transform& t = flash->transform();
  const engine::Vec3 s = t.localScale();
  t.SetLocalScale(s + s * percentByOne);
}

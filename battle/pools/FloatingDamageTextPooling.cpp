/*
 * Takes a text at the given point, passes it the damage through Seek and then calls AutoDisable on
 * it.
 */
#include "battle/pools/FloatingDamageTextPooling.h"

#include "battle/pools/PoolSpawn.h"

ENGINE_REGISTER_COMPONENT(FloatingDamageTextPooling)

FloatingText* FloatingDamageTextPooling::SpawnFloatingText(float dmg, engine::Vec3 pos) {
  return PoolSpawn::Take<FloatingText>(
      floatingTexts, isCreateNew, _isHadObject, *this, pos, [dmg](FloatingText& t) { t.Seek(dmg); },
      [](FloatingText& t) { t.AutoDisable(); });
}

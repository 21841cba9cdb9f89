/*
 * Takes a floating text from the pool at the hit position and fills in the damage as its string.
 */
#include "battle/FloatingDamageTextPooling.h"

#include <sstream>

#include "battle/PoolSpawn.h"

ENGINE_REGISTER_COMPONENT(FloatingDamageTextPooling)

FloatingText* FloatingDamageTextPooling::SpawnFloatingText(float dmg, engine::Vec3 pos) {
  return PoolSpawn::Take<FloatingText>(floatingTexts, isCreateNew, _isHadObject, *this, pos, [dmg](FloatingText& t) {
    // The general number format: 250, 12.5.
    std::ostringstream text;
    // A stream keeps six significant digits by default, so 1234.567 becomes "1234.57".
    text << dmg;
    t.text = text.str();
  });
}

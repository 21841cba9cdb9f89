#include "battle/pools/FloatingDamageTextPooling.h"

#include <charconv>
#include <cmath>
#include <string>

#include "battle/pools/PoolSpawn.h"

ENGINE_REGISTER_COMPONENT(FloatingDamageTextPooling)

namespace {
// The number as players read it: "250", "12.5", "1234567"; never an exponent, a grouping mark
// or float noise such as "0.100000001".
std::string DamageText(float dmg) {
  if (!std::isfinite(dmg)) return "0";
  char buffer[64];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, dmg, std::chars_format::fixed);
  return std::string(buffer, result.ptr);
}
}  // namespace

FloatingText* FloatingDamageTextPooling::SpawnFloatingText(float dmg, engine::Vec3 pos) {
  return PoolSpawn::Take<FloatingText>(floatingTexts, isCreateNew, _isHadObject, *this, pos,
                                       [dmg](FloatingText& t) { t.text = DamageText(dmg); });
}

/*
 * Holds the replaceable functions through which skills ask for equipment values, and fills them
 * with neutral defaults during static initialisation, so that a call finds a target without any
 * equipment set up.
 */
#include "battle/skills/SkillLinks.h"

#include <array>

std::function<float()> SkillLinks::skillDamagePercent;
std::function<float()> SkillLinks::skillDurationPercent;
std::function<float()> SkillLinks::skillCooldownPercent;
std::function<int(int)> SkillLinks::specialEvoValue;
std::function<SkillLinks::GunLook(int)> SkillLinks::gunLook;

void SkillLinks::Reset() {
  skillDamagePercent = [] { return 0.0f; };
  skillDurationPercent = [] { return 0.0f; };
  skillCooldownPercent = [] { return 0.0f; };
  specialEvoValue = [](int) { return 0; };
  gunLook = [](int id) {
    // The five gun definitions in WeaponID order.
    static const std::array<const char*, 5> names = {"SCAR-L", "M4A1", "SHOTGUN", "GATLING", "INFINITY"};
    static const std::array<const char*, 5> previews = {"SCARL", "M4A1", "SHOTGUN", "GATLING",
                                                        "INFINITY"};
    // Ids 0 to 4 are valid: 0 gives "SCAR-L" with picture "SCARL", while -1 or 5 gives two empty
    // strings.
    if (id < 0 || id >= static_cast<int>(names.size())) return GunLook{};
    return GunLook{names[static_cast<size_t>(id)], previews[static_cast<size_t>(id)]};
  };
}

namespace {
// Must stay below the five definitions: statics in one source file are initialised in order, and
// Reset assigns to them.
const bool linksReady [[maybe_unused]] = (SkillLinks::Reset(), true);
}

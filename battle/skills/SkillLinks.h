// What the skills and the draft ask of the equipment layer: the grade percents of the equipped
// items, the special evolutions' values and the gun definitions' names and pictures. The
// equipment layer installs its functions when it exists; the stand-ins answer a player without
// grades or evolutions and the built-in gun names.
#pragma once

#include <functional>
#include <string>

struct SkillLinks {
  // GradleSkillHandler: skill damage, active-skill duration and active-skill cooldown percents.
  static std::function<float()> skillDamagePercent;
  static std::function<float()> skillDurationPercent;
  static std::function<float()> skillCooldownPercent;
  // SpecialEvoAssetData.GetValueToIngame(identity), the identity by its number.
  static std::function<int(int identity)> specialEvoValue;
  // EquipmentManager.guns[id]: its itemName and preview sprite.
  struct GunLook {
    std::string itemName;
    std::string preview;
  };
  static std::function<GunLook(int id)> gunLook;

  // Puts every link back to its stand-in (tests).
  static void Reset();
};

// The playable characters' rows (data asset): name, flat bonuses, one specialty and the stage that
// must be cleared before a character can be unlocked.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "data/GameEnums.h"
#include "platform/prefs/RecordJson.h"

struct QuirkSpecial {
  CharacterSpecialty specialty = CharacterSpecialty::AddTotalAttackPercent;
  int value = 0;
  static void Describe(engine::RecordFields<QuirkSpecial>& f) {
    f.Field("specialty", &QuirkSpecial::specialty).Field("value", &QuirkSpecial::value);
  }
};

struct Quirk {
  std::string characterName;
  int atkValue = 0;
  int hpValue = 0;
  QuirkSpecial specialQuirk;
  int stageClearedToUnlock = 0;
  static void Describe(engine::RecordFields<Quirk>& f) {
    f.Field("characterName", &Quirk::characterName)
        .Field("atkValue", &Quirk::atkValue)
        .Field("hpValue", &Quirk::hpValue)
        .Field("specialQuirk", &Quirk::specialQuirk)
        .Field("stageClearedToUnlock", &Quirk::stageClearedToUnlock);
  }
};

class CharacterQuirkAsset {
 public:
  std::vector<Quirk> characterQuirks;
  // The label each specialty is shown with.
  std::map<CharacterSpecialty, std::string> skillDefineDict = {{CharacterSpecialty::AddTotalAttackPercent, "ATK"},
                                                               {CharacterSpecialty::AddTotalHpPercent, "HP"}};

  int GetAddingAtkValueToStats(CharacterID _id) const { return Row(_id).atkValue; }
  int GetAddingHpValueToStats(CharacterID _id) const { return Row(_id).hpValue; }
  std::string GetCharName(CharacterID _id) const { return Row(_id).characterName; }
  int GetStageUnlockRequirement(CharacterID _id) const { return Row(_id).stageClearedToUnlock; }
  bool CanBeUnlocked(CharacterID _id) const;
  CharacterSpecialty GetCharacterSpecialtyType(CharacterID _id) const { return Row(_id).specialQuirk.specialty; }
  int GetCharacterSpecialtyValue(CharacterID _id) const { return Row(_id).specialQuirk.value; }
  // "Special Ability\n<label> +<value>%", as the character screens show it.
  std::string SpecialAbilityText(CharacterID _id) const;
  // For the selected character.
  int GetSpecialtyAddAttackValuePercent() const;
  int GetSpecialtyAddHpValuePercent() const;

  static void Describe(engine::RecordFields<CharacterQuirkAsset>& f) {
    f.Field("characterQuirks", &CharacterQuirkAsset::characterQuirks);
  }

 private:
  // A character without a row reads as an empty row (no bonus), with a log line.
  const Quirk& Row(CharacterID _id) const;
};

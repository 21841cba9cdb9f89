/*
 * Answers questions about a character by using its id as an index into the rows, so row order must
 * match the CharacterID values. The bonus getters first ask DataManager for the selected
 * character, and the unlock check compares with the stages cleared in LevelsConfig.
 */
#include "data/CharacterQuirkAsset.h"

#include "data/DataManager.h"
#include "data/LevelsConfig.h"
#include "platform/engine/Log.h"

const Quirk& CharacterQuirkAsset::Row(CharacterID _id) const {
  const int index = static_cast<int>(_id);
  if (index >= 0 && index < static_cast<int>(characterQuirks.size())) return characterQuirks[index];
  // Static, so the returned reference stays valid after the call.
  static const Quirk none;
  engine::Log::Error("CharacterQuirkAsset: no row for character " + std::to_string(index));
  return none;
}

bool CharacterQuirkAsset::CanBeUnlocked(CharacterID _id) const {
  return LevelsConfig::Instance()->CleardStage() >= GetStageUnlockRequirement(_id);
}

std::string CharacterQuirkAsset::SpecialAbilityText(CharacterID _id) const {
  auto label = skillDefineDict.find(GetCharacterSpecialtyType(_id));
  // An HP specialty of 10 ends in "HP +10%"; a specialty without a label leaves that part empty.
  return "Special Ability\n" + (label != skillDefineDict.end() ? label->second : std::string()) + " +" +
         std::to_string(GetCharacterSpecialtyValue(_id)) + "%";
}

int CharacterQuirkAsset::GetSpecialtyAddAttackValuePercent() const {
  const CharacterID selected = DataManager::Instance()->userData->CharacterIDSelectedEnum();
  // A character has one specialty, so at most one of the two percent getters is above 0 for it.
  return GetCharacterSpecialtyType(selected) == CharacterSpecialty::AddTotalAttackPercent ? GetCharacterSpecialtyValue(selected) : 0;
}

int CharacterQuirkAsset::GetSpecialtyAddHpValuePercent() const {
  const CharacterID selected = DataManager::Instance()->userData->CharacterIDSelectedEnum();
  return GetCharacterSpecialtyType(selected) == CharacterSpecialty::AddTotalHpPercent ? GetCharacterSpecialtyValue(selected) : 0;
}

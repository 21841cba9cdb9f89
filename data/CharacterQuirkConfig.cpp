/*
 * Keeps character ownership as one preference integer per character and reads gender from an
 * in-memory map. Saving and checking build their key the same way, so they agree on what is owned.
 */
#include "data/CharacterQuirkConfig.h"

#include "data/DataAsset.h"
#include "data/DataManager.h"
#include "data/USER_DATA.h"
#include "platform/prefs/PlayerPrefs.h"

ENGINE_REGISTER_COMPONENT(CharacterQuirkConfig)

void CharacterQuirkConfig::OnCreated() {
  if (!scriptableAsset.empty()) DataAsset::Load(scriptableAsset, scriptable);
}

void CharacterQuirkConfig::OnFirstFrame() { SaveProgressBought(CharacterID::Ryder); }

std::string CharacterQuirkConfig::BoughtKey(CharacterID _id) {
  return std::string(USER_DATA::CharacterBought) + std::to_string(static_cast<int>(_id));
}

void CharacterQuirkConfig::SaveProgressBought(CharacterID _id) { engine::PlayerPrefs::SetInt(BoughtKey(_id), boughtID); }

bool CharacterQuirkConfig::IsBought(CharacterID _id) const { return engine::PlayerPrefs::GetInt(BoughtKey(_id), 0) == boughtID; }

bool CharacterQuirkConfig::IsMale() const {
  // Looks up the character selected in the player record; an id with no map entry gives false.
  auto it = characterGender.find(DataManager::Instance()->userData->CharacterIDSelectedEnum());
  return it != characterGender.end() && it->second;
}

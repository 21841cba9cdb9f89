// Which playable characters the player owns and which one is male; the rows come from the
// character data asset. The default character is owned from the first frame on.
#pragma once

#include <map>
#include <string>

#include "data/CharacterQuirkAsset.h"
#include "platform/engine/Component.h"
#include "platform/engine/TypeRegistry.h"

class CharacterQuirkConfig : public engine::Component {
 public:
  static constexpr int boughtID = 1;

  std::string scriptableAsset = "data/Characters.json";
  CharacterQuirkAsset scriptable;
  std::map<CharacterID, bool> characterGender = {{CharacterID::Ryder, true}, {CharacterID::Cassia, false}};

  void OnCreated() override;
  void OnFirstFrame() override;

  void SaveProgressBought(CharacterID _id);
  bool IsBought(CharacterID _id) const;
  bool IsMale() const;
  static std::string BoughtKey(CharacterID _id);

  static void Describe(engine::Fields<CharacterQuirkConfig>& f) {
    f("scriptableAsset", &CharacterQuirkConfig::scriptableAsset);
  }
};

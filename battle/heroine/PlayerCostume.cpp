/*
 * Shows either the boy or the girl model and puts equipment looks on the boy's five renderers.
 * SetCostume does this for all the equipped items on activation, SetCustomCostume for a single
 * slot; both settle the model first and stop there for a female character. Each slot then takes
 * its mesh and material from the costume table.
 */
#include "battle/heroine/PlayerCostume.h"

#include "data/CharacterQuirkConfig.h"
#include "data/DataManager.h"
#include "data/GlobalConfig.h"
#include "data/UserData.h"
#include "equipment/EquipmentManager.h"
#include "equipment/IEquipment.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"

ENGINE_REGISTER_COMPONENT(PlayerCostume)

namespace {

bool IsMale(int character) {
  // When the config is there it alone decides: a character missing from its map counts as female.
  // The Ryder rule below applies only without a config.
  if (GlobalConfig::HasInstance())
    if (const CharacterQuirkConfig* quirks = GlobalConfig::Instance()->charactersQuirk.Get()) {
      auto found = quirks->characterGender.find(static_cast<CharacterID>(character));
      return found != quirks->characterGender.end() && found->second;
    }
  return character == static_cast<int>(CharacterID::Ryder);
}

int SelectedCharacter() {
  UserData* user = DataManager::Instance()->userData.Get();
  return static_cast<int>(user ? user->CharacterIDSelectedEnum() : CharacterID::Ryder);
}

}  // namespace

const EquipCostumeHolder* PlayerCostume::Table() {
  if (EquipmentManager::HasInstance())
    if (const EquipCostumeHolder* holder = EquipmentManager::Instance()->equipCostumeHolder.Get()) return holder;
  return engine::FindObjectOfType<EquipCostumeHolder>();
}

// More than a test: it also switches the two models, so calling it for a preview changes what is
// on screen.
bool PlayerCostume::CheckGenderGirl(int character) {
  const bool male = IsMale(character);
  if (girl) girl->SetActive(!male);
  if (boy) boy->SetActive(male);
  return !male;
}

// A kind without a renderer of its own gives null, and the callers then leave the clothes alone.
SkinnedMeshRenderer* PlayerCostume::Slot(int kind) const {
  switch (static_cast<IEquipment_TYPE>(kind)) {
    case IEquipment_TYPE::HELMET: return helmet.Get();
    case IEquipment_TYPE::GLOVE: return gloves.Get();
    case IEquipment_TYPE::ARMOR: return armor.Get();
    case IEquipment_TYPE::BELT: return belt.Get();
    case IEquipment_TYPE::SHOE: return shoes.Get();
    default: return nullptr;
  }
}

void PlayerCostume::SetCostume() {
  const int character = SelectedCharacter();
  if (CheckGenderGirl(character)) return;
  for (IEquipment_TYPE kind : {IEquipment_TYPE::ARMOR, IEquipment_TYPE::SHOE, IEquipment_TYPE::GLOVE,
                               IEquipment_TYPE::BELT, IEquipment_TYPE::HELMET}) {
    const int k = static_cast<int>(kind);
    SetCustomCostumeForm(Slot(k), k, IEquipment::EquipIDOf(kind), character, IEquipment::EquipIndexOf(kind));
  }
}

void PlayerCostume::SetCustomCostume(int kind, int id, int character, int equipIndex) {
  if (CheckGenderGirl(character)) return;
  if (SkinnedMeshRenderer* slot = Slot(kind)) SetCustomCostumeForm(slot, kind, id, character, equipIndex);
}

void PlayerCostume::SetCustomCostumeForm(SkinnedMeshRenderer* renderer, int kind, int id, int character,
                                         int equipIndex) {
  if (!renderer) return;
  const EquipCostumeHolder* table = Table();
  if (!table) {
    // Static, so that five slots, or several models, without a table log one warning between them.
    static bool reported = false;
    if (!reported) engine::Log::Warning("PlayerCostume: no costume table; the model keeps its look");
    reported = true;
    return;
  }
  // The table takes equipIndex before character, the reverse of this method's parameters. All are
  // ints, so a swap would compile unnoticed.
  renderer->SetSharedMesh(table->GetMesh(kind, id, equipIndex, character));
  renderer->SetSharedMaterial(table->GetMat(kind, id, equipIndex, character));
}

#include "equipment/screens/PreviewOutfit.h"

#include "data/CharacterQuirkConfig.h"
#include "data/DataManager.h"
#include "data/EquipCostumeHolder.h"
#include "data/GlobalConfig.h"
#include "equipment/EquipmentManager.h"
#include "equipment/screens/ItemLook.h"
#include "home/HomeUi.h"

void PreviewOutfit::Dress() {
  const UserData* user = DataManager::Instance()->userData.Get();
  const CharacterQuirkConfig* characters = GlobalConfig::Instance()->charactersQuirk.Get();
  const CharacterID selected = user ? user->CharacterIDSelectedEnum() : CharacterID::Ryder;
  bool male = true;
  if (characters) {
    auto it = characters->characterGender.find(selected);
    male = it == characters->characterGender.end() || it->second;
  }
  home_ui::Show(boy, male);
  home_ui::Show(girl, !male);
  if (!male) return;
  struct Piece {
    IEquipment_TYPE kind;
    engine::GameObject* go;
  };
  const Piece pieces[] = {{IEquipment_TYPE::ARMOR, armor.Get()}, {IEquipment_TYPE::SHOE, shoes.Get()},
                          {IEquipment_TYPE::GLOVE, gloves.Get()}, {IEquipment_TYPE::BELT, belt.Get()},
                          {IEquipment_TYPE::HELMET, helmet.Get()}};
  EquipmentManager* manager = EquipmentManager::Instance();
  const EquipCostumeHolder* table = manager->equipCostumeHolder.Get();
  for (const Piece& p : pieces) {
    if (!p.go) continue;
    int index = -1;
    const IEquipment* worn = manager->GetEquippedItem(p.kind, &index);
    engine::Color color = worn ? ItemLook::RankColor(worn->GetItemRank(index)) : bareColor;
    if (table) {
      const int kind = static_cast<int>(p.kind);
      const std::string mat = worn ? table->GetMat(kind, worn->id, index, static_cast<int>(selected))
                                   : table->GetDefaultMat(static_cast<int>(selected));
      engine::Color costume;
      if (engine::Color::FromHex(mat.c_str(), costume)) color = costume;
    }
    for (engine::Image* image : p.go->GetComponentsInChildren<engine::Image>(true)) image->color = color;
    if (auto* name = p.go->GetComponentInChildren<engine::Text>(true)) {
      name->SetText(worn ? worn->itemName : "");
      name->color = ItemLook::TextOn(color);
    }
  }
}

ENGINE_REGISTER_COMPONENT(PreviewOutfit)

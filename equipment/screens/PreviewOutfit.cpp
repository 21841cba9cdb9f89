/*
 * Copies the look of the costume's renderers onto the preview widgets beneath them. Paint runs
 * from LateTick, pairs each equipment kind with its renderer and asks the manager for the worn
 * copy. It keeps no state between frames, so a change of costume shows at the next paint.
 */
#include "equipment/screens/PreviewOutfit.h"

#include "battle/heroine/PlayerCostume.h"
#include "equipment/EquipmentManager.h"
#include "equipment/screens/ItemLook.h"
#include "platform/ui/Text.h"

void PreviewOutfit::Paint() {
  const PlayerCostume* costume = GetComponent<PlayerCostume>();
  if (!costume || !costume->boy || !costume->boy->activeInHierarchy()) return;
  struct Part {
    IEquipment_TYPE kind;
    const SkinnedMeshRenderer* renderer;
  };
  const Part parts[] = {{IEquipment_TYPE::ARMOR, costume->armor.Get()}, {IEquipment_TYPE::SHOE, costume->shoes.Get()},
                        {IEquipment_TYPE::GLOVE, costume->gloves.Get()}, {IEquipment_TYPE::BELT, costume->belt.Get()},
                        {IEquipment_TYPE::HELMET, costume->helmet.Get()}};
  EquipmentManager* manager = EquipmentManager::Instance();
  for (const Part& p : parts) {
    if (!p.renderer) continue;
    int index = -1;
    const IEquipment* worn = manager->GetEquippedItem(p.kind, &index);
    // The renderer's colour wins if it has a material; otherwise the worn copy's rank decides, and
    // bareColor remains when nothing is worn.
    engine::Color color = bareColor;
    if (!p.renderer->sharedMaterial().empty()) color = p.renderer->color;
    else if (worn) color = ItemLook::RankColor(worn->GetItemRank(index));  // no costume table: the copy's rank
    // The true argument includes inactive children, so hidden widgets are coloured too.
    for (engine::Image* image : p.renderer->gameObject().GetComponentsInChildren<engine::Image>(true)) image->color = color;
    if (auto* name = p.renderer->gameObject().GetComponentInChildren<engine::Text>(true)) {
      name->SetText(worn ? worn->itemName : "");
      name->color = ItemLook::TextOn(color);
    }
  }
}

ENGINE_REGISTER_COMPONENT(PreviewOutfit)

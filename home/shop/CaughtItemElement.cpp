/*
 * Fills the widgets of an item view from an equipment definition and a rank. ShowElement builds on
 * ShowItem, and CopyLookFrom repeats a finished look without needing the definition again. Each
 * widget is optional, and a missing one is passed over.
 */
#include "home/shop/CaughtItemElement.h"

#include "equipment/EquipmentManager.h"
#include "equipment/IEquipment.h"

ENGINE_REGISTER_COMPONENT(CaughtItemBase)
ENGINE_REGISTER_COMPONENT(CaughtItemElement)

namespace {
// The tile behind an item when the rank has no sprite: the rank's colour over the popup's panel,
// dark enough for white labels.
constexpr engine::Color kPanel{0.13f, 0.16f, 0.23f, 1};
}  // namespace

void CaughtItemBase::ShowItem(const IEquipment& definition, int rankFromOne) {
  const EquipmentManager& manager = *EquipmentManager::Instance();
  const RankFromOne rank(rankFromOne);
  const engine::Color rankColor = manager.GetRankColor(rank);
  if (engine::Image* bg = itemBg.Get()) {
    const int index = rank.FromZero();
    // Ranks count from 1 and sprites from 0, so rank 3 takes rankSprites[2]; a rank outside the
    // list gets an empty name and so the coloured tile below.
    bg->sprite = index >= 0 && index < static_cast<int>(manager.rankSprites.size()) ? manager.rankSprites[index] : "";
    // The tile goes 30% of the way from the panel to the rank's colour: a red part of 1 gives 0.13
    // + 0.3 * 0.87 = 0.391. A real sprite is tinted white to keep its own colours.
    bg->color = bg->sprite.empty() ? engine::Color::Lerp(kPanel, rankColor, 0.3f) : engine::Color::White();
  }
  if (engine::Image* icon = itemIcon.Get()) icon->sprite = definition.preview;
  if (engine::Text* label = rankLabel.Get()) {
    label->SetText(rank.IsValid() ? Name(static_cast<RANK_TYPE>(rank.FromZero())) : "");
    label->color = rankColor;
  }
  if (engine::Text* label = kindLabel.Get()) label->SetText(Name(definition.IType));
}

void CaughtItemBase::CopyLookFrom(const CaughtItemBase& other) {
  // A part is copied only when both views have it; otherwise this view keeps what it showed.
  if (itemBg && other.itemBg) {
    itemBg->sprite = other.itemBg->sprite;
    itemBg->color = other.itemBg->color;
  }
  if (itemIcon && other.itemIcon) itemIcon->sprite = other.itemIcon->sprite;
  if (rankLabel && other.rankLabel) {
    rankLabel->SetText(other.rankLabel->text);
    rankLabel->color = other.rankLabel->color;
  }
  if (kindLabel && other.kindLabel) kindLabel->SetText(other.kindLabel->text);
}

void CaughtItemElement::ShowElement(const IEquipment& definition, int rankFromOne) {
  ShowItem(definition, rankFromOne);
  if (engine::Text* label = header.Get()) {
    label->SetText(definition.itemName);
    label->color = EquipmentManager::Instance()->GetRankColor(RankFromOne(rankFromOne));
  }
  itemDes = definition.Description;
}

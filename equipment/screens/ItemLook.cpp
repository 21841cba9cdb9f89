/*
 * Derives the colours and words for an equipment copy and applies them to the images and labels
 * passed in. RankColor is the base: it tints the tile, and TextOn picks an ink from it, so tile
 * and text match for a rank. SetIcon reaches ItemCaption::Set when the picture carries a caption,
 * and that method uses the same helpers.
 */
#include "equipment/screens/ItemLook.h"

#include "equipment/EquipmentManager.h"
#include "equipment/IEquipment.h"

namespace ItemLook {

engine::Color RankColor(int rank) {
  // The chest popup's blend of the rank colour into the panel, so that a copy looks the same in
  // both places and white labels stay readable on every rank.
  static const engine::Color kPanel{0.13f, 0.16f, 0.23f, 1};
  static const engine::Color kGrey{0.42f, 0.46f, 0.55f, 1};
  if (!Equipment::IsRank(rank)) return kGrey;
  // Ranks here count from 0 but RankFromOne counts from 1, hence the + 1. The blend keeps 55% of
  // the panel: a red channel of 1 becomes 0.13 * 0.55 + 0.45, about 0.52.
  return engine::Color::Lerp(kPanel, EquipmentManager::Instance()->GetRankColor(RankFromOne(rank + 1)), 0.45f);
}

engine::Color TextOn(engine::Color background) {
  // Green weighs most: pure green gives 0.587 and dark ink, pure red 0.299 and white ink. Alpha
  // plays no part.
  const float luminance = 0.299f * background.r + 0.587f * background.g + 0.114f * background.b;
  return luminance > 0.55f ? engine::Color{0.08f, 0.09f, 0.12f, 1} : engine::Color{1, 1, 1, 1};
}

std::string RankLetter(int rank) { return Equipment::IsRank(rank) ? Name(static_cast<RANK_TYPE>(rank)) : ""; }

std::string KindName(IEquipment_TYPE kind) {
  switch (kind) {
    case IEquipment_TYPE::GUN: return "Gun";
    case IEquipment_TYPE::HELMET: return "Helmet";
    case IEquipment_TYPE::GLOVE: return "Gloves";
    case IEquipment_TYPE::ARMOR: return "Armor";
    case IEquipment_TYPE::BELT: return "Belt";
    case IEquipment_TYPE::SHOE: return "Shoes";
  }
  return "";
}

std::string LevelText(int level) { return "LV" + std::to_string(level); }

void SetRankBackground(engine::Image* background, int rank) {
  if (!background) return;
  const auto& sprites = EquipmentManager::Instance()->rankSprites;
  // The sprite has its own range check, so a valid rank without a sprite still gets its colour.
  background->sprite = rank >= 0 && rank < static_cast<int>(sprites.size()) ? sprites[rank] : std::string();
  background->color = RankColor(rank);
}

void SetIcon(engine::Image* icon, const IEquipment& item, int rank) {
  if (!icon) return;
  icon->sprite = item.preview;
  if (auto* caption = icon->gameObject().GetComponent<ItemCaption>()) caption->Set(item, rank);
}

void CopyLook(const engine::Image* from, engine::Image* to) {
  if (!from || !to) return;
  to->sprite = from->sprite;
  to->color = from->color;
  const auto* a = from->gameObject().GetComponent<ItemCaption>();
  auto* b = to->gameObject().GetComponent<ItemCaption>();
  // Sprite and colour are copied by now; the words follow only when both pictures have a caption.
  if (!a || !b) return;
  auto copy = [](const engine::Ref<engine::Text>& src, const engine::Ref<engine::Text>& dst) {
    if (src && dst) {
      dst->SetText(src->text);
      dst->color = src->color;
    }
  };
  copy(a->txtName, b->txtName);
  copy(a->txtKind, b->txtKind);
  copy(a->txtRank, b->txtRank);
}

void SetPressedLook(engine::GameObject* button, const std::string& sprite, bool pressed) {
  if (!button) return;
  static const engine::Color kPressed{0.99f, 0.74f, 0.25f, 1};
  static const engine::Color kIdle{0.2f, 0.25f, 0.36f, 1};
  if (auto* image = button->GetComponent<engine::Image>()) {
    image->sprite = sprite;
    image->color = pressed ? kPressed : kIdle;
  }
  // The ink follows the fill: the pressed colour has a luminance of about 0.76 and gets dark text,
  // the idle one about 0.25 and gets white.
  if (auto* label = button->GetComponentInChildren<engine::Text>()) label->color = TextOn(pressed ? kPressed : kIdle);
}

}  // namespace ItemLook

void ItemCaption::Set(const IEquipment& item, int rank) {
  // The ink is chosen against the rank's tile colour, not against the picture.
  const engine::Color ink = ItemLook::TextOn(ItemLook::RankColor(rank));
  if (engine::Text* t = txtName.Get()) {
    t->SetText(item.itemName);
    t->color = ink;
  }
  if (engine::Text* t = txtKind.Get()) {
    t->SetText(ItemLook::KindName(item.IType));
    t->color = {ink.r, ink.g, ink.b, 0.8f};
  }
  if (engine::Text* t = txtRank.Get()) {
    t->SetText(ItemLook::RankLetter(rank));
    t->color = ink;
  }
}

ENGINE_REGISTER_COMPONENT(ItemCaption)

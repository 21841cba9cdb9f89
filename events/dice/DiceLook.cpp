/*
 * Turns prize data into pictures, colours and captions for the dice views. The functions keep no
 * state and read their art and item names from EquipmentManager, which must exist before those
 * that use it are called. Frame colour comes first and label colour follows from it, so FitLabels
 * belongs after the frame has been coloured.
 */
#include "events/dice/DiceLook.h"

#include "equipment/EquipmentManager.h"

namespace dice_look {

void SetRankFrame(engine::Image& frame, int rank) {
  const EquipmentManager* equipment = EquipmentManager::Instance();
  if (rank >= 0 && rank < static_cast<int>(equipment->rankSprites.size())) frame.sprite = equipment->rankSprites[rank];
  // RankFromOne counts from 1, so rank 0 is passed as 1. The colour is set even when the rank has
  // no picture and the old sprite stays.
  frame.color = equipment->GetRankColor(RankFromOne(rank + 1));
}

void SetEquipmentPreview(engine::Image& picture, const IPrizzEquipment& prize, engine::Text* name) {
  // An unknown definition leaves both the picture and the name as they were.
  if (const IEquipment* item = EquipmentManager::Instance()->GetItemType(prize.typeEquipment, prize.id)) {
    picture.sprite = item->preview;
    if (name) name->SetText(item->itemName);
  }
}

std::string BookSprite(BookType type) { return EquipmentManager::Instance()->GetBookSprite(type); }

engine::Color KindColor(TYPEPRIZZDICE type) {
  switch (type) {
    case TYPEPRIZZDICE::DESIGNBOOK: return engine::Color::FromBytes(124, 92, 214, 255);
    case TYPEPRIZZDICE::DICE: return engine::Color::FromBytes(245, 158, 59, 255);
    case TYPEPRIZZDICE::CASH: return engine::Color::FromBytes(41, 171, 226, 255);
    default: return NeutralColor();
  }
}

engine::Color NeutralColor() { return engine::Color::FromBytes(72, 84, 112, 255); }

engine::Color TextOn(engine::Color frame) {
  // Green weighs most, as the eye sees it brightest. The bonus-move orange (245, 158, 59) gives
  // about 0.68 and gets dark text; the neutral frame gives about 0.33 and gets white.
  const float luma = 0.299f * frame.r + 0.587f * frame.g + 0.114f * frame.b;
  return luma > 0.65f ? engine::Color::FromBytes(38, 48, 67, 255) : engine::Color{1, 1, 1, 1};
}

void FitLabels(const engine::Image* frame, engine::Text* a, engine::Text* b) {
  if (!frame) return;
  const engine::Color color = TextOn(frame->color);
  if (a) a->color = color;
  if (b) b->color = color;
}

std::string Caption(const IDataTurn& data) {
  static const char* const kBooks[] = {"Gun books", "Helmet books", "Glove books", "Armor books", "Belt books", "Shoe books"};
  switch (data.typePrizz) {
    case TYPEPRIZZDICE::DESIGNBOOK: {
      const int kind = static_cast<int>(data.designBookPrizz.bookType);
      // The book type indexes the table directly, so the table's order must follow BookType;
      // values outside it get the general word.
      return kind >= 0 && kind < 6 ? kBooks[kind] : "Books";
    }
    case TYPEPRIZZDICE::COIN: return "Gold";
    case TYPEPRIZZDICE::EQUIPMENT: {
      const IEquipment* item =
          EquipmentManager::Instance()->GetItemType(data.equipmentPrizz.typeEquipment, data.equipmentPrizz.id);
      return item ? item->itemName : "Gear";
    }
    case TYPEPRIZZDICE::DICE: return "Move +" + std::to_string(static_cast<int>(data.dicePrizz.diceNumber));
    case TYPEPRIZZDICE::CASH: return "Cash";
  }
  // Reached only by a value outside the enum, since each named kind returns above.
  return "";
}

}  // namespace dice_look

/*
 * Fills one entry in the row of won prizes from a copy of the board cell's data. SetUp writes the
 * texts, then picks frame and picture by prize kind, with books and equipment handled by helpers
 * that read the stored copy. Shared art comes from the row and board managers, so the row manager
 * must exist for these entries, and the board manager for coins.
 */
#include "events/dice/ItemPrizzClaimed.h"

#include <string>

#include "events/dice/DiceLook.h"
#include "events/dice/ManagerPrizzClaimed.h"
#include "events/dice/ManagerPrizzDice.h"
#include "home/HomeUi.h"

ENGINE_REGISTER_COMPONENT(ItemPrizzClaimed)

void ItemPrizzClaimed::SetUp(const IDataTurn& data) {
  // Copied first, because the helpers below read dataItem and not the argument.
  dataItem = data;
  const ManagerPrizzClaimed* row = ManagerPrizzClaimed::Instance();
  home_ui::Show(txtAmount, true);
  home_ui::SetText(txtAmount, std::to_string(dataItem.Amount()));
  home_ui::SetText(txtName, dice_look::Caption(dataItem));
  engine::Image* frame = iconRank.Get();
  engine::Image* picture = iconPreview.Get();
  switch (dataItem.typePrizz) {
    case TYPEPRIZZDICE::DESIGNBOOK: SetUpDesignBook(); break;
    case TYPEPRIZZDICE::COIN:
      if (picture) picture->sprite = ManagerPrizzDice::Instance()->coinIcon;
      if (frame) {
        frame->sprite = row->iconRankDefault;
        frame->color = dice_look::NeutralColor();
      }
      break;
    case TYPEPRIZZDICE::EQUIPMENT: SetUpEquipment(); break;
    case TYPEPRIZZDICE::CASH:
      // Cash has no rank of its own and borrows the frame of rank 2, the third when counting from
      // 0.
      if (frame) dice_look::SetRankFrame(*frame, 2);
      if (picture) picture->sprite = row->iconCash;
      break;
    case TYPEPRIZZDICE::DICE: break;  // never shown in the row
  }
  // Comes last because the label colour is worked out from the frame colour set in the switch;
  // without a frame the label keeps its colour.
  dice_look::FitLabels(frame, txtAmount.Get(), nullptr);
}

void ItemPrizzClaimed::SetUpDesignBook() {
  if (engine::Image* frame = iconRank.Get()) {
    frame->sprite = ManagerPrizzClaimed::Instance()->iconRankDefault;
    frame->color = dice_look::KindColor(TYPEPRIZZDICE::DESIGNBOOK);
  }
  if (engine::Image* picture = iconPreview.Get()) picture->sprite = dice_look::BookSprite(dataItem.designBookPrizz.bookType);
}

void ItemPrizzClaimed::SetUpEquipment() {
  // No label is passed, since SetUp has already written the name through Caption.
  if (engine::Image* picture = iconPreview.Get()) dice_look::SetEquipmentPreview(*picture, dataItem.equipmentPrizz, nullptr);
  if (engine::Image* frame = iconRank.Get()) dice_look::SetRankFrame(*frame, dataItem.equipmentPrizz.rank);
}

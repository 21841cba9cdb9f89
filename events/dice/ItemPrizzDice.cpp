/*
 * Draws a cell from its own copy of a prize and later pays from that same copy. SetUpData fills
 * the copy and calls SetUp, which resets the look before the prize's kind adjusts it. Payment goes
 * through ClaimPrizzProgress; for a bonus move it continues a second later in WaitShow, which
 * hands the number to the board.
 */
#include "events/dice/ItemPrizzDice.h"

#include <string>

#include "data/DataManager.h"
#include "equipment/EquipmentManager.h"
#include "events/dice/DiceLook.h"
#include "events/dice/ManagerPrizzClaimed.h"
#include "events/dice/ManagerPrizzDice.h"
#include "home/HomeUi.h"

ENGINE_REGISTER_COMPONENT(ItemPrizzDice)

namespace {
// She sets off two seconds after landing on a bonus cell: this second, then the board's
// kStopToMoveSeconds in DiceFollow.
constexpr float kBonusMessageSeconds = 1;
}

void ItemPrizzDice::SetUpData(const IDataTurn& data) {
  dataItem = data;
  hasData = true;
  SetUp();
}

void ItemPrizzDice::SetUp() {
  // Cells are drawn again for each new board, so everything a branch below may hide is shown
  // first; otherwise an amount hidden for cash would stay hidden.
  home_ui::Show(bgLight, false);
  home_ui::Show(txtAmount, true);
  home_ui::Show(iconRank, true);
  home_ui::Show(iconPreview, true);
  home_ui::SetText(txtName, HasContent() ? dice_look::Caption(dataItem) : "");
  if (!HasContent()) {
    home_ui::SetText(txtAmount, "");
    home_ui::Show(iconPreview, false);
    if (engine::Image* frame = iconRank.Get()) frame->color = dice_look::NeutralColor();
    return;
  }
  home_ui::SetText(txtAmount, std::to_string(dataItem.Amount()));
  switch (dataItem.typePrizz) {
    case TYPEPRIZZDICE::DESIGNBOOK: SetUpDesignBook(); break;
    case TYPEPRIZZDICE::COIN:
      if (engine::Image* picture = iconPreview.Get()) picture->sprite = ManagerPrizzDice::Instance()->coinIcon;
      if (engine::Image* frame = iconRank.Get()) dice_look::SetRankFrame(*frame, 2);
      break;
    case TYPEPRIZZDICE::EQUIPMENT: SetUpEquipment(); break;
    case TYPEPRIZZDICE::DICE: SetupDice(static_cast<int>(dataItem.dicePrizz.diceNumber)); break;
    case TYPEPRIZZDICE::CASH:
      // The last cell's look is its own.
      home_ui::Show(txtAmount, false);
      home_ui::Show(iconPreview, false);
      if (engine::Image* frame = iconRank.Get()) frame->color = dice_look::KindColor(TYPEPRIZZDICE::CASH);
      break;
  }
  dice_look::FitLabels(iconRank.Get(), txtName.Get(), txtAmount.Get());
}

void ItemPrizzDice::SetUpDesignBook() {
  home_ui::Show(iconPreview, false);
  if (engine::Image* frame = iconRank.Get()) {
    frame->sprite = dice_look::BookSprite(dataItem.designBookPrizz.bookType);
    frame->color = dice_look::KindColor(TYPEPRIZZDICE::DESIGNBOOK);
  }
}

void ItemPrizzDice::SetUpEquipment() {
  if (engine::Image* frame = iconRank.Get()) dice_look::SetRankFrame(*frame, dataItem.equipmentPrizz.rank);
  if (engine::Image* picture = iconPreview.Get()) dice_look::SetEquipmentPreview(*picture, dataItem.equipmentPrizz, nullptr);
  home_ui::Show(bgLight, true);
}

void ItemPrizzDice::SetupDice(int number) {
  const ManagerPrizzDice* board = ManagerPrizzDice::Instance();
  if (engine::Image* picture = iconPreview.Get()) {
    // The icons start at 3: number 3 takes index 0 and number 5 index 2. Other numbers leave the
    // sprite as it was.
    if (number >= 3 && number <= 5 && number - 3 < static_cast<int>(board->diceIcons.size()))
      picture->sprite = board->diceIcons[number - 3];
  }
  home_ui::Show(txtAmount, false);
  if (engine::Image* frame = iconRank.Get()) {
    frame->sprite = board->bgDiceIcons;
    frame->color = dice_look::KindColor(TYPEPRIZZDICE::DICE);
  }
}

void ItemPrizzDice::ClaimPrizzProgress() {
  if (!HasContent()) return;
  ManagerPrizzDice* board = ManagerPrizzDice::Instance();
  DataManager* data = DataManager::Instance();
  switch (dataItem.typePrizz) {
    case TYPEPRIZZDICE::DESIGNBOOK:
      board->AddBook(dataItem.designBookPrizz.bookType, dataItem.designBookPrizz.amount);
      break;
    case TYPEPRIZZDICE::COIN: data->Coin.Add(dataItem.coinPrizz.amount, ""); break;
    case TYPEPRIZZDICE::EQUIPMENT: {
      const IPrizzEquipment& e = dataItem.equipmentPrizz;
      // The prize's rank counts from zero and AddEquipment's from one, so rank 0 is granted as 1.
      board->AddEquipment(e.typeEquipment, e.amount, e.id, e.rank + 1);
      break;
    }
    case TYPEPRIZZDICE::DICE:
      board->ShowPopupGetDice(" " + std::to_string(static_cast<int>(dataItem.dicePrizz.diceNumber)));
      Invoke("WaitShow", kBonusMessageSeconds, [this] { WaitShow(); });
      break;
    case TYPEPRIZZDICE::CASH: data->Cash.Add(dataItem.cashPrizz.amount, ""); break;
  }
  // A bonus move is passed on too, but SetDatClaimed drops it, so it takes no slot in the row.
  if (ManagerPrizzClaimed* row = board->managerPrizzClaimed.Get()) row->SetDatClaimed(dataItem);
}

// The message closes first; DiceFollow then waits again before the move, or frees the board when
// the number is zero or less.
void ItemPrizzDice::WaitShow() {
  ManagerPrizzDice* board = ManagerPrizzDice::Instance();
  board->DeActiveopupGetDice();
  board->DiceFollow(static_cast<int>(dataItem.dicePrizz.diceNumber));
}

// One cell of the dice board: shows its prize, and pays it when the heroine stops on it.
#pragma once

#include "events/dice/DicePrizes.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

class ItemPrizzDice : public engine::Component {
 public:
  engine::Ref<engine::Image> iconRank, iconPreview;
  engine::Ref<engine::Text> txtAmount;
  engine::Ref<engine::GameObject> bgLight;  // on for equipment
  engine::Ref<engine::Text> txtName;        // the prize's caption, for boards without art
  IDataTurn dataItem;
  bool hasData = false;

  static void Describe(engine::Fields<ItemPrizzDice>& f) {
    f("iconRank", &ItemPrizzDice::iconRank)("iconPreview", &ItemPrizzDice::iconPreview)("txtAmount", &ItemPrizzDice::txtAmount)(
        "bgLight", &ItemPrizzDice::bgLight)("txtName", &ItemPrizzDice::txtName);
  }

  void SetUpData(const IDataTurn& data);
  void SetUp();
  void SetUpDesignBook();
  void SetUpEquipment();
  void SetupDice(int number);

  // Pays the prize (a bonus move starts its message and, after it, the move) and hands it to
  // the row of prizes won; nothing for a cell without content.
  void ClaimPrizzProgress();
  // Ends the bonus-move message and starts the bonus move.
  void WaitShow();

 private:
  bool HasContent() const { return hasData && dataItem.filled; }
};

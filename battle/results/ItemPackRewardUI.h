// One reward tile of the result popups and the shop's reward list: one look per kind of reward
// (coins, cash, experience, silver or metal chest, design book, equipment copy) and its amount.
#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

class ItemPackRewardUI : public engine::Component {
 public:
  enum class Look { Coin, Cash, Exp, Silver, Metal, Book, Item };

  engine::Ref<engine::GameObject> coinObj;
  engine::Ref<engine::GameObject> cashObj;
  engine::Ref<engine::GameObject> expObj;
  engine::Ref<engine::GameObject> silverObj;
  engine::Ref<engine::GameObject> metalObj;
  engine::Ref<engine::Text> txtValue;
  engine::Ref<engine::Image> bookImg;
  engine::Ref<engine::Image> itemImg;
  engine::Ref<engine::Image> border;

  int Value() const { return value_; }

  // Shows exactly one look; a sprite, when given, goes on that look's image.
  void Show(Look look, const std::string& sprite = "");
  // The amount as a number, shown only above 1.
  void SetPlain(int n);
  // The amount as "X" and a number, shown only above 1.
  void SetCounted(int n);
  // "X" and a number, always shown.
  void SetCountedAlways(int n);
  // The double claim: twice the amount as a count, always shown or only above 1.
  void Double(bool alwaysShown);

  static void Describe(engine::Fields<ItemPackRewardUI>& f) {
    f("coinObj", &ItemPackRewardUI::coinObj)("cashObj", &ItemPackRewardUI::cashObj)("expObj", &ItemPackRewardUI::expObj)(
        "silverObj", &ItemPackRewardUI::silverObj)("metalObj", &ItemPackRewardUI::metalObj)(
        "txtValue", &ItemPackRewardUI::txtValue)("bookImg", &ItemPackRewardUI::bookImg)(
        "itemImg", &ItemPackRewardUI::itemImg)("border", &ItemPackRewardUI::border);
  }

 private:
  void Label(const std::string& text, bool shown);
  int value_ = 0;
};

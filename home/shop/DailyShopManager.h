// The daily shop, renewed once per calendar day: the design-book cell, the fixed goods and three
// goods tailored to the inventory (a rank-B copy that completes a set, the item one copy short of
// a merge, or the best item one rank higher). Before the first tutorial is complete the day is
// never stored, so every visit chooses again.
#pragma once

#include <vector>

#include "data/ConfigRecords.h"
#include "home/shop/BookDesignDaily.h"
#include "home/shop/DailyShopItemUI.h"
#include "home/shop/NewDailyShopItem.h"
#include "platform/engine/TypeRegistry.h"

class DailyShopManager : public engine::Component {
 public:
  static constexpr const char* kLastRerollKey = "lastReroll";
  static constexpr const char* kBookKindKey = "IsShowBookDesignDaily";

  std::vector<engine::Ref<DailyShopItemUI>> listDailyShopItemUI;
  std::vector<engine::Ref<NewDailyShopItem>> newDailyShopItems;
  engine::Ref<BookDesignDaily> bookDesignDaily;

  // working values of a reroll
  std::vector<bool> resultCheck;
  ModelItem modelItem, modelItemMaxRank;
  int maxRank = 0;
  std::vector<int> listTypeItem;

  void OnCreated() override;
  void OnActivated() override;

  void SetupFirstCell();
  // Chooses the tailored goods from the inventory; leaves them as they are when the player owns
  // nothing or owns rank B of the first such definition in every kind.
  void RerollItem();

  int TypeBookDesignDaily() const;
  void SetTypeBookDesignDaily(int kind);
  int lastReroll() const;
  void SetLastReroll(int day);

  // The three tailored goods for an inventory: `d` the first definition with a rank-B copy (-1
  // for none) and its kinds that own one, `pair` an item one copy short of a merge, `best` the
  // best owned item; `drawKind(count)` draws from 0..count-1. Empty when no slot changes.
  static std::vector<ModelItem> ChooseTailored(int d, const std::vector<bool>& kindsWithB, const std::optional<ModelItem>& pair,
                                               const ModelItem& best, const std::function<int(int)>& drawKind);

  static void Describe(engine::Fields<DailyShopManager>& f) {
    f("listDailyShopItemUI", &DailyShopManager::listDailyShopItemUI)("newDailyShopItems", &DailyShopManager::newDailyShopItems)(
        "bookDesignDaily", &DailyShopManager::bookDesignDaily);
  }

 private:
  static bool NewDay(int lastDay);
};

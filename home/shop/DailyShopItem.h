// One fixed good of the daily shop: design books for gold, rank-A equipment for cash, or chests,
// each with an optional discount. Its kind of books or equipment, its equipment definition and
// price and whether it was bought are stored per good and rolled again on a new day.
#pragma once

#include <string>

#include "data/LoginRecords.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/prefs/RecordJson.h"

// The stored state of a fixed good ("DailyShopItemData" + id). The equipment good's definition
// and price are stored with the day, so that every showing and the purchase agree.
struct DataDailyItemStorage {
  bool isBought = false;
  int idBookType = 0;
  int idItemType = 0;
  int typeBox = 0;
  int idItem = 0;
  int price = 0;
  static void Describe(engine::RecordFields<DataDailyItemStorage>& f) {
    f.Field("isBought", &DataDailyItemStorage::isBought)
        .Field("idBookType", &DataDailyItemStorage::idBookType)
        .Field("idItemType", &DataDailyItemStorage::idItemType)
        .Field("typeBox", &DataDailyItemStorage::typeBox)
        .Field("idItem", &DataDailyItemStorage::idItem)
        .Field("price", &DataDailyItemStorage::price);
  }
};

class DailyShopItem : public engine::Component {
 public:
  static constexpr const char* kKeyPrefix = "DailyShopItemData";

  int id = 0;
  std::string nameItem;
  int price = 0;
  bool isBuyCoin = false;
  RewardDaily::Type type = RewardDaily::Type::BOOK;
  int boxType = 0;  // 0 metal, 1 silver
  int valueBox = 0;
  int bookValue = 1;
  int idTypeBook = 0;
  int itemValue = 1;
  int idItem = 0;
  int idTypeItem = 0;
  float discountVal = 0;
  bool isBuy = false;
  bool isFixed = false;

  // `willRoll`: a new day, when a good that is not fixed takes new kinds (and the equipment good
  // its definition and price) and nobody has bought it yet.
  void SetupItem(bool willRoll);
  void RerollItem();
  void GetData();
  void SaveData() const;
  void AddItem();
  void AddBook();
  void AddEquipment();
  void AddBox();
  // The price charged and shown: the list price less the discount, rounded in the buyer's favour.
  int SalePrice() const;

  std::string Key() const { return kKeyPrefix + std::to_string(id); }

  static void Describe(engine::Fields<DailyShopItem>& f);
};

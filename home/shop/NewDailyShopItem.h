// One tailored good of the daily shop: an equipment copy chosen for the player's inventory, sold
// for cash at a price that triples with each rank. Its good and whether it was bought are stored
// as "itemID,itemType,rank,bought".
#pragma once

#include <optional>
#include <string>

#include "data/ConfigRecords.h"
#include "home/shop/CaughtItemElement.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

class NewDailyShopItem : public engine::Component {
 public:
  static constexpr const char* kKeyPrefix = "NewDailyShopItemData";

  int id = 0;
  bool isBuy = false;
  ModelItem modelItem;  // rank counted from 0
  int price = 0;
  engine::Ref<engine::Button> selfButton;
  engine::Ref<engine::Text> txtPrice;
  engine::Ref<engine::Image> rankImg;
  engine::Ref<engine::Image> imgPreview;
  engine::Ref<engine::Text> txtNameItem;
  engine::Ref<engine::GameObject> boughtObj;
  // The copy's look without art, and what a slot with no good yet shows instead.
  engine::Ref<CaughtItemBase> look;
  engine::Ref<engine::GameObject> emptyObj;

  void OnCreated() override;

  void Setup(const ModelItem& item);
  void SetupUI();
  // Reads the stored good; false, with the slot as it was, when none is stored or the stored text
  // does not name a good (the caller chooses the goods again then).
  bool GetData();
  void SaveData() const;
  std::string StringForSaving() const;
  void AddItem();
  void SetBoughtUI();
  void OnClickBuyItem();
  bool HasGood() const { return hasGood_; }

  // A stored text's good and bought flag; none unless it holds four whole numbers that name an
  // existing definition, kind and rank.
  static std::optional<std::pair<ModelItem, bool>> Parse(const std::string& text);
  // Base price by kind (guns and armors cost more) times 3 per rank.
  static int PriceOf(const ModelItem& item);

  std::string Key() const { return kKeyPrefix + std::to_string(id); }

  static void Describe(engine::Fields<NewDailyShopItem>& f);

 private:
  bool hasGood_ = false;
};

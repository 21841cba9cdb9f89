/*
 * Holds one good of the daily shop: works out its price, rolls its random parts, stores them and
 * hands the good over. SetupItem is the way in: with willRoll it rolls and saves, otherwise
 * GetData restores the stored state, and a record that does not parse goes back to rolling.
 * AddItem marks the good as bought, delivers it by type and saves. It takes no payment, so the
 * caller must have charged SalePrice before.
 */
#include "home/shop/DailyShopItem.h"

#include <algorithm>
#include <cmath>

#include "data/LevelsConfig.h"
#include "data/RemoteConfig.h"
#include "equipment/EquipmentManager.h"
#include "home/HomeLinks.h"
#include "home/shop/CaughtItemsPopup.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "platform/prefs/PlayerPrefs.h"
#include "services/SoundManager.h"

ENGINE_REGISTER_COMPONENT(DailyShopItem)

void DailyShopItem::Describe(engine::Fields<DailyShopItem>& f) {
  f("id", &DailyShopItem::id)("nameItem", &DailyShopItem::nameItem)("price", &DailyShopItem::price)(
      "isBuyCoin", &DailyShopItem::isBuyCoin)("rewardType", &DailyShopItem::type)("boxType", &DailyShopItem::boxType)(
      "valueBox", &DailyShopItem::valueBox)("bookValue", &DailyShopItem::bookValue)("idTypeBook", &DailyShopItem::idTypeBook)(
      "itemValue", &DailyShopItem::itemValue)("idItem", &DailyShopItem::idItem)("idTypeItem", &DailyShopItem::idTypeItem)(
      "discountVal", &DailyShopItem::discountVal)("isFixed", &DailyShopItem::isFixed);
}

void DailyShopItem::SetupItem(bool willRoll) {
  // A book's price is read from the configuration at each setup and never from storage. A
  // bookValue other than 1 or 3 takes the x5 price.
  if (type == RewardDaily::Type::BOOK) {
    const SpendCoin& gold = RemoteConfig::Instance()->CoinFlow.Spend;
    price = bookValue == 1 ? gold.shop_design_book : bookValue == 3 ? gold.shop_design_book_x3 : gold.shop_design_book_x5;
  }
  if (!willRoll) {
    GetData();
    return;
  }
  // A fixed good keeps its kinds but can be bought again on the new day like the others.
  if (!isFixed) RerollItem();
  isBuy = false;
  SaveData();
}

void DailyShopItem::RerollItem() {
  if (type == RewardDaily::Type::EQUIPMENT) {
    idTypeItem = engine::Random::Range(0, Equipment::kKinds);
    // The definitions the player's progress has reached: up to one per stage begun, at most four.
    const int stage = LevelsConfig::Instance()->CurrentStage();
    idItem = stage <= 1 ? 0 : engine::Random::Range(0, std::min(stage, 4));
    // With an itemValue of 2 and a configured rate of 10 the price is 2 * 10 * 9 = 180.
    price = itemValue * RemoteConfig::Instance()->CashFlow.Spend.shop_daily_clothe * 9;
  } else if (type == RewardDaily::Type::BOOK) {
    idTypeBook = engine::Random::Range(0, Equipment::kKinds);
  }
}

void DailyShopItem::GetData() {
  DataDailyItemStorage stored;
  const std::string text = engine::PlayerPrefs::GetString(Key());
  // No stored text is not an error: the defaults then apply, so the good counts as not bought, and
  // a stored price of 0 leaves the equipment's definition and price as they are.
  if (!text.empty() && !engine::FromJson(text, stored)) {
    // A damaged record is rolled again and written back; it never stops the shop.
    engine::Log::Warning("DailyShopItem " + std::to_string(id) + ": the stored good does not read; it is rolled again");
    SetupItem(true);
    return;
  }
  isBuy = stored.isBought;
  // Stored indices are clamped because they later select a kind of equipment or books.
  idTypeBook = std::clamp(stored.idBookType, 0, Equipment::kKinds - 1);
  idTypeItem = std::clamp(stored.idItemType, 0, Equipment::kKinds - 1);
  boxType = stored.typeBox;
  if (type == RewardDaily::Type::EQUIPMENT && stored.price > 0) {
    idItem = std::clamp(stored.idItem, 0, 3);
    price = stored.price;
  }
}

void DailyShopItem::SaveData() const {
  // The values must follow the field order of DataDailyItemStorage; two swapped integers would
  // still compile.
  DataDailyItemStorage stored{isBuy, idTypeBook, idTypeItem, boxType, idItem, type == RewardDaily::Type::EQUIPMENT ? price : 0};
  engine::PlayerPrefs::SetString(Key(), engine::ToJson(stored));
}

// The discount is rounded down before it is taken off: 15% of 99 is 14.85, so 14 comes off and 85
// is charged.
int DailyShopItem::SalePrice() const { return price - static_cast<int>(std::floor(discountVal * price)); }

void DailyShopItem::AddItem() {
  isBuy = true;
  switch (type) {
    case RewardDaily::Type::BOX: AddBox(); break;
    case RewardDaily::Type::EQUIPMENT: AddEquipment(); break;
    case RewardDaily::Type::BOOK: AddBook(); break;
    default: break;
  }
  SaveData();
}

void DailyShopItem::AddBook() {
  // Books are counted on the first entry of the kind's list, one call per book. A missing or empty
  // list adds nothing.
  if (std::vector<IEquipment>* list = EquipmentManager::Instance()->GetListItem(idTypeBook); list && !list->empty())
    for (int i = 0; i < bookValue; ++i) list->front().AddBook();
  HomeLinks::checkNotiEquipment();
}

void DailyShopItem::AddEquipment() {
  if (IEquipment* item = EquipmentManager::Instance()->GetItemType(static_cast<IEquipment_TYPE>(idTypeItem), idItem))
    for (int i = 0; i < itemValue; ++i) item->AddItem(RankFromOne(RANK_TYPE::A), 1);
  HomeLinks::checkNotiEquipment();
}

void DailyShopItem::AddBox() {
  using Box = CaughtItemsPopup::SupplyBoxType;
  // A box type other than 0 or 1 opens nothing.
  if (boxType != 0 && boxType != 1) return;
  if (SoundManager::HasInstance()) SoundManager::Instance()->PlayOpenBox();
  CaughtItemsPopup::Open(boxType == 0 ? Box::Metal : Box::Silver, valueBox, true);
}

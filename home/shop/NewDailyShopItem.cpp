/*
 * Shows, stores and sells one equipment copy for cash. A good arrives either through Setup, which
 * saves it as not bought, or through GetData, which restores it with its bought flag; both end in
 * SetupUI, which derives the price and the look from modelItem and isBuy. A click pays first, then
 * hands over the copy, saves the purchase and locks the button.
 */
#include "home/shop/NewDailyShopItem.h"

#include <charconv>
#include <vector>

#include "data/DataManager.h"
#include "data/GlobalConfig.h"
#include "data/QuestNames.h"
#include "data/RemoteConfig.h"
#include "data/UserData.h"
#include "equipment/EquipmentManager.h"
#include "home/HomeUi.h"
#include "home/TopUI.h"
#include "home/shop/ShopLinks.h"
#include "home/shop/ShopRewardPopup.h"
#include "platform/engine/Log.h"
#include "platform/prefs/PlayerPrefs.h"

ENGINE_REGISTER_COMPONENT(NewDailyShopItem)

void NewDailyShopItem::Describe(engine::Fields<NewDailyShopItem>& f) {
  f("id", &NewDailyShopItem::id)("selfButton", &NewDailyShopItem::selfButton)("txtPrice", &NewDailyShopItem::txtPrice)(
      "rankImg", &NewDailyShopItem::rankImg)("imgPreview", &NewDailyShopItem::imgPreview)(
      "txtNameItem", &NewDailyShopItem::txtNameItem)("boughtObj", &NewDailyShopItem::boughtObj)("look", &NewDailyShopItem::look)(
      "emptyObj", &NewDailyShopItem::emptyObj);
}

void NewDailyShopItem::OnCreated() {
  if (selfButton) selfButton->onClick.Connect(this, [this] { OnClickBuyItem(); });
}

int NewDailyShopItem::PriceOf(const ModelItem& item) {
  const SpendCash& spend = RemoteConfig::Instance()->CashFlow.Spend;
  const bool weapon = item.itemType == static_cast<int>(IEquipment_TYPE::GUN) || item.itemType == static_cast<int>(IEquipment_TYPE::ARMOR);
  int result = weapon ? spend.shop_daily_weapon : spend.shop_daily_clothe;
  // Rank 0 keeps the base price; a base of 10 at rank 2 gives 10 * 3 * 3 = 90.
  for (int r = 0; r < item.rank; ++r) result *= 3;
  return result;
}

void NewDailyShopItem::Setup(const ModelItem& item) {
  modelItem = item;
  isBuy = false;
  // SetupUI reads modelItem and isBuy, so both must be set before it runs.
  SetupUI();
  SaveData();
}

void NewDailyShopItem::SetupUI() {
  hasGood_ = true;
  const EquipmentManager& manager = *EquipmentManager::Instance();
  const IEquipment* definition =
      EquipmentManager::Instance()->GetItemType(static_cast<IEquipment_TYPE>(modelItem.itemType), modelItem.itemID);
  if (engine::Image* rank = rankImg.Get(); rank && modelItem.rank < static_cast<int>(manager.rankSprites.size()))
    rank->sprite = manager.rankSprites[static_cast<size_t>(modelItem.rank)];
  if (definition) {
    if (imgPreview) imgPreview->sprite = definition->preview;
    home_ui::SetText(txtNameItem, definition->itemName);
    // modelItem counts ranks from 0, while ShowItem is given them from 1: rank 0 goes in as 1.
    if (look) look->ShowItem(*definition, modelItem.rank + 1);
  }
  // Kept in the field because a click charges this value, the same one the text shows.
  price = PriceOf(modelItem);
  home_ui::SetText(txtPrice, std::to_string(price));
  home_ui::Show(emptyObj, false);
  home_ui::Show(look, true);
  SetBoughtUI();
}

// Parse reads the fields back in this order. Item 7 of kind 1 at rank 2, not yet bought, is stored
// as "7,1,2,0".
std::string NewDailyShopItem::StringForSaving() const {
  return std::to_string(modelItem.itemID) + "," + std::to_string(modelItem.itemType) + "," + std::to_string(modelItem.rank) + "," +
         (isBuy ? "1" : "0");
}

void NewDailyShopItem::SaveData() const { engine::PlayerPrefs::SetString(Key(), StringForSaving()); }

std::optional<std::pair<ModelItem, bool>> NewDailyShopItem::Parse(const std::string& text) {
  std::vector<int> fields;
  size_t start = 0;
  // The end itself is still a valid start, so the empty last field of "7,1,2," is seen and
  // refused, as is an empty text. After a complete last field start is size + 1 and the loop ends.
  while (start <= text.size()) {
    const size_t comma = std::min(text.find(',', start), text.size());
    int value = 0;
    const char* first = text.data() + start;
    const char* last = text.data() + comma;
    const auto [end, error] = std::from_chars(first, last, value);
    // Refuses an empty field, a number too large for int, and anything left after the digits, such
    // as "12x".
    if (first == last || error != std::errc() || end != last) return std::nullopt;
    fields.push_back(value);
    start = comma + 1;
  }
  // The count is tested first, so the indexing that follows stays in range; the kind is tested
  // before it is used to look up a definition.
  if (fields.size() != 4 || !Equipment::IsKind(fields[1]) || !Equipment::IsRank(fields[2]) || (fields[3] != 0 && fields[3] != 1))
    return std::nullopt;
  if (fields[0] < 0 || !EquipmentManager::Instance()->GetItemType(static_cast<IEquipment_TYPE>(fields[1]), fields[0]))
    return std::nullopt;
  return std::make_pair(ModelItem{fields[2], fields[1], fields[0]}, fields[3] == 1);
}

bool NewDailyShopItem::GetData() {
  if (!engine::PlayerPrefs::HasKey(Key())) return false;
  const std::string text = engine::PlayerPrefs::GetString(Key());
  const auto stored = Parse(text);
  // Nothing in the slot has changed up to here, so a refused text leaves the good it was showing.
  if (!stored) {
    engine::Log::Warning("NewDailyShopItem " + std::to_string(id) + ": the stored good '" + text + "' does not read");
    return false;
  }
  modelItem = stored->first;
  isBuy = stored->second;
  SetupUI();
  return true;
}

void NewDailyShopItem::AddItem() {
  EquipmentManager::Instance()->AddItem(modelItem.itemType, static_cast<RANK_TYPE>(modelItem.rank), 1, modelItem.itemID, 1);
  isBuy = true;
  // Saved together with the handover, so GetData brings the good back as bought.
  SaveData();
}

void NewDailyShopItem::SetBoughtUI() {
  home_ui::Show(boughtObj, isBuy);
  if (selfButton) selfButton->SetInteractable(!isBuy);
}

void NewDailyShopItem::OnClickBuyItem() {
  if (isBuy || !hasGood_) return;
  home_ui::Click("daily_shop");
  CCurrency& cash = DataManager::Instance()->Cash;
  bool paid = false;
  // paid is a local captured by reference and read on the next line: this relies on Minus calling
  // back before it returns.
  cash.Minus(price, "shop_item", [&paid](bool ok) { paid = ok; });
  if (!paid) {
    ShopLinks::shortfall(1, price - cash.GetValue());
    return;
  }
  UserData& user = *DataManager::Instance()->userData;
  user.SetTotalCashSpend(user.TotalCashSpend() + price);
  GlobalConfig::Instance()->SetProgressQuest(QUESTTYPE::Daily, DAILY_NAME::BuyItemAtShop, 1);
  GlobalConfig::Instance()->SetProgressQuest(QUESTTYPE::Weekly, WEEK_NAME::PurchaseItems, 1);
  AddItem();
  SetBoughtUI();
  if (TopUI::HasInstance()) TopUI::Instance()->UpdateCash();
  // The popup gets its own copy of the good, independent of what the slot holds when it is set up.
  ShopRewardPopup::Open([item = modelItem](ShopRewardPopup& popup) { popup.SetupDailyItemEquipment(item); });
}

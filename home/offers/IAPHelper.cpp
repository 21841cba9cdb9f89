/*
 * Carries a purchase from the tap on an offer to the stored grant. BuyProductID checks the offer,
 * leaves an entry in waiting_ and asks the store, whose answer comes back through OnTransaction.
 * That runs ProcessPurchase for a transaction not granted before, records its id, saves and then
 * finishes it. ProcessPurchase needs no waiting screen, so it also serves transactions that arrive
 * on their own. waiting_ lives in memory only, while the granted ids are kept in PlayerPrefs.
 */
#include "home/offers/IAPHelper.h"

#include <algorithm>
#include <cstdio>
#include <set>

#include "data/CharacterQuirkConfig.h"
#include "data/DataManager.h"
#include "data/GlobalConfig.h"
#include "data/GlobalData.h"
#include "data/LevelsConfig.h"
#include "data/QuestNames.h"
#include "data/RemoteConfig.h"
#include "data/UserData.h"
#include "equipment/EquipmentManager.h"
#include "framework/UIHelper.h"
#include "home/BattlePanel.h"
#include "home/HomeLinks.h"
#include "home/offers/NoAdsPopup.h"
#include "home/offers/OfferPopups.h"
#include "home/offers/StagePackReward.h"
#include "home/shop/ShopLinks.h"
#include "home/shop/ShopPopup.h"
#include "home/shop/ShopRewardPopup.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/prefs/RecordJson.h"
#include "platform/services/StoreService.h"
#include "services/AnalyticHelperCore.h"
#include "services/AttributionManager.h"

ENGINE_REGISTER_COMPONENT(IAPHelper)

namespace Prefs = engine::PlayerPrefs;

namespace {

constexpr int kSuperPosition = 4;  // the super item of each kind is its fifth definition
// Indexed by catalogue index minus 16, so it needs one amount for each entry from 16 to 19. Entry
// 18 pays 1600.
constexpr int kPiggyCash[] = {500, 1000, 1600, 2400};

UserData* User() { return DataManager::Instance()->userData.Get(); }

// The transactions already granted, stored as {"ids": [...]}.
struct GrantedTransactions {
  std::vector<std::string> ids;
  static void Describe(engine::RecordFields<GrantedTransactions>& f) { f.Field("ids", &GrantedTransactions::ids); }
};

using offer_popups::AddCash;
using offer_popups::AddGold;

// A kind without that definition is logged and skipped, so a bundle of several kinds still hands
// out the others.
void AddSuperItem(int kind) {
  if (IEquipment* item = EquipmentManager::Instance()->GetItemType(static_cast<IEquipment_TYPE>(kind), kSuperPosition))
    item->AddItem(RankFromOne(RANK_TYPE::S), 1);
  else
    engine::Log::Error("IAPHelper: kind " + std::to_string(kind) + " has no definition at position 4 for its super item");
}

void RewardPopup(const std::function<void(ShopRewardPopup&)>& setup) {
  if (!ShopRewardPopup::Open(setup)) engine::Log::Warning("IAPHelper: the reward popup cannot open here; the grant stands");
}

// Writes two decimals, so 5 becomes "5.00". snprintf cuts a longer text at 31 characters instead
// of running past the buffer.
std::string DecimalText(double price) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2f", price);
  return text;
}

}  // namespace

std::string IAPHelper::FormatPrice(double price, const std::string& isoCode) { return engine::StoreService::FormatPrice(price, isoCode); }

// The factor is applied to the number before formatting, because the store's own price text cannot
// be multiplied. A price of 4.99 with factor 5 is written as 24.95.
std::string IAPHelper::PriceLabel(const std::string& id, double factor) const {
  const engine::StoreProduct* p = engine::StoreService::Get().Product(id);
  return p ? FormatPrice(p->price * factor, p->currency) : std::string();
}

const std::vector<IAPProductModel>& IAPHelper::Catalogue() const { return GlobalConfig::Instance()->listIapProducts; }

bool IAPHelper::PricesKnown() const { return engine::StoreService::Get().ProductsReported(); }

std::string IAPHelper::GetProductPriceFromStore(const std::string& id) const {
  const engine::StoreProduct* p = engine::StoreService::Get().Product(id);
  return p ? p->priceText : std::string();
}

double IAPHelper::GetPriceProductById(const std::string& id) const {
  const engine::StoreProduct* p = engine::StoreService::Get().Product(id);
  return p ? p->price : 0;
}

std::string IAPHelper::GetCurrencyCode(const std::string& id) const {
  const engine::StoreProduct* p = engine::StoreService::Get().Product(id);
  return p ? p->currency : std::string();
}

// The ranges do not overlap, so their order matters only for an id that occurs twice: one found at
// both 3 and 20 gives 20. Entries 22 and 23 and those from 34 on are in no range, so their ids
// give -1. The size check in the loop lets a short catalogue be searched too.
int IAPHelper::IndexOf(const std::vector<IAPProductModel>& catalogue, const std::string& productId) {
  // The order in which the entries are compared: the first equal one decides.
  static const std::vector<std::pair<int, int>> kRanges = {{6, 11},  {20, 20}, {21, 21}, {0, 5},   {12, 15}, {16, 19},
                                                           {32, 32}, {33, 33}, {24, 24}, {25, 25}, {26, 31}};
  for (auto [first, last] : kRanges)
    for (int i = first; i <= last && i < static_cast<int>(catalogue.size()); ++i)
      if (catalogue[static_cast<size_t>(i)].packId == productId) return i;
  return -1;
}

bool IAPHelper::ValidateCatalogue(const std::vector<IAPProductModel>& catalogue, std::string* why) {
  if (catalogue.size() < static_cast<size_t>(kCatalogueSize)) {
    if (why) *why = "it has " + std::to_string(catalogue.size()) + " entries of the " + std::to_string(kCatalogueSize) + " the offers use";
    return false;
  }
  std::set<std::string> seen;
  for (size_t i = 0; i < catalogue.size(); ++i) {
    const std::string& id = catalogue[i].packId;
    // The second value of insert is false for an id already in the set. A repeated id must not
    // pass, because IndexOf would settle on one of the two entries and a payment for the other
    // would grant the wrong contents.
    if (id.empty() || !seen.insert(id).second) {
      if (why) *why = "entry " + std::to_string(i) + (id.empty() ? " has no product id" : " repeats the id " + id);
      return false;
    }
  }
  return true;
}

void IAPHelper::OnCreated() {
  Tesk_PersistentSingleton<IAPHelper>::OnCreated();
  // An instance that is not the registered one stops here; otherwise the store's signals would be
  // connected a second time.
  if (_instance.Get() != this) return;
  std::string why;
  // A bad catalogue does not stop the setup. BuyProductID refuses each offer then, while
  // transactions that the store reports are still handled.
  catalogueValid_ = ValidateCatalogue(Catalogue(), &why);
  if (!catalogueValid_) engine::Log::Error("IAPHelper: the offer catalogue cannot be sold from: " + why);
  engine::StoreService& store = engine::StoreService::Get();
  store.productsReported.Connect(this, [this] { OnProductsReported(); });
  store.transactionUpdated.Connect(this, [this](const engine::StoreTransaction& t) { OnTransaction(t); });
  // Purchases through this link carry neither owner nor completion, so the shop hears nothing back
  // from Complete.
  ShopLinks::ConnectStore([this](const std::string& id) { BuyProductID(id); },
                          [this](const std::string& id) { return GetProductPriceFromStore(id); });
  store.SetPresenter(&confirmation_);
  // Asked for last, with the signals and the presenter in place, so that a report arriving at once
  // is not missed.
  store.RequestProducts();
}

void IAPHelper::OnDestroyed() {
  engine::StoreService& store = engine::StoreService::Get();
  // The presenter is a member of this object, so the store must let go of it before it is
  // destroyed. A presenter set by someone else in the meantime is left in place.
  if (store.presenter() == &confirmation_) store.SetPresenter(nullptr);
}

void IAPHelper::OnProductsReported() { pricesKnown.Raise(); }

// True means only that the store was asked. Whether anything was paid is known later, in
// OnTransaction.
bool IAPHelper::BuyProductID(const std::string& productId, const engine::Object* owner, Completion onComplete) {
  engine::StoreService& store = engine::StoreService::Get();
  auto refuse = [&productId](const std::string& why) {
    engine::Log::Warning("IAPHelper: " + productId + " is not bought: " + why);
    UIHelper::ShowSmallMessage(why);
    return false;
  };
  if (!store.ProductsReported()) return refuse("The store is not ready yet");
  // An invalid catalogue leaves the index at -1, which the next line refuses in the same way as an
  // unknown id.
  const int index = catalogueValid_ ? IndexOf(Catalogue(), productId) : -1;
  if (index < 0 || !store.Product(productId)) return refuse("This offer is not sold");
  if (store.PurchaseInProgress()) return refuse("Another purchase is still going on");
  if (index >= 16 && index <= 19) {
    // The bank is paid out only when full, and only at its own level.
    const UserData* user = User();
    // At level 2 only entry 18 passes, the one that pays kPiggyCash[2]. Missing user data refuses
    // the purchase too.
    if (!user || user->PiggyBankProcess() < 1.0f || index != 16 + user->PiggyBankLevel()) return refuse("The piggy bank is not full yet");
  }
  // A pack whose contents cannot be read is not sold: it could not be paid out.
  if (index >= stage_packs::kFirstEntry && index < stage_packs::kFirstEntry + stage_packs::kPacks && stage_packs::Load().empty())
    return refuse("This offer is not sold");
  AnalyticHelperCore::LogEvent("IAPBuy", "IAPBuySku", productId);
  AnalyticHelperCore::LogEvent("IAPBuyLevel", "IAPBuyOnLevel", LevelsConfig::Instance()->GetLevelSceneName());
  // Entered before Purchase is called, so that an answer arriving inside the call finds it. A
  // later purchase of the same product replaces the entry. The token is shared, so it can still be
  // asked once the owner is gone.
  waiting_[productId] = Waiting{owner, owner ? owner->Token() : nullptr, std::move(onComplete)};
  store.Purchase(productId);
  return true;
}

void IAPHelper::RestorePurchases() { engine::StoreService::Get().Restore(); }

// Reads the stored ids on the first call and answers from memory afterwards; the const_cast is
// there for this late loading. An empty text, as on a first start, is no error and means that
// nothing was granted yet.
bool IAPHelper::Granted(const std::string& transactionId) const {
  if (!grantedLoaded_) {
    auto& self = const_cast<IAPHelper&>(*this);
    self.grantedLoaded_ = true;
    const std::string text = Prefs::GetString(kGrantedKey);
    GrantedTransactions stored;
    if (!text.empty() && !engine::FromJson(text, stored))
      engine::Log::Error("IAPHelper: the granted transactions do not read; they start empty");
    self.granted_ = stored.ids;
  }
  return std::find(granted_.begin(), granted_.end(), transactionId) != granted_.end();
}

void IAPHelper::MarkGranted(const std::string& transactionId) {
  // Called only for its loading, the answer is not used. Without it, an id added before the first
  // load would be written as the whole list and the stored ones would be lost.
  Granted(transactionId);
  granted_.push_back(transactionId);
  Prefs::SetString(kGrantedKey, engine::ToJson(GrantedTransactions{granted_}));
}

void IAPHelper::OnTransaction(const engine::StoreTransaction& t) {
  engine::StoreService& store = engine::StoreService::Get();
  using State = engine::TransactionState;
  if (t.state == State::Cancelled || t.state == State::Failed || t.state == State::Pending) {
    // A pending payment may still go through, so its screen keeps waiting; after a cancel or a
    // failure there is nothing left to wait for.
    if (t.state != State::Pending) waiting_.erase(t.productId);
    UIHelper::ShowSmallMessage(t.message.empty() ? std::string("The purchase did not go through") : t.message);
    return;
  }
  // Without an id a transaction could not be recorded, and nothing would keep it from being
  // granted again, so it is passed over.
  if (t.transactionId.empty()) return;
  // A transaction already granted skips this block but still reaches the finish below. This covers
  // a stop after the save and before the store was told.
  if (!Granted(t.transactionId)) {
    const bool restored = t.state == State::Restored;
    ProcessPurchase(t.productId, restored);
    MarkGranted(t.transactionId);
    // The grant and its record reach the disk together before the store forgets the payment.
    Prefs::Save();
  }
  if (t.state == State::Purchased) store.FinishTransaction(t.transactionId);
}

bool IAPHelper::Complete(int index, const std::string& productId) {
  auto it = waiting_.find(productId);
  if (it == waiting_.end()) return false;
  // The entry is moved out and erased before the completion runs, so whatever the completion does
  // to waiting_ cannot pull it away while it is running.
  Waiting waiting = std::move(it->second);
  waiting_.erase(it);
  // A screen on its way out (destroyed this frame) no longer takes its completion.
  const bool alive = !waiting.owner || (waiting.token->alive && !waiting.owner->IsDestroyPending());
  // A purchase without an owner counts as alive. For one with an owner the token is tested first,
  // so the pointer is not followed once the screen is gone.
  if (!alive || !waiting.onComplete) return false;
  waiting.onComplete(index, productId);
  return true;
}

void IAPHelper::GrantStagePack(int pack, const std::string& productId) {
  // Cleared first, so that a pack without contents does not leave the previous grant behind for
  // the caller to show.
  lastStagePack_ = StagePackGrant{};
  const std::vector<StagePackElement> packs = stage_packs::Load();
  if (pack < 0 || pack >= static_cast<int>(packs.size())) {
    engine::Log::Error("IAPHelper: stage pack " + std::to_string(pack) + " (" + productId + ") has no contents to grant");
    return;
  }
  StagePackGrant grant;
  grant.pack = pack;
  grant.source = productId;
  UserData* user = User();
  for (const ItemStagePack& item : packs[static_cast<size_t>(pack)].listItem) {
    switch (item.typeItem) {
      case ItemStagePack::Coin: grant.coins = item.value; AddGold(item.value, productId); break;
      case ItemStagePack::Cash: grant.cash = item.value; AddCash(item.value, productId); break;
      case ItemStagePack::SilverTurns:
        grant.silverTurns = item.value;
        user->SetTurnFreeSilver(user->TurnFreeSilver() + item.value);
        break;
      case ItemStagePack::MetalTurns:
        grant.metalTurns = item.value;
        user->SetTurnFreeMetal(user->TurnFreeMetal() + item.value);
        break;
      case ItemStagePack::Books:
        // Each book goes to a kind drawn alike from the six.
        for (int b = 0; b < item.value; ++b) ++grant.books[static_cast<size_t>(engine::Random::Range(0, Equipment::kKinds))];
        // The books are counted by kind first and then added in one call per kind. Five books
        // drawn as 2, 0, 1, 0, 2, 0 make three calls.
        for (int kind = 0; kind < Equipment::kKinds; ++kind)
          if (grant.books[static_cast<size_t>(kind)] > 0)
            EquipmentManager::Instance()->AddBook(static_cast<BookType>(kind), grant.books[static_cast<size_t>(kind)]);
        break;
    }
  }
  // Done after the loop, so the shop's boxes are refreshed with the final numbers of free turns.
  if (ShopPopup::HasInstance()) ShopPopup::Instance()->UpdateUIBoxContent();
  lastStagePack_ = grant;
}

// The branches of a paid transaction are tested in rising order, and each upper bound relies on
// the ones before it. Index 8 fails the test for 5, meets the one for 11 and grants the super item
// of kind 2. A new branch has to keep this order.
void IAPHelper::ProcessPurchase(const std::string& productId, bool restored) {
  const std::vector<IAPProductModel>& catalogue = Catalogue();
  const int index = IndexOf(catalogue, productId);
  if (index < 0) {
    engine::Log::Error("IAPHelper: a paid product " + productId + " is in no catalogue row; nothing is granted");
    return;
  }
  const IAPProductModel& entry = catalogue[static_cast<size_t>(index)];
  UserData* user = User();
  if (restored) {
    // Only what is kept for good comes back; currencies in the same packs were used long ago.
    if (index == 24) {
      if (auto* characters = engine::FindObjectOfType<CharacterQuirkConfig>()) characters->SaveProgressBought(CharacterID::Cassia);
    } else if (index >= 26 && index <= 31) {
      // Entry 26 is grant 0 and entry 31 is grant 5, the same mapping as for a paid one further
      // down.
      user->SetBuyExpansionGrant(static_cast<TYPE_GRANT>(index - 26));
    } else if (index == 32) {
      user->SetIsBuyNormalSubcriptionIAP(true);
    } else if (index == 33) {
      user->SetIsBuySuperSubcriptionIAP(true);
      user->SetIsNoAds(true);
    }
    // Leaves before ClosingSteps, so a restore moves no quest and sends no purchase events.
    return;
  }
  if (index <= 5) {
    // The cash packs are the only entries whose amount comes from the catalogue row itself.
    AddCash(entry.cash, productId);
    RewardPopup([cash = entry.cash](ShopRewardPopup& p) { p.SetupCashShopUI(cash); });
  } else if (index <= 11) {
    AddSuperItem(index - 6);
    RewardPopup([kind = index - 6](ShopRewardPopup& p) { p.SetupSuperShopUI(kind); });
  } else if (index <= 15) {
    // Paid out here, with the payment; the screen only shows it (or the grant shows it itself
    // when the offering screen is gone).
    GrantStagePack(index - stage_packs::kFirstEntry, productId);
    // The pack number matches only if GrantStagePack got through, so a pack that granted nothing
    // shows no reward. If a live screen took the completion, it does the showing.
    if (!Complete(index - stage_packs::kFirstEntry, productId) && lastStagePack_.pack == index - stage_packs::kFirstEntry)
      stage_pack_reward::Show(lastStagePack_);
  } else if (index <= 19) {
    // The amount follows the entry that was paid for, not the level now stored.
    AddCash(kPiggyCash[index - 16], productId);
    // An open battle panel resets the bank itself. Without one the level and the filling are
    // written directly, so that the next purchase needs a newly filled bank.
    if (BattlePanel::HasInstance()) {
      BattlePanel::Instance()->ResetPiggyBank();
    } else {
      user->SetPiggyBankLevel(user->PiggyBankLevel() + 1);
      user->SetPiggyBankProcess(0);
    }
    Complete(index, productId);
  } else if (index == 20) {
    // The amounts are those the remote configuration holds at the time of the grant, not at the
    // time of the tap.
    const PackRemote& pack = RemoteConfig::Instance()->NewbiePack;
    AddGold(pack.coin_value, productId);
    AddCash(pack.cash_value, productId);
    user->SetTurnFreeSilver(user->TurnFreeSilver() + pack.silver_value);
    user->SetTurnFreeMetal(user->TurnFreeMetal() + pack.metal_value);
    Complete(index, productId);
  } else if (index == 21) {
    for (IEquipment_TYPE kind : {IEquipment_TYPE::GUN, IEquipment_TYPE::GLOVE, IEquipment_TYPE::ARMOR, IEquipment_TYPE::HELMET,
                                 IEquipment_TYPE::BELT, IEquipment_TYPE::SHOE})
      AddSuperItem(static_cast<int>(kind));
    Complete(index, productId);
  } else if (index == 24) {
    // The character is recorded here, with the payment, not by the popup that offered it.
    if (auto* characters = engine::FindObjectOfType<CharacterQuirkConfig>()) characters->SaveProgressBought(CharacterID::Cassia);
    Complete(index, productId);
  } else if (index == 25) {
    AddCash(5000, productId);
  } else if (index <= 31) {
    // Only 26 to 31 get here, because IndexOf never returns 22 or 23. Widening its ranges would
    // send those entries into this cast with a negative number.
    user->SetBuyExpansionGrant(static_cast<TYPE_GRANT>(index - 26));
  } else if (index == 32) {
    user->SetIsBuyNormalSubcriptionIAP(true);
    if (NoAdsPopup* open = NoAdsPopup::instance()) open->SetupUI();
    AddCash(5000, productId);
  } else if (index == 33) {
    user->SetIsBuySuperSubcriptionIAP(true);
    user->SetIsNoAds(true);
    // The flags are set before an open popup is set up again, so it can show the new state.
    if (NoAdsPopup* open = NoAdsPopup::instance()) open->SetupUI();
    AddCash(700, productId);
    AddGold(30000, productId);
  }
  // Entries 0 to 11 and 25 to 33 never call Complete, so what waits for them is dropped here
  // without its completion being run.
  waiting_.erase(productId);
  ClosingSteps(productId);
}

void IAPHelper::ClosingSteps(const std::string& productId) {
  GlobalConfig::Instance()->SetProgressQuest(QUESTTYPE::Daily, DAILY_NAME::MakeAnyPurchar, 1);
  GlobalConfig::Instance()->SetProgressQuest(QUESTTYPE::Achievement, ACHIEVEMENT_NAME::MakePurchase, 1);
  HomeLinks::checkNotiEquipment();
  AnalyticHelperCore::LogEvent("IAP_Success", "IAPSuccessSku", productId);
  AnalyticHelperCore::LogEvent("IAP_Success_Level", "IAPSuccessOnLevel", LevelsConfig::Instance()->GetLevelSceneName());
  GlobalData* global = DataManager::Instance()->globalData.Get();
  // The first-purchase event is sent once: the flag stored below keeps later purchases out.
  if (global && !global->IsBuyIAPFirst()) {
    AnalyticHelperCore::LogEvent("IAP_First", "IAPFirstSku", productId);
    global->SetIsBuyIAPFirst(true);
  }
  // Price and currency are looked up now, not taken from the transaction. If the store does not
  // know the product at this moment, the event carries "0.00" and an empty currency.
  AttributionManager::PurchaseEvent({productId, DecimalText(GetPriceProductById(productId)), GetCurrencyCode(productId)});
}

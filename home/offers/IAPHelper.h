// The one place where priced offers are paid for and granted. A screen takes an offer with
// BuyProductID; the store asks the player and answers; only a paid transaction is granted, and
// each transaction once: its id is stored with the grant and committed in the same step, and the
// store is told the transaction is finished only after that commit. A stop between payment and
// grant therefore brings the transaction back at the next start, and a stop after the grant never
// grants it twice. The catalogue index alone decides what an entry grants.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "data/ConfigRecords.h"
#include "framework/Tesk_Singleton.h"
#include "home/offers/StagePackData.h"
#include "home/offers/StoreConfirmPopup.h"
#include "platform/engine/Signal.h"
#include "platform/engine/TypeRegistry.h"

namespace engine {
struct StoreTransaction;
}

class IAPHelper : public Tesk_PersistentSingleton<IAPHelper> {
 public:
  static constexpr int kCatalogueSize = 34;
  static constexpr const char* kGrantedKey = "IAP_GrantedTransactions";
  // (index, productId): the index the grant table hands over (stage packs 0 to 3, else the entry).
  using Completion = std::function<void(int index, const std::string& productId)>;

  // Raised when the store has reported its prices (screens enable their buy buttons then).
  engine::Signal<> pricesKnown;

  // The store's price text for a product ("" until the store has reported, or for an unknown id).
  std::string GetProductPriceFromStore(const std::string& id) const;
  // The decimal price (0 under the same conditions) and its ISO currency code.
  double GetPriceProductById(const std::string& id) const;
  std::string GetCurrencyCode(const std::string& id) const;
  // A decimal price written for its own currency ("$4.99", "4,99 €").
  static std::string FormatPrice(double price, const std::string& isoCode);
  // The product's decimal price times `factor`, written for its currency; "" while unknown.
  std::string PriceLabel(const std::string& id, double factor = 1) const;
  bool PricesKnown() const;

  // Takes an offer. `onComplete` is this purchase's own: it runs after the grant, only where the
  // grant table hands a completion and only while `owner` (the offering screen) still lives.
  // False, with a message, when the offer cannot be bought now (prices unknown, unknown id,
  // another purchase going on, or a piggy bank that is not full or not at that level).
  bool BuyProductID(const std::string& productId, const engine::Object* owner = nullptr, Completion onComplete = {});
  // Asks the store for the owned non-consumables (no-ads packs, characters, grant-track tiers).
  void RestorePurchases();

  // The catalogue index of a product id, in the grant's matching order; -1 for none.
  static int IndexOf(const std::vector<IAPProductModel>& catalogue, const std::string& productId);
  // At least kCatalogueSize entries with distinct, non-empty ids; else why not.
  static bool ValidateCatalogue(const std::vector<IAPProductModel>& catalogue, std::string* why);
  bool Granted(const std::string& transactionId) const;
  // What the last stage pack paid out (its reward popup shows it).
  const StagePackGrant& LastStagePack() const { return lastStagePack_; }

  void OnCreated() override;
  void OnDestroyed() override;

  static void Describe(engine::Fields<IAPHelper>&) {}

 private:
  struct Waiting {
    const engine::Object* owner = nullptr;  // read only while its token lives
    std::shared_ptr<engine::LifeToken> token;
    Completion onComplete;
  };
  void OnProductsReported();
  void OnTransaction(const engine::StoreTransaction& t);
  // The grant table for one paid transaction; `restored` gives back only what is kept for good.
  void ProcessPurchase(const std::string& productId, bool restored);
  // False when no live screen took the completion.
  bool Complete(int index, const std::string& productId);
  // The bundle's coins, cash, chest turns and books, all at once, before anything is shown.
  void GrantStagePack(int pack, const std::string& productId);
  void ClosingSteps(const std::string& productId);
  void MarkGranted(const std::string& transactionId);
  const std::vector<IAPProductModel>& Catalogue() const;

  std::map<std::string, Waiting> waiting_;  // by product id
  std::vector<std::string> granted_;
  bool grantedLoaded_ = false;
  bool catalogueValid_ = true;
  StoreConfirmation confirmation_;
  StagePackGrant lastStagePack_;
};

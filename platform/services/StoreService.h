// Stand-in for the phone's store: the products with their local prices (text, decimal and ISO
// currency code, known once the store has reported them), purchases answered as a store answers
// them (paid, cancelled, failed or pending, now and then delivered twice), and transactions that
// stay open until the game has granted what was paid and finishes them.
//
// The account (open transactions, owned non-consumables, pending payments) is a file outside the
// game's data folder, as a store account outlives an install: a transaction still open at a start
// is delivered again once the products are reported, and Restore() delivers the owned
// non-consumables again, to a fresh install too. Every update arrives at the end of a frame, never
// inside the call that caused it.
//
// Settings (store.*): productsFile ("config/store_products.json" in the content: a list of
// {"id", "price", "currency", "consumable"}), accountFile (default: beside the data folder, its
// name + "-store-account.json"), reportFrames (2), answer ("paid", "cancelled", "failed" or
// "pending": how every purchase is answered, default "paid"), duplicate (false: deliver every paid
// purchase twice). A purchase asks the presenter (the game's confirmation dialog) first; without
// one it counts as confirmed.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/Signal.h"

namespace engine {

struct StoreProduct {
  std::string id;
  std::string priceText;  // as the store formats it for the price's currency
  double price = 0;
  std::string currency;  // ISO 4217 code
  bool consumable = true;
};

enum class StoreAnswer { Paid, Cancelled, Failed, Pending };

enum class TransactionState { Purchased, Restored, Cancelled, Failed, Pending };

struct StoreTransaction {
  std::string transactionId;  // "<account>-<n>"; empty for a purchase that was never paid
  std::string productId;
  TransactionState state = TransactionState::Failed;
  std::string message;  // why a purchase failed, for the player
};

// What asks the player to confirm a purchase (the game's dialog). `answered(true)` buys.
class StorePresenter {
 public:
  virtual ~StorePresenter() = default;
  virtual void Confirm(const StoreProduct& product, std::function<void(bool confirmed)> answered) = 0;
};

class StoreService : public EngineSystem {
 public:
  static StoreService& Get();
  static const char* StateName(TransactionState state);
  // "$4.99", "4,99 €", "¥500", or "4.99 CHF" for a code without a symbol here.
  static std::string FormatPrice(double price, const std::string& isoCode);

  // The product list arrives reportFrames later; then the open transactions are delivered again.
  void RequestProducts();
  bool ProductsReported() const { return reported_; }
  // Null before the report or for an id the store does not sell.
  const StoreProduct* Product(const std::string& id) const;
  Signal<> productsReported;
  // Every purchase answer, redelivery and restore.
  Signal<const StoreTransaction&> transactionUpdated;

  // Starts a purchase. It fails (with an update) before the report, for an unknown product, for
  // a non-consumable already owned and while another purchase is waiting for its answer.
  void Purchase(const std::string& productId);
  bool PurchaseInProgress() const { return inProgress_; }
  // Closes a paid transaction once its contents are granted; a closed one is never delivered again.
  void FinishTransaction(const std::string& transactionId);
  // Delivers every owned non-consumable again (state Restored), with its first transaction id.
  void Restore();

  // ---- scripting (tests, debug tools) ----
  void SetPresenter(StorePresenter* presenter) { presenter_ = presenter; }
  StorePresenter* presenter() const { return presenter_; }
  void ScriptAnswer(StoreAnswer answer);
  void ScriptDuplicate(bool duplicate);
  // The pending payments go through: each is delivered as purchased.
  void ApprovePending();
  std::vector<StoreTransaction> OpenTransactions() const;
  bool Owns(const std::string& productId) const;
  int PurchaseRequests() const { return purchaseRequests_; }
  const std::string& AccountFile();

  void EndFrame() override;

 private:
  struct Open {
    std::string transactionId;
    std::string productId;
  };
  void LoadSettings();
  void LoadAccount();
  void SaveAccount();
  void Answer(const StoreProduct& product, bool confirmed);
  void Later(StoreTransaction t);
  void Deliver(const Open& open, TransactionState state);
  void NewAccount();
  std::string NewTransactionId();

  bool settingsLoaded_ = false;
  bool accountLoaded_ = false;
  bool requested_ = false;
  bool reported_ = false;
  int reportFrames_ = 2;
  int framesToReport_ = -1;
  std::string productsFile_ = "config/store_products.json";
  std::string accountFile_;
  StoreAnswer answer_ = StoreAnswer::Paid;
  bool duplicate_ = false;
  bool inProgress_ = false;
  int purchaseRequests_ = 0;
  int nextNumber_ = 1;
  std::string accountId_;
  std::map<std::string, StoreProduct> products_;
  std::vector<Open> open_;
  std::vector<Open> pending_;
  std::vector<Open> owned_;  // non-consumables, with the transaction that bought them
  std::vector<StoreTransaction> queue_;
  StorePresenter* presenter_ = nullptr;
};

}  // namespace engine

/*
 * Takes a purchase from request to delivery: Purchase checks it, the presenter (if set) confirms
 * it, and Answer updates the account lists, saves them and queues an update that EndFrame raises.
 * Settings and account are loaded once, on first need, settings first because they name the
 * account file. RequestProducts starts a countdown that EndFrame ends by filling products_; until
 * then every purchase is refused. A paid purchase stays in open_, and in the account file, until
 * FinishTransaction removes it, which is what lets it be delivered again after a restart.
 */
#include "platform/services/StoreService.h"

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

#include "platform/engine/Log.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Value.h"
#include "platform/services/ServiceSettings.h"

namespace engine {

namespace {

// The match is exact and case-sensitive. No value means an unknown name, which lets LoadSettings
// log it and leave answer_ as it was.
std::optional<StoreAnswer> AnswerNamed(const std::string& name) {
  if (name == "paid") return StoreAnswer::Paid;
  if (name == "cancelled") return StoreAnswer::Cancelled;
  if (name == "failed") return StoreAnswer::Failed;
  if (name == "pending") return StoreAnswer::Pending;
  return std::nullopt;
}

// Takes plain string pairs because Open is a private type of StoreService that a free function
// cannot name; SaveAccount converts its lists first.
Value OpenList(const std::vector<std::pair<std::string, std::string>>& entries) {
  Value list = Value::MakeArray();
  for (const auto& [transaction, product] : entries) {
    Value e = Value::MakeObject();
    e.Set("transaction", Value(transaction));
    e.Set("product", Value(product));
    list.Push(std::move(e));
  }
  return list;
}

}  // namespace

StoreService& StoreService::Get() { return Engine::Current().GetOrAddSystem<StoreService>(); }

const char* StoreService::StateName(TransactionState state) {
  switch (state) {
    case TransactionState::Purchased: return "purchased";
    case TransactionState::Restored: return "restored";
    case TransactionState::Cancelled: return "cancelled";
    case TransactionState::Failed: return "failed";
    case TransactionState::Pending: return "pending";
  }
  return "unknown";
}

// Rounds to the currency's decimals, then swaps the point and places the symbol. For 4.99 EUR,
// "4.99" becomes "4,99" and then "4,99 €"; 499.6 JPY has no decimals and gives "¥500". An unknown
// code gets two decimals and the code itself after the amount.
std::string StoreService::FormatPrice(double price, const std::string& isoCode) {
  struct Currency {
    const char* code;
    const char* symbol;
    bool symbolAfter;
    int decimals;
    char point;
  };
  static const Currency kKnown[] = {
      {"USD", "$", false, 2, '.'},  {"EUR", " €", true, 2, ','}, {"GBP", "£", false, 2, '.'},
      {"JPY", "¥", false, 0, '.'}, {"KRW", "₩", false, 0, '.'}, {"INR", "₹", false, 2, '.'},
  };
  const Currency* known = nullptr;
  for (const Currency& c : kKnown)
    if (isoCode == c.code) known = &c;
  char digits[64];
  std::snprintf(digits, sizeof digits, "%.*f", known ? known->decimals : 2, price);
  std::string amount = digits;
  if (known && known->point != '.')
    for (char& ch : amount)
      if (ch == '.') ch = known->point;
  if (!known) return amount + " " + isoCode;
  return known->symbolAfter ? amount + known->symbol : known->symbol + amount;
}

// The members' current values serve as fallbacks, so a setting that is absent keeps the default
// given in the class.
void StoreService::LoadSettings() {
  if (settingsLoaded_) return;
  settingsLoaded_ = true;
  ServiceSettings settings = ServiceSettings::Load();
  productsFile_ = settings.GetString("store.productsFile", productsFile_);
  reportFrames_ = static_cast<int>(settings.GetNumber("store.reportFrames", reportFrames_));
  duplicate_ = settings.GetBool("store.duplicate", duplicate_);
  const std::string answer = settings.GetString("store.answer", "paid");
  if (auto a = AnswerNamed(answer)) {
    answer_ = *a;
  } else {
    Log::Error("StoreService: store.answer \"" + answer + "\" is none of paid, cancelled, failed, pending; purchases are paid");
  }
  const std::string& dataDir = Engine::Current().dataDir();
  std::string fallback = dataDir;
  while (fallback.size() > 1 && fallback.back() == '/') fallback.pop_back();
  // Trailing slashes had to go first: "/data/game/" gives "/data/game-store-account.json" beside
  // the folder, where the slash would have put the file inside it.
  accountFile_ = settings.GetString("store.accountFile", fallback + "-store-account.json");
}

const std::string& StoreService::AccountFile() {
  LoadSettings();
  return accountFile_;
}

// Every entry point that reads or changes the account lists for a purchase, approval, finish or
// restore calls this first. A new account is only set up in memory here; the file appears with the
// first SaveAccount.
void StoreService::LoadAccount() {
  if (accountLoaded_) return;
  LoadSettings();
  accountLoaded_ = true;
  std::ifstream in(accountFile_, std::ios::binary);
  if (!in) return NewAccount();
  std::ostringstream text;
  text << in.rdbuf();
  Value root;
  std::string error;
  if (!ParseJson(text.str(), root, &error) || !root.IsObject()) {
    Log::Error("StoreService: the account " + accountFile_ + " does not read (" + error + "); it is kept aside and a new one begins");
    std::error_code ec;
    // Moving the unreadable file away keeps the next SaveAccount from overwriting it. The error
    // code form does not throw, and a failed rename still goes on to a new account.
    std::filesystem::rename(accountFile_, accountFile_ + ".damaged", ec);
    return NewAccount();
  }
  // The counter continues from the file, so ids given out under this account in earlier runs are
  // not used again.
  if (const Value* n = root.Find("next"); n && n->IsNumber()) nextNumber_ = static_cast<int>(n->AsNumber());
  if (const Value* a = root.Find("account"); a && a->IsString() && !a->AsString().empty()) accountId_ = a->AsString();
  else NewAccount();
  // Entries without both strings are skipped and the rest of the list is still read.
  auto read = [&root](const char* key, std::vector<Open>& into) {
    const Value* list = root.Find(key);
    if (!list || !list->IsArray()) return;
    for (const Value& e : list->Items()) {
      const Value* t = e.Find("transaction");
      const Value* p = e.Find("product");
      if (t && p && t->IsString() && p->IsString()) into.push_back(Open{t->AsString(), p->AsString()});
    }
  };
  read("open", open_);
  read("pending", pending_);
  read("owned", owned_);
}

void StoreService::SaveAccount() {
  auto list = [](const std::vector<Open>& entries) {
    std::vector<std::pair<std::string, std::string>> pairs;
    for (const Open& o : entries) pairs.emplace_back(o.transactionId, o.productId);
    return OpenList(pairs);
  };
  Value root = Value::MakeObject();
  root.Set("account", Value(accountId_));
  root.Set("next", Value(nextNumber_));
  root.Set("open", list(open_));
  root.Set("pending", list(pending_));
  root.Set("owned", list(owned_));
  // Written whole and then moved over the old file, so a crash leaves one or the other.
  const std::string temp = accountFile_ + ".tmp";
  std::error_code ec;
  std::filesystem::create_directories(std::filesystem::path(accountFile_).parent_path(), ec);
  {
    // The inner scope closes the stream before the rename below, so the file is complete when it
    // moves. A failed write returns early and leaves the old account file in place.
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    out << DumpJson(root, 2);
    if (!out) {
      Log::Error("StoreService: the account " + accountFile_ + " could not be written");
      return;
    }
  }
  std::filesystem::rename(temp, accountFile_, ec);
  if (ec) Log::Error("StoreService: the account " + accountFile_ + " could not be replaced: " + ec.message());
}

void StoreService::RequestProducts() {
  // Loaded now so that reportFrames_ is set for the countdown and open_ is filled by the time
  // EndFrame delivers it again.
  LoadAccount();
  if (requested_) return;
  requested_ = true;
  // At least 1, because EndFrame only counts down from a positive number; a 0 would never lead to
  // a report.
  framesToReport_ = reportFrames_ < 1 ? 1 : reportFrames_;
}

const StoreProduct* StoreService::Product(const std::string& id) const {
  if (!reported_) return nullptr;
  auto it = products_.find(id);
  return it == products_.end() ? nullptr : &it->second;
}

bool StoreService::Owns(const std::string& productId) const {
  for (const Open& o : owned_)
    if (o.productId == productId) return true;
  return false;
}

std::vector<StoreTransaction> StoreService::OpenTransactions() const {
  std::vector<StoreTransaction> out;
  for (const Open& o : open_) out.push_back(StoreTransaction{o.transactionId, o.productId, TransactionState::Purchased, {}});
  return out;
}

void StoreService::ScriptAnswer(StoreAnswer answer) {
  // Loading the settings first matters: a later first load would otherwise replace the scripted
  // answer with the one from the file.
  LoadSettings();
  answer_ = answer;
}

void StoreService::ScriptDuplicate(bool duplicate) {
  LoadSettings();
  duplicate_ = duplicate;
}

// Transaction ids are unique beyond one account file, as a store's are: a new account (a deleted
// or damaged file) never repeats the ids an install has already granted.
void StoreService::NewAccount() {
  std::random_device device;
  // Two groups of eight hex digits and the terminating zero make 17.
  char id[17];
  std::snprintf(id, sizeof id, "%08x%08x", device(), device());
  accountId_ = id;
}

// The counter moves on with each id, so callers save the account afterwards to keep the new
// number.
std::string StoreService::NewTransactionId() { return accountId_ + "-" + std::to_string(nextNumber_++); }

void StoreService::Later(StoreTransaction t) { queue_.push_back(std::move(t)); }

void StoreService::Deliver(const Open& open, TransactionState state) {
  Later(StoreTransaction{open.transactionId, open.productId, state, {}});
}

void StoreService::Purchase(const std::string& productId) {
  LoadAccount();
  ++purchaseRequests_;
  // A refusal has an empty transaction id, touches neither the account nor inProgress_, and
  // reaches the listeners through the queue like any other answer.
  auto refuse = [this, &productId](const std::string& why) {
    Later(StoreTransaction{{}, productId, TransactionState::Failed, why});
  };
  if (!reported_) return refuse("The store is not ready yet");
  const StoreProduct* product = Product(productId);
  if (!product) return refuse("This item is not sold");
  if (inProgress_) return refuse("Another purchase is still going on");
  if (!product->consumable && Owns(productId)) return refuse("You already own this");
  // Set before the presenter is asked, since Confirm may answer at once and Answer ignores a reply
  // when no purchase is in progress.
  inProgress_ = true;
  const StoreProduct copy = *product;
  if (!presenter_) return Answer(copy, true);
  // The presenter may answer in a later frame, so the callback holds its own copy of the product
  // instead of a reference into products_.
  presenter_->Confirm(copy, [this, copy](bool confirmed) { Answer(copy, confirmed); });
}

void StoreService::Answer(const StoreProduct& product, bool confirmed) {
  if (!inProgress_) return;  // answered twice
  inProgress_ = false;
  // The player's refusal comes before the configured answer_, which only decides what happens to a
  // confirmed purchase.
  if (!confirmed) return Later(StoreTransaction{{}, product.id, TransactionState::Cancelled, "Purchase cancelled"});
  switch (answer_) {
    case StoreAnswer::Cancelled:
      return Later(StoreTransaction{{}, product.id, TransactionState::Cancelled, "Purchase cancelled"});
    case StoreAnswer::Failed:
      return Later(StoreTransaction{{}, product.id, TransactionState::Failed, "The payment did not go through"});
    case StoreAnswer::Pending: {
      Open open{NewTransactionId(), product.id};
      // A pending payment gets its id now but goes into pending_, not open_, so it is not
      // redelivered as purchased until ApprovePending moves it.
      pending_.push_back(open);
      SaveAccount();
      return Later(StoreTransaction{open.transactionId, product.id, TransactionState::Pending,
                                    "The payment is waiting for approval; the item comes once it is approved"});
    }
    case StoreAnswer::Paid: break;
  }
  Open open{NewTransactionId(), product.id};
  open_.push_back(open);
  if (!product.consumable) owned_.push_back(open);
  // Saved before the update is queued, so a paid purchase is already in the account file when the
  // game hears of it.
  SaveAccount();
  Deliver(open, TransactionState::Purchased);
  // Both updates carry the same transaction id, which is how a listener can tell the second from a
  // new purchase.
  if (duplicate_) Deliver(open, TransactionState::Purchased);
}

void StoreService::ApprovePending() {
  LoadAccount();
  for (const Open& open : pending_) {
    open_.push_back(open);
    auto it = products_.find(open.productId);
    if (it != products_.end() && !it->second.consumable && !Owns(open.productId)) owned_.push_back(open);
    // The id from the earlier Pending update is kept, so the game can match the two. Deliver only
    // queues, so no listener runs while pending_ is being walked.
    Deliver(open, TransactionState::Purchased);
  }
  pending_.clear();
  SaveAccount();
}

void StoreService::FinishTransaction(const std::string& transactionId) {
  LoadAccount();
  const auto before = open_.size();
  // Only open_ is changed: a finished non-consumable stays in owned_ and can still be restored. An
  // unknown or already finished id removes nothing and writes no file.
  std::erase_if(open_, [&](const Open& o) { return o.transactionId == transactionId; });
  if (open_.size() != before) SaveAccount();
}

void StoreService::Restore() {
  LoadAccount();
  for (const Open& o : owned_) Deliver(o, TransactionState::Restored);
}

void StoreService::EndFrame() {
  // With a count of 2 the first EndFrame leaves 1 and the second reaches 0 and reports. Both 0 and
  // the initial -1 fail the first test, so the report happens once.
  if (framesToReport_ > 0 && --framesToReport_ == 0) {
    LoadSettings();
    std::string text, error;
    Value list;
    if (!Content::ReadText(productsFile_, text, &error)) {
      Log::Error("StoreService: the product list " + productsFile_ + " could not be read: " + error);
    } else if (!ParseJson(text, list, &error) || !list.IsArray()) {
      Log::Error("StoreService: the product list " + productsFile_ + " is not a JSON list: " + error);
    } else {
      for (const Value& e : list.Items()) {
        const Value* id = e.Find("id");
        const Value* price = e.Find("price");
        const Value* currency = e.Find("currency");
        if (!id || !id->IsString() || !price || !price->IsNumber() || !currency || !currency->IsString()) {
          Log::Error("StoreService: a product of " + productsFile_ + " lacks its id, price or currency; it is not sold");
          continue;
        }
        const Value* consumable = e.Find("consumable");
        // A product counts as consumable unless "consumable" is present as the flag false; a
        // missing or non-flag value gives true.
        StoreProduct p{id->AsString(), FormatPrice(price->AsNumber(), currency->AsString()), price->AsNumber(),
                       currency->AsString(), !consumable || !consumable->IsBool() || consumable->AsBool()};
        // When an id appears twice in the list, the later entry replaces the earlier one.
        products_[p.id] = p;
      }
    }
    // Set even when the list could not be read, in which case purchases are refused as not sold.
    // It comes before the signal so that listeners can already call Product and Purchase.
    reported_ = true;
    productsReported.Raise();
    // What was paid and not yet granted, at the last run, is handed over again.
    for (const Open& o : open_) Deliver(o, TransactionState::Purchased);
  }
  // Delivered one by one, so a listener that starts another purchase queues behind.
  std::vector<StoreTransaction> due;
  // Swapping leaves queue_ empty for listeners to add to without disturbing this loop; what they
  // add goes out at the next EndFrame.
  due.swap(queue_);
  for (const StoreTransaction& t : due) transactionUpdated.Raise(t);
}

}  // namespace engine

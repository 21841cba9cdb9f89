/*
 * Plays purchases through the store service and compares the transaction updates that come out.
 * Each Install is an engine with its own data folder, and its settings point to an account file
 * that several installs can share, so a test can end one and start another on the same account.
 * Products have to be reported before anything can be bought. Purchases are answered when a frame
 * runs, the updates are collected by the signal handler, and Updates() turns them into one short
 * text to compare. Paid transactions stay open and come again at later starts until they are
 * finished.
 */
#include "platform/services/StoreService.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "support/TestContent.h"

using engine::StoreAnswer;
using engine::StoreService;
using engine::StoreTransaction;
using engine::TransactionState;
using testing_support::TempDir;

namespace {

// One install of the game: an engine over its own data folder, sharing a store account (and
// the product list) with the other installs of the test.
class Install {
 public:
  // The settings are written before the engine is built, so they are there whenever the services
  // first load them. The account file lies outside this install's own folder.
  Install(const TempDir& account, const TempDir& content) {
    data.Write("services.json", R"({"store": {"reportFrames": 2, "accountFile": ")" + (account.path() / "account.json").string() +
                                    R"("}})");
    engine::EngineConfig cfg;
    cfg.contentRoot = content.str();
    cfg.dataDir = data.str();
    eng = std::make_unique<engine::Engine>(cfg);
    // The handler keeps this, so an Install must stay where it was built and must not be moved.
    store().transactionUpdated.Connect([this](const StoreTransaction& t) { updates.push_back(t); });
  }
  StoreService& store() { return StoreService::Get(); }
  void Frames(int n) { eng->RunFrames(n, 1.0f / 60); }
  void Report() {
    // The two frames match reportFrames in the settings written by the constructor; with fewer,
    // the products would not yet be known.
    store().RequestProducts();
    Frames(2);
  }
  // Joins the updates in order of arrival, such as "pending:gems#1 purchased:gems#1". One without
  // a transaction id shows no number, such as "cancelled:gems".
  std::string Updates() const {
    std::string s;
    for (const StoreTransaction& t : updates)
      s += (s.empty() ? "" : " ") + std::string(StoreService::StateName(t.state)) + ":" + t.productId + Number(t.transactionId);
    return s;
  }

  // "#n" of the account's n-th transaction (the account part is random).
  static std::string Number(const std::string& id) { return id.empty() ? "" : "#" + id.substr(id.rfind('-') + 1); }
  // The full id of the account's n-th transaction.
  std::string Id(int n) const {
    // Borrows the account part from the first update that has an id and puts n after its last
    // dash, so n itself need not have been seen. With no such update the result is empty.
    for (const StoreTransaction& t : updates)
      if (!t.transactionId.empty()) return t.transactionId.substr(0, t.transactionId.rfind('-') + 1) + std::to_string(n);
    return {};
  }

  TempDir data;
  // Declared after data and therefore destroyed before it, so the engine does not outlive the
  // folder object it works in.
  std::unique_ptr<engine::Engine> eng;
  std::vector<StoreTransaction> updates;
};

class StoreServiceTest : public testing::Test {
 protected:
  void SetUp() override {
    // The last entry has no id; the tests still expect the other two to be reported.
    content.Write("config/store_products.json", R"([
      {"id": "gems", "price": 4.99, "currency": "EUR", "consumable": true},
      {"id": "noads", "price": 2.99, "currency": "USD", "consumable": false},
      {"price": 1}
    ])");
  }
  TempDir account, content;
};

TEST(StorePriceTest, PricesAreWrittenForTheirOwnCurrency) {
  struct Case {
    double price;
    const char* code;
    const char* text;
  } cases[] = {{4.99, "USD", "$4.99"}, {4.99, "EUR", "4,99 €"}, {0.5, "GBP", "£0.50"}, {500, "JPY", "¥500"}, {12.5, "CHF", "12.50 CHF"}};
  for (const Case& c : cases) EXPECT_EQ(StoreService::FormatPrice(c.price, c.code), c.text) << c.code;
}

TEST_F(StoreServiceTest, ProductsAreKnownOnlyOnceReported) {
  Install phone(account, content);
  phone.store().Purchase("gems");
  phone.Frames(1);
  EXPECT_EQ(phone.Updates(), "failed:gems") << "nothing is sold before the report";
  EXPECT_EQ(phone.store().Product("gems"), nullptr);
  phone.store().RequestProducts();
  // reportFrames is 2, so one frame after the request the list must still be unreported, and the
  // second frame completes it.
  phone.Frames(1);
  EXPECT_FALSE(phone.store().ProductsReported());
  phone.Frames(1);
  ASSERT_TRUE(phone.store().ProductsReported());
  const engine::StoreProduct* gems = phone.store().Product("gems");
  ASSERT_NE(gems, nullptr);
  EXPECT_EQ(gems->priceText, "4,99 €");
  EXPECT_EQ(gems->currency, "EUR");
  EXPECT_DOUBLE_EQ(gems->price, 4.99);
  EXPECT_EQ(phone.store().Product("unknown"), nullptr);
  EXPECT_FALSE(phone.store().Product("noads")->consumable);
}

TEST_F(StoreServiceTest, EachAnswerIsDeliveredAtTheFrameEnd) {
  struct Case {
    StoreAnswer answer;
    const char* updates;
    // Transactions left to finish. A pending payment has an id already but does not count as open,
    // because it has not been paid.
    size_t open;
  } cases[] = {
      {StoreAnswer::Paid, "purchased:gems#1", 1},
      {StoreAnswer::Cancelled, "cancelled:gems", 0},
      {StoreAnswer::Failed, "failed:gems", 0},
      {StoreAnswer::Pending, "pending:gems#1", 0},
  };
  for (const Case& c : cases) {
    // A new account for each case restarts the numbering. On a shared one the Pending case would
    // be #2, since the Paid case had already taken #1.
    TempDir fresh;
    Install phone(fresh, content);
    phone.Report();
    phone.store().ScriptAnswer(c.answer);
    phone.store().Purchase("gems");
    EXPECT_TRUE(phone.updates.empty()) << "never inside the call";
    phone.Frames(1);
    EXPECT_EQ(phone.Updates(), c.updates);
    EXPECT_EQ(phone.store().OpenTransactions().size(), c.open);
    EXPECT_FALSE(phone.store().PurchaseInProgress());
  }
}

TEST_F(StoreServiceTest, APendingPaymentArrivesWhenApprovedAndADuplicateKeepsItsId) {
  Install phone(account, content);
  phone.Report();
  phone.store().ScriptAnswer(StoreAnswer::Pending);
  phone.store().Purchase("gems");
  phone.Frames(1);
  // Approval turns the waiting transaction into a purchase under the same id instead of making a
  // new one.
  phone.store().ApprovePending();
  phone.Frames(1);
  EXPECT_EQ(phone.Updates(), "pending:gems#1 purchased:gems#1");
  phone.updates.clear();
  phone.store().ScriptAnswer(StoreAnswer::Paid);
  // One purchase is then delivered twice with one id, so the repeat can be recognised by that id.
  // It is #2 because the approved payment took #1.
  phone.store().ScriptDuplicate(true);
  phone.store().Purchase("gems");
  phone.Frames(1);
  EXPECT_EQ(phone.Updates(), "purchased:gems#2 purchased:gems#2");
}

TEST_F(StoreServiceTest, AnOpenTransactionComesAgainAtTheNextStartUntilFinished) {
  {
    // The inner block destroys this install before the next one opens the same account, as when a
    // game is closed and started again.
    Install phone(account, content);
    phone.Report();
    phone.store().Purchase("gems");
    phone.Frames(1);
    phone.store().Purchase("gems");
    phone.Frames(1);
    phone.store().FinishTransaction(phone.Id(2));
    // The game stops here without finishing T1.
  }
  {
    // This install has a new data folder, so the unfinished transaction can only come from the
    // shared account file.
    Install again(account, content);
    again.Report();
    EXPECT_EQ(again.Updates(), "purchased:gems#1");
    again.store().FinishTransaction(again.Id(1));
  }
  Install third(account, content);
  third.Report();
  EXPECT_EQ(third.Updates(), "");
}

TEST_F(StoreServiceTest, NonConsumablesAreOwnedOnceAndRestoredOnAFreshInstall) {
  {
    Install phone(account, content);
    phone.Report();
    phone.store().Purchase("noads");
    phone.Frames(1);
    // Finishing the purchase closes it but keeps the ownership, which is why the second attempt is
    // refused.
    phone.store().FinishTransaction(phone.Id(1));
    phone.store().Purchase("noads");
    phone.Frames(1);
    EXPECT_EQ(phone.updates.back().state, TransactionState::Failed) << "already owned";
  }
  // Nothing was bought on this install, so ownership has to be read from the account, and the
  // restored update carries the original number.
  Install fresh(account, content);
  fresh.Report();
  EXPECT_TRUE(fresh.store().Owns("noads"));
  fresh.store().Restore();
  fresh.Frames(1);
  EXPECT_EQ(fresh.Updates(), "restored:noads#1");
}

TEST_F(StoreServiceTest, TheConfirmationDecidesAndOnePurchaseRunsAtATime) {
  struct Asker : engine::StorePresenter {
    // Stores the callbacks instead of calling them, so the test decides when, and how often, each
    // question is answered.
    std::vector<std::function<void(bool)>> asked;
    void Confirm(const engine::StoreProduct&, std::function<void(bool)> answered) override { asked.push_back(std::move(answered)); }
  } asker;
  // Built after asker and so destroyed first; the store is handed a plain pointer to asker, which
  // has to stay valid while the store may use it.
  Install phone(account, content);
  phone.Report();
  phone.store().SetPresenter(&asker);
  phone.store().Purchase("gems");
  phone.store().Purchase("gems");
  phone.Frames(1);
  ASSERT_EQ(asker.asked.size(), 1u);
  EXPECT_EQ(phone.Updates(), "failed:gems") << "the second waits for nothing: it is refused";
  asker.asked[0](false);
  asker.asked[0](true);  // a second answer changes nothing
  phone.Frames(1);
  EXPECT_EQ(phone.Updates(), "failed:gems cancelled:gems");
  EXPECT_TRUE(phone.store().OpenTransactions().empty());
}

TEST_F(StoreServiceTest, ADamagedAccountIsSetAsideAndANewOneBegins) {
  // Must be in place before the install starts, so that the store meets the broken text when it
  // opens the account.
  account.Write("account.json", "{not json");
  Install phone(account, content);
  phone.Report();
  phone.store().Purchase("gems");
  phone.Frames(1);
  EXPECT_EQ(phone.Updates(), "purchased:gems#1");
  // The damaged text is kept under another name, and the new account starts counting again at #1.
  EXPECT_TRUE(std::filesystem::exists(account.path() / "account.json.damaged"));
}

}  // namespace

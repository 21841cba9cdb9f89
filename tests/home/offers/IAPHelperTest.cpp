// Offers are granted only when paid, once per transaction, by the catalogue index; a stop between
// payment and grant grants at the next launch; non-consumables come back on a fresh install.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>

#include "data/CharacterQuirkConfig.h"
#include "data/GlobalConfig.h"
#include "data/GlobalData.h"
#include "equipment/EquipmentManager.h"
#include "home/offers/IAPHelper.h"
#include "home/offers/StoreConfirmPopup.h"
#include "home/shop/ShopRewardPopup.h"
#include "platform/engine/Value.h"
#include "platform/services/AttributionSdk.h"
#include "platform/services/StoreService.h"
#include "tests/home/offers/OffersTestSupport.h"

namespace {

using engine::StoreAnswer;
using engine::StoreService;
using offers_test::Offers;

TEST(OfferCatalogueTest, TheCatalogueMustHoldEveryOfferOnceAndTheMatchingOrderDecides) {
  // The ids run from p0 to p33, all different, so a failing case below fails for its one change
  // and nothing else.
  std::vector<IAPProductModel> full(34);
  for (int i = 0; i < 34; ++i) full[static_cast<size_t>(i)].packId = "p" + std::to_string(i);
  struct Case {
    const char* name;
    std::function<void(std::vector<IAPProductModel>&)> change;
    bool valid;
  } cases[] = {
      {"complete", [](auto&) {}, true},
      {"33 entries", [](auto& c) { c.pop_back(); }, false},
      {"a repeated id", [](auto& c) { c[7].packId = "p3"; }, false},
      {"an empty id", [](auto& c) { c[20].packId.clear(); }, false},
  };
  for (const Case& c : cases) {
    // Each case changes its own copy, so `full` stays valid for the lookups after the loop.
    auto catalogue = full;
    c.change(catalogue);
    std::string why;
    EXPECT_EQ(IAPHelper::ValidateCatalogue(catalogue, &why), c.valid) << c.name;
    // The reason must be filled exactly when the catalogue is refused; a valid one leaves it
    // empty.
    EXPECT_EQ(why.empty(), c.valid) << c.name << ": " << why;
  }
  EXPECT_EQ(IAPHelper::IndexOf(full, "p14"), 14);
  EXPECT_EQ(IAPHelper::IndexOf(full, "p22"), -1) << "entries 22 and 23 match no row";
  EXPECT_EQ(IAPHelper::IndexOf(full, "nothing"), -1);
  // Entries 0 and 6 now share the id p6. A plain scan from the front would answer 0, so the
  // expected 6 shows that the order of comparison decides and not the position.
  auto twice = full;
  twice[0].packId = "p6";
  EXPECT_EQ(IAPHelper::IndexOf(twice, "p6"), 6) << "the super items are compared before the cash packs";
}

TEST(OfferGrantTest, EachEntryGrantsItsRowOnceWhenPaid) {
  Offers w;
  ASSERT_NO_FATAL_FAILURE(w.Start());
  UserData& user = w.User();
  struct Case {
    int index;
    int cash, gold;  // added
    std::function<bool()> granted;
  };
  // The expected amounts of entry 20 come from the remote config and not from fixed numbers, so
  // the case holds when the configured pack changes.
  const PackRemote newbie = RemoteConfig::Instance()->NewbiePack;
  const int silver = user.TurnFreeSilver();
  // The cases share one launch and run in this order, so what they grant adds up. Entry 8 leaves
  // one super glove and entry 21 brings the second, hence 1 and then 2. Entry 32 must come before
  // 33, because it expects ads still on and 33 turns them off.
  const Case cases[] = {
      {3, 1200, 0, [] { return true; }},  // the bonus shown on the tile is never added
      {8, 0, 0, [] { return Offers::SuperCopies(IEquipment_TYPE::GLOVE) == 1; }},
      {20, newbie.cash_value, newbie.coin_value, [&] { return user.TurnFreeSilver() == silver + newbie.silver_value; }},
      {21, 0, 0, [] { return Offers::SuperCopies(IEquipment_TYPE::GLOVE) == 2 && Offers::SuperCopies(IEquipment_TYPE::SHOE) == 1; }},
      {24, 0, 0, [] { return engine::FindObjectOfType<CharacterQuirkConfig>()->IsBought(CharacterID::Cassia); }},
      {25, 5000, 0, [] { return true; }},
      {27, 0, 0, [&] { return user.IsBuyExpansionGrant(TYPE_GRANT::Expansion65); }},
      {32, 5000, 0, [&] { return user.IsBuyNormalSubcriptionIAP() && !user.IsNoAds(); }},
      {33, 700, 30000, [&] { return user.IsBuySuperSubcriptionIAP() && user.IsNoAds(); }},
  };
  int purchases = Offers::Purchases();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.index);
    // Balances are read afresh for each entry, so the cash and gold columns hold only what that
    // entry adds.
    const int cash = Offers::Cash(), gold = Offers::Gold();
    ASSERT_TRUE(w.Buy(c.index));
    EXPECT_EQ(Offers::Cash(), cash + c.cash);
    EXPECT_EQ(Offers::Gold(), gold + c.gold);
    EXPECT_TRUE(c.granted());
    EXPECT_EQ(Offers::Purchases(), ++purchases) << "one attribution purchase per paid grant";
    EXPECT_TRUE(StoreService::Get().OpenTransactions().empty()) << "finished once granted";
  }
  EXPECT_TRUE(DataManager::Instance()->globalData->IsBuyIAPFirst());
}

TEST(OfferGrantTest, TheStoreAsksFirstAndACancelGrantsNothing) {
  Offers w;
  // Started with true, a purchase puts up the confirm dialog and waits for one of its buttons; the
  // tests that start without it get their answer with no press.
  ASSERT_NO_FATAL_FAILURE(w.Start(true));
  const int cash = Offers::Cash();
  // Cancelling comes first, so the second round also shows that a cancelled product can be asked
  // for again. The cash baseline is taken once, before both rounds: it stays the same after the
  // cancel and is 100 higher after the buy.
  for (bool buy : {false, true}) {
    SCOPED_TRACE(buy);
    ASSERT_TRUE(IAPHelper::Instance()->BuyProductID(Offers::Id(1)));
    w.Frames(2);
    StoreConfirmPopup* dialog = StoreConfirmPopup::instance();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->txtProduct->text, "Handful of cash");
    EXPECT_EQ(dialog->txtPrice->text, "$0.99");
    EXPECT_EQ(Offers::Cash(), cash) << "nothing before the answer";
    (buy ? dialog->btnBuy : dialog->btnCancel)->Press();
    w.Frames(30);
    EXPECT_EQ(Offers::Cash(), cash + (buy ? 100 : 0));
    EXPECT_EQ(StoreConfirmPopup::instance(), nullptr);
  }
}

TEST(OfferGrantTest, NothingIsGrantedUnlessPaidAndADuplicateGrantsNothingMore) {
  Offers w;
  ASSERT_NO_FATAL_FAILURE(w.Start());
  StoreService& store = StoreService::Get();
  const int cash = Offers::Cash();
  // Pending comes last because its payment stays open at the store and is approved after the loop.
  // `Buy` returning true here means only that the request went out, since none of these answers
  // pays.
  for (StoreAnswer answer : {StoreAnswer::Cancelled, StoreAnswer::Failed, StoreAnswer::Pending}) {
    store.ScriptAnswer(answer);
    ASSERT_TRUE(w.Buy(1));
    EXPECT_EQ(Offers::Cash(), cash) << static_cast<int>(answer);
    EXPECT_EQ(Offers::Purchases(), 0) << "no closing steps without a paid grant";
    EXPECT_NE(engine::GameObject::Find("Popups/SmallMessagePopup"), nullptr) << "the player is told";
  }
  EXPECT_FALSE(DataManager::Instance()->globalData->IsBuyIAPFirst());
  // The pending payment goes through later: granted then, once.
  store.ApprovePending();
  w.Frames(2);
  EXPECT_EQ(Offers::Cash(), cash + 100);
  store.ScriptAnswer(StoreAnswer::Paid);
  // The store will deliver the next payment twice. The balance started at `cash`, the approved
  // pending payment made it +100, and this purchase makes it +200; granting both deliveries would
  // show +300.
  store.ScriptDuplicate(true);
  ASSERT_TRUE(w.Buy(1));
  EXPECT_EQ(Offers::Cash(), cash + 200) << "delivered twice, granted once";
  EXPECT_EQ(Offers::Purchases(), 2);
}

TEST(OfferGrantTest, AStopBetweenPaymentAndGrantGrantsAtTheNextLaunchAndOnlyThen) {
  Offers w;
  ASSERT_NO_FATAL_FAILURE(w.Start());
  const int cash = Offers::Cash();
  // The request is made directly and no frame runs before the relaunch, so the payment is open at
  // the store while the game has granted nothing.
  ASSERT_TRUE(IAPHelper::Instance()->BuyProductID(Offers::Id(2)));
  // Paid at the store; the game stops before the answer reaches it.
  ASSERT_EQ(StoreService::Get().OpenTransactions().size(), 1u);
  ASSERT_NO_FATAL_FAILURE(w.LaunchHome());
  EXPECT_EQ(Offers::Cash(), cash + 550);
  EXPECT_TRUE(StoreService::Get().OpenTransactions().empty());

  // A stop after the grant, before the store heard it was finished: the transaction comes again
  // and is only finished.
  engine::Value account;
  {
    // The stream lives in its own block so that the file is closed before it is written again
    // below.
    std::ifstream in(w.AccountFile());
    ASSERT_TRUE(engine::ParseJson(std::string(std::istreambuf_iterator<char>(in), {}), account));
  }
  // The account id has to be read back because transaction ids are built from it. The forged entry
  // reuses "<id>-1", the transaction already granted above; an unknown id would count as a new
  // payment and add another 550.
  const std::string id = account.Find("account")->AsString();
  std::ofstream(w.AccountFile()) << R"({"account": ")" + id + R"(", "next": 2, "open": [{"transaction": ")" + id + R"(-1", "product": ")" +
                                        Offers::Id(2) + R"("}], "pending": [], "owned": []})";
  ASSERT_NO_FATAL_FAILURE(w.LaunchHome());
  EXPECT_EQ(Offers::Cash(), cash + 550);
  EXPECT_TRUE(StoreService::Get().OpenTransactions().empty());
}

TEST(OfferGrantTest, RestoreGivesBackWhatIsKeptForGoodOnAFreshInstall) {
  // Declared outside both installs so that the store account outlives the first one and the second
  // signs in to the same purchases.
  testing_support::TempDir account;
  int cash = 0;
  {
    Offers first(&account);
    ASSERT_NO_FATAL_FAILURE(first.Start());
    // One purchase of each kind: 33 sets lasting flags and also gives cash and gold, 24 unlocks a
    // character, and 1 is a consumable. Restoring must bring back the flags and the character but
    // no currency.
    ASSERT_TRUE(first.Buy(33));
    ASSERT_TRUE(first.Buy(24));
    ASSERT_TRUE(first.Buy(1));
  }
  Offers fresh(&account);
  ASSERT_NO_FATAL_FAILURE(fresh.Start());
  // Read after the fresh start and before the restore, so any currency handed out by restoring
  // would show as a difference.
  cash = Offers::Cash();
  const int gold = Offers::Gold();
  ASSERT_FALSE(fresh.User().IsNoAds());
  IAPHelper::Instance()->RestorePurchases();
  fresh.Frames(2);
  EXPECT_TRUE(fresh.User().IsNoAds());
  EXPECT_TRUE(fresh.User().IsBuySuperSubcriptionIAP());
  EXPECT_TRUE(engine::FindObjectOfType<CharacterQuirkConfig>()->IsBought(CharacterID::Cassia));
  EXPECT_EQ(Offers::Cash(), cash) << "the cash of the pack and the consumed cash pack stay spent";
  EXPECT_EQ(Offers::Gold(), gold);
  // Restoring a second time must change nothing either.
  IAPHelper::Instance()->RestorePurchases();
  fresh.Frames(2);
  EXPECT_EQ(Offers::Cash(), cash);
  IAPHelper::Instance()->BuyProductID(Offers::Id(33));
  fresh.Frames(2);
  EXPECT_EQ(Offers::Cash(), cash) << "owned: not sold again";
}

TEST(OfferGrantTest, ACompletionBelongsToItsPurchaseAndEndsWithItsScreen) {
  Offers w;
  ASSERT_NO_FATAL_FAILURE(w.Start());
  std::vector<std::string> heard;
  engine::GameObject& screen = engine::GameObject::Create("StagePackScreen");
  // The handler is given the index 2 for catalogue entry 14, so the number it hears is not the
  // catalogue index; the id is what names the product.
  ASSERT_TRUE(w.Buy(14, &screen, [&](int index, const std::string& id) { heard.push_back(std::to_string(index) + " " + id); }));
  EXPECT_EQ(heard, std::vector<std::string>{"2 " + Offers::Id(14)});

  // The screen is gone before the answer comes: its handler is not called.
  engine::GameObject& popup = engine::GameObject::Create("NewbiePopup");
  ASSERT_TRUE(IAPHelper::Instance()->BuyProductID(Offers::Id(20), &popup, [&](int, const std::string&) { heard.push_back("late"); }));
  // The owner goes before any frame has run, so the answer arrives in the frames below with no
  // screen left to hear it.
  engine::Destroy(popup);
  w.Frames(3);
  EXPECT_EQ(heard.size(), 1u);
  // A purchase without a handler does not reach another purchase's handler.
  ASSERT_TRUE(w.Buy(21));
  EXPECT_EQ(heard.size(), 1u);
}

TEST(OfferGrantTest, OffersWaitForPricesAndThePiggyBankForItsFill) {
  Offers w;
  ASSERT_NO_FATAL_FAILURE(w.Start());
  EXPECT_EQ(IAPHelper::Instance()->GetProductPriceFromStore(Offers::Id(3)), "$9.99");
  EXPECT_DOUBLE_EQ(IAPHelper::Instance()->GetPriceProductById(Offers::Id(3)), 9.99);
  EXPECT_EQ(IAPHelper::Instance()->GetCurrencyCode(Offers::Id(3)), "USD");
  EXPECT_EQ(IAPHelper::Instance()->GetProductPriceFromStore("unknown"), "");
  UserData& user = w.User();
  // The store's request count is compared after both refusals, which proves they were decided in
  // the game and never reached the store.
  const int requests = StoreService::Get().PurchaseRequests();
  // At level 1 the matching entry is 17. It is refused at half fill; with the fill at 1.0, entry
  // 16 is still refused for its level, so the two conditions are tested apart.
  user.SetPiggyBankLevel(1);
  user.SetPiggyBankProcess(0.5f);
  EXPECT_FALSE(IAPHelper::Instance()->BuyProductID(Offers::Id(17))) << "not full";
  user.SetPiggyBankProcess(1.0f);
  EXPECT_FALSE(IAPHelper::Instance()->BuyProductID(Offers::Id(16))) << "another level's entry";
  EXPECT_EQ(StoreService::Get().PurchaseRequests(), requests);
  const int cash = Offers::Cash();
  ASSERT_TRUE(w.Buy(17));
  EXPECT_EQ(Offers::Cash(), cash + 1000);
  // A paid grant moves the bank on to the next level and empties it, so the new level has to be
  // filled before it can be bought.
  EXPECT_EQ(user.PiggyBankLevel(), 2);
  EXPECT_FLOAT_EQ(user.PiggyBankProcess(), 0);
}

}  // namespace

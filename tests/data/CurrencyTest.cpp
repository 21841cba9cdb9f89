// Currencies: starting balances, earn and refused-spend events, and balances kept in range.
#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "data/CashRemoteConfig.h"
#include "data/CoinRemoteConfig.h"
#include "data/DataManager.h"
#include "platform/prefs/PlayerPrefs.h"
#include "services/AnalyticHelperCore.h"
#include "services/AnalyticsBootstrap.h"
#include "tests/data/DataTestSupport.h"

namespace {

// Checks currency balances through the manager, the stored preferences and the analytics events
// they raise. Each test gets its own launch on an empty data folder, and the fixture's observer
// copies reported events into a list for the test to inspect. The launch has to come before the
// manager is fetched, and the earlier observer is put back at the end. The price tables are
// checked separately, as serialized text.
class CurrencyTest : public ::testing::Test {
 protected:
  void SetUp() override {
    launches.Launch();
    AnalyticsBootstrap::backendStatus = BackendStatus::Ready;
    previous = AnalyticHelperCore::SetObserver([this](const AnalyticEventRecord& e) { events.push_back(e); });
    manager = DataManager::Instance();
  }
  void TearDown() override {
    // The observer writes into this fixture's event list. Members are destroyed in reverse order,
    // so the list goes before the launch shuts its engine down; the observer must be gone by then.
    AnalyticHelperCore::SetObserver(previous);
    AnalyticsBootstrap::ResetProcessState();
  }

  data_test::Launches launches;
  AnalyticHelperCore::Observer previous;
  std::vector<AnalyticEventRecord> events;
  DataManager* manager = nullptr;
};

TEST_F(CurrencyTest, FiveCurrenciesWithTheirKeysAndStartingBalances) {
  const struct { CCurrency* currency; const char* key; int start; } cases[] = {
      {&manager->Coin, "CoinCurrency", 1000}, {&manager->Money, "MoneyCurrency", 0},
      {&manager->Cash, "CashCurrency", 300},  {&manager->EvoToken, "EvoTokenCurrency", 0},
      {&manager->DiceCoin, "DiceCoinCurrency", 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.key);
    EXPECT_EQ(c.currency->itemType(), c.key);
    EXPECT_EQ(c.currency->earnEvent(), std::string("Earn_") + c.key);
    EXPECT_EQ(c.currency->spendEvent(), std::string("Spend_") + c.key);
    EXPECT_EQ(c.currency->GetValue(), c.start);
    // Reading a starting balance must not write it, so the key stays absent even for Coin at 1000.
    EXPECT_FALSE(engine::PlayerPrefs::HasKey(c.key));
    // Spending nothing is allowed even on a balance of 0, as with Money.
    EXPECT_TRUE(c.currency->IsCanMinus(0));
  }
}

TEST_F(CurrencyTest, SpendRefusedOnlyAboveTheBalanceAndOnlyThenReported) {
  std::vector<bool> results;
  auto record = [&](bool ok) { results.push_back(ok); };
  // The whole balance may be spent: 300 - 300 leaves 0. A successful spend raises no event,
  // despite the event's general name.
  manager->Cash.Minus(300, "shop_box_metal", record);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("CashCurrency", -1), 0);
  EXPECT_TRUE(events.empty());
  // One more than the balance of 0 is refused. The callback gets false, the store stays at 0, and
  // the refusal is what sends the spend event.
  manager->Cash.Minus(1, "shop_box_metal", record);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("CashCurrency", -1), 0);
  ASSERT_EQ(results, (std::vector<bool>{true, false}));
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].name, "Spend_CashCurrency");
  EXPECT_EQ(events[0].parameter, "Where");
  EXPECT_EQ(events[0].value, "shop_box_metal");
}

TEST_F(CurrencyTest, EveryEarnIsReportedAndTheCallbackRuns) {
  int called = 0;
  int changedTo = -1;
  manager->Coin.OnValueChanged.Connect([&](int v) { changedTo = v; });
  manager->Coin.Add(50, "level_complete", [&] { ++called; });
  // Adding 0 leaves 1050 in place but is still reported, hence two events. It passes no callback,
  // so the count stays at 1.
  manager->Coin.Add(0, "result");
  EXPECT_EQ(engine::PlayerPrefs::GetInt("CoinCurrency", -1), 1050);
  EXPECT_EQ(called, 1);
  EXPECT_EQ(changedTo, 1050);
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[0].name, "Earn_CoinCurrency");
  EXPECT_EQ(events[0].value, "level_complete");
}

TEST_F(CurrencyTest, BalancesStayWithinZeroAndTheLargestInteger) {
  // Starting from 1000, this sum would pass INT_MAX, so the balance stops there instead of
  // wrapping to a negative number.
  manager->Coin.Add(INT_MAX, "grant");
  EXPECT_EQ(manager->Coin.GetValue(), INT_MAX);
  manager->Coin.Add(5, "grant");
  EXPECT_EQ(manager->Coin.GetValue(), INT_MAX);

  // 300 - 1000 would be -700.
  manager->Cash.Add(-1000, "admin");  // a negative earn lowers, but not below 0
  EXPECT_EQ(manager->Cash.GetValue(), 0);

  // Starts as true so that the check also fails if the callback is not called.
  bool result = true;
  // Subtracting -50 would raise the balance, so a negative spend is refused and nothing is stored.
  manager->EvoToken.Minus(-50, "exploit", [&](bool ok) { result = ok; });
  EXPECT_FALSE(result);
  EXPECT_EQ(manager->EvoToken.GetValue(), 0);
  EXPECT_FALSE(engine::PlayerPrefs::HasKey("EvoTokenCurrency"));

  // Written past the currency class, so this shows that the limit also applies on reading.
  engine::PlayerPrefs::SetInt("DiceCoinCurrency", -7);  // a damaged store
  EXPECT_EQ(manager->DiceCoin.GetValue(), 0);
}

TEST_F(CurrencyTest, PriceTablesStartWithTheirDefaults) {
  CashRemoteConfig cash;
  CoinRemoteConfig coin;
  // Comparing the whole text fixes the key names, their order and the amounts together, so a
  // change to a default must be made here as well.
  EXPECT_EQ(engine::ToJson(cash.Spend),
            R"({"shop_equipment_1":30,"shop_equipment_pack3":80,"silver_box_1":50,"silver_box_10":450,"metal_box_1":300,"metal_box_10":2800,"super_box_1":1000,"super_box_10":9000,"shop_daily_weapon":60,"shop_daily_clothe":50,"shop_buy_coin_normal":90,"shop_buy_coin_big":288})");
  EXPECT_EQ(engine::ToJson(cash.Earn),
            R"({"adventure_clear_level":20,"adventure_5minutes":10,"adventure_3minutes":50,"shop_free":30,"clear_stage":200,"iap_cooper_pack":1000,"iap_silver_pack":3000,"iap_gold_pack":6000,"iap_diamond_pack":10000})");
  EXPECT_EQ(engine::ToJson(coin.Spend), R"({"shop_design_book":2000,"shop_design_book_x3":2000,"shop_design_book_x5":2000,"talent_upgrade":500})");
  EXPECT_EQ(engine::ToJson(coin.Earn),
            R"({"end_level":1000,"clear_stage":5000,"iap_cooper_pack":10000,"iap_silver_pack":15000,"iap_gold_pack":20000,"iap_diamond_pack":25000,"shop_earn_coin_small":500,"shop_earn_coin_normal":9000,"shop_earn_coin_big":28000})");
}

}  // namespace

// The hub for offer tests: the store stand-in answering at once (or through its dialog) and its
// account in a folder of the test's own, since a store account outlives the data folder as it
// outlives an install.
#pragma once

#include <string>

#include "data/GlobalConfig.h"
#include "equipment/EquipmentManager.h"
#include "home/offers/IAPHelper.h"
#include "home/shop/ShopRewardPopup.h"
#include "platform/services/AttributionSdk.h"
#include "platform/services/StoreService.h"
#include "tests/home/HomeTestSupport.h"

namespace offers_test {

using engine::StoreService;

class Offers : public home_test::HomeWorld {
 public:
  explicit Offers(const testing_support::TempDir* sharedAccount = nullptr) : account_(sharedAccount ? *sharedAccount : ownAccount_) {
    data.Write("services.json", R"({"store": {"reportFrames": 1, "accountFile": ")" + (account_.path() / "account.json").string() + R"("}})");
  }
  // `confirm` false: the store answers without asking the player (its dialog is tested alone).
  void Start(bool confirm = false) {
    ASSERT_NO_FATAL_FAILURE(LaunchHome());
    ASSERT_TRUE(IAPHelper::Instance()->PricesKnown());
    if (!confirm) StoreService::Get().SetPresenter(nullptr);
  }
  // Buys and lets the store answer; closes the reward popup if one opened.
  bool Buy(int index, const engine::Object* owner = nullptr, IAPHelper::Completion done = {}) {
    const bool started = IAPHelper::Instance()->BuyProductID(Id(index), owner, std::move(done));
    Frames(2);
    if (ShopRewardPopup* popup = ShopRewardPopup::instance()) popup->Close();
    Frames(1);
    return started;
  }
  static std::string Id(int index) { return GlobalConfig::Instance()->listIapProducts[static_cast<size_t>(index)].packId; }
  static int Cash() { return DataManager::Instance()->Cash.GetValue(); }
  static int Gold() { return DataManager::Instance()->Coin.GetValue(); }
  static int Purchases() { return static_cast<int>(engine::AttributionSdk::Get().EventsNamed("af_purchase").size()); }
  static int SuperCopies(IEquipment_TYPE kind) {
    int n = 0;
    for (int code : EquipmentManager::Instance()->GetItemType(kind, 4)->items) n += code == IEquipment::CodeOf(RankFromOne(RANK_TYPE::S), 1);
    return n;
  }
  std::string AccountFile() const { return (account_.path() / "account.json").string(); }

 private:
  testing_support::TempDir ownAccount_;
  const testing_support::TempDir& account_;
};

}  // namespace offers_test

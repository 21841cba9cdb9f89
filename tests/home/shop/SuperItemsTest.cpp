// The super-items section of the shop tab: what its tiles and the item's detail popup show, and
// the purchase through the store (paid: one rank-S copy; cancelled: nothing).
#include <gtest/gtest.h>

#include <cctype>

#include "home/offers/IAPHelper.h"
#include "home/offers/StoreConfirmPopup.h"
#include "home/shop/ShopPopup.h"
#include "home/shop/ShopRewardPopup.h"
#include "home/shop/SuperEquipmentShopManager.h"
#include "home/shop/SuperItemInfoPopup.h"
#include "platform/services/StoreService.h"
#include "tests/home/shop/ShopScreens.h"

namespace {

using Kind = IEquipment_TYPE;

// The hub with the store's account in the test's own folder; the store reports its prices
// `reportFrames` after the launch asked for them.
class SuperItems : public shop_test::Hub {
 public:
  // The settings are spliced together as JSON text, so reportFrames 1 is written as
  // "reportFrames": 1. The base class and account_ are built before this body runs, so both data
  // and the folder's path can be used here. The file must exist before Start, which the tests call
  // afterwards.
  explicit SuperItems(int reportFrames = 1) {
    data.Write("services.json", R"({"store": {"reportFrames": )" + std::to_string(reportFrames) + R"(, "accountFile": ")" +
                                    (account_.path() / "account.json").string() + R"("}})");
  }
  // Goes through the tab and the scroll on each call, so it works from wherever the hub stands.
  // The result of the search is dereferenced unchecked: call it after a successful Start.
  SuperEquipmentShopManager& Section() {
    BottomUI::Instance()->SwitchTab(BottomButtonCustomIdentity::Shop);
    ShopPopup::Instance()->MovePosScroll(ShopPopup::TypePosScroll::IAP_CASH);  // the super items show below the cash
    Frames(2);
    return *engine::FindObjectOfType<SuperEquipmentShopManager>();
  }
  // The kind's numeric value is the index of its tile. The list must therefore keep the order of
  // the enum, and at() throws for a value past its end.
  SuperItemShopUIElement& Tile(Kind kind) { return *Section().listItemSuperUI.at(static_cast<size_t>(kind)); }
  // Taps the kind's tile and lets the popup come in.
  SuperItemInfoPopup* Detail(Kind kind) {
    Tap(Tile(kind).btn->gameObject());
    // Half a second of frames lets the popup finish coming in before a test reads or presses it.
    // The result is null if the tap opened nothing, so callers assert it first.
    Frames(30);
    return SuperItemInfoPopup::instance();
  }
  static std::string Upper(std::string s) {
    // toupper is undefined for negative values, which a plain char can hold, hence the step
    // through unsigned char.
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
  }
  // Definitions are counted from 0, so index 4 is the fifth of its kind.
  static const IEquipment& SuperItem(Kind kind) { return *EquipmentManager::Instance()->GetItemType(kind, 4); }
  // The codes of the kind's super definition that are rank S at level 1.
  static int SuperCopies(Kind kind) {
    // Compares whole codes, so a rank-S copy at another level is not counted.
    int n = 0;
    for (int code : SuperItem(kind).items) n += code == IEquipment::CodeOf(RankFromOne(RANK_TYPE::S), 1);
    return n;
  }

 private:
  // A folder per fixture keeps a purchase made in one test out of the store account of the next.
  testing_support::TempDir account_;
};

TEST(SuperItemsTest, EachTileSellsItsKindAndItsDetailShowsTheRankSItem) {
  SuperItems w;
  ASSERT_NO_FATAL_FAILURE(w.Start());
  SuperEquipmentShopManager& section = w.Section();
  const auto& catalogue = GlobalConfig::Instance()->listIapProducts;
  ASSERT_EQ(section.listItemSuperUI.size(), 6u);
  ASSERT_EQ(section.listIAPItem.size(), 6u);
  for (int kind = 0; kind < 6; ++kind) {
    SCOPED_TRACE(kind);
    // The catalogue holds the super items in the order of the kinds, starting at entry 6: kind 0
    // is entry 6 and kind 5 is entry 11.
    const IAPProductModel& entry = catalogue[static_cast<size_t>(6 + kind)];
    SuperItemShopUIElement& tile = *section.listItemSuperUI[static_cast<size_t>(kind)];
    EXPECT_EQ(tile.id, kind);
    EXPECT_EQ(tile.txtTitle->text, SuperItems::Upper(entry.name));
    EXPECT_EQ(tile.price, "$9.99");
    EXPECT_EQ(tile.txtPrice->text, "$9.99");

    SuperItemInfoPopup* popup = w.Detail(static_cast<Kind>(kind));
    ASSERT_NE(popup, nullptr);
    const IEquipment& item = SuperItems::SuperItem(static_cast<Kind>(kind));
    EXPECT_EQ(popup->id, kind);
    EXPECT_TRUE(popup->item.Is(item));
    EXPECT_EQ(popup->txtName->text, item.itemName);
    EXPECT_EQ(popup->txtDescript->text, item.Description);
    EXPECT_EQ(popup->previewItem->sprite, item.preview);
    EXPECT_EQ(popup->txtPrice->text, "$9.99");
    // This rank is counted from 0, where C is 0, B is 1, A is 2 and S is 3. The popup must show
    // the stats of a rank-S copy at level 1, although the player owns none yet.
    EXPECT_EQ(popup->statsValue, item.GetStatsWithRankAndLevel(3, 1));
    EXPECT_EQ(popup->txtValue->text, "+" + std::to_string(popup->statsValue));
    const bool health = kind >= static_cast<int>(Kind::ARMOR);  // armour, belt and shoes add health
    // One of the two boxes shows, never both: the kinds before ARMOR add attack, those from ARMOR
    // on add health.
    EXPECT_EQ(popup->hpBox->activeSelf(), health);
    EXPECT_EQ(popup->atkBox->activeSelf(), !health);
    // The grade lines of ranks B to SSS; those above S are marked as not yet the item's.
    for (int rank = 1; rank <= 5; ++rank) {
      const InfomationItemUI& line = *popup->listUI.at(static_cast<size_t>(rank));
      EXPECT_TRUE(line.gameObject().activeSelf()) << rank;
      EXPECT_EQ(line.isActive(), rank <= 3) << rank;
      EXPECT_EQ(line.imgLine && line.imgLine->gameObject().activeSelf(), rank > 3) << rank;
      EXPECT_EQ(line.txtDescription->text,
                EquipmentManager::Instance()->gradleSkillHandler.GetGradleDescription(item.IType, item.id, rank))
          << rank;
    }
    popup->closeButton->Press();
    // The closing popup needs frames to go away. The next round taps another tile and must get a
    // new popup, not the one still leaving.
    w.Frames(30);
    EXPECT_EQ(SuperItemInfoPopup::instance(), nullptr);
    EXPECT_FALSE(SuperItemShopUIElement::OnClickBuySuperItem) << "a closed popup receives no more taps";
  }
}

TEST(SuperItemsTest, TheStoreAsksAndOnlyAPaidPurchaseGrantsTheItemOnce) {
  SuperItems w;
  ASSERT_NO_FATAL_FAILURE(w.Start());
  // Cancelling comes first, so the paid round still starts from zero copies. The other way round,
  // the checks for 0 copies would meet the bought one.
  for (bool pay : {false, true}) {
    SCOPED_TRACE(pay);
    SuperItemInfoPopup* popup = w.Detail(Kind::GLOVE);
    ASSERT_NE(popup, nullptr);
    // Copied out now because the popup is gone by the time the bought copy can be compared with
    // it.
    const int shown = popup->statsValue;
    popup->buyButton->Press();
    w.Frames(30);
    EXPECT_EQ(SuperItemInfoPopup::instance(), nullptr) << "the popup hands over to the store";
    StoreConfirmPopup* dialog = StoreConfirmPopup::instance();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->txtProduct->text, "Gauntlet gloves");
    EXPECT_EQ(dialog->txtPrice->text, "$9.99");
    EXPECT_EQ(SuperItems::SuperCopies(Kind::GLOVE), 0) << "nothing before the answer";
    (pay ? dialog->btnBuy : dialog->btnCancel)->Press();
    // Frames for the store's answer to arrive and for the reward popup or the message to come up.
    w.Frames(60);
    EXPECT_EQ(SuperItems::SuperCopies(Kind::GLOVE), pay ? 1 : 0);
    EXPECT_EQ(ShopRewardPopup::instance() != nullptr, pay);
    if (!pay) {
      EXPECT_NE(engine::GameObject::Find("Popups/SmallMessagePopup"), nullptr) << "the player is told";
      // The message must have gone before the second round, or it would still be on screen when
      // the next tile is tapped.
      ASSERT_TRUE(w.RunUntil([] { return !engine::GameObject::Find("Popups/SmallMessagePopup"); }, 10));
      continue;
    }
    EXPECT_EQ(ShopRewardPopup::instance()->txtCaption->text, "Rank S " + SuperItems::SuperItem(Kind::GLOVE).itemName);
    // The bought copy is the one the popup described.
    const IEquipment& gloves = SuperItems::SuperItem(Kind::GLOVE);
    // Stats are asked for by the copy's place in items, so the loop looks for the place of the
    // rank-S, level 1 code. The count checked above makes sure that there is one to find.
    for (size_t i = 0; i < gloves.items.size(); ++i)
      if (gloves.items[i] == IEquipment::CodeOf(RankFromOne(RANK_TYPE::S), 1)) EXPECT_EQ(gloves.GetStats(static_cast<int>(i)), shown);
    ShopRewardPopup::instance()->Close();
    // Runs on for two more seconds after the reward is closed, so that a second grant arriving
    // late would show in the count.
    w.Frames(120);
    EXPECT_EQ(SuperItems::SuperCopies(Kind::GLOVE), 1) << "granted once";
  }
}

TEST(SuperItemsTest, UntilTheStoreReportsNothingIsSoldAndTheTilesSaySo) {
  // A delay of 900 frames is meant to outlast the launch. If Start ever takes longer, the
  // assertion on PricesKnown stops the test instead of letting it check the wrong situation.
  SuperItems w(900);
  ASSERT_NO_FATAL_FAILURE(w.Start());
  ASSERT_FALSE(IAPHelper::Instance()->PricesKnown()) << "the launch outlasted the store's delay";
  SuperItemShopUIElement& tile = w.Tile(Kind::BELT);
  EXPECT_EQ(tile.price, "");
  // The tile keeps an empty price and shows a placeholder text, so the two fields differ until the
  // report comes.
  EXPECT_EQ(tile.txtPrice->text, "Loading...");
  SuperItemInfoPopup* popup = w.Detail(Kind::BELT);
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->txtPrice->text, "Loading...");
  EXPECT_FALSE(popup->buyButton->interactable);
  popup->closeButton->Press();
  ASSERT_TRUE(w.RunUntil([] { return IAPHelper::Instance()->PricesKnown(); }, 20));
  // One more frame gives the tiles a chance to pick up the prices after the helper knows them.
  w.Frames(1);
  // This is the same tile object that was read before the report, so it has to refresh itself
  // rather than be built anew.
  EXPECT_EQ(tile.txtPrice->text, "$9.99") << "the tiles take the prices once reported";
  popup = w.Detail(Kind::BELT);
  ASSERT_NE(popup, nullptr);
  EXPECT_TRUE(popup->buyButton->interactable);
}

}  // namespace

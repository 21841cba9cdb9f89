// The stage packs: their data, the shop cells that offer them, and a purchase that pays a bundle
// out at once (shown after) only when the store confirms the payment, and once.
#include <gtest/gtest.h>

#include <functional>
#include <numeric>

#include "data/RemoteConfig.h"
#include "equipment/EquipmentManager.h"
#include "home/BottomUI.h"
#include "home/offers/StagePackManager.h"
#include "home/shop/ShopRewardPopup.h"
#include "platform/engine/Random.h"
#include "tests/home/offers/OffersTestSupport.h"

namespace {

using engine::StoreAnswer;
using offers_test::Offers;

// Checks the stage bundles from their data to their payout. FourPacks gives a valid set that the
// data test damages in one way at a time. Packs opens the shop tab, finds the StagePackManager and
// reads its cells, the book inventory and the reward popup. The purchase tests script the store's
// answer or buy by product index, then compare balances taken before with those while the popup
// still shows, since the popup only displays what has already been granted.
std::vector<StagePackElement> FourPacks() {
  std::vector<StagePackElement> packs(4);
  for (int i = 0; i < 4; ++i) packs[static_cast<size_t>(i)] = {i, {{0, 0, ItemStagePack::Coin}, {1, 0, ItemStagePack::Cash}, {2, 3, ItemStagePack::Books}}};
  return packs;
}

TEST(StagePackDataTest, FourBundlesStartingWithCoinsAndCashOrNoneAtAll) {
  struct Case {
    const char* name;
    // Makes one change to an otherwise valid set, so a refusal can only come from that change.
    std::function<void(std::vector<StagePackElement>&)> change;
    bool valid;
  } cases[] = {
      {"as expected", [](auto&) {}, true},
      {"three bundles", [](auto& p) { p.pop_back(); }, false},
      {"ids out of order", [](auto& p) { std::swap(p[1].id, p[2].id); }, false},
      {"one reward only", [](auto& p) { p[3].listItem.resize(1); }, false},
      {"cash before coins", [](auto& p) { std::swap(p[0].listItem[0], p[0].listItem[1]); }, false},
      {"a reward type twice", [](auto& p) { p[2].listItem.push_back({3, 1, ItemStagePack::Books}); }, false},
      {"an unknown reward type", [](auto& p) { p[2].listItem.push_back({3, 1, 7}); }, false},
      {"a negative amount", [](auto& p) { p[1].listItem[2].value = -1; }, false},
  };
  for (const Case& c : cases) {
    auto packs = FourPacks();
    c.change(packs);
    std::string why;
    EXPECT_EQ(stage_packs::Validate(packs, &why), c.valid) << c.name;
    // The reason has to be empty exactly when the set is valid, so a refusal without an
    // explanation fails as well.
    EXPECT_EQ(why.empty(), c.valid) << c.name << ": " << why;
  }
}

class Packs : public Offers {
 public:
  void Open() {
    ASSERT_NO_FATAL_FAILURE(Start());
    BottomUI::Instance()->SwitchTab(BottomButtonCustomIdentity::Shop);
    Frames(5);
    manager = engine::FindObjectOfType<StagePackManager>();
    ASSERT_NE(manager, nullptr);
    // Fixes the random sequence once the shop is open, so what is drawn in the test repeats from
    // run to run.
    engine::Random::InitState(5);
  }
  StagePackElementUI& Cell(int i) { return *manager->listItemStagePackUI[static_cast<size_t>(i)]; }
  static int Books() {
    int n = 0;
    // Adds up all six kinds, so a grant that is spread over several kinds still counts as one
    // total.
    for (int kind = 0; kind < 6; ++kind) n += EquipmentManager::Instance()->GetBookDesignValue(static_cast<BookType>(kind));
    return n;
  }
  // The reward popup's small cells that show.
  static std::vector<std::string> Shown() {
    std::vector<std::string> cells;
    ShopRewardPopup* popup = ShopRewardPopup::instance();
    if (!popup) return cells;
    const engine::Transform& content = popup->content->transform();
    for (int i = 0; i < content.childCount(); ++i) {
      engine::GameObject& child = content.GetChild(i)->gameObject();
      auto* cell = child.GetComponent<ItemPackRewardUI>();
      // A cell whose value is hidden adds an empty text and is not skipped, so the size of the
      // list is the number of visible cells.
      if (cell && child.activeSelf() && cell->txtValue) cells.push_back(cell->txtValue->gameObject().activeSelf() ? cell->txtValue->text : "");
    }
    return cells;
  }
  StagePackManager* manager = nullptr;
};

TEST(StagePackTest, TheCellsShowEachBundleWithTodaysRemoteAmountsAndItsPrices) {
  Packs w;
  ASSERT_NO_FATAL_FAILURE(w.Open());
  struct Row {
    const char* title;
    const char* coins;
    const char* cash;
    const char* price;
    // The reference price is six times the price: 6 x 2.99 = 17.94 and 6 x 9.99 = 59.94.
    const char* reference;
  } rows[] = {
      {"STAGE 1 PACK", "X10K", "X1K", "$2.99", "$17.94"},
      {"STAGE 2 PACK", "X15K", "X3K", "$4.99", "$29.94"},
      {"STAGE 3 PACK", "X20K", "X6K", "$7.99", "$47.94"},
      {"STAGE 4 PACK", "X25K", "X10K", "$9.99", "$59.94"},
  };
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    StagePackElementUI& cell = w.Cell(i);
    EXPECT_EQ(cell.id, i);
    EXPECT_EQ(cell.title->text, rows[i].title);
    EXPECT_EQ(cell.itemUI[0]->txtValue->text, rows[i].coins);
    EXPECT_TRUE(cell.itemUI[0]->coinObj->activeSelf());
    // Coins and cash have picture objects of their own, so the general icon stays off in the coin
    // cell.
    EXPECT_FALSE(cell.itemUI[0]->icon->gameObject().activeSelf());
    EXPECT_EQ(cell.itemUI[1]->txtValue->text, rows[i].cash);
    EXPECT_TRUE(cell.itemUI[1]->cashObj->activeSelf());
    EXPECT_EQ(cell.txtPrice->text, rows[i].price);
    EXPECT_EQ(cell.txtOriginValue->text, rows[i].reference);
    EXPECT_TRUE(cell.selfButton->interactable);
    // Reward cells past the bundle's rewards are hidden; the others show their kind's picture.
    for (size_t k = 2; k < cell.itemUI.size(); ++k) {
      const bool used = k < w.manager->listItemStagePack[static_cast<size_t>(i)].listItem.size();
      EXPECT_EQ(cell.itemUI[k]->gameObject().activeSelf(), used) << k;
      // The pictures start at the third reward type, since coins and cash do not use them: type 2
      // takes picture 0.
      if (used) EXPECT_EQ(cell.itemUI[k]->icon->sprite, cell.itemUI[k]->spriteIcon[static_cast<size_t>(cell.itemUI[k]->_itemStagePack.typeItem - 2)]);
    }
  }
}

// Every way the store can answer a tap on the first bundle.
TEST(StagePackTest, ABundleIsPaidOutOnceAtTheConfirmedPaymentAndNeverOtherwise) {
  struct Case {
    const char* name;
    StoreAnswer answer;
    bool duplicate;
    bool granted;
  } cases[] = {
      {"paid", StoreAnswer::Paid, false, true},
      {"cancelled", StoreAnswer::Cancelled, false, false},
      {"failed", StoreAnswer::Failed, false, false},
      {"delivered twice", StoreAnswer::Paid, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh world for each case, so neither balances nor an open popup carry over.
    Packs w;
    ASSERT_NO_FATAL_FAILURE(w.Open());
    const StagePackElement& pack = w.manager->listItemStagePack[0];
    const int gold = Offers::Gold(), cash = Offers::Cash(), books = w.Books();
    const int silver = w.User().TurnFreeSilver(), metal = w.User().TurnFreeMetal();
    // The answer has to be scripted before the press, which starts the purchase.
    engine::StoreService::Get().ScriptAnswer(c.answer);
    engine::StoreService::Get().ScriptDuplicate(c.duplicate);
    w.Cell(0).selfButton->Press();
    w.Frames(3);
    // Scales each expected gain to all or nothing. A double delivery also counts as one, so a
    // second payout would show as 20000 gold and fail.
    const int paid = c.granted ? 1 : 0;
    // All of it is there while the reward popup still shows.
    EXPECT_EQ(Offers::Gold(), gold + paid * 10000);
    EXPECT_EQ(Offers::Cash(), cash + paid * 1000);
    // In the first bundle the third and fourth rewards are silver and metal turns. Their amounts
    // are read from the data, while coins and cash are fixed at 10000 and 1000.
    EXPECT_EQ(w.User().TurnFreeSilver(), silver + paid * pack.listItem[2].value);
    EXPECT_EQ(w.User().TurnFreeMetal(), metal + paid * pack.listItem[3].value);
    EXPECT_EQ(w.Books(), books);  // the first bundle has no books
    EXPECT_EQ(Offers::Purchases(), paid);
    if (c.granted) {
      EXPECT_EQ(w.Shown(), (std::vector<std::string>{"X10K", "X1K", "X2", "X1"}));
      ShopRewardPopup::instance()->Close();
      w.Frames(30);
      EXPECT_EQ(ShopRewardPopup::instance(), nullptr);
      EXPECT_EQ(Offers::Gold(), gold + 10000) << "closing the popup adds nothing";
      EXPECT_EQ(Offers::Cash(), cash + 1000);
    } else {
      EXPECT_EQ(ShopRewardPopup::instance(), nullptr);
      // Cancelled and failed are treated alike here: no reward popup, only a message.
      EXPECT_NE(engine::GameObject::Find("Popups/SmallMessagePopup"), nullptr) << "the player is told";
    }
  }
}

TEST(StagePackTest, TheFourthBundleSpreadsItsBooksAndIsShownEvenWithoutItsSection) {
  Packs w;
  ASSERT_NO_FATAL_FAILURE(w.Open());
  std::vector<int> heard;
  const int books = w.Books();
  // In the fourth bundle the fifth reward is the books.
  const int granted = w.manager->listItemStagePack[3].listItem[4].value;
  // Through the section: the completion names the fourth bundle.
  IAPHelper::Instance()->BuyProductID(Offers::Id(15), w.manager, [&](int id, const std::string& src) {
    // Notes the bundle and passes the completion on to the section, which then shows the reward as
    // usual. The note also reveals a completion that comes twice.
    heard.push_back(id);
    w.manager->OnCompleteBuyPack(id, src);
  });
  w.Frames(3);
  // Bundles are numbered from zero: product 15 completes as bundle 3, and product 12, bought
  // below, is the first bundle.
  EXPECT_EQ(heard, std::vector<int>{3});
  EXPECT_EQ(w.Books(), books + granted) << "in the inventory while the popup shows";
  const StagePackGrant& grant = IAPHelper::Instance()->LastStagePack();
  // However the books are spread, the kinds have to add up to the bundle's amount, with none lost
  // or added.
  EXPECT_EQ(std::accumulate(grant.books.begin(), grant.books.end(), 0), granted);
  int kinds = 0;
  // Counts the kinds that received at least one book. Three books over two kinds would give two
  // cells, so six with the other four.
  for (int n : grant.books) kinds += n > 0;
  EXPECT_EQ(w.Shown().size(), 4u + static_cast<size_t>(kinds)) << "coins, cash, two kinds of turns, one cell per kind of book";
  ShopRewardPopup::instance()->Close();
  w.Frames(30);

  // Without a live screen to take the completion the grant still shows what it gave.
  ASSERT_TRUE(IAPHelper::Instance()->BuyProductID(Offers::Id(12)));
  w.Frames(3);
  // This purchase has neither an owner nor a completion, so the popup can only come from the grant
  // itself.
  ASSERT_NE(ShopRewardPopup::instance(), nullptr);
  // Coins come first in the bundle, so the first cell tells which bundle was paid: 10000 is the
  // amount of the first.
  EXPECT_EQ(w.Shown().front(), "X10K");
}

}  // namespace

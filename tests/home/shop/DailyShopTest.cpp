// The daily shop: the tailored goods chosen from the inventory, the fixed goods with their
// discounts, the day that renews them (and nothing else does), damaged stored goods, and the
// design-book video with its daily cap under no-ads.
#include <gtest/gtest.h>

#include <random>

#include "data/LevelsConfig.h"
#include "home/shop/BookDesignDaily.h"
#include "home/shop/DailyShopManager.h"
#include "home/shop/ShopPopup.h"
#include "home/shop/ShopRewardPopup.h"
#include "platform/engine/SceneManager.h"
#include "platform/prefs/PlayerPrefs.h"
#include "tests/home/shop/ShopScreens.h"

namespace {

namespace Prefs = engine::PlayerPrefs;

// Rank, kind and definition as text, so a failed comparison shows the whole choice.
std::string Text(const ModelItem& m) {
  return std::to_string(m.rank) + "/" + std::to_string(m.itemType) + "/" + std::to_string(m.itemID);
}
std::string Texts(const std::vector<ModelItem>& items) {
  std::string s;
  for (const ModelItem& m : items) s += (s.empty() ? "" : " ") + Text(m);
  return s;
}

// Feeds ChooseTailored directly, without a scene: the flags say which kinds already have a rank-B
// item, and the draw function is passed in so the result can be foreseen.
TEST(DailyShopChoiceTest, TheTailoredGoodsFollowTheInventory) {
  using G = IEquipment_TYPE;
  // Builds six flags indexed by the kind's number, guns being 0 and belts 4.
  auto kinds = [](std::initializer_list<G> withB) {
    std::vector<bool> flags(6, false);
    for (G k : withB) flags[static_cast<size_t>(k)] = true;
    return flags;
  };
  // Fields are rank from 0, kind and definition: B is 1, A is 2, S is 3 and SSS is 5.
  const ModelItem sArmor1{3, 3, 1}, sssBelt2{5, 4, 2}, aGloves0{2, 2, 0};
  int draws = 0;
  auto first = [&](int) { ++draws; return 0; };  // always the first kind left
  // d is the definition given to the missing rank-B goods, with -1 when there is no rank B at all;
  // pair is empty when the inventory has none.
  struct Case {
    const char* name;
    int d;
    std::vector<bool> withB;
    std::optional<ModelItem> pair;
    ModelItem best;
    const char* goods;  // rank/kind/definition, rank from 0
  };
  // A missing kind is offered at rank B in definition d, at most three of them: guns alone give
  // kinds 1, 2 and 3. Places left over go to the pair, then to the best item one rank up, so 3/3/1
  // becomes 4/3/1. Two missing kinds plus a pair give 1/4/1, 1/5/1 and 2/2/0. SSS is not raised:
  // 5/4/2 is offered as it is, then its rank and definition in kinds 0 and 1.
  const Case cases[] = {
      {"no B, a pair: the pair, then the best one rank up twice", -1, {}, aGloves0, sArmor1, "2/2/0 4/3/1 4/3/1"},
      {"no B, no pair, SSS best: it, then in two other kinds", -1, {}, std::nullopt, sssBelt2, "5/4/2 5/0/2 5/1/2"},
      {"B only in guns: the first three kinds missing", 0, kinds({G::GUN}), std::nullopt, sArmor1, "1/1/0 1/2/0 1/3/0"},
      {"two kinds missing, a pair", 1, kinds({G::GUN, G::HELMET, G::GLOVE, G::ARMOR}), aGloves0, sArmor1, "1/4/1 1/5/1 2/2/0"},
      {"one kind missing, no pair", 0, kinds({G::GUN, G::HELMET, G::GLOVE, G::ARMOR, G::BELT}), std::nullopt, sArmor1,
       "1/5/0 4/3/1 4/3/1"},
      {"B in every kind: nothing changes", 0, std::vector<bool>(6, true), aGloves0, sArmor1, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Texts(DailyShopManager::ChooseTailored(c.d, c.withB, c.pair, c.best, first)), c.goods);
  }
  // The two extra kinds are drawn from the kinds left: never the best item's, never the same.
  for (unsigned seed = 0; seed < 30; ++seed) {
    std::mt19937 random(seed);
    const auto goods = DailyShopManager::ChooseTailored(-1, {}, std::nullopt, sssBelt2, [&random](int n) {
      // The distribution includes both ends, so n - 1 keeps the drawn index within the n kinds
      // left.
      return std::uniform_int_distribution<int>(0, n - 1)(random);
    });
    ASSERT_EQ(goods.size(), 3u);
    // The best item is of kind 4, so neither extra good may be.
    EXPECT_NE(goods[1].itemType, 4);
    EXPECT_NE(goods[2].itemType, 4);
    EXPECT_NE(goods[1].itemType, goods[2].itemType);
  }
}

class Daily : public shop_test::Hub {
 public:
  // A player past the first tutorial, so that the day's goods are kept; `before` runs before
  // the launch as in LaunchHome.
  template <class F>
  void StartWith(F before) {
    ASSERT_NO_FATAL_FAILURE(LaunchHome([&] {
      // Set before the launch, since without the first tutorial each visit would choose new goods.
      // The caller's function runs afterwards and can still change it.
      Prefs::SetInt(GAME_TUTORIAL::TUTOR1, 1);
      before();
    }));
    // Named in full because this class has its own Start, which would hide the inherited one.
    Hub::Start(false, false);
  }
  void Start() { StartWith([] {}); }
  // Switches to the shop tab and gives it one frame before looking the manager up; the home scene
  // must be loaded.
  DailyShopManager& Open() {
    BottomUI::Instance()->SwitchTab(BottomButtonCustomIdentity::Shop);
    Frames(1);
    return *engine::GameObject::Find("Home/Canvas/Pages/Shop")->GetComponentInChildren<DailyShopManager>();
  }
  // Leaves the tab and returns within the same scene, so references taken earlier still point at
  // the same shop.
  DailyShopManager& Reopen() {
    BottomUI::Instance()->SwitchTab(BottomButtonCustomIdentity::Home);
    Frames(1);
    return Open();
  }
  // The home scene built again, as after a run.
  DailyShopManager& AfterARun() {
    EXPECT_TRUE(engine::SceneManager::LoadScene("Home"));
    Frames(2);
    return Open();
  }
  // Reads the stored strings and not the widgets, so comparing two results checks what was saved.
  static std::string Slots(const DailyShopManager& shop) {
    std::string s;
    for (auto& slot : shop.newDailyShopItems) s += (s.empty() ? "" : " ") + Prefs::GetString(slot->Key());
    return s;
  }
  static DailyShopItem& Good(DailyShopManager& shop, int i) { return *shop.listDailyShopItemUI[static_cast<size_t>(i)]->item; }
  // One entry per cell with its kinds, definition and price text; a trailing b marks a bought
  // good, so a purchase changes the text.
  static std::string Goods(DailyShopManager& shop) {
    std::string s;
    for (auto& cell : shop.listDailyShopItemUI)
      s += std::to_string(cell->item->idTypeBook) + "." + std::to_string(cell->item->idTypeItem) + "." +
           std::to_string(cell->item->idItem) + "." + cell->txtPrice->text + (cell->item->isBuy ? "b " : " ");
    return s;
  }
  // Replaces the owned copies of one definition and saves them, so that stored and live data
  // agree.
  void Own(IEquipment_TYPE kind, int id, std::vector<int> codes) {
    IEquipment& item = *EquipmentManager::Instance()->GetItemType(kind, id);
    item.items = std::move(codes);
    item.SaveItemsToPlayerPref();
  }
};

TEST(DailyShopTest, GoodsAndPricesKeepWithinTheDayAndRenewOnTheNext) {
  Daily w;
  ASSERT_NO_FATAL_FAILURE(w.Start());
  LevelsConfig::Instance()->SetCurrentStage(4);  // equipment goods may be any of four definitions
  ASSERT_NO_FATAL_FAILURE(w.AfterARun());
  DailyShopManager& shop = w.Open();
  // Taken as text before buying, because the same objects change with the purchases.
  const std::string goods = Daily::Goods(shop), slots = Daily::Slots(shop);
  ASSERT_FALSE(slots.empty());
  EXPECT_EQ(shop.lastReroll(), w.now.Day());

  // Buy the cash equipment good and a tailored slot; a run later the day's shop is the same.
  DataManager::Instance()->Cash.SetValue(5000);
  // Cell 3 is the equipment good; 5000 cash leaves room for it and the slot.
  shop.listDailyShopItemUI[3]->OnClickBuyItem();
  shop.newDailyShopItems[0]->OnClickBuyItem();
  const std::string bought = Daily::Goods(shop), boughtSlots = Daily::Slots(shop);
  EXPECT_NE(bought, goods);
  // Rebuilding the scene several times on one day must neither roll again nor forget a purchase.
  for (int run = 0; run < 3; ++run) {
    DailyShopManager& again = w.AfterARun();
    EXPECT_EQ(Daily::Goods(again), bought);
    EXPECT_EQ(Daily::Slots(again), boughtSlots);
  }

  // The next day the goods roll again and nothing reads as bought.
  w.now = w.now.AddSeconds(86400);
  DailyShopManager& next = w.AfterARun();
  EXPECT_EQ(next.lastReroll(), w.now.Day());
  for (auto& cell : next.listDailyShopItemUI) EXPECT_FALSE(cell->item->isBuy);
  for (auto& slot : next.newDailyShopItems) EXPECT_FALSE(slot->isBuy);
  EXPECT_EQ(Daily::Good(next, 3).price, 450) << "the equipment good's price is the day's, every day";
}

// The definition shown must be the one delivered, so the displayed kind and id are noted first and
// then looked up among the owned items.
TEST(DailyShopTest, TheEquipmentGoodSellsWhatItShows) {
  Daily w;
  ASSERT_NO_FATAL_FAILURE(w.Start());
  LevelsConfig::Instance()->SetCurrentStage(4);
  for (int day = 0; day < 6; ++day) {
    // A new day for each round gives a fresh, unbought good and several different draws.
    w.now = w.now.AddSeconds(86400);
    DailyShopManager& shop = w.AfterARun();
    DailyShopItem& good = Daily::Good(shop, 3);
    const int kind = good.idTypeItem, id = good.idItem;
    // Shown again and again the same day: the same definition.
    for (int i = 0; i < 3; ++i) {
      // Setup fills the cell again; if it drew a definition of its own, the id would drift from
      // the one shown before.
      shop.listDailyShopItemUI[3]->Setup();
      EXPECT_EQ(good.idItem, id);
    }
    IEquipment& definition = *EquipmentManager::Instance()->GetItemType(static_cast<IEquipment_TYPE>(kind), id);
    const size_t copies = definition.items.size();
    // Exactly the price, so a balance of 0 proves that 450 was charged.
    DataManager::Instance()->Cash.SetValue(450);
    shop.listDailyShopItemUI[3]->OnClickBuyItem();
    EXPECT_EQ(DataManager::Instance()->Cash.GetValue(), 0);
    ASSERT_EQ(definition.items.size(), copies + 1);
    EXPECT_EQ(definition.items.back(), IEquipment::CodeOf(RankFromOne(RANK_TYPE::A), 1));
    // The reward popup is closed, if there is one, before the scene is built again for the next
    // day.
    if (ShopRewardPopup* popup = ShopRewardPopup::instance()) popup->Close();
    w.Frames(30);
  }
}

TEST(DailyShopTest, ADiscountedChestGoodChargesTheSalePriceAndOpensWithoutNextOffers) {
  Daily w;
  ASSERT_NO_FATAL_FAILURE(w.Start());
  DailyShopManager& shop = w.Open();
  DailyShopItemUI& cell = *shop.listDailyShopItemUI[4];
  DailyShopItem& good = *cell.item;
  ASSERT_EQ(good.type, RewardDaily::Type::BOX);
  // Price and discount are set by hand to get a known rounding: 50 less 15% is 42.5, shown and
  // charged as 43, which leaves 57 of the 100.
  good.price = 50;
  good.discountVal = 0.15f;
  // The cell has to be set up again to show the changed values.
  cell.Setup();
  EXPECT_EQ(cell.txtDiscount->text, "-15%");
  EXPECT_TRUE(cell.discountObj->activeSelf());
  EXPECT_EQ(cell.txtPrice->text, "43");
  EXPECT_EQ(cell.txtTitle->text, "SILVER BOX");
  EXPECT_EQ(cell.txtAmount->text, "X2");
  DataManager::Instance()->Cash.SetValue(100);
  const int items = w.Copies();
  cell.OnClickBuyItem();
  EXPECT_EQ(DataManager::Instance()->Cash.GetValue(), 57);
  // X2 on the cell means two items out of the chest.
  EXPECT_EQ(w.Copies(), items + 2);
  ChestOpenVFX& reveal = *CaughtItemsPopup::instance()->vfx;
  EXPECT_EQ(reveal.supplyBoxType, CaughtItemsPopup::SupplyBoxType::Silver);
  w.FinishReveal();
  EXPECT_TRUE(reveal.ShowingResult());
  EXPECT_FALSE(reveal.buttonGroups->activeInHierarchy());
  EXPECT_TRUE(cell.boughtObj->activeSelf());
  cell.OnClickBuyItem();
  EXPECT_EQ(DataManager::Instance()->Cash.GetValue(), 57) << "a bought good sells once a day";

  // Short of gold for a book good: nothing taken, the difference asked for.
  DailyShopItemUI& books = *shop.listDailyShopItemUI[1];
  // Cell 1 sells books for gold. Having 100 must be too little, and the pair asks for currency 0
  // and the rest of the sale price.
  DataManager::Instance()->Coin.SetValue(100);
  books.OnClickBuyItem();
  ASSERT_FALSE(w.shortfalls.empty());
  EXPECT_EQ(w.shortfalls.back(), std::make_pair(0, books.item->SalePrice() - 100));
  EXPECT_FALSE(books.item->isBuy);
}

TEST(DailyShopTest, ABoughtTailoredGoodIsAddedAndStaysBoughtForTheDay) {
  Daily w;
  ASSERT_NO_FATAL_FAILURE(w.Start());
  // Rank B in guns of definition 0 only: the slots offer rank-B helmet, gloves and armor.
  w.Own(IEquipment_TYPE::GUN, 0, {201});
  DailyShopManager& shop = w.AfterARun();
  // A stored slot reads definition, kind, rank from 0 and bought: 0,2,1,0 is the rank-B gloves of
  // definition 0, not yet bought.
  EXPECT_EQ(Daily::Slots(shop), "0,1,1,0 0,2,1,0 0,3,1,0");
  NewDailyShopItem& gloves = *shop.newDailyShopItems[1];
  EXPECT_EQ(gloves.txtPrice->text, "150");
  DataManager::Instance()->Cash.SetValue(150);
  gloves.OnClickBuyItem();
  EXPECT_EQ(DataManager::Instance()->Cash.GetValue(), 0);
  const IEquipment& bought = *EquipmentManager::Instance()->GetItemType(IEquipment_TYPE::GLOVE, 0);
  ASSERT_FALSE(bought.items.empty());
  EXPECT_EQ(bought.items.back(), IEquipment::CodeOf(RankFromOne(RANK_TYPE::B), 1));
  // Just the last field changes with the purchase, from 0 to 1.
  EXPECT_EQ(Prefs::GetString(gloves.Key()), "0,2,1,1");
  DailyShopManager& again = w.Reopen();
  EXPECT_TRUE(again.newDailyShopItems[1]->isBuy);
  EXPECT_TRUE(again.newDailyShopItems[1]->boughtObj->activeSelf());
}

TEST(DailyShopTest, BeforeTheFirstTutorialEndsEveryVisitChoosesAgain) {
  Daily w;
  ASSERT_NO_FATAL_FAILURE(w.Start());
  // Puts the player back before the end of the first tutorial and clears the stored day.
  w.User().SetIsCompleteTutor1(false);
  Prefs::SetInt(DailyShopManager::kLastRerollKey, 0);
  DailyShopManager& shop = w.Reopen();
  DataManager::Instance()->Cash.SetValue(5000);
  shop.newDailyShopItems[0]->OnClickBuyItem();
  EXPECT_TRUE(shop.newDailyShopItems[0]->isBuy);
  w.Reopen();
  // The earlier reference still works here, since Reopen only switches tabs.
  EXPECT_FALSE(shop.newDailyShopItems[0]->isBuy) << "a new choice";
  // The day stays unrecorded, which is why the next visit chooses again.
  EXPECT_EQ(shop.lastReroll(), 0);
}

TEST(DailyShopTest, DamagedStoredGoodsAreChosenAgainAndNothingOwnedLeavesTheSlotsEmpty) {
  Daily w;
  ASSERT_NO_FATAL_FAILURE(w.StartWith([&] {
    Prefs::SetInt(DailyShopManager::kLastRerollKey, 14);  // today: no new day
    // Three kinds of damage: a missing field with a letter among the numbers, four readable
    // numbers beyond the six kinds, and broken JSON. They are written before the launch, so the
    // shop meets them on loading.
    Prefs::SetString("NewDailyShopItemData1", "2,x,1");
    Prefs::SetString("NewDailyShopItemData2", "9,9,9,9");
    Prefs::SetString("DailyShopItemData0", "{broken");
  }));
  DailyShopManager& shop = w.Open();
  for (auto& slot : shop.newDailyShopItems) {
    const std::string stored = Prefs::GetString(slot->Key());
    // Slots that were never stored are checked too, so each must end up with a readable good.
    EXPECT_TRUE(NewDailyShopItem::Parse(stored).has_value()) << slot->Key() << " = " << stored;
  }
  DataDailyItemStorage record;
  EXPECT_TRUE(engine::FromJson(Prefs::GetString("DailyShopItemData0"), record));

  // With nothing owned there is nothing to tailor: the slots keep their empty look.
  EquipmentManager& manager = *EquipmentManager::Instance();
  for (int kind = 0; kind < 6; ++kind)
    for (IEquipment& item : *manager.GetListItem(kind)) {
      // Cleared and saved for all six kinds, so the scene load below cannot bring the items back.
      item.items.clear();
      item.SaveItemsToPlayerPref();
    }
  // The stored slots are removed and the day set to one other than today, which forces a new
  // choice from the empty inventory.
  for (auto& slot : shop.newDailyShopItems) Prefs::DeleteKey(slot->Key());
  Prefs::SetInt(DailyShopManager::kLastRerollKey, 1);
  DailyShopManager& empty = w.AfterARun();
  for (auto& slot : empty.newDailyShopItems) {
    EXPECT_FALSE(slot->HasGood());
    EXPECT_TRUE(slot->emptyObj->activeSelf());
  }
}

TEST(DailyShopTest, TheBookVideoGivesFiveBooksAndUnderNoAdsThreeTimesADay) {
  Daily w;
  ASSERT_NO_FATAL_FAILURE(w.Start());
  DailyShopManager& shop = w.Open();
  BookDesignDaily& cell = *shop.bookDesignDaily;
  const int kind = shop.TypeBookDesignDaily();
  // The kind is checked before it is cast to a book type.
  ASSERT_TRUE(Equipment::IsKind(kind));
  EquipmentManager& manager = *EquipmentManager::Instance();
  const int before = manager.GetBookDesignValue(static_cast<BookType>(kind));
  // No-ads videos answer at once, so the presses below can be counted without waiting.
  w.User().SetIsNoAds(true);
  for (int i = 0; i < 5; ++i) cell.OnClickBtnBuy();
  // Five presses but three allowed: 3 times 5 books is 15, and the last two add nothing.
  EXPECT_EQ(manager.GetBookDesignValue(static_cast<BookType>(kind)), before + 15);
  EXPECT_EQ(cell.txtLeft->text, "Come back tomorrow");
  EXPECT_FALSE(cell.btnBuy->interactable);
  // The next day lifts the limit without another press.
  w.now = w.now.AddSeconds(86400);
  EXPECT_TRUE(BookDesignDaily::Available());
  // Without no-ads each press is a real video, and there is no daily limit.
  w.User().SetIsNoAds(false);
  EXPECT_TRUE(BookDesignDaily::Available());
}

}  // namespace

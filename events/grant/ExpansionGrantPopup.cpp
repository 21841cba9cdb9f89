/*
 * Builds the rows of one tab at a time from three parallel remote lists, where the same index in
 * each list makes up one row. OnClickTab stores the tab, and SetupContent then replaces the rows,
 * places the crossbar and ends in UpdateUITop, which sets the product ids that the buy buttons
 * read when tapped. The tab dots are worked out separately from the stored claim states, so they
 * also cover tabs that are not shown.
 */
#include "events/grant/ExpansionGrantPopup.h"

#include <algorithm>
#include <map>

#include "data/DataManager.h"
#include "data/GlobalConfig.h"
#include "data/RemoteConfig.h"
#include "events/ui/EventsUi.h"
#include "home/HomeUi.h"
#include "home/NotificationControllerUI.h"
#include "home/shop/ShopLinks.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneManager.h"

ENGINE_REGISTER_COMPONENT(ExpansionGrantPopup)

const std::array<ExpansionGrantPopup::TabInfo, ExpansionGrantPopup::kTabs> ExpansionGrantPopup::kTabInfo = {{
    {0, 10, TYPE_GRANT::Expansion45, TYPE_GRANT::Elite45, 26, 29},
    {11, 20, TYPE_GRANT::Expansion65, TYPE_GRANT::Elite65, 27, 30},
    {21, 30, TYPE_GRANT::Expansion84, TYPE_GRANT::Elite84, 28, 31},
}};

namespace {

const RemoteConfig& Remote() { return *RemoteConfig::Instance(); }

// The catalogue's product at a position; null when the catalogue does not reach it.
const IAPProductModel* Product(int position) {
  const std::vector<IAPProductModel>& products = GlobalConfig::Instance()->listIapProducts;
  return position >= 0 && position < static_cast<int>(products.size()) ? &products[position] : nullptr;
}

}  // namespace

void ExpansionGrantPopup::Describe(engine::Fields<ExpansionGrantPopup>& f) {
  PopupUI::Describe(f);
  f("crossbar", &ExpansionGrantPopup::crossbar)("expansionRowElement", &ExpansionGrantPopup::expansionRowElement)(
      "content", &ExpansionGrantPopup::content)("btnTab", &ExpansionGrantPopup::btnTab)("notiTab", &ExpansionGrantPopup::notiTab)(
      "imageTab", &ExpansionGrantPopup::imageTab)("tabOffColor", &ExpansionGrantPopup::tabOffColor)(
      "tabOnColor", &ExpansionGrantPopup::tabOnColor)("btnClose", &ExpansionGrantPopup::btnClose)(
      "chestImg", &ExpansionGrantPopup::chestImg)("chestSpriteSuper", &ExpansionGrantPopup::chestSpriteSuper)(
      "chestSpriteMetal", &ExpansionGrantPopup::chestSpriteMetal)("btnBuyIapCol2", &ExpansionGrantPopup::btnBuyIapCol2)(
      "btnBuyIapCol3", &ExpansionGrantPopup::btnBuyIapCol3)("txtPriceBtnCol2_1", &ExpansionGrantPopup::txtPriceBtnCol2_1)(
      "txtPriceBtnCol2_2", &ExpansionGrantPopup::txtPriceBtnCol2_2)("txtPriceBtnCol3_1", &ExpansionGrantPopup::txtPriceBtnCol3_1)(
      "txtPriceBtnCol3_2", &ExpansionGrantPopup::txtPriceBtnCol3_2)("boughtCol2", &ExpansionGrantPopup::boughtCol2)(
      "boughtCol3", &ExpansionGrantPopup::boughtCol3)("rowSpacing", &ExpansionGrantPopup::rowSpacing);
}

int ExpansionGrantPopup::RowCount() {
  const RemoteConfig& r = Remote();
  // The shortest list sets the count, so an index below it is valid in all three: lengths of 31,
  // 31 and 28 give 28, and the last three rows of the longer lists are left out.
  const size_t n = std::min({r.ListExpansionGrantCol1.size(), r.ListExpansionGrantCol2.size(), r.ListExpansionGrantCol3.size()});
  return static_cast<int>(n);
}

void ExpansionGrantPopup::OnCreated() {
  PopupUI::OnCreated();
  // A stripped popup gets no listeners and no rows, and OnDestroyed skips the home notification
  // for it as well.
  if (IsStripped()) return;
  AddListenerBtn();
  if (RowCount() < kRows)
    engine::Log::Warning("ExpansionGrantPopup: the grant columns hold " + std::to_string(RowCount()) + " rows of " +
                         std::to_string(kRows) + "; only those are shown");
  // Two rows of one level would share their stored states.
  std::map<int, int> levels;
  // Compared with exactly 2, so a level is reported once even when three rows share it.
  for (const ExpansionGrant& row : Remote().ListExpansionGrantCol1)
    if (++levels[row.level] == 2) engine::Log::Warning("ExpansionGrantPopup: level " + std::to_string(row.level) + " has two rows");
  // Besides the rows this fills the product ids, which are empty until a tab has been built.
  OnClickTab(0);
  CheckNoti();
}

void ExpansionGrantPopup::OnDestroyed() {
  PopupUI::OnDestroyed();
  // Claims made while the popup was open can change the home screen's notification, so it is
  // checked again on the way out.
  if (!IsStripped()) NotificationControllerUI::Run(&NotificationControllerUI::CheckExpansionGrantNoti);
}

void ExpansionGrantPopup::AddListenerBtn() {
  // The tab number is captured by value, so each button keeps its own.
  for (int i = 0; i < static_cast<int>(btnTab.size()); ++i)
    if (engine::Button* b = btnTab[i].Get()) b->onClick.Connect(this, [this, i] { OnClickTab(i); });
  if (engine::Button* b = btnClose.Get()) b->onClick.Connect(this, [this] { Close(); });
  // The id is read at the moment of the tap, so one listener serves all tabs and buys the tier of
  // the tab then shown.
  if (engine::Button* b = btnBuyIapCol2.Get()) b->onClick.Connect(this, [this] { Buy(idIapProductCol2); });
  if (engine::Button* b = btnBuyIapCol3.Get()) b->onClick.Connect(this, [this] { Buy(idIapProductCol3); });
}

void ExpansionGrantPopup::Buy(const std::string& productId) {
  home_ui::Click();
  // Only the store grants a tier, once it has been paid.
  if (productId.empty() || !ShopLinks::StoreOpen()) return;
  ShopLinks::buyProduct(productId);
}

void ExpansionGrantPopup::OnClickTab(int numTab) {
  // Also turns away buttons in btnTab beyond the last tab, which are wired like the others.
  if (numTab < 0 || numTab >= kTabs) return;
  selectTab = numTab;
  if (engine::Image* chest = chestImg.Get()) chest->sprite = numTab == 0 ? chestSpriteMetal : chestSpriteSuper;
  for (int i = 0; i < static_cast<int>(imageTab.size()); ++i) events_ui::SetColor(imageTab[i], i == numTab ? tabOnColor : tabOffColor);
  SetupContent();
}

std::vector<int> ExpansionGrantPopup::GetListWithNumberTab(int numTabClick) const {
  std::vector<int> rows;
  if (numTabClick < 0 || numTabClick >= kTabs) return rows;
  const int count = RowCount();
  // The last row is inclusive, but cut off at the rows all columns hold: with 25 such rows the
  // third tab, 21 to 30, gives 21 to 24, and with 20 it gives none.
  for (int r = kTabInfo[numTabClick].firstRow; r <= kTabInfo[numTabClick].lastRow && r < count; ++r) rows.push_back(r);
  return rows;
}

void ExpansionGrantPopup::SetupContent() {
  listHoldExpansion = GetListWithNumberTab(selectTab);
  for (const auto& row : listRowUI)
    if (row) engine::Destroy(row->gameObject());
  // Cleared ahead of the early return, so no references to the destroyed rows stay behind.
  listRowUI.clear();
  engine::GameObject* parent = content.Get();
  if (!parent) return;
  const RemoteConfig& r = Remote();
  for (int i : listHoldExpansion) {
    ExpansionRowElement* row = events_ui::CreateElement<ExpansionRowElement>(expansionRowElement, *parent, "ExpansionGrantPopup");
    // A row that cannot be created ends the loop, and the crossbar is then placed among those
    // already made.
    if (!row) break;
    // The first column's level stands for the whole row and is the key of all three stored states,
    // so the levels in the other two lists play no part here.
    row->SetupUI(r.ListExpansionGrantCol1[i], r.ListExpansionGrantCol2[i], r.ListExpansionGrantCol3[i],
                 r.ListExpansionGrantCol1[i].level);
    row->gameObject().SetActive(true);
    listRowUI.emplace_back(row);
  }
  _lastIndex = -1;
  // The last open row wins. With levels rising down the list, that is the highest one reached.
  for (int i = 0; i < static_cast<int>(listRowUI.size()); ++i)
    if (listRowUI[i]->isOpen) _lastIndex = i;
  if (engine::GameObject* bar = crossbar.Get()) {
    // The marker follows the last row the player has reached.
    if (_lastIndex == -1) {
      // This case has to be tested first: with no rows at all the next one would match too,
      // because 0 - 1 is also -1.
      bar->SetActive(false);
    } else if (_lastIndex == static_cast<int>(listRowUI.size()) - 1) {
      bar->transform().SetAsLastSibling();
      bar->SetActive(true);
    } else {
      const int after = listRowUI[_lastIndex]->gameObject().transform().GetSiblingIndex();
      // Taking the bar out of its old place moves the later siblings up by one. With the bar at 2
      // and the row at 5, the row slides to 4 and the bar belongs at 5, which is the row's old
      // index. With the bar at 8 the row stays at 5 and the bar goes to 6.
      const int at = bar->transform().GetSiblingIndex() < after ? after : after + 1;
      bar->transform().SetSiblingIndex(at);
      bar->SetActive(true);
    }
  }
  // Stacked last, once the rows and the crossbar have their final order and visibility.
  events_ui::StackChildren(*parent, rowSpacing);
  UpdateUITop();
}

void ExpansionGrantPopup::UpdateUITop() {
  UserData* user = DataManager::Instance()->userData.Get();
  const TabInfo& tab = kTabInfo[selectTab];
  // The references point at the popup's own members, so one loop serves both tiers, and writing
  // productId sets the id that the buy button will use.
  struct Column {
    TYPE_GRANT tier;
    int product;
    engine::Ref<engine::GameObject>& bought;
    engine::Ref<engine::Button>& buy;
    engine::Ref<engine::Text>& firstTabPrice;
    engine::Ref<engine::Text>& laterTabPrice;
    std::string& productId;
  };
  Column columns[] = {{tab.col2Tier, tab.col2Product, boughtCol2, btnBuyIapCol2, txtPriceBtnCol2_1, txtPriceBtnCol2_2, idIapProductCol2},
                      {tab.col3Tier, tab.col3Product, boughtCol3, btnBuyIapCol3, txtPriceBtnCol3_1, txtPriceBtnCol3_2, idIapProductCol3}};
  for (Column& c : columns) {
    const bool bought = user && user->IsBuyExpansionGrant(c.tier);
    home_ui::Show(c.bought, bought);
    home_ui::Show(c.buy, !bought);
    const IAPProductModel* product = Product(c.product);
    c.productId = product ? product->packId : std::string();
    std::string price = product ? ShopLinks::PriceText(product->packId) : std::string();
    // Without a price text the product's name is shown while the store is open. A closed store or
    // a position outside the catalogue gives the fixed text.
    if (price.empty()) price = ShopLinks::StoreOpen() && product ? product->name : "Store closed";
    // Each tier has two price texts, one for the first tab and one shared by the other two, and
    // just one of them is visible.
    engine::Ref<engine::Text>& shown = selectTab == 0 ? c.firstTabPrice : c.laterTabPrice;
    engine::Ref<engine::Text>& hidden = selectTab == 0 ? c.laterTabPrice : c.firstTabPrice;
    home_ui::SetText(shown, price);
    home_ui::Show(shown, true);
    home_ui::Show(hidden, false);
    events_ui::SetInteractable(c.buy, product && ShopLinks::StoreOpen());
  }
}

void ExpansionGrantPopup::CheckNoti() {
  for (int tab = 0; tab < kTabs; ++tab) CheckNotiTab(tab);
}

void ExpansionGrantPopup::CheckNotiTab(int tab) {
  if (tab < 0 || tab >= static_cast<int>(notiTab.size())) return;
  UserData* user = DataManager::Instance()->userData.Get();
  const RemoteConfig& r = Remote();
  bool on = false;
  // One unlocked state is enough: once it is found, no further state is looked up. The key is the
  // first column's level for all three columns, matching what SetupContent hands to the rows.
  for (int i : GetListWithNumberTab(tab))
    for (int col = 1; col <= 3 && user && !on; ++col)
      on = user->GetStatusButtonGrant(col, r.ListExpansionGrantCol1[i].level) == Status_Button::Unlock;
  home_ui::Show(notiTab[tab], on);
}

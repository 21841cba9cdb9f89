/*
 * Tells the player which resource a payment lacked and leads on to the shop section that sells it.
 * Open brings the popup up through UIHelper and hands the shortfall to SetupUI, which stores it in
 * the fields and fills pictures and texts from them. The same fields are read again on the go-now
 * click, so SetupUI has to run before that button can lead to the right section. Both buttons end
 * by closing the popup.
 */
#include "home/offers/DirectDailyShopPopup.h"

#include "equipment/EquipmentManager.h"
#include "framework/POPUP_NAME.h"
#include "framework/UIHelper.h"
#include "home/BottomUI.h"
#include "home/HomeUi.h"
#include "home/shop/CaughtItemsPopup.h"
#include "home/shop/DailyShopManager.h"
#include "home/shop/ShopPopup.h"

ENGINE_REGISTER_COMPONENT(DirectDailyShopPopup)

void DirectDailyShopPopup::Describe(engine::Fields<DirectDailyShopPopup>& f) {
  PopupUI::Describe(f);
  f("buttonClose", &DirectDailyShopPopup::buttonClose)("buttonGoNow", &DirectDailyShopPopup::buttonGoNow)(
      "coinObj", &DirectDailyShopPopup::coinObj)("cashObj", &DirectDailyShopPopup::cashObj)(
      "imgEquipment", &DirectDailyShopPopup::imgEquipment)("txtTitle", &DirectDailyShopPopup::txtTitle)(
      "txtDescription", &DirectDailyShopPopup::txtDescription)("txtDescriptionSub", &DirectDailyShopPopup::txtDescriptionSub);
}

bool DirectDailyShopPopup::Open(Type_Direct type, int missing, int equipmentType) {
  UIHelper::ShowPopUp(POPUP_NAME::DirectDailyShopPopup);
  // The popup counts as opened only if an instance exists after the call above. Otherwise the
  // player still learns the amount: a shortfall of 30 reads "You need 30 more", without naming the
  // resource.
  DirectDailyShopPopup* popup = instance();
  if (!popup) {
    UIHelper::ShowSmallMessage("You need " + std::to_string(missing) + " more");
    return false;
  }
  popup->SetupUI(type, missing, true, equipmentType);
  return true;
}

void DirectDailyShopPopup::OnCreated() {
  PopupUI::OnCreated();
  if (IsStripped()) return;
  if (buttonClose)
    buttonClose->onClick.Connect(this, [this] {
      home_ui::Click();
      Close();
    });
  if (buttonGoNow) buttonGoNow->onClick.Connect(this, [this] { OnClickGoNowBtn(); });
}

std::string DirectDailyShopPopup::Title(Type_Direct type) {
  switch (type) {
    case Type_Direct::Equipment: return "MATERIALS INSUFFICIENT";
    case Type_Direct::Cash: return "CASH INSUFFICIENT";
    case Type_Direct::Coin: break;
  }
  return "GOLD INSUFFICIENT";
}

// Only the number sits inside the colour tag. Cash with 30 reads "You need 30 more Cash", the 30
// in yellow.
std::string DirectDailyShopPopup::Description(Type_Direct type, int val) {
  const char* what = type == Type_Direct::Equipment ? " more Design Books" : type == Type_Direct::Cash ? " more Cash" : " more Golds";
  return "You need <color=yellow>" + std::to_string(val) + "</color>" + what;
}

std::string DirectDailyShopPopup::DescriptionSub(Type_Direct type) {
  return type == Type_Direct::Coin ? "Get more Golds" : type == Type_Direct::Cash ? "Get more Cashes" : "Get more Design Books";
}

// Each call sets all three pictures and all three texts, so a popup used again for another type
// keeps nothing from the time before.
void DirectDailyShopPopup::SetupUI(Type_Direct type_, int val_, bool isInEquipInfoPopup_, int equipmentType_) {
  type = type_;
  val = val_;
  isInEquipInfoPopup = isInEquipInfoPopup_;
  equipmentType = equipmentType_;
  // The kind is checked before it is cast to a BookType below. With no valid kind the picture is
  // hidden, while the texts still speak of design books.
  const bool books = type == Type_Direct::Equipment && Equipment::IsKind(equipmentType);
  home_ui::Show(imgEquipment, books);
  if (books && imgEquipment) imgEquipment->sprite = EquipmentManager::Instance()->GetBookSprite(static_cast<BookType>(equipmentType));
  home_ui::Show(cashObj, type == Type_Direct::Cash);
  home_ui::Show(coinObj, type == Type_Direct::Coin);
  home_ui::SetText(txtTitle, Title(type));
  home_ui::SetText(txtDescription, Description(type, val));
  home_ui::SetText(txtDescriptionSub, DescriptionSub(type));
}

void DirectDailyShopPopup::OnClickGoNowBtn() {
  home_ui::Click("direct_shop_go");
  using Pos = ShopPopup::TypePosScroll;
  // The tab is switched before the shop is looked up, so a shop that comes into being through the
  // switch is found as well.
  if (BottomUI::HasInstance()) BottomUI::Instance()->SwitchTab(BottomButtonCustomIdentity::Shop);
  ShopPopup* shop = ShopPopup::HasInstance() ? ShopPopup::Instance() : nullptr;
  switch (type) {
    case Type_Direct::Equipment:
      if (shop) {
        shop->MovePosScroll(Pos::DAILY_SHOP);
        if (DailyShopManager* daily = shop->dailyShopManager.Get(); daily && Equipment::IsKind(equipmentType)) {
          // The kind goes in first, so that the first cell is set up with the missing kind already
          // in place.
          daily->SetTypeBookDesignDaily(equipmentType);
          daily->SetupFirstCell();
        }
      }
      break;
    case Type_Direct::Cash:
      if (shop) shop->MovePosScroll(Pos::IAP_CASH);
      // Only the cash case closes an open CaughtItemsPopup; the other two leave it alone.
      if (CaughtItemsPopup* chest = CaughtItemsPopup::instance()) chest->Close();
      break;
    case Type_Direct::Coin:
      if (shop) shop->MovePosScroll(Pos::COIN);
      break;
  }
  // Reached from each case, also when there was no shop to scroll.
  Close();
}

/*
 * Fills a popup for one character, sells or selects it, and hides the equipment tab's preview
 * meanwhile. Open shows the popup and then calls ShowData on its instance, which needs the product
 * OnCreated loaded. ShowData hides the tab's view, fills texts and buttons, and has ShowPreview
 * clone the tab's model. Selecting and a finished purchase both go through SelectCharacter and
 * Close, and OnDeactivated brings the tab's view back.
 */
#include "home/offers/CharacterUnlockPopup.h"

#include "battle/heroine/PlayerCostume.h"
#include "data/CharacterQuirkConfig.h"
#include "data/DataManager.h"
#include "data/GlobalConfig.h"
#include "data/UserData.h"
#include "equipment/IEquipment.h"
#include "equipment/screens/EquipmentPanel.h"
#include "equipment/screens/EquipmentPopup.h"
#include "framework/POPUP_NAME.h"
#include "framework/UIHelper.h"
#include "home/HomeUi.h"
#include "home/offers/IAPHelper.h"
#include "home/offers/OfferPopups.h"
#include "home/shop/ShopCashElementUI.h"
#include "platform/engine/SceneManager.h"
#include "platform/ui/RectTransform.h"

ENGINE_REGISTER_COMPONENT(CharacterUnlockPopup)

namespace {

// Can be null, so ShowData tests it before reading any texts.
CharacterQuirkConfig* Characters() { return GlobalConfig::Instance()->charactersQuirk.Get(); }
// Null when there is no equipment panel; HasInstance is asked first so that Instance() is called
// only when there is one.
EquipmentPopup* EquipmentHeader() { return EquipmentPanel::HasInstance() ? EquipmentPanel::Instance()->equipmentPopup.Get() : nullptr; }

}  // namespace

void CharacterUnlockPopup::Describe(engine::Fields<CharacterUnlockPopup>& f) {
  PopupUI::Describe(f);
  f("specialAbilityInfo", &CharacterUnlockPopup::specialAbilityInfo)("charName", &CharacterUnlockPopup::charName)(
      "atkAttribute", &CharacterUnlockPopup::atkAttribute)("hpAttribute", &CharacterUnlockPopup::hpAttribute)(
      "price", &CharacterUnlockPopup::price)("selectButton", &CharacterUnlockPopup::selectButton)(
      "buyButton", &CharacterUnlockPopup::buyButton)("closeButton", &CharacterUnlockPopup::closeButton)(
      "modelFrame", &CharacterUnlockPopup::modelFrame);
}

bool CharacterUnlockPopup::Open(CharacterID id) {
  UIHelper::ShowPopUp(POPUP_NAME::CharacterUnlockPopup);
  CharacterUnlockPopup* popup = instance();
  // Whether the popup could be shown is read from its instance, and ShowData is skipped when there
  // is none.
  if (!popup) return false;
  popup->ShowData(static_cast<int>(id));
  return true;
}

void CharacterUnlockPopup::OnCreated() {
  PopupUI::OnCreated();
  if (IsStripped()) return;
  // The product comes first, because WireBuy and later ShowData take its packId.
  product = offer_popups::Entry(kEntry);
  offer_popups::WireBuy(buyButton, *this, product.packId, [this](int id, const std::string& src) { OnCompleteBuyProduct(id, src); });
  if (selectButton) selectButton->onClick.Connect(this, [this] { OnSelect(); });
  if (closeButton)
    closeButton->onClick.Connect(this, [this] {
      home_ui::Click();
      Close();
    });
}

void CharacterUnlockPopup::ShowData(int id) {
  characterID = static_cast<CharacterID>(id);
  const std::string label = IAPHelper::Instance()->PriceLabel(product.packId);
  // An empty price label is replaced by the loading text, so the price is not left blank.
  home_ui::SetText(price, label.empty() ? ShopCashElementUI::kPricesLoading : label);
  offer_popups::RefreshBuy(buyButton, product.packId);
  // The tab's preview would show through the popup in the other character's look.
  if (EquipmentPopup* header = EquipmentHeader())
    if (engine::GameObject* view = header->modelView.Get(); view && view->activeSelf()) {
      // Only a view that was showing is remembered, so one already hidden stays hidden on close. A
      // second ShowData finds it inactive and keeps the first reference.
      view->SetActive(false);
      hiddenModelView_ = view;
    }
  CharacterQuirkConfig* characters = Characters();
  if (characters) {
    const CharacterQuirkAsset& asset = characters->scriptable;
    home_ui::SetText(charName, asset.GetCharName(characterID));
    home_ui::SetText(specialAbilityInfo, asset.SpecialAbilityText(characterID));
    home_ui::SetText(atkAttribute, "+" + std::to_string(asset.GetAddingAtkValueToStats(characterID)));
    home_ui::SetText(hpAttribute, "+" + std::to_string(asset.GetAddingHpValueToStats(characterID)));
  }
  ShowPreview(characterID);
  // With no character data this is false, so Buy shows and Select does not; just one of the two is
  // up at a time.
  const bool owned = characters && characters->IsBought(characterID);
  home_ui::Show(selectButton, owned);
  home_ui::Show(buyButton, !owned);
}

void CharacterUnlockPopup::ShowPreview(CharacterID id) {
  // The earlier copy goes first, so filling the popup again does not stack models in the frame.
  if (preview_) engine::Destroy(*preview_.Get());
  preview_.Reset();
  PlayerCostume* tabModel = EquipmentPanel::HasInstance() ? EquipmentPanel::Instance()->GetPlayerCostume() : nullptr;
  engine::GameObject* frame = modelFrame.Get();
  if (!tabModel || !frame) return;
  // A clone is dressed instead of the tab's own model, so trying on another character does not
  // redress the tab.
  engine::GameObject& copy = engine::Instantiate(tabModel->gameObject(), &frame->transform());
  copy.SetName("Preview");
  if (auto* rect = copy.GetComponent<engine::RectTransform>()) {
    // Anchors and pivot all sit in the middle, so the zero position below centres the copy
    // whatever layout it had in the tab.
    rect->anchorMin = rect->anchorMax = rect->pivot = {0.5f, 0.5f};
    rect->anchoredPosition = {0, 0};
  }
  copy.transform().SetLocalPosition({0, 0, 0});
  copy.transform().SetLocalScale({kPreviewScale, kPreviewScale, 1});
  // The tab's model may be hidden by now and its clone with it, so the copy is switched on
  // explicitly.
  copy.SetActive(true);
  preview_ = &copy;
  // Dressed for this character in what the player wears now.
  PlayerCostume* costume = copy.GetComponent<PlayerCostume>();
  // The popup's character is passed along because it need not be the selected one; the worn item
  // is looked up for each kind in turn.
  for (IEquipment_TYPE kind : {IEquipment_TYPE::ARMOR, IEquipment_TYPE::SHOE, IEquipment_TYPE::GLOVE, IEquipment_TYPE::BELT,
                               IEquipment_TYPE::HELMET})
    costume->SetCustomCostume(static_cast<int>(kind), IEquipment::EquipIDOf(kind), static_cast<int>(id), -1);
}

void CharacterUnlockPopup::SelectCharacter() {
  // Stored before the header refreshes, so its icons and stats can follow the new choice.
  DataManager::Instance()->userData->SetCharacterIDSelectedEnum(characterID);
  if (EquipmentPopup* header = EquipmentHeader()) {
    header->SetUpCharacterIcons();
    header->UpdatePlayerStats();
  }
}

void CharacterUnlockPopup::OnSelect() {
  home_ui::Click("character_select");
  // Must come before Close: closing deactivates the popup, and OnDeactivated redresses the tab's
  // model for whoever is selected then.
  SelectCharacter();
  Close();
}

// The grant has recorded the character as owned (so a restore or a redelivery does too).
void CharacterUnlockPopup::OnCompleteBuyProduct(int, const std::string&) {
  SelectCharacter();
  Close();
}

void CharacterUnlockPopup::OnDeactivated() {
  if (IsStripped()) return;
  // However it closes, the tab's preview comes back in the selected character's look.
  if (engine::GameObject* view = hiddenModelView_.Get()) view->SetActive(true);
  // Dropped so that the next close restores only what its own opening hid.
  hiddenModelView_.Reset();
  // The panel may already be gone when the popup closes with its scene.
  if (EquipmentPanel::HasInstance())
    if (PlayerCostume* costume = EquipmentPanel::Instance()->GetPlayerCostume()) costume->SetCostume();
}

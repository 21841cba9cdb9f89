/*
 * Shows how full the bank is and enables buying once it is full. Level and progress both live in
 * user data; Level() bounds the first so that it can index listPiggyBank, which OnCreated has to
 * fill before anything is shown. WillShowContent sets the texts, maxCash and an empty bar, and
 * DidShowContent then uses maxCash to write the saved amount and runs the bar up to its place.
 */
#include "home/offers/PiggyBankPopup.h"

#include <algorithm>
#include <cmath>

#include "data/DataManager.h"
#include "data/GlobalConfig.h"
#include "data/UserData.h"
#include "home/HomeUi.h"
#include "home/offers/IAPHelper.h"
#include "home/offers/OfferPopups.h"
#include "platform/tween/Tween.h"

ENGINE_REGISTER_COMPONENT(PiggyBankPopup)

namespace {
const UserData& User() { return *DataManager::Instance()->userData; }
}  // namespace

void PiggyBankPopup::Describe(engine::Fields<PiggyBankPopup>& f) {
  PopupUI::Describe(f);
  f("buttonClose", &PiggyBankPopup::buttonClose)("buttonBuy", &PiggyBankPopup::buttonBuy)("txtComplete", &PiggyBankPopup::txtComplete)(
      "txtRemain", &PiggyBankPopup::txtRemain)("txtRemainValue", &PiggyBankPopup::txtRemainValue)(
      "txtSizePiggy", &PiggyBankPopup::txtSizePiggy)("textEnd", &PiggyBankPopup::textEnd)("txtPrice", &PiggyBankPopup::txtPrice)(
      "completeObj", &PiggyBankPopup::completeObj)("remainObj", &PiggyBankPopup::remainObj)("fillProcess", &PiggyBankPopup::fillProcess);
}

const char* PiggyBankPopup::SizeLabel(int level) {
  static const char* kLabels[] = {"(S)", "(M)", "(L)", "(XL)"};
  return level >= 0 && level < 4 ? kLabels[level] : "";
}

bool PiggyBankPopup::Full() { return User().PiggyBankProcess() >= 1.0f; }

// Kept within the four catalogue entries: a stored level of 5 is treated as 3, the largest bank.
int PiggyBankPopup::Level() const { return std::clamp(User().PiggyBankLevel(), 0, 3); }

void PiggyBankPopup::OnCreated() {
  PopupUI::OnCreated();
  if (IsStripped()) return;
  if (buttonClose)
    buttonClose->onClick.Connect(this, [this] {
      home_ui::Click();
      Close();
    });
  // Levels 0 to 3 take entries 16 to 19. A missing entry is still added as an empty one, so
  // position and level stay in step.
  for (int i = 0; i < 4; ++i) listPiggyBank.push_back(offer_popups::Entry(kFirstEntry + i));
  if (buttonBuy)
    buttonBuy->onClick.Connect(this, [this] {
      home_ui::Click("piggy_buy");
      // The level is read at the tap: the entry bought is always the bank's own.
      IAPHelper::Instance()->BuyProductID(listPiggyBank[static_cast<size_t>(Level())].packId, this,
                                          [this](int id, const std::string& str) { OnCompleteBuy(id, str); });
    });
}

void PiggyBankPopup::WillShowContent() {
  const int level = Level();
  const auto& values = GlobalConfig::Instance()->listValuePiggy;
  // A value list too short for the level gives 0 instead of a read past its end.
  maxCash = level < static_cast<int>(values.size()) ? values[static_cast<size_t>(level)] : 0;
  const bool full = Full();
  home_ui::Show(txtComplete, full);
  home_ui::Show(completeObj, full);
  home_ui::Show(txtRemain, !full);
  home_ui::Show(remainObj, !full);
  const std::string& packId = listPiggyBank[static_cast<size_t>(level)].packId;
  // The bank must be full, the store's prices known and the entry present; otherwise the button
  // stays visible but cannot be tapped.
  if (buttonBuy) buttonBuy->SetInteractable(full && IAPHelper::Instance()->PricesKnown() && !packId.empty());
  home_ui::SetText(txtSizePiggy, SizeLabel(level));
  home_ui::SetText(textEnd, std::to_string(maxCash));
  home_ui::SetText(txtPrice, IAPHelper::Instance()->GetProductPriceFromStore(packId));
  // Starts the bar empty so that DidShowContent can animate it from zero.
  if (fillProcess) fillProcess->SetFillAmount(0);
}

void PiggyBankPopup::DidShowContent() {
  const float fill = std::clamp(User().PiggyBankProcess(), 0.0f, 1.0f);
  // Half of a 500 bank shows 250. Rounding keeps a float product just below a whole number from
  // showing one too few, and the clamp above keeps the amount from passing maxCash.
  home_ui::SetText(txtRemainValue, std::to_string(static_cast<int>(std::lround(fill * maxCash))));
  if (engine::Image* bar = fillProcess.Get()) {
    // The tween's callbacks test this reference at each step, since the bar may be destroyed while
    // it is still filling.
    engine::Ref<engine::Image> ref(bar);
    engine::Tween::To<float>(*bar, [ref] { return ref ? ref->fillAmount : 0.0f; },
                             [ref](float v) {
                               if (ref) ref->SetFillAmount(v);
                             },
                             fill, 1.0f);
  }
}

// Only closes the popup; nothing is paid out or changed in user data here.
void PiggyBankPopup::OnCompleteBuy(int, const std::string&) { Close(); }

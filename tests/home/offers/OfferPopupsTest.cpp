// The newbie, infinity, no-ads and character popups: what they show, their prices, and what taking them does.
#include <gtest/gtest.h>

#include "battle/heroine/PlayerCostume.h"
#include "data/CharacterQuirkConfig.h"
#include "data/GlobalConfig.h"
#include "data/LevelsConfig.h"
#include "data/RemoteConfig.h"
#include "equipment/screens/EquipmentPanel.h"
#include "equipment/screens/EquipmentPopup.h"
#include "framework/UIHelper.h"
#include "home/offers/CharacterUnlockPopup.h"
#include "home/offers/IAPHelper.h"
#include "home/offers/InfinityPackPopup.h"
#include "home/offers/NewbiePackPopup.h"
#include "home/offers/NoAdsPopup.h"
#include "home/offers/PiggyBankPopup.h"
#include "platform/services/StoreService.h"
#include "services/NumberExtension.h"
#include "tests/home/HomeTestSupport.h"

namespace {

// Opens each offer popup on a launched home screen, presses its buttons and checks the labels,
// balances and user state that result. Popups launches home and detaches the store's presenter, so
// a purchase needs no dialog; its Show then opens a popup by name and waits for it. Characters
// builds on that by clearing the required stage and switching to the equipment tab, where the
// character offer is opened from an icon. Start has to run before the other helpers, inside
// ASSERT_NO_FATAL_FAILURE, because a fatal assertion in a helper returns only from that helper and
// not from the test.
class Popups : public home_test::HomeWorld {
 public:
  void Start() {
    ASSERT_NO_FATAL_FAILURE(LaunchHome());
    engine::StoreService::Get().SetPresenter(nullptr);  // the store answers without its dialog
  }
  // The result refers to the popup that is open now. After a purchase that closes it, the tests
  // ask instance() again and leave the old reference alone.
  template <class P>
  P& Show(const char* name) {
    UIHelper::ShowPopUp(name);
    Frames(30);
    P* popup = P::instance();
    EXPECT_NE(popup, nullptr) << name;
    return *popup;
  }
};

TEST(OfferPopupsTest, TheNewbiePackShowsWhatItGrantsAndClosesOnceBought) {
  Popups w;
  ASSERT_NO_FATAL_FAILURE(w.Start());
  NewbiePackPopup& popup = w.Show<NewbiePackPopup>("NewbiePackPopup");
  // The amounts are taken from the remote config, so the labels and the grant are checked against
  // the same data. The prices below are fixed texts; $9.95 is five times $1.99.
  const PackRemote& pack = RemoteConfig::Instance()->NewbiePack;
  EXPECT_EQ(popup.coinValue->text, "x" + NumberExtension::FormatNumber(pack.coin_value));
  EXPECT_EQ(popup.cashValue->text, "x" + NumberExtension::FormatNumber(pack.cash_value));
  EXPECT_EQ(popup.valueSilver->text, "x" + NumberExtension::FormatNumber(pack.silver_value));
  EXPECT_EQ(popup.valueMetal->text, "x" + NumberExtension::FormatNumber(pack.metal_value));
  EXPECT_EQ(popup.priceTxt->text, "$1.99");
  EXPECT_EQ(popup.originPriceTxt->text, "$9.95");
  ASSERT_TRUE(popup.btnBuy->interactable);
  // Read before the press, because the grant is checked as a difference and the starting balance
  // does not matter.
  const int gold = DataManager::Instance()->Coin.GetValue();
  popup.btnBuy->Press();
  w.Frames(60);
  EXPECT_EQ(DataManager::Instance()->Coin.GetValue(), gold + pack.coin_value);
  EXPECT_TRUE(w.User().IsBuyPackNewbie());
  EXPECT_EQ(NewbiePackPopup::instance(), nullptr);
}

TEST(OfferPopupsTest, TheInfinityPackShowsItsPricesAndClosesOnceBought) {
  Popups w;
  ASSERT_NO_FATAL_FAILURE(w.Start());
  InfinityPackPopup& popup = w.Show<InfinityPackPopup>("InfinityPackPopup");
  EXPECT_EQ(popup.priceTxt->text, "$19.99");
  // The reference price is again five times the price: 5 x 19.99 = 99.95.
  EXPECT_EQ(popup.originPriceTxt->text, "$99.95");
  popup.btnBuy->Press();
  w.Frames(60);
  EXPECT_EQ(InfinityPackPopup::instance(), nullptr);
}

TEST(OfferPopupsTest, TheNoAdsPopupHidesEachPackOnceTakenAndStaysOpen) {
  Popups w;
  ASSERT_NO_FATAL_FAILURE(w.Start());
  NoAdsPopup& popup = w.Show<NoAdsPopup>("NoAdsPopup");
  EXPECT_EQ(popup.txtPriceNorm->text, "$2.99");
  EXPECT_EQ(popup.txtPriceSuper->text, "$9.99");
  // Reads both buttons afresh at each call. The space belongs to "super", so both give "normal
  // super", the normal pack alone gives "normal" and none gives an empty string.
  auto shown = [&] {
    return std::string(popup.btnBuyNorm->gameObject().activeSelf() ? "normal" : "") + (popup.btnBuySuper->gameObject().activeSelf() ? " super" : "");
  };
  EXPECT_EQ(shown(), "normal super");
  // The super pack goes first to show that the two are separate: it turns ads off, yet the normal
  // subscription stays unbought and its button stays on offer.
  popup.btnBuySuper->Press();
  w.Frames(3);
  EXPECT_EQ(shown(), "normal");
  EXPECT_TRUE(w.User().IsNoAds());
  EXPECT_FALSE(w.User().IsBuyNormalSubcriptionIAP());
  popup.btnBuyNorm->Press();
  w.Frames(3);
  EXPECT_EQ(shown(), "");
  // Comparing addresses shows that it is still the popup opened above.
  EXPECT_EQ(NoAdsPopup::instance(), &popup) << "it stays open";
}

}  // namespace

namespace {

TEST(OfferPopupsTest, ThePiggyBankIsSoldOnlyFullAndAtItsLevel) {
  Popups w;
  ASSERT_NO_FATAL_FAILURE(w.Start());
  w.User().SetPiggyBankLevel(2);
  // Level and fill are set before the popup opens, and the popup is closed and opened again after
  // the later change of the fill.
  w.User().SetPiggyBankProcess(0.5f);
  {
    // The block ends this reference together with the popup it names, so the full bank below gets
    // a reference of its own.
    PiggyBankPopup& popup = w.Show<PiggyBankPopup>("PiggyBankPopup");
    EXPECT_EQ(popup.txtSizePiggy->text, "(L)");
    EXPECT_EQ(popup.txtPrice->text, "$5.99");
    EXPECT_FALSE(popup.buttonBuy->interactable);
    EXPECT_TRUE(popup.remainObj->activeSelf());
    EXPECT_FALSE(popup.completeObj->activeSelf());
    // Half full means half of maxCash is still missing; a maxCash of 1600 would read "800".
    EXPECT_EQ(popup.txtRemainValue->text, std::to_string(popup.maxCash / 2));
    // The bar is checked only after 70 more frames and with a tolerance, so 0.49 to 0.51 passes,
    // while the texts above are exact as soon as the popup is open.
    w.Frames(70);
    EXPECT_NEAR(popup.fillProcess->fillAmount, 0.5f, 0.01f);
    popup.Close();
    w.Frames(30);
  }
  w.User().SetPiggyBankProcess(1.0f);
  PiggyBankPopup& popup = w.Show<PiggyBankPopup>("PiggyBankPopup");
  EXPECT_TRUE(popup.completeObj->activeSelf());
  // Fatal, because the purchase checks below mean nothing if the button cannot be pressed.
  ASSERT_TRUE(popup.buttonBuy->interactable);
  const int cash = DataManager::Instance()->Cash.GetValue();
  popup.buttonBuy->Press();
  w.Frames(60);
  EXPECT_EQ(DataManager::Instance()->Cash.GetValue(), cash + 1600);
  // The sale moves the bank from level 2 to 3 and empties it, so the next one has to be filled
  // from zero.
  EXPECT_EQ(w.User().PiggyBankLevel(), 3);
  EXPECT_FLOAT_EQ(w.User().PiggyBankProcess(), 0);
  EXPECT_EQ(PiggyBankPopup::instance(), nullptr);
}

}  // namespace

namespace {

// The character offer, opened as the player opens it: from the second character's button on the
// equipment tab, once the stage that unlocks her is cleared.
class Characters : public Popups {
 public:
  // Hides the Start of Popups, so it has to call that one itself. The stage is cleared before the
  // tab is switched, so the tab opens with the requirement already met.
  void Start() {
    ASSERT_NO_FATAL_FAILURE(Popups::Start());
    LevelsConfig::Instance()->SetCleardStage(Config().scriptable.GetStageUnlockRequirement(CharacterID::Cassia));
    BottomUI::Instance()->SwitchTab(BottomButtonCustomIdentity::Equipment);
    Frames(5);
  }
  static CharacterQuirkConfig& Config() { return *GlobalConfig::Instance()->charactersQuirk; }
  static EquipmentPopup& Header() { return *EquipmentPanel::Instance()->equipmentPopup; }
  static PlayerCostume& TabModel() { return *EquipmentPanel::Instance()->GetPlayerCostume(); }
  // Returns null when no popup opened, which callers assert on before using it. Icons count from
  // zero, so 1 is the second character.
  CharacterUnlockPopup* OpenCassia() {
    Header().characterIcons.at(1)->self->Press();
    Frames(30);
    return CharacterUnlockPopup::instance();
  }
  // An unset reference counts as not shown, so a popup without that button passes the same check
  // as one that hides it.
  static bool Shown(const engine::Ref<engine::Button>& b) { return b && b->gameObject().activeSelf(); }
  static bool ModelViewShown() { return Header().modelView->activeSelf(); }
};

TEST(CharacterUnlockPopupTest, TheSecondCharacterIsShownWithWhatSheAddsAndHerPrice) {
  Characters w;
  ASSERT_NO_FATAL_FAILURE(w.Start());
  CharacterUnlockPopup* popup = w.OpenCassia();
  ASSERT_NE(popup, nullptr);
  // The expected texts are built from the asset, so changed character values do not break the
  // test; only the layout is fixed. A specialty value of 10 would end the first text in " +10%".
  const CharacterQuirkAsset& asset = Characters::Config().scriptable;
  EXPECT_EQ(popup->characterID, CharacterID::Cassia);
  EXPECT_EQ(popup->charName->text, asset.GetCharName(CharacterID::Cassia));
  EXPECT_EQ(popup->specialAbilityInfo->text,
            "Special Ability\n" + asset.skillDefineDict.at(asset.GetCharacterSpecialtyType(CharacterID::Cassia)) + " +" +
                std::to_string(asset.GetCharacterSpecialtyValue(CharacterID::Cassia)) + "%");
  EXPECT_EQ(popup->atkAttribute->text, "+" + std::to_string(asset.GetAddingAtkValueToStats(CharacterID::Cassia)));
  EXPECT_EQ(popup->hpAttribute->text, "+" + std::to_string(asset.GetAddingHpValueToStats(CharacterID::Cassia)));
  EXPECT_EQ(popup->price->text, "$4.99");
  EXPECT_TRUE(Characters::Shown(popup->buyButton));
  EXPECT_FALSE(Characters::Shown(popup->selectButton));
  EXPECT_FALSE(Characters::ModelViewShown()) << "the tab's preview makes room";
  // The popup's own preview shows her.
  engine::GameObject* preview = engine::GameObject::Find("Popups/CharacterUnlockPopup/Window/Model/Preview");
  ASSERT_NE(preview, nullptr);
  EXPECT_TRUE(preview->GetComponent<PlayerCostume>()->girl->activeSelf());

  // Closed without buying: the tab shows the selected character again.
  popup->closeButton->Press();
  w.Frames(30);
  EXPECT_EQ(CharacterUnlockPopup::instance(), nullptr);
  EXPECT_TRUE(Characters::ModelViewShown());
  EXPECT_EQ(w.User().CharacterIDSelectedEnum(), CharacterID::Ryder);
  // Looking at the offer must not change the selection: Ryder's model is the boy, and he is still
  // the one worn on the tab.
  EXPECT_TRUE(Characters::TabModel().boy->activeSelf());
  EXPECT_FALSE(Characters::TabModel().girl->activeSelf());
}

TEST(CharacterUnlockPopupTest, BuyingHerOwnsAndSelectsHerAndOnceOwnedSheIsOnlySelected) {
  Characters w;
  ASSERT_NO_FATAL_FAILURE(w.Start());
  CharacterUnlockPopup* popup = w.OpenCassia();
  ASSERT_NE(popup, nullptr);
  popup->buyButton->Press();
  w.Frames(60);
  EXPECT_TRUE(Characters::Config().IsBought(CharacterID::Cassia));
  EXPECT_EQ(w.User().CharacterIDSelectedEnum(), CharacterID::Cassia);
  EXPECT_EQ(CharacterUnlockPopup::instance(), nullptr);
  EXPECT_TRUE(Characters::ModelViewShown());
  EXPECT_TRUE(Characters::TabModel().girl->activeSelf()) << "the tab wears the new character's look";
  // Looks only for the number inside the info text, so the wording around it is free to change.
  EXPECT_NE(Characters::Header().characterInfo->text.find(std::to_string(
                Characters::Config().scriptable.GetCharacterSpecialtyValue(CharacterID::Cassia))),
            std::string::npos);

  // Back to the first character, then the owned one again: Select only, no second purchase.
  w.User().SetCharacterIDSelectedEnum(CharacterID::Ryder);
  // Selecting Ryder does not take Cassia's ownership away, so the same icon now leads to a popup
  // with Select in place of the price button.
  popup = w.OpenCassia();
  ASSERT_NE(popup, nullptr);
  EXPECT_TRUE(Characters::Shown(popup->selectButton));
  EXPECT_FALSE(Characters::Shown(popup->buyButton));
  popup->selectButton->Press();
  w.Frames(30);
  EXPECT_EQ(w.User().CharacterIDSelectedEnum(), CharacterID::Cassia);
  EXPECT_EQ(CharacterUnlockPopup::instance(), nullptr);
}

}  // namespace

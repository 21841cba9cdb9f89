/*
 * Draws one reward cell from the state that UserData stores under its column and level, and pays
 * it out on a tap. SetupUI copies the cell and reads the state. OnClaimComplete stores the claim,
 * pays, runs SetupUI again to redraw from what was stored, and has an open popup recount its tab
 * dots.
 */
#include "events/grant/ExpansionButtonUI.h"

#include "data/DataManager.h"
#include "events/grant/ExpansionGrantPopup.h"
#include "events/rewards/RewardGrants.h"
#include "home/HomeUi.h"
#include "services/NumberExtension.h"

ENGINE_REGISTER_COMPONENT(ExpansionButtonUI)

namespace {
UserData* User() { return DataManager::Instance()->userData.Get(); }
}

void ExpansionButtonUI::OnCreated() {
  if (engine::Button* b = selfButton.Get())
    b->onClick.Connect(this, [this] {
      if (status == Status_Button::Unlock) OnClaimComplete();
    });
}

void ExpansionButtonUI::SetupUI(const ExpansionGrant& cell, int rowLevel, int column) {
  grant = cell;
  level = rowLevel;
  col = column;
  UserData* user = User();
  // Without user data the cell counts as locked, and a tap does nothing.
  status = user ? user->GetStatusButtonGrant(col, level) : Status_Button::Lock;
  switch (status) {
    case Status_Button::Claimed:
      home_ui::Show(lockObj, false);
      home_ui::Show(claimedObj, true);
      break;
    case Status_Button::Unlock:
      home_ui::Show(lockObj, false);
      home_ui::Show(claimedObj, false);
      break;
    case Status_Button::Lock:
      home_ui::Show(lockObj, true);
      home_ui::Show(claimedObj, false);
      break;
    default:
      break;
  }
  // Coins win when a cell carries both: 500 coins and 20 cash show and pay the 500 coins only.
  if (grant.coinValue > 0) {
    home_ui::Show(coinObj, true);
    home_ui::Show(cashObj, false);
    home_ui::SetText(txtValue, "x" + NumberExtension::FormatNumber(grant.coinValue));
  } else if (grant.cashValue > 0) {
    home_ui::Show(cashObj, true);
    home_ui::Show(coinObj, false);
    home_ui::SetText(txtValue, "x" + NumberExtension::FormatNumber(grant.cashValue));
  }
}

void ExpansionButtonUI::OnClaimComplete() {
  UserData* user = User();
  // Asked again from the user data, since status is only a copy from the last SetupUI.
  if (!user || user->GetStatusButtonGrant(col, level) != Status_Button::Unlock) return;
  // Stored before paying, so a repeated call stops at the check above instead of paying twice.
  user->SetStatusButtonGrant(col, level, Status_Button::Claimed);
  // Straight to the balance: the grant track does not count for the beginner missions.
  if (grant.coinValue > 0) RewardGrants::AddCoinDirect(grant.coinValue, "Grant Popup");
  else if (grant.cashValue > 0) RewardGrants::AddCashDirect(grant.cashValue, "Grant Popup");
  SetupUI(grant, level, col);
  if (ExpansionGrantPopup* popup = ExpansionGrantPopup::instance()) popup->CheckNoti();
}

/*
 * Displays one wheel piece chosen by index, copying its label, amount and picture from the shared
 * WheelPieces() list into the widgets. The index counts in that list's order, which is also the
 * order PickerWheel uses when it builds itself on its first frame.
 */
#include "home/offers/ShowRewardWheel.h"

#include "home/HomeUi.h"
#include "home/offers/WheelPiece.h"
#include "platform/engine/Log.h"

ENGINE_REGISTER_COMPONENT(ShowRewardWheel)

void ShowRewardWheel::Describe(engine::Fields<ShowRewardWheel>& f) {
  PopupUI::Describe(f);
  f("previewReward", &ShowRewardWheel::previewReward)("amountText", &ShowRewardWheel::amountText)(
      "labelText", &ShowRewardWheel::labelText)("closeButton", &ShowRewardWheel::closeButton);
}

void ShowRewardWheel::OnCreated() {
  PopupUI::OnCreated();
  if (IsStripped()) return;
  if (closeButton)
    closeButton->onClick.Connect(this, [this] {
      home_ui::Click();
      Close();
    });
}

void ShowRewardWheel::ShowReward(int index) {
  const auto& pieces = Tolvane::PickerWheelUI::WheelPieces();
  // An index outside the list, such as the -1 that Spin returns when no spin starts, leaves the
  // widgets as they were.
  if (index < 0 || index >= static_cast<int>(pieces.size())) {
    engine::Log::Error("ShowRewardWheel: the wheel has no piece " + std::to_string(index));
    return;
  }
  const auto& piece = pieces[static_cast<size_t>(index)];
  home_ui::SetText(labelText, piece.Label);
  home_ui::SetText(amountText, std::to_string(piece.Amount));
  if (previewReward) previewReward->sprite = piece.Icon;
}

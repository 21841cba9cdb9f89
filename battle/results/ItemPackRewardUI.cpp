/*
 * Draws one reward tile: Show turns on the picture for the chosen look and turns the others off,
 * and the setters write the amount. They also keep the raw number in value_, from which Double
 * later rebuilds the label.
 */
#include "battle/results/ItemPackRewardUI.h"

#include "services/NumberExtension.h"

ENGINE_REGISTER_COMPONENT(ItemPackRewardUI)

void ItemPackRewardUI::Show(Look look, const std::string& sprite) {
  auto set = [&](engine::GameObject* go, Look mine) {
    if (!go) return;
    go->SetActive(look == mine);
    // An empty sprite name keeps the picture the object already has.
    if (look == mine && !sprite.empty())
      if (auto* img = go->GetComponent<engine::Image>()) img->sprite = sprite;
  };
  set(coinObj.Get(), Look::Coin);
  set(cashObj.Get(), Look::Cash);
  set(expObj.Get(), Look::Exp);
  set(silverObj.Get(), Look::Silver);
  set(metalObj.Get(), Look::Metal);
  set(bookImg ? &bookImg->gameObject() : nullptr, Look::Book);
  set(itemImg ? &itemImg->gameObject() : nullptr, Look::Item);
  if (border) border->gameObject().SetActive(look == Look::Item);
}

void ItemPackRewardUI::Label(const std::string& text, bool shown) {
  if (!txtValue) return;
  txtValue->SetText(text);
  txtValue->gameObject().SetActive(shown);
}

void ItemPackRewardUI::SetPlain(int n) {
  value_ = n;
  Label(NumberExtension::FormatNumber(n), n > 1);
}

void ItemPackRewardUI::SetCounted(int n) {
  value_ = n;
  if (n > 1) Label("X" + NumberExtension::FormatNumber(n), true);
  else if (txtValue) txtValue->gameObject().SetActive(false);
}

void ItemPackRewardUI::SetCountedAlways(int n) {
  value_ = n;
  Label("X" + NumberExtension::FormatNumber(n), true);
}

// A stored 1 becomes 2, so a label hidden until now appears; a tile filled by SetPlain gains the X
// prefix here.
void ItemPackRewardUI::Double(bool alwaysShown) {
  if (alwaysShown) SetCountedAlways(value_ * 2);
  else SetCounted(value_ * 2);
}

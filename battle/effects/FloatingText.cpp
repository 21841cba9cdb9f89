#include "battle/effects/FloatingText.h"

ENGINE_REGISTER_COMPONENT(FloatingText)

void FloatingText::OnActivated() {
  CancelInvoke("Hide");
  Invoke("Hide", kShowTime, [this] { gameObject().SetActive(false); });
}

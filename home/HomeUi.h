// Small null-safe steps that every home screen takes on its editor-set references: show or hide
// an object, set a label, play the button click. A missing reference is content's business and
// never stops a screen.
#pragma once

#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/ui/Text.h"

namespace home_ui {

inline void Show(const engine::Ref<engine::GameObject>& obj, bool show) {
  if (engine::GameObject* go = obj.Get()) go->SetActive(show);
}
template <class C>
inline void Show(const engine::Ref<C>& comp, bool show) {
  if (C* c = comp.Get()) c->gameObject().SetActive(show);
}
inline void SetText(const engine::Ref<engine::Text>& label, std::string text) {
  if (engine::Text* t = label.Get()) t->SetText(std::move(text));
}
inline void SetColor(const engine::Ref<engine::Text>& label, engine::Color color) {
  if (engine::Text* t = label.Get()) t->color = color;
}

// The plain click, and the click logged with its place on screen.
void Click();
void Click(const std::string& where);

}  // namespace home_ui

// Small steps the mission, quest and calendar screens share on their editor-set references:
// stacking created rows, progress fractions that survive a target of 0, and colour swaps that
// keep a state legible without art.
#pragma once

#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"

namespace events_ui {

// Lays the active children of `content` out from its top edge down, in sibling order, each at
// its own height with `spacing` between, and sets the content's height to fit them (scroll views
// follow it). Children are anchored to the top of the content.
void StackChildren(engine::GameObject& content, float spacing);

// A copy of the element template under `parent`, with its component T; none (and nothing left
// behind, one log line naming `owner`) when the template is missing or lacks the component.
engine::Component* CreateElementOf(const std::string& templateName, engine::GameObject& parent, const char* owner,
                                   engine::Component* (*find)(engine::GameObject&));
template <class T>
T* CreateElement(const std::string& templateName, engine::GameObject& parent, const char* owner) {
  return static_cast<T*>(CreateElementOf(templateName, parent, owner, [](engine::GameObject& go) -> engine::Component* {
    return go.GetComponent<T>();
  }));
}

// Every child of `parent` goes at the end of the frame (and no longer counts for StackChildren).
void DestroyChildren(engine::GameObject& parent);

// current / target within 0..1; a target of 0 or less reads full.
float Fraction(int current, int target);

void SetFill(const engine::Ref<engine::Image>& image, float amount);
void SetColor(const engine::Ref<engine::Image>& image, engine::Color color);
void SetSlider(const engine::Ref<engine::Slider>& slider, float value);
void SetInteractable(const engine::Ref<engine::Button>& button, bool on);

}  // namespace events_ui

// Shared set-up of the widget tests: an engine with a screen that is not opened (input is fed
// directly) and small builders for canvases and widgets in canvas units (y up, 720x1280).
#pragma once

#include <string>

#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"
#include "tests/support/TestContent.h"

namespace ui_test {

using namespace engine;

struct UiWorld {
  testing_support::TestEngine eng;
  Screen& screen = Screen::Of();

  GameObject& MakeCanvas(const std::string& name, int sortOrder = 0) {
    GameObject& go = GameObject::Create(name);
    go.AddComponent<Canvas>().sortOrder = sortOrder;
    return go;
  }

  // A widget whose rectangle is `rect` in screen pixels (top-left x, y, width, height) inside a
  // parent that covers the screen: anchored at the top-left corner with a top-left pivot.
  GameObject& MakeBox(const std::string& name, GameObject& parent, Rect rect, bool image = true) {
    GameObject& go = GameObject::Create(name, &parent.transform());
    auto& rt = go.AddComponent<RectTransform>();
    rt.anchorMin = rt.anchorMax = {0, 1};
    rt.pivot = {0, 1};
    rt.anchoredPosition = {rect.x, -rect.y};
    rt.sizeDelta = {rect.width, rect.height};
    if (image) go.AddComponent<Image>();
    return go;
  }

  Button& MakeButton(const std::string& name, GameObject& parent, Rect rect, int* clicks) {
    GameObject& go = MakeBox(name, parent, rect);
    auto& b = go.AddComponent<Button>();
    if (clicks) b.onClick.Connect([clicks] { ++*clicks; });
    return b;
  }

  void Frame() { eng.Frames(1); }
  void Frames(int n) { eng.Frames(n); }
  void Press(Vec2 p) {
    screen.input().PressPointer(p);
    Frame();
  }
  void Move(Vec2 p) {
    screen.input().MovePointer(p);
    Frame();
  }
  void Release(Vec2 p) {
    screen.input().ReleasePointer(p);
    Frame();
  }
  void Tap(Vec2 p) {
    Press(p);
    Release(p);
  }
  // Press, move in `steps` even steps (one frame each), release at the end.
  void Drag(Vec2 from, Vec2 to, int steps = 5) {
    Press(from);
    for (int i = 1; i <= steps; ++i) Move(Vec2::Lerp(from, to, static_cast<float>(i) / steps));
    Release(to);
  }
};

}  // namespace ui_test

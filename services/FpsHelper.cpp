/*
 * Builds its own small canvas on creation, then works in two steps per frame: Tick smooths the
 * frame time and LateTick turns it into the rate, the average and the label's text. The average
 * counts readings, so each further call of DrawOverlay weighs in as another frame. Pressing the
 * box restarts the average but leaves the smoothed time as it is.
 */
#include "services/FpsHelper.h"

#include <cstdio>

#include "platform/engine/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Text.h"

void FpsHelper::OnCreated() {
  instance_ = this;
  const engine::Vec2 screen = engine::Screen::LogicalSizeOrDefault();
  const int w = static_cast<int>(screen.x), h = static_cast<int>(screen.y);
  // Integer arithmetic: a logical height of 800 gives 800 * 2 / 80 = 20 for both the box height
  // and the font size.
  buttonRect_ = {0, 0, static_cast<float>(w / 2), static_cast<float>(h * 2 / 80)};
  fontSize_ = h * 2 / 80;
  textColor_ = {1, 0, 0, 1};
  count_ = 0;
  average_ = 0;

  // The readout lies over everything, laid out in screen pixels (canvas scale 1).
  engine::GameObject& root = engine::GameObject::Create("FpsReadout", &transform());
  auto& canvas = root.AddComponent<engine::Canvas>();
  canvas.sortOrder = 32000;
  canvas.referenceResolution = screen;
  engine::GameObject& box = engine::GameObject::Create("Button", &root.transform());
  auto& rt = box.AddComponent<engine::RectTransform>();
  rt.anchorMin = rt.anchorMax = rt.pivot = {0, 1};
  // The rectangle counts y downwards from the top, while the anchored position counts it upwards,
  // hence the sign.
  rt.anchoredPosition = {buttonRect_.x, -buttonRect_.y};
  rt.sizeDelta = {buttonRect_.width, buttonRect_.height};
  box.AddComponent<engine::Image>().color = {0, 0, 0, 0.45f};
  box.AddComponent<engine::Button>().onClick.Connect(this, [this] { ResetAverage(); });
  engine::GameObject& text = engine::GameObject::Create("Label", &box.transform());
  text.AddComponent<engine::RectTransform>().StretchToParent();
  auto& label = text.AddComponent<engine::Text>();
  label.fontSize = static_cast<float>(fontSize_);
  label.horizontalAlign = engine::HorizontalAlign::Left;
  label.verticalAlign = engine::VerticalAlign::Middle;
  label.wrap = false;
  label.richText = false;
  label.color = textColor_;
  label_ = &label;
}

void FpsHelper::Tick() { deltaTime_ += (engine::Time::unscaledDeltaTime() - deltaTime_) * 0.1f; }

std::string FpsHelper::Format(float ms, float fps, float average) {
  char buf[64];
  // Zero-padded so the text keeps its width at usual rates: 8.3, 60 and 59.5 give " 08.3ms 060fps
  // 059.5Avg".
  std::snprintf(buf, sizeof buf, " %04.1fms %03.0ffps %05.1fAvg", ms, fps, average);
  return buf;
}

std::string FpsHelper::DrawOverlay() {
  const float ms = deltaTime_ * 1000.0f;
  // Before the first frame time there is no rate to show.
  const float fps = deltaTime_ > 0 ? 1.0f / deltaTime_ : 0.0f;
  ++count_;
  // A running mean without a stored sum: an average of 60 over one reading, then 40, gives 60 +
  // (40 - 60) / 2 = 50. Counting up first keeps the divisor at 1 or more.
  average_ += (fps - average_) / static_cast<float>(count_);
  textColor_ = average_ > 55 ? engine::Color{0, 1, 0, 1} : engine::Color{1, 0, 0, 1};
  std::string text = Format(ms, fps, average_);
  // The average goes on and the text is returned even when the label is gone.
  if (engine::Text* label = label_.Get()) {
    label->color = textColor_;
    label->SetText(text);
  }
  return text;
}

void FpsHelper::ResetAverage() {
  count_ = 0;
  average_ = 0;
}

ENGINE_REGISTER_COMPONENT(FpsHelper)

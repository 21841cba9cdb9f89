#include "battle/effects/FloatingText.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "platform/engine/Engine.h"
#include "platform/render/Renderer.h"

ENGINE_REGISTER_COMPONENT(FloatingText)

void FloatingText::Seek(float dmg) {
  value = dmg;
  if (!std::isfinite(dmg)) {
    text = "0";
    return;
  }
  char buffer[64];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, dmg, std::chars_format::fixed);
  text.assign(buffer, result.ptr);
}

engine::Routine FloatingText::Disable(float time) {
  co_await engine::WaitForSeconds{time};
  gameObject().SetActive(false);
}

void FloatingText::AutoDisable() { hideAt_ = engine::Engine::Current().time() + kShowTime; }

void FloatingText::OnActivated() {
  WorldDrawable::OnActivated();
  age_ = 0;
  hideAt_ = -1;
  // Numbers of a quick burst on one enemy fan out over six places instead of printing over each
  // other: left, middle, right, then the same a little higher.
  static int shown = 0;
  const int slot = shown++ % 6;
  offset_ = {static_cast<float>(slot % 3 - 1) * kSpread, static_cast<float>(slot / 3) * kSpread * 0.6f, 0};
}

void FloatingText::Tick() {
  age_ += engine::Time::deltaTime();
  // The same tolerance as a routine's wait for game seconds.
  if (hideAt_ >= 0 && engine::Engine::Current().time() + 1e-5 >= hideAt_) {
    hideAt_ = -1;
    gameObject().SetActive(false);
  }
}

void FloatingText::Draw(engine::Renderer& renderer, const engine::Camera& camera) {
  const float t = std::clamp(age_ / kShowTime, 0.0f, 1.0f);
  const engine::Vec3 s = camera.WorldToScreen(transform().position() + offset_ + engine::Vec3{0, kRise * t, 0});
  if (s.z <= 0 || text.empty()) return;
  engine::TextStyle style;
  style.size = critical ? criticalFontSize : fontSize;
  style.bold = true;
  style.wrap = false;
  style.richText = false;
  style.horizontal = engine::HorizontalAlign::Center;
  style.vertical = engine::VerticalAlign::Middle;
  // Fully visible for most of its second, then fading out.
  const float alpha = t < 0.7f ? 1.0f : 1.0f - (t - 0.7f) / 0.3f;
  const engine::Rect box{s.x - 120, s.y - style.size, 240, style.size * 2};
  style.color = {0.08f, 0.06f, 0.05f, 0.9f * alpha};
  for (const engine::Vec2 d : {engine::Vec2{-2, 0}, engine::Vec2{2, 0}, engine::Vec2{0, -2}, engine::Vec2{0, 2},
                               engine::Vec2{-2, -2}, engine::Vec2{2, 2}, engine::Vec2{-2, 2}, engine::Vec2{2, -2}})
    renderer.DrawText(text, {box.x + d.x, box.y + d.y, box.width, box.height}, style);
  const engine::Color c = critical ? criticalColor : color;
  style.color = {c.r, c.g, c.b, c.a * alpha};
  renderer.DrawText(text, box, style);
}

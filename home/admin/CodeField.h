// A short text entry typed on its own keypad (the phone has no keyboard the hub could rely on):
// each key adds its digit, the clear key empties it. A masked field shows one star per
// character, so an access code never appears on screen.
#pragma once

#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

class CodeField : public engine::Component {
 public:
  static constexpr int kDefaultMaxLength = 6;

  engine::Ref<engine::Text> display;
  // Key i types the digit i.
  std::vector<engine::Ref<engine::Button>> digitKeys;
  engine::Ref<engine::Button> clearKey;
  bool masked = true;
  int maxLength = kDefaultMaxLength;
  std::string placeholder;

  static void Describe(engine::Fields<CodeField>& f) {
    f("display", &CodeField::display)("digitKeys", &CodeField::digitKeys)("clearKey", &CodeField::clearKey)(
        "masked", &CodeField::masked)("maxLength", &CodeField::maxLength)("placeholder", &CodeField::placeholder);
  }

  void OnCreated() override;

  const std::string& text() const { return text_; }
  // Replaces the whole entry (cut to the maximum length).
  void SetText(std::string value);
  void Append(char c);
  void Clear() { SetText({}); }

 private:
  void Refresh();
  std::string text_;
};

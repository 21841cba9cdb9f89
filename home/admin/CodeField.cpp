/*
 * The keys feed Append and Clear, and each change of the text ends in Refresh, which redraws the
 * display from text_. The length limit is applied wherever text_ changes; a maxLength of 0 or less
 * means no limit.
 */
#include "home/admin/CodeField.h"

#include "home/HomeUi.h"

ENGINE_REGISTER_COMPONENT(CodeField)

void CodeField::OnCreated() {
  // Keys past the tenth are ignored, since '0' + 10 would give a colon, not a digit.
  for (size_t i = 0; i < digitKeys.size() && i < 10; ++i) {
    if (engine::Button* key = digitKeys[i].Get()) {
      const char digit = static_cast<char>('0' + i);
      key->onClick.Connect(this, [this, digit] {
        home_ui::Click();
        Append(digit);
      });
    }
  }
  if (engine::Button* key = clearKey.Get()) {
    key->onClick.Connect(this, [this] {
      home_ui::Click();
      Clear();
    });
  }
  Refresh();
}

void CodeField::SetText(std::string value) {
  if (maxLength > 0 && value.size() > static_cast<size_t>(maxLength)) value.resize(static_cast<size_t>(maxLength));
  text_ = std::move(value);
  Refresh();
}

void CodeField::Append(char c) {
  if (maxLength > 0 && text_.size() >= static_cast<size_t>(maxLength)) return;
  text_.push_back(c);
  Refresh();
}

void CodeField::Refresh() {
  if (text_.empty()) {
    // The placeholder is shown as it is, even in a masked field.
    home_ui::SetText(display, placeholder);
    return;
  }
  home_ui::SetText(display, masked ? std::string(text_.size(), '*') : text_);
}

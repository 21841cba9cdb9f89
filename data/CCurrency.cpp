/*
 * Keeps a balance in preferences and announces each change. SetupCurrency() must run first,
 * because it fills the key and event names that the rest uses. Add, Minus and SetValue all write
 * through Store(), after bringing the value into range.
 */
#include "data/CCurrency.h"

#include <cstdint>
#include <limits>

#include "data/CURRENCY_CONFIG.h"
#include "platform/engine/Log.h"
#include "platform/prefs/PlayerPrefs.h"
#include "services/AnalyticHelperCore.h"

namespace Prefs = engine::PlayerPrefs;

void CCurrency::SetupCurrency(int defaultVal) {
  // ClassName() is pure virtual here, so this cannot move into the base constructor.
  _itemType = ClassName();
  spend = std::string(CURRENCY_CONFIG::spend) + _itemType;
  earn = std::string(CURRENCY_CONFIG::earn) + _itemType;
  def = defaultVal < 0 ? 0 : defaultVal;
}

int CCurrency::GetValue() const {
  const int value = Prefs::GetInt(_itemType, def);
  if (value < 0) {
    engine::Log::Error(_itemType + ": stored balance " + std::to_string(value) + " is below 0; reading 0");
    return 0;
  }
  return value;
}

bool CCurrency::IsCanMinus(int _amount) const { return GetValue() >= _amount; }

void CCurrency::Store(int value) {
  Prefs::SetInt(_itemType, value);
  // Raised after the write, so a listener that calls GetValue() reads the new balance.
  OnValueChanged.Raise(value);
}

void CCurrency::SetValue(int value) { Store(value < 0 ? 0 : value); }

void CCurrency::Add(int _amount, const std::string& source, const std::function<void()>& _callback) {
  // Summed in 64 bits: 2,147,483,600 plus 100 would overflow an int, but here it is capped at
  // 2,147,483,647.
  const int64_t sum = static_cast<int64_t>(GetValue()) + _amount;
  const int64_t max = std::numeric_limits<int32_t>::max();
  if (sum > max) engine::Log::Warning(_itemType + ": balance capped at " + std::to_string(max) + " (earned " + std::to_string(_amount) + " from " + source + ")");
  Store(static_cast<int>(sum < 0 ? 0 : (sum > max ? max : sum)));
  AnalyticHelperCore::LogEvent(earn, "Where", source);
  if (_callback) _callback();
}

void CCurrency::Minus(int _amount, const std::string& source, const std::function<void(bool)>& _callback) {
  // Subtracting a negative amount would raise the balance.
  if (_amount < 0) {
    engine::Log::Warning(_itemType + ": refused a spend of " + std::to_string(_amount) + " from " + source);
    if (_callback) _callback(false);
    return;
  }
  const int balance = GetValue();
  if (balance < _amount) {
    AnalyticHelperCore::LogEvent(spend, "Where", source);
    if (_callback) _callback(false);
    return;
  }
  Store(balance - _amount);
  if (_callback) _callback(true);
}

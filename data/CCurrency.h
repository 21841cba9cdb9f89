// One currency balance in the preference store, under the currency class's own name. Add reports
// every earn to analytics; Minus refuses a spend above the balance and reports only that refusal.
// Balances stay within 0..INT32_MAX whatever amounts callers pass.
#pragma once

#include <functional>
#include <string>

#include "platform/engine/Signal.h"

class CCurrency {
 public:
  virtual ~CCurrency() = default;
  // The preference key and the event suffix.
  virtual const char* ClassName() const = 0;

  void SetupCurrency(int defaultVal);
  int GetValue() const;
  bool IsCanMinus(int _amount) const;
  // A negative amount lowers the balance, never below 0; the sum saturates at INT32_MAX.
  void Add(int _amount, const std::string& source, const std::function<void()>& _callback = {});
  // A negative amount is no spend: it is refused like a spend above the balance, without an event.
  void Minus(int _amount, const std::string& source, const std::function<void(bool)>& _callback);

  // Direct read and write of the balance, without an event.
  int Value() const { return GetValue(); }
  void SetValue(int value);

  const std::string& itemType() const { return _itemType; }
  const std::string& spendEvent() const { return spend; }
  const std::string& earnEvent() const { return earn; }
  int startingBalance() const { return def; }

  // Raised with the new balance after every stored change (the top bar follows it).
  engine::Signal<int> OnValueChanged;

 private:
  void Store(int value);

  std::string _itemType;
  std::string _log;
  int def = 0;
  std::string spend;
  std::string earn;
};

// The five currencies differ only in their class name.
class CoinCurrency : public CCurrency {
 public:
  const char* ClassName() const override { return "CoinCurrency"; }
};
class MoneyCurrency : public CCurrency {
 public:
  const char* ClassName() const override { return "MoneyCurrency"; }
};
class CashCurrency : public CCurrency {
 public:
  const char* ClassName() const override { return "CashCurrency"; }
};
class EvoTokenCurrency : public CCurrency {
 public:
  const char* ClassName() const override { return "EvoTokenCurrency"; }
};
class DiceCoinCurrency : public CCurrency {
 public:
  const char* ClassName() const override { return "DiceCoinCurrency"; }
};

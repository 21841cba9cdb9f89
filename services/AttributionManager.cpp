/*
 * Reports a purchase with 0.63 of its price, worked out on whole digits instead of floating point.
 * Both GetRevenue overloads end in the same text parser.
 */
#include "services/AttributionManager.h"

#include <cstdint>

#include "platform/engine/Log.h"
#include "platform/services/AttributionSdk.h"
#include "platform/services/InvariantNumber.h"

void AttributionManager::PurchaseEvent(const Product& product) {
  engine::AttributionSdk::Get().SendEvent("af_purchase", {{"af_revenue", GetRevenue(product.localizedPrice)},
                                                          {"af_content_id", product.productId},
                                                          {"af_currency", product.isoCurrencyCode}});
}

std::string AttributionManager::GetRevenue(std::string_view price) {
  // Decimal arithmetic keeps the price's digits: 4.99 x 0.63 is 3.1437, not a binary neighbour.
  unsigned __int128 mantissa = 0;
  int scale = 0;
  bool digits = false, point = false;
  for (char c : price) {
    if (c == '.' && !point) {
      point = true;
      continue;
    }
    // A second point, a sign or a comma ends here as well. The size limit is tested before the
    // digit is added, so the later multiplications by 10 and 63 stay within 128 bits.
    if (c < '0' || c > '9' || mantissa > (static_cast<unsigned __int128>(1) << 100)) {
      engine::Log::Warning("AttributionManager: price \"" + std::string(price) + "\" is not a decimal number");
      return {};
    }
    digits = true;
    mantissa = mantissa * 10 + static_cast<unsigned>(c - '0');
    if (point) ++scale;
  }
  if (!digits) {
    engine::Log::Warning("AttributionManager: price \"" + std::string(price) + "\" is not a decimal number");
    return {};
  }
  // Multiplying by 0.63 is multiplying by 63 and moving the point two places: "4.99" is 499 with
  // scale 2, giving 31437 with scale 4, or "3.1437".
  mantissa *= 63;
  scale += 2;
  // Digits come out last first, and zeros then pad the front so one stays before the point: "0.01"
  // gives 63 with scale 4, padded to "00063" and written "0.0063".
  std::string text;
  do {
    text.insert(text.begin(), static_cast<char>('0' + static_cast<int>(mantissa % 10)));
    mantissa /= 10;
  } while (mantissa > 0);
  while (static_cast<int>(text.size()) <= scale) text.insert(text.begin(), '0');
  if (scale > 0) text.insert(text.end() - scale, '.');
  return text;
}

std::string AttributionManager::GetRevenue(double price) { return GetRevenue(engine::InvariantNumber::Format(price)); }

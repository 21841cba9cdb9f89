// Attribution reports of store purchases: "af_purchase" with the revenue the game counts
// (0.63 of the localized price, computed exactly in decimal) and the product.
#pragma once

#include <string>
#include <string_view>

class AttributionManager {
 public:
  struct Product {
    std::string productId;
    std::string localizedPrice;   // decimal text, e.g. "4.99"
    std::string isoCurrencyCode;  // e.g. "EUR"
  };

  static void PurchaseEvent(const Product& product);
  // price x 0.63 as decimal text with a dot ("4.99" -> "3.1437"); empty (and one log line) for a
  // price that is not a plain non-negative decimal number.
  static std::string GetRevenue(std::string_view decimalPrice);
  static std::string GetRevenue(double price);
};

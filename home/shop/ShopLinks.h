// What the shop asks of neighbours that come later: the store that takes priced offers (cash
// packs, super items) and its price texts, the shop badges and the shortfall redirect. Until a
// neighbour installs its function the stand-ins below keep the shop honest: no store means the
// priced offers stay closed (nothing is ever granted unpaid).
#pragma once

#include <functional>
#include <string>

struct ShopLinks {
  // IAPHelper.BuyProductID(packId) and IAPHelper.GetProductPriceFromStore(packId). The store opens
  // every priced tile at once: ShopLinks::ConnectStore(buy, price).
  static std::function<void(const std::string& packId)> buyProduct;
  static std::function<std::string(const std::string& packId)> productPrice;
  static void ConnectStore(std::function<void(const std::string&)> buy, std::function<std::string(const std::string&)> price);
  static bool StoreOpen() { return static_cast<bool>(buyProduct); }
  static std::string PriceText(const std::string& packId) { return productPrice ? productPrice(packId) : std::string(); }

  // NotificationControllerUI.CheckNotiShopAll() and ShopNotiActive(on).
  static std::function<bool()> checkNotiShopAll;
  static std::function<void(bool)> shopNotiActive;

  // "DirectDailyShopPopup" with SetupUI(currency, missing, true, -1): currency 0 gold, 1 cash.
  static std::function<void(int currency, int missing)> shortfall;

  // Puts every link back to its stand-in (tests).
  static void Reset();
};

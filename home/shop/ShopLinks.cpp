#include "home/shop/ShopLinks.h"

#include "home/offers/DirectDailyShopPopup.h"

std::function<void(const std::string&)> ShopLinks::buyProduct;
std::function<std::string(const std::string&)> ShopLinks::productPrice;
std::function<bool()> ShopLinks::checkNotiShopAll;
std::function<void(bool)> ShopLinks::shopNotiActive;
std::function<void(int, int)> ShopLinks::shortfall;

void ShopLinks::ConnectStore(std::function<void(const std::string&)> buy, std::function<std::string(const std::string&)> price) {
  buyProduct = std::move(buy);
  productPrice = std::move(price);
}

void ShopLinks::Reset() {
  buyProduct = {};
  productPrice = {};
  checkNotiShopAll = [] { return false; };
  shopNotiActive = [](bool) {};
  shortfall = [](int currency, int missing) {
    DirectDailyShopPopup::Open(currency == 0 ? Type_Direct::Coin : Type_Direct::Cash, missing);
  };
}

namespace {
// Stays below the slot definitions: statics in one translation unit initialise from top to bottom,
// so Reset() assigns to functions that already exist.
const bool linksReady [[maybe_unused]] = [] {
  ShopLinks::Reset();
  return true;
}();
}  // namespace

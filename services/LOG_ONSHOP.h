// Analytics event and parameter names of the shop and the store purchases.
#pragma once

// Constants in pairs: an event name, and under the same identifier with _Para the key of its
// parameter. The suffix exists only in the identifier; the key has a text of its own, as
// Shop_SilverBox goes with "TypeOpenSilver".
struct LOG_ONSHOP {
  static constexpr const char* Shop_SilverBox = "Shop_SilverBox";
  static constexpr const char* Shop_SilverBox_Para = "TypeOpenSilver";
  static constexpr const char* Shop_MetalBox = "Shop_MetalBox";
  static constexpr const char* Shop_MetalBox_Para = "TypeOpenMetal";
  static constexpr const char* Shop_SuperBox = "Shop_SuperBox";
  static constexpr const char* Shop_SuperBox_Para = "TypeOpenSuper";
  static constexpr const char* Shop_Daily = "Shop_Daily";
  static constexpr const char* Shop_Daily_Para = "ItemDailyShop";
  static constexpr const char* IAP_Success = "IAP_Success";
  static constexpr const char* IAP_Success_Para = "IAPSuccessSku";
  // A separate event with its own key, not a parameter of IAP_Success.
  static constexpr const char* IAP_Success_Level = "IAP_Success_Level";
  static constexpr const char* IAP_Success_Level_Para = "IAPSuccessOnLevel";
  static constexpr const char* IAP_Day1 = "IAP_Day1";
  static constexpr const char* IAP_Day1_Para = "IAPDay1Sku";
  static constexpr const char* IAP_First = "IAP_First";
  static constexpr const char* IAP_First_Para = "IAPFirstSku";
};

// Analytics event and parameter names of equipping, upgrading and selling.
#pragma once

// Holds the names in pairs, an event and its parameter, with a second pair for the level of the
// same action. IEquipment::SellItem hands the four sell names to EquipAnalytics::LogChange
// together with the sold copy's code.
struct LOG_EQUIP {
  static constexpr const char* EquipItem = "Equip_Item";
  static constexpr const char* EquipItemParam = "EquipItem";
  static constexpr const char* EquipItemLevel = "Equip_Item_Level";
  static constexpr const char* EquipItemLevelParam = "EquipItemLevel";
  static constexpr const char* UpgradeItem = "Upgrade_Item";
  static constexpr const char* UpgradeItemParam = "UpgradeItem";
  static constexpr const char* UpgradeItemLevel = "Upgrade_Item_Level";
  static constexpr const char* UpgradeItemLevelParam = "UpgradeItemLevel";
  static constexpr const char* SellItem = "Sell_Item";
  static constexpr const char* SellItemParam = "SellItem";
  static constexpr const char* SellItemLevel = "Sell_Item_Level";
  static constexpr const char* SellItemLevelParam = "SellItemLevel";
};

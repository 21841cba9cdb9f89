// Analytics names of play: button clicks and their where-names, and the run-event suffixes.
#pragma once

// Constants of three kinds that are not interchangeable: whole event names, parameter keys, and
// fragments to be joined to other text. The first group often differs from its identifiers, as
// with ButtonClicked and "Button_Click", while in the second group the two agree, so only there
// can the text be read off the identifier.
struct LOG_ONGAME {
  static constexpr const char* ButtonClicked = "Button_Click";
  static constexpr const char* ButtonClickedParam = "ButtonClickPos";
  static constexpr const char* level_param = "Level";
  // The underscore belongs to this text and to the next five, so whatever is put in front must not
  // end with a separator of its own: "A" and "_Room" give "A_Room".
  static constexpr const char* room = "_Room";
  static constexpr const char* play = "_Play";
  static constexpr const char* retry = "_Retry";
  static constexpr const char* lose = "_Lose";
  static constexpr const char* clear = "_Clear";
  static constexpr const char* timer = "_Timer";
  // A parameter key, not an event: InterstitialAds passes it with the placement as the value.
  static constexpr const char* where = "Where";
  static constexpr const char* param_time = "Time";

  static constexpr const char* Talent_Upgrade = "Talent_Upgrade";
  // LOG_ONSHOP has a constant with the same identifier and text; a change to one does not reach
  // the other.
  static constexpr const char* Shop_Daily = "Shop_Daily";
  static constexpr const char* close_message_popup = "close_message_popup";
  static constexpr const char* equipment_scharacter_selection = "equipment_scharacter_selection";
  static constexpr const char* upgrade_item = "upgrade_item";
  static constexpr const char* open_sell_popup = "open_sell_popup";
  static constexpr const char* popup_merge = "popup_merge";
  static constexpr const char* merge_choose_item = "merge_choose_item";
  static constexpr const char* from_mergePopup_back_to_equipmentPanel = "from_mergePopup_back_to_equipmentPanel";
  // The trailing underscore is part of the text, so a suffix can follow directly.
  static constexpr const char* skill_select_ = "skill_select_";
  static constexpr const char* start_game_adventure = "start_game_adventure";
  static constexpr const char* dailyshop_buy_item = "dailyshop_buy_item";
  static constexpr const char* equip_show_item = "equip_show_item";
  static constexpr const char* daily_reward_popup = "daily_reward_popup";
  static constexpr const char* quest_popup = "quest_popup";
  static constexpr const char* adventure_popup = "adventure_popup";
  static constexpr const char* start_game_challenge = "start_game_challenge";
  static constexpr const char* daily_reward_claim = "daily_reward_claim";
  static constexpr const char* reward_dailyReward = "reward_dailyReward";
  static constexpr const char* cash_gold_tier1_freebie = "cash_gold_tier1_freebie";
  static constexpr const char* shop_buy_coin_tier3 = "shop_buy_coin_tier3";
  static constexpr const char* shop_buy_coin_tier2 = "shop_buy_coin_tier2";
  static constexpr const char* talent_upgrade_coin_failed = "talent_upgrade_coin_failed";
};

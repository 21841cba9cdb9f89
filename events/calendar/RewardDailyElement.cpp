/*
 * Compares each icon with the given kind on every call, so a reused tile drops its previous icon
 * without a separate reset.
 */
#include "events/calendar/RewardDailyElement.h"

#include <string>

#include "home/HomeUi.h"

ENGINE_REGISTER_COMPONENT(RewardDailyElement)

void RewardDailyElement::SetUp(RewardDaily::Type type, int value) {
  using Type = RewardDaily::Type;
  home_ui::Show(imgCoin, type == Type::GOLD);
  home_ui::Show(imgGems, type == Type::GEMS);
  home_ui::Show(imgBook, type == Type::BOOK);
  home_ui::Show(imgEquipment, type == Type::EQUIPMENT);
  home_ui::SetText(txtValue, "X" + std::to_string(value));
}

/*
 * Fills one reward tile, leaving out a missing picture holder; an amount of 16 reads "x16".
 */
#include "events/modes/RwElementUIDailyMode.h"

#include "home/HomeUi.h"

ENGINE_REGISTER_COMPONENT(RwElementUIDailyMode)

void RwElementUIDailyMode::Setup(int amount, const std::string& picture) {
  if (engine::Image* image = preview.Get()) image->sprite = picture;
  home_ui::SetText(value, "x" + std::to_string(amount));
}

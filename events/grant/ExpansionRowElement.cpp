/*
 * Colours one row by the player's level and hands each of its three cells to a button, which looks
 * up its own claim state.
 */
#include "events/grant/ExpansionRowElement.h"

#include "data/UserConfigs.h"
#include "events/ui/EventsUi.h"
#include "home/HomeUi.h"

ENGINE_REGISTER_COMPONENT(ExpansionRowElement)

void ExpansionRowElement::SetupUI(const ExpansionGrant& grant, const ExpansionGrant& grant1, const ExpansionGrant& grant2,
                                  int level) {
  // GetUserLevel runs one behind the row levels: a value of 4 opens the rows up to 5.
  isOpen = UserConfigs::GetUserLevel() + 1 >= level;
  events_ui::SetFill(fill, isOpen ? 1.0f : 0.0f);
  home_ui::SetText(txtLevel, std::to_string(level));
  const ExpansionGrant* cells[] = {&grant, &grant1, &grant2};
  const engine::Color open[] = {btnOnSprite, btnOnSprite1, btnOnSprite2};
  for (int k = 0; k < 3; ++k) {
    // Stored columns count from 1, hence k + 1.
    if (k < static_cast<int>(buttons.size()))
      if (ExpansionButtonUI* button = buttons[k].Get()) button->SetupUI(*cells[k], level, k + 1);
    if (k < static_cast<int>(imgButtons.size())) events_ui::SetColor(imgButtons[k], isOpen ? open[k] : btnOffSprite);
  }
  events_ui::SetColor(imgLevel, isOpen ? spriteOnLevel : spriteOffLevel);
}

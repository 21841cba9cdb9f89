/*
 * Shows a quest chest in one of three looks and reports clicks, first to the armed claim event and
 * then to the general click handler.
 */
#include "events/quests/ChestRewardTotalQuest.h"

#include "home/HomeUi.h"
#include "home/NotificationControllerUI.h"

ENGINE_REGISTER_COMPONENT(ChestRewardTotalQuest)

void ChestRewardTotalQuest::OnCreated() {
  if (engine::Button* b = button.Get())
    b->onClick.Connect(this, [this] {
      // Both handlers are called through a copy, so they may replace or clear the member while
      // running.
      if (auto event = EventClickChestRqt) event(id);
      if (auto after = onClicked) after();
    });
}

void ChestRewardTotalQuest::SetLockUIChest() {
  home_ui::Show(objChestClose, true);
  home_ui::Show(objChestOpen, false);
  home_ui::Show(objShinyLight, false);
}

// Hides both chest objects; the shining one takes their place.
void ChestRewardTotalQuest::SetUnLockUIChest() {
  home_ui::Show(objChestClose, false);
  home_ui::Show(objChestOpen, false);
  home_ui::Show(objShinyLight, true);
}

void ChestRewardTotalQuest::SetClaimedUIChest() {
  home_ui::Show(objChestOpen, true);
  home_ui::Show(objChestClose, false);
  home_ui::Show(objShinyLight, false);
  NotificationControllerUI::Run(&NotificationControllerUI::CheckNotiMissionCenter);
}

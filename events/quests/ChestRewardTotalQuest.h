// One point chest of the quest popup: closed while locked, shining while it can be opened, open
// once claimed. A click runs the armed event with the chest's position.
#pragma once

#include <functional>

#include "platform/engine/TypeRegistry.h"
#include "platform/ui/Button.h"

class ChestRewardTotalQuest : public engine::Component {
 public:
  int id = 0;
  engine::Ref<engine::Button> button;
  engine::Ref<engine::GameObject> objChestOpen;
  engine::Ref<engine::GameObject> objChestClose;
  engine::Ref<engine::GameObject> objShinyLight;
  // Set only while the chest can be claimed.
  std::function<void(int)> EventClickChestRqt;
  // Runs after every click (the popup re-reads its dots).
  std::function<void()> onClicked;

  void OnCreated() override;
  void SetLockUIChest();
  void SetUnLockUIChest();
  void SetClaimedUIChest();

  static void Describe(engine::Fields<ChestRewardTotalQuest>& f) {
    f("id", &ChestRewardTotalQuest::id)("button", &ChestRewardTotalQuest::button)(
        "objChestOpen", &ChestRewardTotalQuest::objChestOpen)("objChestClose", &ChestRewardTotalQuest::objChestClose)(
        "objShinyLight", &ChestRewardTotalQuest::objShinyLight);
  }
};

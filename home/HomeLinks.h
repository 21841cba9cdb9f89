// What the home hub asks of screens that live elsewhere (badges, tutorial overlay, shop scroll,
// talent list). Each neighbour installs its function when it
// exists; until then the stand-ins below do nothing or answer a neutral value.
#pragma once

#include <functional>

namespace engine {
class GameObject;
}

struct HomeLinks {
  // NotificationControllerUI.CheckHomeNoti(identity), CheckNotiEquipment, CheckNotiUpEvo.
  static std::function<void(int identity)> checkHomeNoti;
  static std::function<void()> checkNotiEquipment;
  static std::function<void()> checkNotiUpEvo;
  // TutorialUI: DoShopTutorial(step), DoneTutorial(step), DoTutorialDailyMode(step),
  // DoneTutorialDailyMode(step).
  static std::function<void(int)> doShopTutorial;
  static std::function<void(int)> doneTutorial;
  static std::function<void(int)> doTutorialDailyMode;
  static std::function<void(int)> doneTutorialDailyMode;
  // ShopPopup.MovePosScroll(target: IAP_CASH 0, STAGE_PACK 1, BOX 2, COIN 3, DAILY_SHOP 4) and
  // ShopPopup.ShowTutorialMetalChestUI.
  static std::function<void(int)> shopMovePosScroll;
  static std::function<void()> shopShowTutorialMetalChest;
  // TalentEvoScrollerController.IEWaitToDeactiveObject: the talent screen, just activated for
  // its warm-up, hides itself again (the stand-in hides it at once).
  static std::function<void(engine::GameObject& talentPanel)> talentWarmUp;

  // Puts every link back to its stand-in (tests).
  static void Reset();
};

#include "home/HomeLinks.h"

#include "platform/engine/GameObject.h"

std::function<void(int)> HomeLinks::checkHomeNoti;
std::function<void()> HomeLinks::checkNotiEquipment;
std::function<void()> HomeLinks::checkNotiUpEvo;
std::function<void(int)> HomeLinks::doShopTutorial;
std::function<void(int)> HomeLinks::doneTutorial;
std::function<void(int)> HomeLinks::doTutorialDailyMode;
std::function<void(int)> HomeLinks::doneTutorialDailyMode;
std::function<void(int)> HomeLinks::shopMovePosScroll;
std::function<void()> HomeLinks::shopShowTutorialMetalChest;
std::function<void(engine::GameObject&)> HomeLinks::talentWarmUp;

void HomeLinks::Reset() {
  checkHomeNoti = [](int) {};
  checkNotiEquipment = [] {};
  checkNotiUpEvo = [] {};
  doShopTutorial = [](int) {};
  doneTutorial = [](int) {};
  doTutorialDailyMode = [](int) {};
  doneTutorialDailyMode = [](int) {};
  shopMovePosScroll = [](int) {};
  shopShowTutorialMetalChest = [] {};
  talentWarmUp = [](engine::GameObject& panel) { panel.SetActive(false); };
}

namespace {
// Fills the links during static initialisation, since calling an empty std::function throws. It
// stands below the definitions because statics of one file are built in order.
const bool linksReady [[maybe_unused]] = [] {
  HomeLinks::Reset();
  return true;
}();
}  // namespace

/*
 * Static hooks in HomeLinks and EquipmentScreenLinks carry calls from the screens to the live
 * overlay, which raises a step's canvas above the dimming image and shows its hand. A shop step
 * enters through DoShopTutorial, which stores it in `step` and branches: 0 to 2 go to DoTutorial,
 * 3 only dims, 4 opens the remembered item's popup, and other values finish the tutorial.
 * DoneTutorial undoes what DoTutorial did for the same index. SetItemParam must have run before
 * step 4, which reads the item and copy index it stored. The daily-mode pair works alike, without
 * touching `step` or the sort orders.
 */
#include "home/TutorialUI.h"

#include "data/DataManager.h"
#include "data/TutorialManager.h"
#include "data/UserData.h"
#include "equipment/screens/EquipmentPanel.h"
#include "equipment/screens/EquipmentScreenLinks.h"
#include "home/HomeLinks.h"
#include "home/HomeUi.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"

ENGINE_REGISTER_COMPONENT(TutorialUI)

std::function<void(IEquipment&, int)> TutorialUI::showEquipmentInfo;

void TutorialUI::Describe(engine::Fields<TutorialUI>& f) {
  using T = TutorialUI;
  f("listBtnTutorials", &T::listBtnTutorials)("selfImage", &T::selfImage)("listHandAnims", &T::listHandAnims)(
      "canvasBtnDaily", &T::canvasBtnDaily)("listBtnPlayDaily", &T::listBtnPlayDaily)("handAnimBtnDaily", &T::handAnimBtnDaily)(
      "listHandAnimDailyMode", &T::listHandAnimDailyMode)("rankItem", &T::rankItem)("itemPreview", &T::itemPreview);
}

void TutorialUI::OnCreated() {
  Tesk_Singleton<TutorialUI>::OnCreated();
  // The links reach whichever overlay is alive when they are called.
  auto on = [](void (TutorialUI::*call)(int)) {
    // Captures the member pointer, not an object, so the hook can outlive this overlay and then
    // simply does nothing.
    return [call](int s) {
      if (TutorialUI* t = _instance.Get()) (t->*call)(s);
    };
  };
  HomeLinks::doShopTutorial = on(&TutorialUI::DoShopTutorial);
  HomeLinks::doneTutorial = on(&TutorialUI::DoneTutorial);
  HomeLinks::doTutorialDailyMode = on(&TutorialUI::DoTutorialDailyMode);
  HomeLinks::doneTutorialDailyMode = on(&TutorialUI::DoneTutorialDailyMode);
  // The inventory list names the chest's rank-B glove as it lays it out; step 4 opens its
  // popup through the equipment tab.
  EquipmentScreenLinks::tutorialSetItemParam = [](IEquipment& item, int copy) {
    if (TutorialUI* t = _instance.Get()) t->SetItemParam(item, copy);
  };
  // The panel is looked up when step 4 runs, not here, so it need not exist yet when the overlay
  // is created.
  showEquipmentInfo = [](IEquipment& item, int copy) { EquipmentPanel::Instance()->ShowEquipmentInfo(item, copy); };
}

void TutorialUI::OnDestroyed() {
  // When another overlay is the registered instance, the hooks serve that one and must stay.
  if (_instance.Get() != this) return;
  // Empty functions rather than null ones, so a screen can call a hook with no overlay alive.
  HomeLinks::doShopTutorial = [](int) {};
  HomeLinks::doneTutorial = [](int) {};
  HomeLinks::doTutorialDailyMode = [](int) {};
  HomeLinks::doneTutorialDailyMode = [](int) {};
  EquipmentScreenLinks::tutorialSetItemParam = [](IEquipment&, int) {};
  // Null here, because step 4 tests this one before calling it.
  showEquipmentInfo = nullptr;
}

void TutorialUI::Overlay(bool on) {
  if (engine::Image* image = selfImage.Get()) image->SetEnabled(on);
}

bool TutorialUI::OverlayShown() const {
  const engine::Image* image = selfImage.Get();
  return image && image->IsActiveAndEnabled();
}

// Lifts a canvas above the dimming image or lets it fall back. With setOrder the order becomes 4
// or 2; without it the canvas keeps the order it has and only the override flag changes.
void TutorialUI::SortInFront(const engine::Ref<engine::Canvas>& canvas, bool inFront, bool setOrder) {
  engine::Canvas* c = canvas.Get();
  if (!c) return;
  c->overrideSorting = inFront;
  if (setOrder) c->sortOrder = inFront ? kInFront : kBehind;
}

void TutorialUI::DoShopTutorial(int requested) {
  // Stored before the switch because DoTutorial reads the member, not a parameter.
  step = requested;
  // Set for any request; the default branch clears it again. A resume at 8 (kStepEnded) turns it
  // on here and EndShopTutorial turns it off.
  TutorialManager::Instance()->isInTutoral = true;
  switch (step) {
    case 0:
    case 1:
    case 2: DoTutorial(); return;
    case 3: Overlay(true); return;
    case kStepInfoPopup:
      // The popup of the glove the chest gave; without one (a resume in a later session, before
      // the list laid it out) there is nothing to show and the tutorial ends rather than leave
      // the player under the overlay.
      if (!equipment || index < 0 || !showEquipmentInfo) {
        engine::Log::Info("TutorialUI: no item remembered for the information step; the tutorial ends");
        EndShopTutorial();
        return;
      }
      Overlay(true);
      showEquipmentInfo(*equipment, index);
      return;
    default: EndShopTutorial(); return;
  }
}

void TutorialUI::EndShopTutorial() {
  for (const auto& ref : listBtnTutorials) {
    engine::Canvas* canvas = ref.Get();
    if (!canvas) continue;
    engine::GameObject& go = canvas->gameObject();
    const bool wasActive = go.activeSelf();
    // A hidden button is switched on just for the change and hidden again, so ending the tutorial
    // leaves its visibility as it was.
    if (!wasActive) go.SetActive(true);
    canvas->overrideSorting = false;
    if (!wasActive) go.SetActive(false);
  }
  // Without user data the completion is not stored, but the running flag below is still cleared.
  if (UserData* user = DataManager::Instance()->userData.Get()) user->SetIsCompleteTutor1(true);
  TutorialManager::Instance()->isInTutoral = false;
}

void TutorialUI::DoTutorial() {
  Overlay(true);
  // The two lists are checked apart, so a step may have a button and no hand: with three canvases
  // and one hand, step 1 lifts canvas 1 and shows no hand.
  if (step >= 0 && step < static_cast<int>(listBtnTutorials.size())) SortInFront(listBtnTutorials[step], true, true);
  if (step >= 0 && step < static_cast<int>(listHandAnims.size())) home_ui::Show(listHandAnims[step], true);
}

void TutorialUI::DoneTutorial(int done) {
  Overlay(false);
  // Steps 3 and 4 raise no canvas or hand, so hiding the overlay is all there is to undo for them.
  if (done < 0 || done > 2) return;
  if (done < static_cast<int>(listBtnTutorials.size())) SortInFront(listBtnTutorials[done], false, true);
  if (done < static_cast<int>(listHandAnims.size())) home_ui::Show(listHandAnims[done], false);
}

void TutorialUI::SetItemParam(IEquipment& item, int copyIndex) {
  // Keeps the item's address, not a copy, so the item has to stay alive until step 4 uses it. A
  // later call replaces it.
  equipment = &item;
  index = copyIndex;
}

void TutorialUI::DoTutorialDailyMode(int dailyStep) {
  TutorialManager::Instance()->isInTutoral = true;
  if (dailyStep == 0) {
    Overlay(true);
    home_ui::Show(handAnimBtnDaily, true);
    // setOrder is false: the button is lifted with the sort order it already has.
    SortInFront(canvasBtnDaily, true, false);
  } else if (dailyStep == 1) {
    Overlay(true);
    for (const auto& hand : listHandAnimDailyMode) home_ui::Show(hand, true);
    for (const auto& canvas : listBtnPlayDaily) SortInFront(canvas, true, false);
  }
}

// Each branch must mirror the same branch of DoTutorialDailyMode, or a hand or a raised canvas
// stays behind. Unlike DoneTutorial, an unknown step leaves the overlay as it is.
void TutorialUI::DoneTutorialDailyMode(int dailyStep) {
  if (dailyStep == 0) {
    Overlay(false);
    home_ui::Show(handAnimBtnDaily, false);
    SortInFront(canvasBtnDaily, false, false);
  } else if (dailyStep == 1) {
    Overlay(false);
    for (const auto& hand : listHandAnimDailyMode) home_ui::Show(hand, false);
    for (const auto& canvas : listBtnPlayDaily) SortInFront(canvas, false, false);
  }
}

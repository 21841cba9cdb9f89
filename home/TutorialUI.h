// The guided tutorials' overlay of the home scene: a full-screen dimming image and, for each step,
// the control to tap lifted above it (its canvas drawn in front) with a pointing hand. Tutorial 1
// leads from the shop to a metal chest, the equipment tab and a glove's information popup;
// tutorial 2 to the daily mode. The screens decide when a step begins and ends; the overlay only
// shows it, and marks tutorial 1 complete when it ends.
#pragma once

#include <functional>
#include <vector>

#include "framework/Tesk_Singleton.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"

class IEquipment;

class TutorialUI : public Tesk_Singleton<TutorialUI> {
 public:
  static constexpr int kInFront = 4;
  static constexpr int kBehind = 2;
  static constexpr int kStepInfoPopup = 4;
  // The stored resume step once the information popup of step 4 was closed: the tutorial is over.
  static constexpr int kStepEnded = 8;

  std::vector<engine::Ref<engine::Canvas>> listBtnTutorials;  // steps 0, 1, 2 of tutorial 1
  engine::Ref<engine::Image> selfImage;
  std::vector<engine::Ref<engine::GameObject>> listHandAnims;
  engine::Ref<engine::Canvas> canvasBtnDaily;
  std::vector<engine::Ref<engine::Canvas>> listBtnPlayDaily;
  engine::Ref<engine::GameObject> handAnimBtnDaily;
  std::vector<engine::Ref<engine::GameObject>> listHandAnimDailyMode;
  engine::Ref<engine::Image> rankItem;
  engine::Ref<engine::Image> itemPreview;
  IEquipment* equipment = nullptr;
  int index = -1;
  int step = 0;
  int _oldOrder = 0;

  // The information popup of one copy: the equipment tab's, installed while an overlay lives
  // (a test may put its own); without one step 4 has nothing to open.
  static std::function<void(IEquipment& item, int index)> showEquipmentInfo;

  static void Describe(engine::Fields<TutorialUI>& f);

  void OnCreated() override;
  void OnDestroyed() override;

  void DoShopTutorial(int step);
  void DoTutorial();
  void DoneTutorial(int step);
  void SetItemParam(IEquipment& item, int copyIndex);
  void DoTutorialDailyMode(int step);
  void DoneTutorialDailyMode(int step);

  bool OverlayShown() const;

 private:
  void Overlay(bool on);
  void EndShopTutorial();
  static void SortInFront(const engine::Ref<engine::Canvas>& canvas, bool inFront, bool setOrder);
};

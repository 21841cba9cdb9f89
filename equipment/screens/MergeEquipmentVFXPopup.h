// The result of a merge, over the merge screen: the three consumed copies shake, shrink and fly
// into a burst, the merged copy appears at its new rank, the old and new maximum level and stat
// stand side by side while the new ones count up, and the grade the new rank unlocked follows.
// It changes no data (the merge is saved before it opens) and can be closed at any step: its
// tweens and its routine end with it.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "equipment/screens/DecoyMovingItem.h"
#include "equipment/screens/DefinitionRef.h"
#include "equipment/screens/GradeSkillMergeVisual.h"
#include "framework/PopupUI.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

class MergeEquipmentVFXPopup : public PopupUI<MergeEquipmentVFXPopup> {
 public:
  static constexpr float executingDuration = 0.3f;
  static constexpr const char* toValueString = "=>     ";

  engine::Vec3 shakeDesiredItem{0, 0, -5};
  engine::Vec3 resultItemTargetScale{1.5f, 1.5f, 0};
  std::vector<engine::Ref<DecoyMovingItem>> items;  // main, first and second consumed copy
  engine::Ref<GradeSkillMergeVisual> gradeLineTemplate;
  engine::Ref<DecoyMovingItem> resultItemUI;
  engine::Ref<engine::Text> itemName;
  engine::Ref<engine::Image> itemBG;
  engine::Ref<engine::Text> levelInfoBefore, statsInfoBefore, levelInfoAfter, statsInfoAfter;
  engine::Ref<engine::Button> tapToClose;
  engine::Ref<engine::Text> tapToCloseText;
  engine::Ref<engine::ParticleSystem> explosionParticleType;
  engine::Ref<engine::GameObject> mergeResultPanel;
  engine::Ref<engine::GameObject> levelTextRegion, statValueTextRegion;
  engine::Ref<engine::GameObject> attackStatTitle, hpStatTitle;
  engine::Ref<engine::GameObject> gradesInfoObj;
  engine::Ref<engine::GameObject> gradesHolder;
  DefinitionRef resultItem;
  int resultItemIndex = -1;
  std::vector<engine::Ref<GradeSkillMergeVisual>> gradeList;
  std::string valueLevelBefore, valueStatsBefore, valueLevelAfter, valueStatsAfter;

  void OnCreated() override;
  // Dresses the look of consumed copy `itemOrder` (0 main, 1 and 2 the others) like the slot it
  // stood in and starts its shake.
  void SetItemForm(int itemOrder, const engine::Image* background, const engine::Image* icon);
  void SetFirstItem(const engine::Image* background, const engine::Image* icon) { SetItemForm(0, background, icon); }
  void SetSecondItem(const engine::Image* background, const engine::Image* icon) { SetItemForm(1, background, icon); }
  void SetThirdItem(const engine::Image* background, const engine::Image* icon) { SetItemForm(2, background, icon); }
  void Execute(IEquipment& resultItem, int itemIndex, std::function<void()> onCompleted);
  void OnTapToCloseClicked();

  // The routine has run to its end.
  bool Finished() const { return finished_; }

  static void Describe(engine::Fields<MergeEquipmentVFXPopup>& f);

 private:
  engine::Routine IEExecute(std::function<void()> onCompleted);
  engine::Routine ScaleIn(engine::GameObject* region, float seconds);
  engine::Routine CountUp(engine::Ref<engine::Text> label, int from, int to);
  bool finished_ = false;
};

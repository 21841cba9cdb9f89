// Chooses the stage and level that the battle tab's Play starts next: a carousel of the stages and
// steppers for the stage and the level. Only open stages (every cleared stage and the one after)
// and their open levels (every cleared level and the next) can be chosen; it opens on the
// current stage and level.
#pragma once

#include "framework/PopupUI.h"
#include "home/SelectedLevel.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

class SelectLevelPopup : public PopupUI<SelectLevelPopup> {
 public:
  engine::Ref<engine::Button> btnNextStage, btnPrevStage, btnNextLevel, btnPrevLevel, btnConfirm;
  engine::Ref<engine::Text> txtStage, txtLevel;
  int stage = 0;
  int level = 0;
  // The stages as a carousel, and a way out without choosing.
  engine::Ref<SelectedLevel> carousel;
  engine::Ref<engine::Button> btnClose;

  static void Describe(engine::Fields<SelectLevelPopup>& f);

  void OnCreated() override;

  void UpdateStageLevel();
  void NextStage();
  void PrevStage();
  void NextLevel();
  void PrevLevel();
  void Confirm();
  // Moves to a stage (clamped to the open ones), keeping the level within its open levels.
  void ChooseStage(int value);

  void MarkCards();

  // The last stage that may be chosen, and the last level of `stageIndex` that may.
  static int LastOpenStage();
  static int LastOpenLevel(int stageIndex);
};

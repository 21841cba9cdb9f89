// One talent level on the list: its level badge and fill, four slots climbing from the bottom,
// the special slot at its first slot's height, and the progress line through the track. Heights
// of the line are canvas units from 277 below the row's bottom, so that 100 + 355 x r reaches
// slot r and 1875 reaches the first slot of the row above; a row draws its line up to its own
// top, and the rows are drawn from the top down so that a line reaching down into the row below
// passes under that row's slots.
#pragma once

#include <vector>

#include "equipment/talents/EvoCellViewData.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Image.h"
#include "platform/ui/ListCellView.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

class TalentSlotUI;
class TalentEvoSpecialSlot;

class TalentEvoScrollerCellView : public engine::ListCellView {
 public:
  static constexpr float starterHeight = 100;
  static constexpr float heightProgressUnit = 355;
  static constexpr float kLineToFirstSlot = starterHeight + heightProgressUnit;       // 455
  static constexpr float kLineToLastSlot = starterHeight + 4 * heightProgressUnit;    // 1520
  static constexpr float kLineIntoNextRow = starterHeight + 5 * heightProgressUnit;   // 1875
  static constexpr float kLineTweenTime = 0.5f;

  EvoCellViewData data;
  std::vector<engine::Ref<TalentSlotUI>> slots;
  engine::Ref<TalentEvoSpecialSlot> specialSlot;
  engine::Ref<engine::Text> txtLevelPlayer;
  engine::Ref<engine::Image> levelBG;
  engine::Ref<engine::Image> fillBarNotUpgrade;
  engine::Ref<engine::RectTransform> topBG;
  engine::Ref<engine::GameObject> topHorizonBar;
  // The highest upgraded slot of this row seen while its slots are set up (the fill's measure).
  int valueMax = 0;

  static void Describe(engine::Fields<TalentEvoScrollerCellView>& f);


  // The row's talent level - 1.
  int levelIndex() const { return levelIndex_; }
  int Level() const { return levelIndex_ + 1; }
  engine::RectTransform* GetTopBG() const { return topBG.Get(); }
  engine::GameObject* GetTopHoriBar() const { return topHorizonBar.Get(); }
  // The line as drawn now: shown or not, and its height.
  bool LineShown() const;
  float LineHeight() const { return lineHeight_; }
  bool BranchShown() const;

  void OnFirstFrame() override;

  void SetData(const EvoCellViewData& rowData, int levelIndex);
  void SetFillBarNotUpgrade(int steps);
  // Lays the line and branch out for the stored progress.
  void SetProgressBG();
  // A slot was upgraded somewhere on the track: slots again, and the line grows to it.
  void OnUpgrade(int level, int rank);
  void UpgradeBGForLeftEvoColumn(int level, int rank);
  // A special evolution was unlocked: rows below it light their special bar.
  void OnSpecialEvoUpgrade(int level);
  // The special evolution of `level` was unlocked ahead of the talents: its row's line grows to
  // the first slot and branches to it, the rows below show their line up to their last slot.
  void UpgradeBGForRightEvoColumn(int level);
  void CheckElementUpgradeNoti();

 private:
  void SetUpSlots();
  void SetLine(bool shown, float height);
  void SetBranch(bool shown);
  void TweenLine(float to);
  void ApplyLineHeight(float height);

  int levelIndex_ = 0;
  float lineHeight_ = starterHeight;
  float lineTarget_ = starterHeight;  // the height the line has or is growing to
  engine::Tween lineTween_;
};

/*
 * Draws one level's row of the talent list: its slots, its special slot and its piece of the
 * progress line. SetData rebuilds the row from stored progress, which lets a recycled view take
 * any level. Upgrade events from the controller reach the connected rows, and each compares the
 * event's level with its own to decide whether to grow, complete or keep its line. lineHeight_
 * holds the height now and lineTarget_ the height it is heading for; SetLine sets both at once,
 * TweenLine moves the first towards the second.
 */
#include "equipment/talents/TalentEvoScrollerCellView.h"

#include <algorithm>

#include "data/GlobalConfig.h"
#include "equipment/talents/TalentEvoScrollerController.h"
#include "equipment/talents/TalentEvoSpecialSlot.h"
#include "equipment/talents/TalentPanel.h"
#include "equipment/talents/TalentSlotUI.h"
#include "equipment/talents/TalentTrack.h"
#include "platform/engine/GameObject.h"

ENGINE_REGISTER_COMPONENT(TalentEvoScrollerCellView)

void TalentEvoScrollerCellView::Describe(engine::Fields<TalentEvoScrollerCellView>& f) {
  engine::ListCellView::Describe(f);
  f("slots", &TalentEvoScrollerCellView::slots)("specialSlot", &TalentEvoScrollerCellView::specialSlot)(
      "txtLevelPlayer", &TalentEvoScrollerCellView::txtLevelPlayer)("levelBG", &TalentEvoScrollerCellView::levelBG)(
      "fillBarNotUpgrade", &TalentEvoScrollerCellView::fillBarNotUpgrade)("topBG", &TalentEvoScrollerCellView::topBG)(
      "topHorizonBar", &TalentEvoScrollerCellView::topHorizonBar);
}


namespace {

int LastUnlockedSpecialLevel() {
  // The fallback of -5 lies below level 0, so without a config the special branches in
  // SetProgressBG are not taken.
  return GlobalConfig::HasInstance() ? GlobalConfig::Instance()->specialEvoData.LastUnlockedLevel() : -5;
}

}  // namespace

void TalentEvoScrollerCellView::OnFirstFrame() {
  TalentEvoScrollerController* controller = TalentEvoScrollerController::Instance();
  if (!controller) return;
  controller->OnUpgradeEvoTalent.Connect(this, [this](int level, int rank) { OnUpgrade(level, rank); });
  controller->OnCheckingNoti.Connect(this, [this] { CheckElementUpgradeNoti(); });
  controller->OnSpecialEvoUpgrade.Connect(this, [this](int level) { OnSpecialEvoUpgrade(level); });
}

bool TalentEvoScrollerCellView::LineShown() const { return topBG && topBG->gameObject().activeSelf(); }

void TalentEvoScrollerCellView::ApplyLineHeight(float height) {
  // Keeps the unclamped height for the tween to read back. In a row 200 high with the line
  // starting at 20, a height of 250 is stored but drawn as 180.
  lineHeight_ = height;
  // Drawn up to the row's top at most: beyond it the row above draws the line, over this one.
  if (engine::RectTransform* line = topBG.Get())
    line->sizeDelta.y = std::min(height, TalentEvoScrollerController::kRowHeight - line->anchoredPosition.y);
}
bool TalentEvoScrollerCellView::BranchShown() const { return topHorizonBar && topHorizonBar->activeSelf(); }

void TalentEvoScrollerCellView::SetData(const EvoCellViewData& rowData, int levelIndex) {
  data = rowData;
  levelIndex_ = levelIndex;
  if (engine::Text* t = txtLevelPlayer.Get()) t->SetText(std::to_string(Level()));
  SetFillBarNotUpgrade(0);
  if (engine::Image* bg = levelBG.Get()) {
    const bool reached = TalentTrack::LevelReached(Level());
    if (TalentPanel* look = TalentPanel::Instance()) {
      bg->sprite = reached ? look->talentLevelBGActive : look->talentLevelBGDeactive;
      bg->color = reached ? look->talentLevelBGActiveColor : look->talentLevelBGDeactiveColor;
    }
  }
  SetProgressBG();
  if (TalentEvoSpecialSlot* special = specialSlot.Get()) special->Setup(Level(), this);
  SetUpSlots();
}

void TalentEvoScrollerCellView::SetUpSlots() {
  valueMax = 0;
  // Stops at the shorter of the two lists, so neither a missing widget nor a missing record is
  // indexed.
  for (std::size_t v = 0; v < slots.size() && v < data.slotDatas.size(); ++v)
    if (TalentSlotUI* slot = slots[v].Get()) slot->SetUp(levelIndex_, static_cast<int>(v), data.slotDatas[v].abilityModel, data.rewardAdsRequire);
}

void TalentEvoScrollerCellView::SetFillBarNotUpgrade(int steps) {
  // Four steps fill the bar: 3 steps give 0.75.
  if (engine::Image* fill = fillBarNotUpgrade.Get()) fill->SetFillAmount(static_cast<float>(steps) * 0.25f);
}

void TalentEvoScrollerCellView::SetLine(bool shown, float height) {
  // A running tween would otherwise overwrite the height set here on its next step.
  lineTween_.Kill();
  if (engine::RectTransform* line = topBG.Get()) line->gameObject().SetActive(shown);
  ApplyLineHeight(height);
  lineTarget_ = height;
}

void TalentEvoScrollerCellView::SetBranch(bool shown) {
  if (engine::GameObject* branch = topHorizonBar.Get()) branch->SetActive(shown);
}

void TalentEvoScrollerCellView::TweenLine(float to) {
  engine::RectTransform* line = topBG.Get();
  if (!line) return;
  lineTween_.Kill();
  // Recorded at once, so an upgrade during the tween adds to the goal, not to the half-grown line:
  // with a unit of 20 and a line at 40 on its way to 50, the next goal is 70.
  lineTarget_ = to;
  line->gameObject().SetActive(true);
  lineTween_ = engine::Tween::To<float>(
      *line, [this] { return lineHeight_; }, [this](float h) { ApplyLineHeight(h); }, to, kLineTweenTime);
}

// Starts from a hidden line and no branch, then picks one case. With talents at level 3 and
// specials unlocked to 5, rows 1 to 4 run to the last slot, row 5 runs to the first slot with its
// branch, and row 6 stays hidden.
void TalentEvoScrollerCellView::SetProgressBG() {
  const auto [a, r] = TalentTrack::Stored();
  const int special = LastUnlockedSpecialLevel();
  const int l = Level();
  SetLine(false, starterHeight);
  SetBranch(false);
  // Special evolutions unlocked beyond the talents: the line runs up to the last of them.
  if (a < special) {
    if (l < special) {
      SetLine(true, kLineToLastSlot);
      return;
    }
    if (l == special) {
      SetLine(true, kLineToFirstSlot);
      SetBranch(true);
      return;
    }
  }
  // Before the first talent, row 1 already leads to its first slot.
  if (l == 1 && a == 0) {
    SetLine(true, kLineToFirstSlot);
    SetBranch(true);
    return;
  }
  if (l > a) return;
  // With level 3, rank 2 stored, row 3 gets starterHeight plus two units, row 2 reaches into the
  // next row, and row 4 has already returned hidden.
  SetLine(true, l == a ? static_cast<float>(r) * heightProgressUnit + starterHeight : kLineIntoNextRow);
}

void TalentEvoScrollerCellView::OnUpgrade(int level, int rank) {
  if (!IsActiveAndEnabled()) return;  // a recycled view waits for its next row
  SetUpSlots();
  const int special = LastUnlockedSpecialLevel();
  // The special line already covers these steps. With specials unlocked to 5, level 5 rank 1
  // changes nothing here, while level 5 rank 2 grows the line.
  if (level < special || (rank == 1 && level == special)) return;
  UpgradeBGForLeftEvoColumn(level, rank);
}

void TalentEvoScrollerCellView::UpgradeBGForLeftEvoColumn(int level, int rank) {
  const int l = Level();
  // SetProgressBG drew this step while no talent was owned.
  if (level == 1 && rank == 1 && l == 1) return;
  if (rank == 1) {
    // The row just reached grows its line from the bottom to its first slot.
    if (l == level) {
      SetBranch(true);
      SetLine(true, starterHeight);
      TweenLine(starterHeight + heightProgressUnit);
    } else {
      SetBranch(false);
    }
    return;
  }
  if (l == level) {
    // One unit for each rank after the first, so a row grown from rank 1 stands at starterHeight
    // plus three units at rank 3, the height SetProgressBG gives it.
    TweenLine(lineTarget_ + heightProgressUnit);
    return;
  }
  // The row of the level before follows for two more ranks: one unit at rank 2, then the full
  // height at rank 3.
  if (l != level - 1) return;
  if (rank == 2) {
    SetBranch(false);
    TweenLine(lineTarget_ + heightProgressUnit);
  } else if (rank == 3) {
    SetBranch(false);
    SetLine(true, kLineToLastSlot);
  }
}

void TalentEvoScrollerCellView::OnSpecialEvoUpgrade(int level) {
  if (!IsActiveAndEnabled()) return;
  TalentEvoSpecialSlot* special = specialSlot.Get();
  if (!special) return;
  // Set up again so that the evolution next in line offers its buttons at once.
  special->Setup(Level(), this);
  // Only rows before the upgraded level get their bar set here; for level 5 that is row 4 and
  // lower.
  if (Level() < level) special->SetProgressBar(true);
}

// Ends in the look SetProgressBG gives when specials lead: the upgraded row grows to its first
// slot and takes the branch, earlier rows are complete without one, and later rows are untouched.
void TalentEvoScrollerCellView::UpgradeBGForRightEvoColumn(int level) {
  const int l = Level();
  if (l == level) {
    SetLine(true, starterHeight);
    TweenLine(kLineToFirstSlot);
    SetBranch(true);
  } else if (l < level) {
    SetLine(true, kLineToLastSlot);
    SetBranch(false);
  }
}

void TalentEvoScrollerCellView::CheckElementUpgradeNoti() {
  if (!IsActiveAndEnabled()) return;
  for (auto& slot : slots)
    if (TalentSlotUI* s = slot.Get()) s->CheckUpgradeNoti();
}

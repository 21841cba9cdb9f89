/*
 * Holds the player's pick in `stage` and `level`, both counted from zero, until Confirm writes it
 * to LevelsConfig; closing through btnClose stores nothing. LastOpenStage and LastOpenLevel derive
 * the upper limits from the cleared progress. The stage buttons and the carousel's reports both go
 * through ChooseStage, which clamps the stage, trims the level and redraws the labels and arrows.
 * The buttons then aim the carousel at the result, so the entry it reports next is already the
 * chosen stage.
 */
#include "home/SelectLevelPopup.h"

#include <algorithm>

#include "data/LevelsConfig.h"
#include "home/BattlePanel.h"
#include "home/HomeUi.h"

ENGINE_REGISTER_COMPONENT(SelectLevelPopup)

void SelectLevelPopup::Describe(engine::Fields<SelectLevelPopup>& f) {
  PopupUI::Describe(f);
  f("btnNextStage", &SelectLevelPopup::btnNextStage)("btnPrevStage", &SelectLevelPopup::btnPrevStage)(
      "btnNextLevel", &SelectLevelPopup::btnNextLevel)("btnPrevLevel", &SelectLevelPopup::btnPrevLevel)(
      "btnConfirm", &SelectLevelPopup::btnConfirm)("txtStage", &SelectLevelPopup::txtStage)(
      "txtLevel", &SelectLevelPopup::txtLevel)("carousel", &SelectLevelPopup::carousel)(
      "btnClose", &SelectLevelPopup::btnClose);
}

int SelectLevelPopup::LastOpenStage() {
  LevelsConfig* levels = LevelsConfig::Instance();
  const int last = static_cast<int>(levels->stages.size()) - 1;
  // With five stages, a cleared index of -1 gives 0, 2 gives 3, and 4 stays 4 because no stage
  // follows. The outer max turns the -1 of an empty list into 0, so a result of 0 does not prove
  // that a stage exists.
  return std::max(std::min(levels->CleardStage() + 1, last), 0);
}

int SelectLevelPopup::LastOpenLevel(int stageIndex) {
  LevelsConfig* levels = LevelsConfig::Instance();
  if (stageIndex < 0 || stageIndex >= static_cast<int>(levels->stages.size())) return 0;
  // The frontier level (the one after the last cleared) is open too.
  const int cleared = levels->stages[static_cast<size_t>(stageIndex)].ClearedLevelInStage();
  // The upper bound is inclusive: MaxLevelInStage itself can come back as a level index.
  return std::clamp(cleared + 1, 0, IStage::MaxLevelInStage);
}

void SelectLevelPopup::OnCreated() {
  PopupUI::OnCreated();
  if (IsStripped()) return;
  LevelsConfig* levels = LevelsConfig::Instance();
  // The stored selection is cut to what is open. With an empty stage list `stage` becomes 0,
  // `current` stays null and the level falls back to 0.
  stage = std::min(levels->CurrentStage(), LastOpenStage());
  const IStage* current = stage < static_cast<int>(levels->stages.size()) ? &levels->stages[static_cast<size_t>(stage)] : nullptr;
  level = std::min(current ? current->CurrentLevelInStage() : 0, LastOpenLevel(stage));
  auto wire = [this](const engine::Ref<engine::Button>& button, void (SelectLevelPopup::*action)()) {
    if (engine::Button* b = button.Get()) b->onClick.Connect(this, [this, action] { (this->*action)(); });
  };
  wire(btnNextStage, &SelectLevelPopup::NextStage);
  wire(btnPrevStage, &SelectLevelPopup::PrevStage);
  wire(btnNextLevel, &SelectLevelPopup::NextLevel);
  wire(btnPrevLevel, &SelectLevelPopup::PrevLevel);
  wire(btnConfirm, &SelectLevelPopup::Confirm);
  if (engine::Button* b = btnClose.Get()) b->onClick.Connect(this, [this] { Close(); });
  if (SelectedLevel* c = carousel.Get()) {
    // Locked stages stay in the carousel for the player to see; swiping onto one shows the last open one.
    c->EvtChangeElement = [this](int index) {
      // A report for the stage already chosen is ignored, which covers the one that follows a
      // button step. If stage 3 is the last open one, a report of 5 makes ChooseStage settle on 3,
      // and ScrollTo then aims at entry 3.
      if (index != stage) ChooseStage(index);
      if (index > LastOpenStage()) carousel->ScrollTo(stage);
    };
    c->ScrollTo(stage);
    // Marking the stage as already reported keeps the first Tick from announcing it. The scroll
    // value is then set directly, since Tick alone would cover only a tenth of the remaining way
    // per frame.
    c->_oldIdex = stage;
    c->SetScrollValue(c->_scrollPos);
  }
  UpdateStageLevel();
  MarkCards();
}

// Each entry of the carousel says whether its stage is cleared, open or still locked.
void SelectLevelPopup::MarkCards() {
  SelectedLevel* c = carousel.Get();
  if (!c) return;
  const int cleared = LevelsConfig::Instance()->CleardStage();
  const int open = LastOpenStage();
  const auto& entries = c->gameObject().Children();
  // Entries match stages by child order. With cleared index 2 and five stages, entries 0 to 2 read
  // Cleared, 3 Open and 4 Locked. An entry without a State text is skipped whole, its picture
  // included.
  for (size_t i = 0; i < entries.size(); ++i) {
    engine::Transform* state = entries[i]->transform().Find("State");
    engine::Text* label = state ? state->gameObject().GetComponent<engine::Text>() : nullptr;
    if (!label) continue;
    const int s = static_cast<int>(i);
    label->SetText(s <= cleared ? "Cleared" : (s <= open ? "Open" : "Locked"));
    label->color = s <= open ? engine::Color{1.0f, 0.84f, 0.42f, 1} : engine::Color{0.55f, 0.58f, 0.67f, 1};
    if (engine::Transform* picture = entries[i]->transform().Find("Picture"))
      if (auto* image = picture->gameObject().GetComponent<engine::Image>())
        image->color = s <= open ? engine::Color::White() : engine::Color{0.45f, 0.47f, 0.55f, 1};
  }
}

void SelectLevelPopup::UpdateStageLevel() {
  home_ui::SetText(txtStage, std::to_string(stage + 1));
  home_ui::SetText(txtLevel, std::to_string(level + 1));
  home_ui::Show(btnPrevStage, stage > 0);
  home_ui::Show(btnNextStage, stage < LastOpenStage());
  home_ui::Show(btnPrevLevel, level > 0);
  home_ui::Show(btnNextLevel, level < LastOpenLevel(stage));
}

void SelectLevelPopup::ChooseStage(int value) {
  stage = std::clamp(value, 0, LastOpenStage());
  // The level is only ever lowered here: moving from level index 5 to a stage open up to 2 gives
  // 2, and moving back does not restore the 5.
  level = std::min(level, LastOpenLevel(stage));
  UpdateStageLevel();
}

void SelectLevelPopup::NextStage() {
  ChooseStage(stage + 1);
  if (SelectedLevel* c = carousel.Get()) c->ScrollTo(stage);
}

void SelectLevelPopup::PrevStage() {
  ChooseStage(stage - 1);
  if (SelectedLevel* c = carousel.Get()) c->ScrollTo(stage);
}

void SelectLevelPopup::NextLevel() {
  level = std::min(level + 1, LastOpenLevel(stage));
  UpdateStageLevel();
}

void SelectLevelPopup::PrevLevel() {
  level = std::max(level - 1, 0);
  UpdateStageLevel();
}

void SelectLevelPopup::Confirm() {
  LevelsConfig* levels = LevelsConfig::Instance();
  // The stage is stored first so that CurrentStageData yields the chosen stage and the level is
  // written there.
  levels->SetCurrentStage(stage);
  if (IStage* chosen = levels->CurrentStageData()) chosen->SetCurrentLevelInStage(level);
  if (BattlePanel::HasInstance()) {
    BattlePanel* battle = BattlePanel::Instance();
    battle->ChangeMapSprite(stage);
    // The tab behind shows the chosen stage at once, not only at its next activation.
    battle->stageSelect = levels->CurrentStage();
    battle->SetUpLevelInfo();
  }
  Close();
}

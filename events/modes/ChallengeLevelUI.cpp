/*
 * Fills one stage's row by matching its difficulty buttons, by index, to the stage's challenge
 * data.
 */
#include "events/modes/ChallengeLevelUI.h"

#include <string>

#include "data/GlobalConfig.h"
#include "data/LevelsConfig.h"
#include "home/HomeUi.h"

ENGINE_REGISTER_COMPONENT(ChallengeLevelUI)

void ChallengeLevelUI::SetUp(int stage) {
  // The stage must be a valid index into the challenge data; only the name lookup below checks its
  // range.
  const int difficulties = static_cast<int>(GlobalConfig::Instance()->challengeDataList[stage].challengeDifficultyList.size());
  for (int i = 0; i < static_cast<int>(listChallengeMode.size()); ++i) {
    RewardChallengeBtnUI* button = listChallengeMode[i].Get();
    if (!button) continue;
    // A difficulty the stage's data does not hold has no button.
    button->gameObject().SetActive(i < difficulties);
    if (i < difficulties) button->Setup(stage, i);
  }
  const LevelsConfig* levels = LevelsConfig::Instance();
  // Without a matching entry the name is empty, so stage 2 shows just "3. ".
  const std::string name = stage < static_cast<int>(levels->stages.size()) ? levels->stages[stage].stagename : std::string();
  home_ui::SetText(txtLevel, std::to_string(stage + 1) + ". " + name);
}

// One stage row of the challenge tab: its title and one button per difficulty that has data.
#pragma once

#include <vector>

#include "events/modes/RewardChallengeBtnUI.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/ui/Text.h"

class ChallengeLevelUI : public engine::Component {
 public:
  engine::Ref<engine::Text> txtLevel;
  std::vector<engine::Ref<RewardChallengeBtnUI>> listChallengeMode;  // index = difficulty

  static void Describe(engine::Fields<ChallengeLevelUI>& f) {
    f("txtLevel", &ChallengeLevelUI::txtLevel)("listChallengeMode", &ChallengeLevelUI::listChallengeMode);
  }

  void SetUp(int stage);
};

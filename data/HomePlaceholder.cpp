/*
 * Connects the loader, the play button and the choice of campaign level.
 */
#include "data/HomePlaceholder.h"

#include "data/DataLinks.h"
#include "data/LevelsConfig.h"
#include "services/LoadingPanel.h"

ENGINE_REGISTER_COMPONENT(HomePlaceholder)

void HomePlaceholder::OnFirstFrame() {
  if (LoadingPanel* loading = LoadingPanel::Instance()) loading->ActiveScene();
  if (engine::Button* button = playButton.Get()) button->onClick.Connect(this, [this] { Play(); });
}

void HomePlaceholder::Play() {
  DataLinks::setupCurrentMode(GAME_MODE::Campaign);
  // GetLevelSceneName also sets the spawn values and difficulty rate for the level, so it is more
  // than a name lookup.
  LoadingPanel::Instance()->GotoScene(LevelsConfig::Instance()->GetLevelSceneName(), [] { DataLinks::gamePrepare(); });
}

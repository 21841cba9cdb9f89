// One card of the daily-mode panel, for one difficulty: the level chosen with the arrows (the
// current one or one already passed, which pays half), that level's rewards, and one play button,
// free once a day, afterwards by a rewarded video. A play loads a daily-mode run.
#pragma once

#include <string>
#include <vector>

#include "data/ConfigRecords.h"
#include "data/GameEnums.h"
#include "events/modes/RwElementUIDailyMode.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

class DailyEventPopup;

class DailyMissionElement : public engine::Component {
 public:
  static constexpr int kLevels = 6;
  static constexpr int kSceneVariants = 4;
  static constexpr const char* FirstStr = "00_";
  static constexpr const char* maxLevelStr = "/6";
  static constexpr const char* kVideoPlace = "home_daily_mode";
  // The one daily arena the content holds; a variant "00_0".."00_3" is played instead when it exists.
  static constexpr const char* kDailyArena = "Daily";

  DAILY_MODE_TYPE id = DAILY_MODE_TYPE::EASY;
  std::vector<std::string> spriteTitle;
  engine::Ref<engine::Image> imgTitle;
  engine::Ref<engine::Button> btnAds, btnFree, btnNext, btnPrevious;
  engine::Ref<engine::Text> txtValueCoin, txtValueCash;
  engine::Ref<engine::Text> txtLevel;
  int _selectLevel = 0;
  std::string rwElementUIDailyMode = "Home/DailyRewardTile";
  engine::Ref<engine::GameObject> parent;
  DailyModeReward dailyModeReward;
  std::vector<engine::Ref<RwElementUIDailyMode>> listReward;
  std::string spriteRandomBook = "book_random";
  float tileSpacing = 12;
  // The panel the card belongs to: a play started on any card closes every card's plays.
  engine::Ref<DailyEventPopup> owner;

  static void Describe(engine::Fields<DailyMissionElement>& f);

  void SetupUI();
  void SetupRw();
  void UpdateUI();
  // Free or video: which one shows follows the day's free play, each time the panel is shown.
  void ShowPlayButtons();
  std::string GetSceneDailyModeName() const;
  void DoActionTutorial();
  void OnClickFree();
  void OnClickAds();
  void OnClickNext();
  void OnClickPrevious();
  int StoredLevel() const;

 private:
  // Steps 2 to 5 of a play: the mode, the tutorial, the level, the load and what follows it.
  void StartPlay(bool free);
  // The drawn variant, else the daily arena; empty (logged) when the content has neither.
  std::string SceneToPlay() const;
  void AddTile(int amount, const std::string& picture);
  // The tiles side by side from the left edge of their parent.
  void LayTilesInRow();
  bool wired_ = false;
};

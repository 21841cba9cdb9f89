// The evolution tab: the talent list and the looks its rows and slots share. A tap on the list
// outside the panels closes the upgrade panel that is open; each opening of the tab brings the
// list to the player's place and refreshes the badges.
#pragma once

#include <string>

#include "platform/engine/Math.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/ui/EventTrigger.h"
#include "platform/ui/RectTransform.h"

class TalentPanel : public engine::Component {
 public:
  static constexpr const char* specialEvoIconResourcePath = "";
  static constexpr const char* speacilEvoIconDeactiveSuffix = "_de";

  engine::Ref<engine::EventTrigger> scrollerEventTrigger;
  engine::Ref<engine::RectTransform> scrollerParent;
  std::string activeProgressBar;
  std::string deactiveProgressBar;
  std::string objSymbolATKIconClose;
  std::string objSymbolHPIconClose;
  std::string threshholdEvoIconClose;
  std::string objSymbolATKIconOpen;
  std::string objSymbolHPIconOpen;
  std::string threshholdEvoIconOpen;
  std::string talentLevelBGActive;
  std::string talentLevelBGDeactive;
  // Without art a sprite is seen as its image's colour: the colour that goes with each look.
  engine::Color progressBarActiveColor{0.95f, 0.76f, 0.3f, 1};
  engine::Color progressBarDeactiveColor{0.25f, 0.29f, 0.38f, 1};
  engine::Color atkIconOpenColor{0.9f, 0.36f, 0.28f, 1};
  engine::Color hpIconOpenColor{0.27f, 0.72f, 0.48f, 1};
  engine::Color threshholdIconOpenColor{0.95f, 0.7f, 0.2f, 1};
  engine::Color iconCloseColor{0.23f, 0.27f, 0.36f, 1};
  engine::Color talentLevelBGActiveColor{0.29f, 0.45f, 0.85f, 1};
  engine::Color talentLevelBGDeactiveColor{0.25f, 0.28f, 0.35f, 1};
  engine::Color specialIconUnlockedColor{0.62f, 0.4f, 0.92f, 1};
  engine::Color specialIconLockedColor{0.3f, 0.27f, 0.4f, 1};

  static void Describe(engine::Fields<TalentPanel>& f);

  // The first panel created while none is alive; none once it is destroyed.
  static TalentPanel* Instance() { return instance_.Get(); }

  void OnCreated() override;
  void OnActivated() override;
  void OnDeactivated() override;
  void OnDestroyed() override;
  void OnSelfClicked();
  // Drawn or not (its canvas group's alpha): the home screen's warm-up lays the list out unseen.
  void SetSeen(bool seen);

 private:
  inline static engine::Ref<TalentPanel> instance_;
};

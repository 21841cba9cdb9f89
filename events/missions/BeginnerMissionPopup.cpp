/*
 * Draws the missions screen from the asset's stored state and keeps no progress of its own. Setup
 * prepares the day tabs, builds the rows of the day the asset reports, then draws the point bar
 * and the threshold rewards. After a claim, the row or reward that was clicked calls the matching
 * methods here again, so each of them must be repeatable and start by replacing what it drew
 * before. Closing also triggers a check of the missions' notification.
 */
#include "events/missions/BeginnerMissionPopup.h"

#include <algorithm>

#include "data/GlobalConfig.h"
#include "events/missions/BeginnerMissionAsset.h"
#include "events/ui/EventsUi.h"
#include "home/HomeUi.h"
#include "home/NotificationControllerUI.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneManager.h"

ENGINE_REGISTER_COMPONENT(BeginnerMissionPopup)

void BeginnerMissionPopup::Describe(engine::Fields<BeginnerMissionPopup>& f) {
  PopupUI::Describe(f);
  f("closeButton", &BeginnerMissionPopup::closeButton)("questElementTemplate", &BeginnerMissionPopup::questElementTemplate)(
      "thresholdPoints", &BeginnerMissionPopup::thresholdPoints)("daySectionElements", &BeginnerMissionPopup::daySectionElements)(
      "fillRewards", &BeginnerMissionPopup::fillRewards)("currentPoint", &BeginnerMissionPopup::currentPoint)(
      "questParentHolder", &BeginnerMissionPopup::questParentHolder)("rowSpacing", &BeginnerMissionPopup::rowSpacing);
}

BeginnerMissionAsset& BeginnerMissionPopup::Missions() { return GlobalConfig::Instance()->beginnerMission; }

void BeginnerMissionPopup::OnCreated() {
  PopupUI::OnCreated();
  if (IsStripped()) return;
  if (engine::Button* b = closeButton.Get()) b->onClick.Connect(this, [this] { OnCloseButtonClicked(); });
}

void BeginnerMissionPopup::Setup() {
  for (int d = 0; d < static_cast<int>(daySectionElements.size()); ++d)
    if (BeginnerDaySectionElement* tab = daySectionElements[d].Get()) tab->Setup(d);
  const int shown = Missions().GetDay();
  SetupQuests(shown);
  daySelected = shown;
  SetFillProgress();
  SetupThresholdPoint();
}

void BeginnerMissionPopup::SetupDaySectionSelection(int day) {
  daySelected = day;
  // Only the tabs' looks change here; the rows of the chosen day are built separately by
  // SetupQuests.
  for (const engine::Ref<BeginnerDaySectionElement>& ref : daySectionElements) {
    BeginnerDaySectionElement* tab = ref.Get();
    if (!tab) continue;
    if (tab->day == day) tab->OnSelected();
    else tab->OnDeseletected();
  }
}

void BeginnerMissionPopup::SetupQuests(int day) {
  daySelected = day;
  // The old rows have to go first, because the new ones are created under the same holder and
  // would otherwise be added below them.
  ClearQuests();
  engine::GameObject* holder = questParentHolder.Get();
  if (!holder) return;
  for (const BeginnerMissionData& quest : Missions().GetQuest(day)) {
    BeginnerQuestElement* element =
        events_ui::CreateElement<BeginnerQuestElement>(questElementTemplate, *holder, "BeginnerMissionPopup");
    // A row that cannot be created ends the build: the rows made so far stay listed, but the
    // stacking below is not reached.
    if (!element) return;
    element->Setup(quest, day);
    questElements.emplace_back(element);
  }
  events_ui::StackChildren(*holder, rowSpacing);
}

void BeginnerMissionPopup::ClearQuests() {
  // The rows go with their objects; the list must not keep them past that.
  questElements.clear();
  if (engine::GameObject* holder = questParentHolder.Get()) events_ui::DestroyChildren(*holder);
}

void BeginnerMissionPopup::SetFillProgress() {
  BeginnerMissionAsset& missions = Missions();
  const int total = BeginnerMissionAsset::GetCurrentPoint();
  home_ui::SetText(currentPoint, std::to_string(total));
  // Tweens from an earlier call would keep writing their old targets over the fills set below.
  for (engine::Tween& t : fillTweens_) t.Kill();
  fillTweens_.clear();
  const std::vector<int>& thresholds = missions.points;
  const int segments = static_cast<int>(std::min(fillRewards.size(), thresholds.size()));
  // Segments up to this index are full, the next one is animated and the rest are empty. With
  // thresholds 100, 200, 300 and a total of 250, passed is 1, so segment 2 gets 250 - 200 = 50 out
  // of 300 - 200 = 100. A total of exactly 200 gives passed 0, and segment 1 is animated to 100
  // out of 100.
  const int passed = missions.GetLastestPassedPointIndex();
  auto tweenTo = [this](int segment, float end) {
    engine::Image* image = fillRewards[segment].Get();
    if (!image) return;
    engine::Ref<engine::Image> ref(image);
    // The tween starts from the fill now on screen. Both callbacks test the reference, since the
    // image may be gone before the tween ends.
    fillTweens_.push_back(engine::Tween::To<float>(
                              *image, [ref] { return ref ? ref->fillAmount : 0.0f; },
                              [ref](float v) {
                                if (ref) ref->SetFillAmount(v);
                              },
                              end, kFillTime)
                              .SetUpdate(true));
  };
  for (int s = 0; s < segments; ++s) {
    if (s <= passed) {
      events_ui::SetFill(fillRewards[s], 1);
    } else if (s == passed + 1) {
      // The first segment has no threshold before it, so it is measured from 0.
      const int from = passed < 0 ? 0 : thresholds[passed];
      tweenTo(s, events_ui::Fraction(total - from, thresholds[s] - from));
    } else {
      events_ui::SetFill(fillRewards[s], 0);
    }
  }
}

void BeginnerMissionPopup::SetupThresholdPoint() {
  const auto& rewards = Missions().thresholdPointReward;
  for (size_t k = 0; k < rewards.size() && k < thresholdPoints.size(); ++k)
    if (ThresholdPointRewardElement* element = thresholdPoints[k].Get()) element->Setup(rewards[k].first);
}

void BeginnerMissionPopup::OnCloseButtonClicked() {
  Close();
  NotificationControllerUI::Run(&NotificationControllerUI::CheckNotiBeginnerMission);
}

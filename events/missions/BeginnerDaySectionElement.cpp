/*
 * Sets one day's tab against the day the missions have reached, and switches the popup to that day
 * on a tap. Setup has to run before a tap counts, since it stores the day and the lock that the
 * handler reads.
 */
#include "events/missions/BeginnerDaySectionElement.h"

#include "events/missions/BeginnerMissionAsset.h"
#include "events/missions/BeginnerMissionPopup.h"
#include "events/ui/EventsUi.h"
#include "home/HomeUi.h"

ENGINE_REGISTER_COMPONENT(BeginnerDaySectionElement)

namespace {
void Tint(const engine::Ref<engine::Button>& btn, engine::Color color) {
  if (engine::Button* b = btn.Get())
    if (engine::Image* image = b->gameObject().GetComponent<engine::Image>()) image->color = color;
}
}  // namespace

void BeginnerDaySectionElement::OnCreated() {
  if (engine::Button* b = btn.Get()) b->onClick.Connect(this, [this] { OnBtnClicked(); });
}

void BeginnerDaySectionElement::Setup(int dayIndex) {
  day = dayIndex;
  // GetDay never goes past the last day, so when the count runs beyond it the last tab stays
  // selected.
  const int shown = BeginnerMissionPopup::Missions().GetDay();
  locked = shown < day;
  home_ui::Show(locker, locked);
  if (day == shown) OnSelected();
  else OnDeseletected();
}

void BeginnerDaySectionElement::OnSelected() {
  Tint(btn, selectedColor);
  home_ui::Show(noti, false);
}

void BeginnerDaySectionElement::OnDeseletected() {
  Tint(btn, deselectedColor);
  const BeginnerMissionAsset& missions = BeginnerMissionPopup::Missions();
  // Progress is shared by all quests of a kind, so a quest of a day still to come may already be
  // finished; the first test keeps its dot off until then.
  home_ui::Show(noti, missions.atDay >= day && missions.HasClaimable(day));
}

void BeginnerDaySectionElement::OnBtnClicked() {
  if (locked) return;
  home_ui::Click();
  if (BeginnerMissionPopup* popup = BeginnerMissionPopup::instance()) {
    popup->SetupDaySectionSelection(day);
    popup->SetupQuests(day);
  }
}

/*
 * Opens and closes the daily panel and prepares its cards. Creation links each card to this panel
 * and fills it, while each later activation refreshes just the play buttons. AnimateAwake and
 * AnimateClose are a pair that share _originPos, the bottom bar's resting position.
 */
#include "events/modes/DailyEventPopup.h"

#include "battle/run/GameModeConfigs.h"
#include "home/BottomUI.h"
#include "home/HomeUi.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Screen.h"

ENGINE_REGISTER_COMPONENT(DailyEventPopup)

namespace {
constexpr float kBarDrop = 375;
}

void DailyEventPopup::OnCreated() {
  if (engine::Button* b = btnClose.Get()) b->onClick.Connect(this, [this] { Close(); });
  SetupUI();
}

void DailyEventPopup::OnActivated() {
  // A new day may have given the free plays back while the hub stayed open.
  for (const engine::Ref<DailyMissionElement>& card : listMission)
    if (DailyMissionElement* c = card.Get()) c->ShowPlayButtons();
}

void DailyEventPopup::SetupUI() {
  for (const engine::Ref<DailyMissionElement>& card : listMission)
    if (DailyMissionElement* c = card.Get()) {
      // The card reads playStarting through its owner, which is how a play on one card blocks the
      // others.
      c->owner = this;
      c->SetupUI();
    }
}

// Switches the panel off at once, without a slide. The game mode is reset here and not in
// AnimateClose.
void DailyEventPopup::Close() {
  home_ui::Click();
  if (BottomUI::HasInstance()) BottomUI::Instance()->gameObject().SetActive(true);
  gameObject().SetActive(false);
  GameModeConfigs::Instance()->game_mode = GAME_MODE::Campaign;
}

void DailyEventPopup::AnimateAwake() {
  engine::GameObject* bar = BottomUI::HasInstance() ? &BottomUI::Instance()->gameObject() : nullptr;
  // Read before the tween moves the bar, because AnimateClose sends it back to this height. From a
  // resting y of 0 the bar heads for -375.
  if (bar) _originPos = bar->transform().localPosition();
  gameObject().SetActive(true);
  engine::Tween::LocalMoveX(transform(), 0, durationAnim);
  if (bar) {
    engine::Tween::LocalMoveY(bar->transform(), _originPos.y - kBarDrop, durationAnim);
    bar->SetActive(false);
  }
}

void DailyEventPopup::AnimateClose() {
  const float width = engine::Screen::Of().LogicalSize().x;
  engine::GameObject* self = &gameObject();
  // The panel is switched off when the slide ends, not before, so it stays active on its way out
  // to the left.
  engine::Tween::LocalMoveX(transform(), -width, durationAnim).OnComplete([self] { self->SetActive(false); });
  if (BottomUI::HasInstance()) {
    engine::GameObject& bar = BottomUI::Instance()->gameObject();
    bar.SetActive(true);
    engine::Tween::LocalMoveY(bar.transform(), _originPos.y, durationAnim);
  }
}

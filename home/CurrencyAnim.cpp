/*
 * Runs the icon burst as one coroutine plus a tween per icon. OnCreated records where each icon
 * rests and hides it; PlayAnim relies on that record to put the icons back before it starts
 * IEPlay. IEPlay moves the parent to the start point, pops it to full size, then launches the
 * icons at a fixed gap. Both end points pass through LocalPositionAt, which turns screen pixels
 * into a local position.
 */
#include "home/CurrencyAnim.h"

#include <memory>

#include "platform/tween/Tween.h"
#include "platform/ui/RectTransform.h"

ENGINE_REGISTER_COMPONENT(CurrencyAnim)

void CurrencyAnim::OnCreated() {
  iconsLocalPositions.clear();
  for (auto& icon : icons) {
    engine::GameObject* go = icon.Get();
    // An empty slot still gets an entry, which keeps both lists matched by index.
    iconsLocalPositions.push_back(go ? go->transform().localPosition() : engine::Vec3{});
    if (go) go->SetActive(false);
  }
}

engine::Vec2 CurrencyAnim::ScreenCentre(const engine::GameObject& widget) {
  const engine::Rect r = engine::ScreenLayoutOf(widget).rect;
  return {r.x + r.width * 0.5f, r.y + r.height * 0.5f};
}

engine::Vec3 CurrencyAnim::LocalPositionAt(const engine::GameObject& widget, engine::Vec2 screenPoint) {
  const engine::RectTransform::Layout l = engine::ScreenLayoutOf(widget);
  const engine::Vec3 lp = widget.transform().localPosition();
  const engine::Vec3 ls = widget.transform().localScale();
  engine::Vec2 pivot{0.5f, 0.5f};
  if (auto* rt = widget.GetComponent<engine::RectTransform>()) pivot = rt->pivot;
  // Pivot y counts from the bottom but screen y from the top, hence 1 - pivot.y: a rect at y 100
  // with height 40 has its pivot at 100 for pivot y 1 and at 140 for 0.
  const engine::Vec2 now{l.rect.x + l.rect.width * pivot.x, l.rect.y + l.rect.height * (1 - pivot.y)};
  // The local position moves the widget in its parent's units, and screen y grows downwards.
  const float sx = ls.x != 0 ? l.scale.x / ls.x : 1, sy = ls.y != 0 ? l.scale.y / ls.y : 1;
  // Dividing out the widget's own scale leaves its parent's. With a screen scale of 3 and a local
  // scale of 1.5, 30 pixels to the right become 15 local units. An axis with zero scale does not
  // move.
  return {lp.x + (sx != 0 ? (screenPoint.x - now.x) / sx : 0), lp.y - (sy != 0 ? (screenPoint.y - now.y) / sy : 0),
          lp.z};
}

void CurrencyAnim::PlayAnim(engine::Vec2 startPosition, engine::Vec2 endPosition, std::function<void()> onUpdate,
                            std::function<void()> onCompleteUpdate, std::function<void()> onComplete) {
  if (_threadAnimation) StopRoutine(_threadAnimation);
  _threadAnimation = {};
  for (size_t i = 0; i < icons.size() && i < iconsLocalPositions.size(); ++i)
    if (engine::GameObject* go = icons[i].Get()) go->transform().SetLocalPosition(iconsLocalPositions[i]);
  if (!gameObject().activeInHierarchy()) {
    // Nothing can fly from an inactive bar; the caller still gets its end step.
    if (onComplete) onComplete();
    return;
  }
  _threadAnimation = StartRoutine(IEPlay(startPosition, endPosition, std::move(onUpdate), std::move(onCompleteUpdate),
                                         std::move(onComplete)));
}

engine::Routine CurrencyAnim::IEPlay(engine::Vec2 start, engine::Vec2 end, std::function<void()> onUpdate,
                                     std::function<void()> onCompleteUpdate, std::function<void()> onComplete) {
  if (engine::GameObject* parent = parentTra.Get()) {
    engine::Transform& t = parent->transform();
    // Measured at full size: a burst of scale 0 has no extent to place.
    t.SetLocalScale({1, 1, 1});
    t.SetLocalPosition(LocalPositionAt(*parent, start));
    t.SetLocalScale({0, 0, 0});
  }
  for (auto& icon : icons)
    if (engine::GameObject* go = icon.Get()) go->SetActive(true);
  if (engine::GameObject* parent = parentTra.Get()) engine::Tween::Scale(parent->transform(), 1.0f, kPopTime);
  co_await engine::WaitForSeconds{kPopTime};

  // Shared because several icons can be in flight at once and their tweens all call the same
  // callbacks, even after this coroutine has ended.
  auto step = std::make_shared<std::function<void()>>(std::move(onUpdate));
  auto arrived = std::make_shared<std::function<void()>>(std::move(onCompleteUpdate));
  for (auto& icon : icons) {
    co_await engine::WaitForSeconds{kIconGap};
    engine::GameObject* go = icon.Get();
    if (!go) continue;
    engine::Ref<engine::GameObject> ref(go);
    // Measured only after the pop, when the parent has its full scale; at scale 0 the distance
    // could not be converted.
    const engine::Vec3 target = LocalPositionAt(*go, end);
    engine::Tween::To<engine::Vec3>(
        *go, [ref] { return ref->transform().localPosition(); },
        [ref, step](engine::Vec3 v) {
          ref->transform().SetLocalPosition(v);
          if (*step) (*step)();
        },
        target, kFlightTime)
        .SetEase(engine::Ease::InOutElastic)
        .OnComplete([ref, arrived] {
          if (*arrived) (*arrived)();
          if (engine::GameObject* g = ref.Get()) g->SetActive(false);
        });
  }
  // Counts from the last launch, so it covers the 0.5 second flight and leaves 0.6 seconds after
  // landing. Ten icons take about 0.2 + 1.0 + 1.1 = 2.3 seconds in all.
  co_await engine::WaitForSeconds{kEndWait};
  // Cleared before the callback, so IsPlaying is already false there and a new burst started from
  // it does not try to stop this routine.
  _threadAnimation = {};
  if (onComplete) onComplete();
}

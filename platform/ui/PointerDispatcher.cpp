/*
 * Follows one pointer from press through moves to release and calls the handlers of the objects
 * involved. A press finds its target by raycast and remembers one object for the press and one for
 * a drag; later moves go to the remembered drag object, wherever the pointer is. The release casts
 * again to decide whether it was a click. The objects are held as references in the shared event
 * data and looked up again at each step, since handlers may change the tree in between.
 */
#include "platform/ui/PointerDispatcher.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectTransform.h"

namespace engine {

namespace {

bool Masked(const GameObject& go) {
  auto* mask = go.GetComponent<RectMask>();
  return mask && mask->enabled();
}

GameObject* RaycastNode(GameObject& go, const RectTransform::Layout& layout, Vec2 p) {
  if (!go.activeInHierarchy()) return nullptr;
  bool hasTarget = false;
  for (const auto& c : go.Components()) {
    Component* comp = c.get();
    if (auto* group = dynamic_cast<CanvasGroup*>(comp); group && group->enabled() && !group->blocksRaycasts)
      return nullptr;
    if (auto* g = dynamic_cast<Graphic*>(comp); g && g->raycastTarget && g->IsActiveAndEnabled()) hasTarget = true;
  }
  const bool inside = layout.rect.Contains(p);
  // Only a mask cuts off the children here; without one, a child lying outside its parent's
  // rectangle can still be hit.
  if (!inside && Masked(go)) return nullptr;
  const auto& children = go.Children();
  // Reverse drawing order, children before the object itself, so the hit is what was painted last.
  for (size_t i = children.size(); i-- > 0;) {
    GameObject& child = *children[i];
    if (!child.activeSelf() || Canvas::DrawsItself(child)) continue;
    if (GameObject* hit = RaycastNode(child, LayoutObject(child, layout), p)) return hit;
  }
  return hasTarget && inside ? &go : nullptr;
}

bool Usable(Component* c) { return c && c->IsActiveAndEnabled() && !c->IsDestroyPending(); }

// The nearest object from `from` upwards with an active component implementing H.
template <class H>
GameObject* HandlerObject(GameObject* from) {
  for (GameObject* o = from; o; o = o->Parent()) {
    for (const auto& c : o->Components())
      if (Usable(c.get()) && dynamic_cast<H*>(c.get())) return o;
  }
  return nullptr;
}

// The drag handler nearest to `from` upwards that takes a drag along `travel`; `from` itself when
// none above it does, so a drag nobody claims behaves as it always did.
GameObject* DragTaker(GameObject* from, Vec2 travel) {
  // Climbs from one drag handler to the next, asking each about the direction: a row that refuses
  // a vertical travel passes it to the page above.
  for (GameObject* o = from; o; o = HandlerObject<DragHandler>(o->Parent())) {
    for (const auto& c : o->Components())
      if (auto* h = dynamic_cast<DragHandler*>(c.get()); h && Usable(c.get()) && h->TakesDrag(travel)) return o;
  }
  return from;
}

// Calls every active handler of kind H on `go` itself.
template <class H, class Fn>
void Execute(GameObject* go, Fn&& fn) {
  if (!go) return;
  // Targets are collected first and checked again before each call, because a handler may disable
  // or destroy components, or add some, while the event is delivered.
  std::vector<Ref<Component>> targets;
  for (const auto& c : go->Components())
    if (Usable(c.get()) && dynamic_cast<H*>(c.get())) targets.emplace_back(c.get());
  for (auto& t : targets)
    if (Usable(t.Get())) fn(*dynamic_cast<H*>(t.Get()));
}

}  // namespace

GameObject* PointerDispatcher::Raycast(Vec2 point, const std::vector<Canvas*>& canvases) {
  for (size_t i = canvases.size(); i-- > 0;) {
    Canvas* canvas = canvases[i];
    if (!Usable(canvas)) continue;
    if (GameObject* hit = RaycastNode(canvas->gameObject(), canvas->OwnLayout(), point)) return hit;
  }
  return nullptr;
}

void PointerDispatcher::Process(const InputState& input, const std::vector<Canvas*>& canvases) {
  const Vec2 pos = input.pointerPosition;
  // The release of the running press comes before a new press, so an input that carries both ends
  // the old one first.
  if (down_ && input.pointerUp) {
    // The last stretch may cross the drag threshold, which must be known before the release
    // decides on a click.
    if (pos != data_.position) Move(pos);
    Release(pos, canvases);
  }
  if (input.pointerDown) {
    Press(pos, input.pointerId, canvases);
    // A press and release within one input still make a complete tap.
    if (!input.pointerHeld) Release(pos, canvases);
  } else if (down_ && pos != data_.position) {
    Move(pos);
  }
}

void PointerDispatcher::Press(Vec2 pos, int id, const std::vector<Canvas*>& canvases) {
  data_ = PointerEventData{};
  data_.pointerId = id;
  data_.position = data_.pressPosition = pos;
  data_.eligibleForClick = true;
  // Set even when nothing is hit, so the press is tracked until its release.
  down_ = true;
  GameObject* hit = Raycast(pos, canvases);
  data_.pressRaycast = hit;
  if (!hit) return;
  // The nearest press handler wins; only when there is none does the nearest click handler become
  // the pressed object, so that it can still receive its click.
  GameObject* press = HandlerObject<PointerDownHandler>(hit);
  if (press) Execute<PointerDownHandler>(press, [&](PointerDownHandler& h) { h.OnPointerDown(data_); });
  else press = HandlerObject<PointerClickHandler>(hit);
  data_.pointerPress = press;
  data_.pointerDrag = HandlerObject<DragHandler>(hit);
}

void PointerDispatcher::Move(Vec2 pos) {
  data_.delta = pos - data_.position;
  data_.position = pos;
  GameObject* drag = data_.pointerDrag.Get();
  if (!drag) return;
  // With a threshold of 10, a travel of 6 across and 8 down has length 10 and starts the drag. An
  // object that is both pressed and dragged stays pressed, and gets its pointer-up at the release.
  if (!data_.dragging && (pos - data_.pressPosition).Magnitude() >= dragThreshold) {
    data_.dragging = true;
    drag = DragTaker(drag, pos - data_.pressPosition);
    data_.pointerDrag = drag;
    data_.eligibleForClick = false;
    // The drag takes the pointer: the pressed control lets go without a tap.
    if (GameObject* press = data_.pointerPress.Get(); press && press != drag) {
      Execute<PointerUpHandler>(press, [&](PointerUpHandler& h) { h.OnPointerUp(data_); });
      data_.pointerPress = nullptr;
    }
    Execute<BeginDragHandler>(drag, [&](BeginDragHandler& h) { h.OnBeginDrag(data_); });
  }
  if (data_.dragging)
    Execute<DragHandler>(data_.pointerDrag.Get(), [&](DragHandler& h) { h.OnDrag(data_); });
}

void PointerDispatcher::Release(Vec2 pos, const std::vector<Canvas*>& canvases) {
  data_.delta = pos - data_.position;
  data_.position = pos;
  if (GameObject* press = data_.pointerPress.Get()) {
    Execute<PointerUpHandler>(press, [&](PointerUpHandler& h) { h.OnPointerUp(data_); });
    // The cast follows the pointer-up call, so it sees what that handler changed. A click needs
    // the nearest click handler here to be the pressed object itself; sliding off the control
    // gives none.
    GameObject* clickTarget = HandlerObject<PointerClickHandler>(Raycast(pos, canvases));
    if (data_.eligibleForClick && clickTarget == data_.pointerPress.Get())
      Execute<PointerClickHandler>(clickTarget, [&](PointerClickHandler& h) { h.OnPointerClick(data_); });
  }
  // The end of a drag comes after pointer-up and click, and is sent only if the threshold was
  // crossed.
  if (data_.dragging)
    Execute<EndDragHandler>(data_.pointerDrag.Get(), [&](EndDragHandler& h) { h.OnEndDrag(data_); });
  data_.dragging = false;
  data_.pointerPress = nullptr;
  data_.pointerDrag = nullptr;
  down_ = false;
}

// Sends pointer-up and, during a drag, its end, but no click; then the event data is wiped,
// whereas a release keeps the last position.
void PointerDispatcher::Cancel() {
  if (!down_) return;
  data_.eligibleForClick = false;
  Execute<PointerUpHandler>(data_.pointerPress.Get(), [&](PointerUpHandler& h) { h.OnPointerUp(data_); });
  if (data_.dragging)
    Execute<EndDragHandler>(data_.pointerDrag.Get(), [&](EndDragHandler& h) { h.OnEndDrag(data_); });
  data_ = PointerEventData{};
  down_ = false;
}

}  // namespace engine

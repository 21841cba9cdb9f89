/*
 * Works out world poses on demand by walking the parent_ links, and turns world values back into
 * local ones when they are set. No world value is cached, so a query costs one step per ancestor
 * and a change to an ancestor shows in the next query. Reparenting and sibling moves edit the
 * vectors of unique_ptr that own the objects, so ownership moves with the order. The world setters
 * read the current parent, so the links must be in place before a world pose is applied.
 */
#include "platform/engine/Transform.h"

#include <algorithm>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"

namespace engine {

Vec3 Transform::position() const {
  // Starts from the local position because an object's own rotation and scale do not move its own
  // origin; only the ancestors' do.
  Vec3 p = localPosition_;
  for (GameObject* o = owner_->parent_; o; o = o->parent_) {
    const Transform& t = o->transform_;
    p = t.localRotation_ * Vec3::Scale(t.localScale_, p) + t.localPosition_;
  }
  return p;
}

Quat Transform::rotation() const {
  Quat q = localRotation_;
  // Each ancestor multiplies from the left, so the child's turn is applied first and the root's
  // last. Quaternion products do not commute, so the order matters.
  for (GameObject* o = owner_->parent_; o; o = o->parent_) q = o->transform_.localRotation_ * q;
  return q;
}

Vec3 Transform::lossyScale() const {
  Vec3 s = localScale_;
  // Scales are multiplied per axis and rotations are ignored, so under a rotated, unevenly scaled
  // parent this only approximates the real shape.
  for (GameObject* o = owner_->parent_; o; o = o->parent_) s = Vec3::Scale(o->transform_.localScale_, s);
  return s;
}

Vec3 Transform::TransformPoint(Vec3 local) const {
  Vec3 p = local;
  for (const GameObject* o = owner_; o; o = o->parent_) {
    const Transform& t = o->transform_;
    p = t.localRotation_ * Vec3::Scale(t.localScale_, p) + t.localPosition_;
  }
  return p;
}

namespace {
// An axis scaled by zero has lost its original value, so 0 stands in for the infinity or NaN a
// division would give.
Vec3 SafeDivide(Vec3 v, Vec3 s) {
  return {s.x != 0 ? v.x / s.x : 0, s.y != 0 ? v.y / s.y : 0, s.z != 0 ? v.z / s.z : 0};
}
}  // namespace

Vec3 Transform::InverseTransformPoint(Vec3 world) const {
  // From the root down to this object; recursion instead of a list of the chain, because every
  // placement of a parented object comes through here (pooled bullets, each physics step).
  const Vec3 p = owner_->parent_ ? owner_->parent_->transform_.InverseTransformPoint(world) : world;
  // Undoes TransformPoint in reverse order: translation, rotation, then scale. With an unrotated
  // parent at x 10 with scale 2 and this object at local x 3, world x 16 becomes 3 in the parent
  // and 0 here.
  return SafeDivide(localRotation_.Inverse() * (p - localPosition_), localScale_);
}

void Transform::SetPosition(Vec3 world) {
  Transform* p = parent();
  localPosition_ = p ? p->InverseTransformPoint(world) : world;
}

void Transform::SetRotation(Quat world) {
  Transform* p = parent();
  // World rotation is parent * local, so the parent's inverse goes on the left. Normalizing stops
  // rounding errors from building up over repeated sets.
  localRotation_ = (p ? p->rotation().Inverse() * world : world).Normalized();
}

void Transform::LookAt(Vec3 target, Vec3 up) {
  Vec3 d = target - position();
  // A target closer than about 1e-6 units gives no usable direction, so the rotation is kept.
  if (d.SqrMagnitude() < 1e-12f) return;
  SetRotation(Quat::LookRotation(d, up));
}

Transform* Transform::parent() const { return owner_->parent_ ? &owner_->parent_->transform_ : nullptr; }

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
  GameObject& go = *owner_;
  if (newParent == parent()) return;
  if (newParent && (newParent == this || newParent->IsChildOf(*this))) return;  // would make a cycle
  // The world pose has to be read before the detach, while the old ancestors are still linked.
  Vec3 wp = position();
  Quat wr = rotation();
  Vec3 ws = lossyScale();
  Engine& e = Engine::Current();
  Scene* targetScene = newParent ? nullptr : (go.scene() ? go.scene() : e.activeScene_);
  // From here until it is stored again, this local pointer is the object's owner and keeps `go`
  // valid.
  auto owned = e.DetachObject(go);
  if (newParent) {
    GameObject& p = newParent->gameObject();
    go.parent_ = &p;
    p.children_.push_back(std::move(owned));
  } else {
    e.AddRoot(*targetScene, std::move(owned));
  }
  if (worldPositionStays) {
    SetPosition(wp);
    SetRotation(wr);
    // The local scale is the old world scale over the new parent's: 6 under a parent of 3 becomes
    // 2. A root divides by one.
    Vec3 ps = newParent ? newParent->lossyScale() : Vec3::One();
    localScale_ = SafeDivide(ws, ps);
  }
  if (!go.dormant_) {
    // A root counts as having an active parent, so its own flag decides. The object may have moved
    // between active and inactive branches, hence the new propagation.
    bool parentActive = newParent ? newParent->gameObject().activeInHierarchy_ : true;
    e.Propagate(go, parentActive && go.activeSelf_);
  }
}

int Transform::childCount() const { return static_cast<int>(owner_->children_.size()); }

Transform* Transform::GetChild(int index) const {
  if (index < 0 || index >= childCount()) return nullptr;
  return &owner_->children_[index]->transform_;
}

Transform* Transform::Find(const std::string& path) const {
  const Transform* t = this;
  size_t start = 0;
  while (t && start <= path.size()) {
    size_t slash = path.find('/', start);
    std::string part = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
    const Transform* next = nullptr;
    // The first child with a matching name wins, so later siblings of the same name cannot be
    // reached by path. A part without a match leaves t null and ends the search.
    for (const auto& c : t->owner_->children_)
      if (c->name_ == part) {
        next = &c->transform_;
        break;
      }
    t = next;
    if (slash == std::string::npos) break;
    start = slash + 1;
  }
  return const_cast<Transform*>(t);
}

Transform& Transform::root() const {
  GameObject* r = owner_;
  while (r->parent_) r = r->parent_;
  return r->transform_;
}

namespace {
std::vector<std::unique_ptr<GameObject>>& SiblingList(GameObject& go) {
  if (go.Parent()) return const_cast<std::vector<std::unique_ptr<GameObject>>&>(go.Parent()->Children());
  return const_cast<std::vector<std::unique_ptr<GameObject>>&>(go.scene()->Roots());
}
}  // namespace

int Transform::GetSiblingIndex() const {
  if (!owner_->parent_ && !owner_->scene()) return 0;
  auto& list = SiblingList(*owner_);
  for (size_t i = 0; i < list.size(); ++i)
    if (list[i].get() == owner_) return static_cast<int>(i);
  return 0;
}

void Transform::SetSiblingIndex(int index) {
  if (!owner_->parent_ && !owner_->scene()) return;
  auto& list = SiblingList(*owner_);
  int cur = GetSiblingIndex();
  // Clamping lets callers pass any number; SetAsLastSibling relies on it by passing a huge one.
  index = std::clamp(index, 0, static_cast<int>(list.size()) - 1);
  if (cur == index) return;
  auto owned = std::move(list[cur]);
  // The index is the final position, counted after removal: moving A to 2 in A B C D gives B C D,
  // then B C A D.
  list.erase(list.begin() + cur);
  list.insert(list.begin() + index, std::move(owned));
}

void Transform::SetAsLastSibling() { SetSiblingIndex(1 << 30); }

bool Transform::IsChildOf(const Transform& other) const {
  // The walk starts at the object itself, so a transform counts as a child of itself.
  for (const GameObject* o = owner_; o; o = o->parent_)
    if (&o->transform_ == &other) return true;
  return false;
}

}  // namespace engine

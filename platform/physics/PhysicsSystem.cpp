#include "platform/physics/PhysicsSystem.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <unordered_map>

#include "platform/engine/Log.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"

namespace engine {

namespace {

// A transform that jumps further than this within one step was placed, not moved: sweeping
// the jump would report everything between the old and the new place.
constexpr float kMaxSweptMove = 3.0f;
constexpr float kGroundHalfSize = 1000.0f;

bool SamePose(Vec3 a, Vec3 b) { return a == b; }

// The world keeps a rotation as a matrix, so one read back differs from the quaternion it was
// given in the last bits; either sign of a quaternion is the same rotation.
bool SameRotation(Quat a, Quat b) {
  constexpr float kTolerance = 1e-5f;
  auto near = [&](float s) {
    return std::fabs(a.x - s * b.x) <= kTolerance && std::fabs(a.y - s * b.y) <= kTolerance &&
           std::fabs(a.z - s * b.z) <= kTolerance && std::fabs(a.w - s * b.w) <= kTolerance;
  };
  return near(1) || near(-1);
}

bool SameDesc(const BodyDesc& a, const BodyDesc& b) {
  return a.shape == b.shape && a.halfExtents == b.halfExtents && a.radius == b.radius &&
         a.height == b.height && a.axis == b.axis && a.center == b.center &&
         a.isTrigger == b.isTrigger && a.kind == b.kind && a.mass == b.mass &&
         a.useGravity == b.useGravity;
}

float SmallestHalfSize(const BodyDesc& d) {
  switch (d.shape) {
    case ShapeKind::Box:
      return std::min({d.halfExtents.x, d.halfExtents.y, d.halfExtents.z});
    case ShapeKind::Sphere:
    case ShapeKind::Capsule:
      return d.radius;
  }
  return d.radius;
}

// The narrowest a shape is across, in any direction; a bad size counts as nothing.
float Thickness(const BodyDesc& d) {
  float h = SmallestHalfSize(d);
  return h > 0 ? 2 * h : 0.0f;
}

// A Rigidbody simulates its object's colliders while it is switched on. One that its object's
// activation is about to switch on (it comes after the collider on the object) already counts,
// so that a pooled object coming back keeps its body instead of having it rebuilt as a static
// one and then as a simulated one again.
bool Simulates(const Rigidbody* rb) {
  return rb && (rb->IsActiveAndEnabled() ||
                (rb->enabled() && !rb->IsDestroyPending() && rb->gameObject().activeInHierarchy()));
}

// A touching pair of colliders, ordered by instance id (a < b). Each side's slot in the
// system's list comes along, so that handing out a step's events finds the colliders without a
// search; the id tells whether the slot still holds the same collider.
struct Pair {
  uint64_t a = 0, b = 0;
  bool trigger = false;
  int slotA = -1, slotB = -1;
  bool operator<(const Pair& o) const {
    if (a != o.a) return a < o.a;
    if (b != o.b) return b < o.b;
    return trigger < o.trigger;
  }
  // A live collider keeps its slot, so the ids decide.
  bool operator==(const Pair& o) const { return a == o.a && b == o.b && trigger == o.trigger; }
};

}  // namespace

struct PhysicsSystem::Impl {
  enum class Kind { Enter, Stay, Exit };
  struct Event {
    Kind kind;
    Pair pair;
    uint64_t switchedOff = 0;  // for an Exit: the side that went, which hears nothing
  };

  // What Refresh last found on a collider's object, so that following the transforms every
  // step need not search the object's components: the Rigidbody's own hooks and the colliders'
  // attach and detach refresh in full whenever the answer could change.
  struct Lookup {
    bool known = false;
    bool hasRigidbody = false;
    bool simulated = false;
    Ref<Rigidbody> rigidbody;
  };

  std::vector<Collider*> colliders;  // holes are null
  std::vector<Lookup> lookups;       // by slot, like `colliders`
  std::vector<int> freeSlots;
  std::unordered_map<uint64_t, Collider*> byId;       // instance id -> collider
  std::unordered_map<BodyId, Collider*> bodyOwner;     // body -> its collider
  std::vector<Pair> touching;                          // sorted, after the last step
  std::vector<Pair> now;
  std::vector<Event> events;
  std::vector<Event> delivering;    // the step's events while handlers run (kept for its storage)
  std::vector<Event> pendingExits;  // pairs ended by switching a collider off
  std::vector<GameObject*> stepObjects, stepCarried;  // kept between steps for their storage
  std::vector<Collider*> live;                          // the same, for the step's own lists
  struct Start {
    Collider* c;
    Vec3 from;
  };
  std::vector<Start> dynamicStarts;

  bool groundEnabled = true;
  int groundLayer = 0;
  std::string groundTag = "Untagged";
  Ref<GameObject> ground;
  bool makingGround = false;
  int64_t lastSyncFrame = -1;

  static Pair MakePair(const Collider& x, const Collider& y, bool trigger) {
    const uint64_t ix = x.InstanceId(), iy = y.InstanceId();
    return ix < iy ? Pair{ix, iy, trigger, x.slot_, y.slot_} : Pair{iy, ix, trigger, y.slot_, x.slot_};
  }

  // The collider a pair names on one side, while it is still in the system.
  Collider* At(int slot, uint64_t id) const {
    if (slot < 0 || static_cast<size_t>(slot) >= colliders.size()) return nullptr;
    Collider* c = colliders[static_cast<size_t>(slot)];
    return c && c->InstanceId() == id ? c : nullptr;
  }
};

PhysicsSystem::PhysicsSystem() : world_(std::make_unique<PhysicsWorld>()), impl_(std::make_unique<Impl>()) {}

PhysicsSystem::~PhysicsSystem() {
  // Colliders outlive the system only while the engine tears down; they must not call back.
  for (Collider* c : impl_->colliders)
    if (c) c->body_ = kNoBody, c->slot_ = -1;
}

PhysicsSystem& PhysicsSystem::Get() {
  PhysicsSystem& s = Engine::Current().GetOrAddSystem<PhysicsSystem>();
  s.EnsureGround();
  return s;
}

void PhysicsSystem::EnsureGround() {
  Impl& m = *impl_;
  if (!m.groundEnabled || m.ground || m.makingGround || Engine::Current().isShuttingDown()) return;
  m.makingGround = true;
  GameObject& go = GameObject::Create("Ground");
  go.SetHidden(true);
  go.SetTag(m.groundTag);
  go.SetLayer(m.groundLayer);
  go.KeepAcrossScenes();
  auto& box = go.AddComponent<BoxCollider>();
  box.size = {2 * kGroundHalfSize, 1, 2 * kGroundHalfSize};
  box.center = {0, -0.5f, 0};
  m.ground = Ref<GameObject>(&go);
  m.makingGround = false;
  Refresh(box);
}

void PhysicsSystem::SetGroundPlane(bool enabled, int layer, const std::string& tag) {
  Impl& m = *impl_;
  m.groundEnabled = enabled;
  m.groundLayer = layer;
  m.groundTag = tag;
  if (GameObject* g = m.ground.Get()) {
    if (!enabled) {
      g->SetActive(false);
      Engine::Destroy(*g);
      m.ground.Reset();
      return;
    }
    g->SetTag(tag);
    g->SetLayer(layer);
    if (auto* box = g->GetComponent<BoxCollider>()) Refresh(*box);
    return;
  }
  EnsureGround();
}

Collider* PhysicsSystem::groundCollider() const {
  GameObject* g = impl_->ground.Get();
  return g ? g->GetComponent<BoxCollider>() : nullptr;
}

// ---- bodies ----

void PhysicsSystem::Attach(Collider& c) {
  Impl& m = *impl_;
  if (c.slot_ < 0) {
    if (!m.freeSlots.empty()) {
      c.slot_ = m.freeSlots.back();
      m.freeSlots.pop_back();
      m.colliders[c.slot_] = &c;
      m.lookups[c.slot_] = {};
    } else {
      c.slot_ = static_cast<int>(m.colliders.size());
      m.colliders.push_back(&c);
      m.lookups.emplace_back();
    }
    m.byId[c.InstanceId()] = &c;
  }
  const BodyId before = c.body_;
  Refresh(c);
  if (c.body_ == kNoBody) return;
  Transform& t = c.transform();
  c.syncedPosition_ = t.position();
  c.syncedRotation_ = t.rotation();
  world_->SetPose(c.body_, c.syncedPosition_, c.syncedRotation_);
  world_->SetEnabled(c.body_, true);
  c.lastStepPosition_ = c.syncedPosition_;
  if (Rigidbody* rb = c.attachedRigidbody(); rb && c.primary_ && c.built_.kind == BodyKind::Dynamic) {
    if (rb->hasPendingVelocity_) {
      world_->SetVelocity(c.body_, rb->pendingVelocity_);
      rb->hasPendingVelocity_ = false;
    } else if (c.body_ == before) {
      // A body kept from before starts at rest, as a new one would.
      world_->SetVelocity(c.body_, {});
      rb->restingBody_ = kNoBody;
    }
  }
  // Colliders sharing the object may hand the simulation over.
  RefreshObject(c.gameObject());
}

void PhysicsSystem::Detach(Collider& c, bool destroyed) {
  Impl& m = *impl_;
  if (c.slot_ < 0) return;
  const uint64_t id = c.InstanceId();
  // Its pairs end now, so that switching it back on over the same overlap is a new Enter; the
  // other side hears the Exit with the next step.
  auto out = std::remove_if(m.touching.begin(), m.touching.end(), [&](const Pair& p) {
    if (p.a != id && p.b != id) return false;
    if (!destroyed) m.pendingExits.push_back({Impl::Kind::Exit, p, id});
    return true;
  });
  m.touching.erase(out, m.touching.end());
  if (destroyed) {
    for (auto& e : m.pendingExits)
      if (e.pair.a == id || e.pair.b == id) e.pair = {};
  }
  if (c.body_ != kNoBody) {
    if (destroyed) {
      world_->Destroy(c.body_);
      m.bodyOwner.erase(c.body_);
      c.body_ = kNoBody;
    } else {
      world_->SetEnabled(c.body_, false);
    }
  }
  if (destroyed) {
    m.byId.erase(id);
    m.colliders[c.slot_] = nullptr;
    m.lookups[c.slot_] = {};
    m.freeSlots.push_back(c.slot_);
    c.slot_ = -1;
  }
  if (!destroyed && !c.gameObject().IsDestroyPending()) RefreshObject(c.gameObject());
}

void PhysicsSystem::Refresh(Collider& c, bool useLookup) {
  GameObject& go = c.gameObject();
  BodyDesc d;
  c.FillShape(d, c.transform().lossyScale());
  d.isTrigger = c.isTrigger;
  d.layer = go.layer();
  d.group = go.InstanceId();
  d.userData = c.InstanceId();

  Impl::Lookup* lookup = c.slot_ >= 0 ? &impl_->lookups[c.slot_] : nullptr;
  Rigidbody* rb = nullptr;
  bool simulated = false;
  bool reuse = useLookup && lookup && lookup->known;
  if (reuse) {
    // A Rigidbody gone since then leaves the search to be made again.
    rb = lookup->hasRigidbody ? lookup->rigidbody.Get() : nullptr;
    simulated = Simulates(rb);
    reuse = (!lookup->hasRigidbody || rb) && simulated == lookup->simulated;
  }
  if (!reuse) {
    rb = go.GetComponent<Rigidbody>();
    simulated = Simulates(rb);
    c.primary_ = false;
    if (simulated && !c.IsController()) {
      for (const auto& comp : go.Components()) {
        auto* other = dynamic_cast<Collider*>(comp.get());
        if (!other || other->IsController() || !other->IsActiveAndEnabled()) continue;
        c.primary_ = other == &c;
        break;
      }
    }
    if (lookup) *lookup = {true, rb != nullptr, simulated, Ref<Rigidbody>(rb)};
  }
  if (c.primary_) {
    d.kind = rb->isKinematic ? BodyKind::Kinematic : BodyKind::Dynamic;
    d.mass = rb->mass;
    d.useGravity = rb->useGravity;
  } else if (simulated || c.IsController()) {
    d.kind = BodyKind::Kinematic;
  } else {
    d.kind = BodyKind::Static;
  }

  if (c.body_ != kNoBody && SameDesc(d, c.built_)) {
    if (d.layer != c.built_.layer) {
      world_->SetLayer(c.body_, d.layer);
      c.built_.layer = d.layer;
    }
    return;
  }
  // Kinematic <-> simulated switches in place; anything else makes a new body (the collider's
  // pairs are kept by the system, so a new body over the same overlap is no new Enter).
  if (c.body_ != kNoBody) {
    BodyDesc a = c.built_, b = d;
    a.kind = b.kind = BodyKind::Dynamic;
    a.mass = b.mass;
    a.useGravity = b.useGravity;
    bool onlyKind = SameDesc(a, b) && c.built_.mass == d.mass && c.built_.useGravity == d.useGravity &&
                    c.built_.kind != BodyKind::Static && d.kind != BodyKind::Static;
    if (onlyKind) {
      world_->SetKinematic(c.body_, d.kind == BodyKind::Kinematic);
      if (rb) rb->restingBody_ = kNoBody;  // the switch cleared the velocity
      if (d.layer != c.built_.layer) world_->SetLayer(c.body_, d.layer);
      c.built_ = d;
      if (d.kind == BodyKind::Dynamic && rb && rb->hasPendingVelocity_) {
        world_->SetVelocity(c.body_, rb->pendingVelocity_);
        rb->hasPendingVelocity_ = false;
      }
      return;
    }
    if (c.built_.kind == BodyKind::Dynamic && d.kind == BodyKind::Dynamic && rb && !rb->hasPendingVelocity_) {
      rb->pendingVelocity_ = world_->GetVelocity(c.body_);
      rb->hasPendingVelocity_ = true;
    }
    world_->Destroy(c.body_);
    impl_->bodyOwner.erase(c.body_);
    c.body_ = kNoBody;
  }
  Transform& t = c.transform();
  d.position = t.position();
  d.rotation = t.rotation();
  c.syncedPosition_ = d.position;
  c.syncedRotation_ = d.rotation;
  c.built_ = d;
  c.body_ = world_->Create(d);
  impl_->bodyOwner[c.body_] = &c;
  if (!c.IsActiveAndEnabled()) world_->SetEnabled(c.body_, false);
  if (d.kind == BodyKind::Dynamic && rb && rb->hasPendingVelocity_) {
    world_->SetVelocity(c.body_, rb->pendingVelocity_);
    rb->hasPendingVelocity_ = false;
  }
}

void PhysicsSystem::RefreshObject(GameObject& go) {
  for (Collider* c : go.GetComponents<Collider>())
    if (c->slot_ >= 0 && c->IsActiveAndEnabled()) Refresh(*c);
}

Collider* PhysicsSystem::ColliderOf(uint64_t userData) const {
  auto it = impl_->byId.find(userData);
  return it == impl_->byId.end() ? nullptr : it->second;
}

void PhysicsSystem::SyncTransforms() { SyncBodies(nullptr); }

void PhysicsSystem::SyncBodies(std::vector<Collider*>* live) {
  for (Collider* c : impl_->colliders) {
    if (!c || c->body_ == kNoBody || !c->IsActiveAndEnabled()) continue;
    Refresh(*c, true);
    Transform& t = c->transform();
    Vec3 p = t.position();
    Quat q = t.rotation();
    if (!SamePose(p, c->syncedPosition_) || !(q == c->syncedRotation_)) {
      world_->SetPose(c->body_, p, q);
      c->syncedPosition_ = p;
      c->syncedRotation_ = q;
    }
    if (live) live->push_back(c);
  }
  impl_->lastSyncFrame = Engine::Current().frameCount();
}

void PhysicsSystem::OnObjectDestroyed(GameObject& go) {
  // Colliders detach themselves in OnDestroyed; nothing is kept per object here.
  if (impl_->ground == &go) impl_->ground.Reset();
}

// ---- the step ----

void PhysicsSystem::BeforeFixedStep() {
  // The objects that carry bodies; one whose parent chain holds another moves with it. Sorted
  // by address, once per step, where a hash set would allocate per object.
  std::vector<GameObject*>& objects = impl_->stepObjects;
  objects.clear();
  GameObject* ground = impl_->ground.Get();
  for (Collider* c : impl_->colliders) {
    if (!c || c->body_ == kNoBody || !c->IsActiveAndEnabled()) continue;
    GameObject& go = c->gameObject();
    if (&go != ground) objects.push_back(&go);
  }
  std::sort(objects.begin(), objects.end());
  objects.erase(std::unique(objects.begin(), objects.end()), objects.end());
  std::vector<GameObject*>& carried = impl_->stepCarried;
  carried.clear();
  for (GameObject* go : objects) {
    bool inside = false;
    for (GameObject* up = go->Parent(); up && !inside; up = up->Parent())
      inside = std::binary_search(objects.begin(), objects.end(), up);
    if (!inside) carried.push_back(go);
  }
  interpolation_.BeforeStep(carried);
}

void PhysicsSystem::AfterFixedSteps() {
  interpolation_.AfterSteps(stepped_, Engine::Current().fixedStepFraction());
  stepped_ = false;
}

void PhysicsSystem::FixedStep(float dt) {
  Impl& m = *impl_;
  stepped_ = true;
  // The colliders in the world for this step: no game code runs until the contacts go out.
  std::vector<Collider*>& live = m.live;
  live.clear();
  SyncBodies(&live);
  std::vector<Impl::Start>& dynamicStarts = m.dynamicStarts;
  dynamicStarts.clear();
  // A body that moves less in a step than its own thickness plus that of the thinnest body
  // about cannot jump over anything: it overlaps whatever it passes at one end of the move.
  float thinnest = std::numeric_limits<float>::infinity();
  for (Collider* c : live) {
    thinnest = std::min(thinnest, Thickness(c->built_));
    if (c->built_.kind == BodyKind::Dynamic) dynamicStarts.push_back({c, c->syncedPosition_});
  }

  world_->Step(dt);

  // Simulated bodies move their objects; rotation stays the transform's (no spin response). A
  // body the step did not turn (a projectile, a trigger) keeps its pose in the world: placing it
  // again would only move its box in the broad phase once more.
  for (const Impl::Start& s : dynamicStarts) {
    Collider& c = *s.c;
    Pose pose = world_->GetPose(c.body_);
    c.transform().SetPosition(pose.position);
    Quat q = c.transform().rotation();
    if (!SameRotation(pose.rotation, q)) world_->SetPose(c.body_, pose.position, q);
    c.syncedPosition_ = pose.position;
    c.syncedRotation_ = q;
  }

  m.now.clear();
  for (const ContactEvent& e : world_->Events()) {
    if (e.kind == ContactKind::Exit) continue;
    auto a = m.bodyOwner.find(e.a), b = m.bodyOwner.find(e.b);
    if (a == m.bodyOwner.end() || b == m.bodyOwner.end()) continue;
    m.now.push_back(Impl::MakePair(*a->second, *b->second, e.isTrigger));
  }

  // Sweep what moved far within the step so it meets what it would otherwise jump over.
  size_t dyn = 0;
  for (Collider* c : live) {
    Vec3 from = c->lastStepPosition_;
    bool simulated = false;
    if (c->built_.kind == BodyKind::Dynamic) {
      while (dyn < dynamicStarts.size() && dynamicStarts[dyn].c != c) ++dyn;
      if (dyn < dynamicStarts.size()) from = dynamicStarts[dyn].from, simulated = true;
    }
    Vec3 to = c->syncedPosition_;
    c->lastStepPosition_ = to;
    float moved = (to - from).Magnitude();
    if (c->built_.kind == BodyKind::Static && !c->isTrigger) continue;
    if (moved <= Thickness(c->built_) + thinnest || (!simulated && moved > kMaxSweptMove)) continue;
    for (const RayHit& h : world_->SweepBody(c->body_, from)) {
      // Every body in the world carries its collider's instance id.
      Collider* other = ColliderOf(h.userData);
      if (!other) continue;
      m.now.push_back(Impl::MakePair(*c, *other, c->isTrigger || other->isTrigger));
    }
  }
  std::sort(m.now.begin(), m.now.end());
  m.now.erase(std::unique(m.now.begin(), m.now.end()), m.now.end());

  m.events.clear();
  m.events.swap(m.pendingExits);
  size_t i = 0, j = 0;
  while (i < m.touching.size() || j < m.now.size()) {
    if (j == m.now.size() || (i < m.touching.size() && m.touching[i] < m.now[j])) {
      m.events.push_back({Impl::Kind::Exit, m.touching[i++]});
    } else if (i == m.touching.size() || m.now[j] < m.touching[i]) {
      m.events.push_back({Impl::Kind::Enter, m.now[j++]});
    } else {
      m.events.push_back({Impl::Kind::Stay, m.now[j++]});
      ++i;
    }
  }
  m.touching.swap(m.now);

  // Handlers may switch colliders and objects on and off; each delivery checks again.
  std::vector<Impl::Event> events;
  events.swap(m.delivering);
  events.swap(m.events);
  for (const Impl::Event& e : events) {
    Collider* a = m.At(e.pair.slotA, e.pair.a);
    Collider* b = m.At(e.pair.slotB, e.pair.b);
    if (!a || !b) continue;
    if (e.kind != Impl::Kind::Exit && (!a->IsActiveAndEnabled() || !b->IsActiveAndEnabled())) {
      // Never entered from either side's view, so it must not be left either.
      if (e.kind == Impl::Kind::Enter)
        std::erase_if(m.pendingExits, [&](const Impl::Event& x) { return x.pair == e.pair; });
      continue;
    }
    static constexpr Component::ContactHook kHooks[2][3] = {
        {Component::kCollisionEnter, Component::kCollisionStay, Component::kCollisionExit},
        {Component::kTriggerEnter, Component::kTriggerStay, Component::kTriggerExit}};
    const Component::ContactHook hook = kHooks[e.pair.trigger][static_cast<int>(e.kind)];
    auto deliver = [&](Collider& self, Collider& other) {
      GameObject& go = self.gameObject();
      const auto& list = go.Components();
      for (size_t k = 0; k < list.size(); ++k) {
        if (!self.IsActiveAndEnabled()) return;
        if (e.kind != Impl::Kind::Exit && !other.IsActiveAndEnabled()) return;
        Component* comp = list[k].get();
        if (!comp->HandlesContact(hook) || !comp->IsActiveAndEnabled() || comp->IsDestroyPending()) continue;
        switch (hook) {
          case Component::kTriggerEnter: comp->OnTriggerEnter(other); break;
          case Component::kTriggerStay: comp->OnTriggerStay(other); break;
          case Component::kTriggerExit: comp->OnTriggerExit(other); break;
          case Component::kCollisionEnter: comp->OnCollisionEnter(other); break;
          case Component::kCollisionStay: comp->OnCollisionStay(other); break;
          case Component::kCollisionExit: comp->OnCollisionExit(other); break;
        }
      }
    };
    if (e.switchedOff != a->InstanceId()) deliver(*a, *b);
    if (e.switchedOff != b->InstanceId()) deliver(*b, *a);
  }
  events.clear();
  m.delivering.swap(events);
}

// ---- queries ----

namespace {
PhysicsHit ToHit(const RayHit& h, Collider* c) { return {c, h.point, h.normal, h.distance}; }
}  // namespace

#define PHYSICS_AUTO_SYNC() \
  if (impl_->lastSyncFrame != Engine::Current().frameCount()) SyncTransforms()

std::optional<PhysicsHit> PhysicsSystem::Raycast(Vec3 origin, Vec3 direction, float maxDistance,
                                                 uint32_t layerMask, bool hitTriggers) {
  PHYSICS_AUTO_SYNC();
  auto h = world_->Raycast(origin, direction, maxDistance, layerMask, hitTriggers);
  if (!h) return std::nullopt;
  Collider* c = ColliderOf(h->userData);
  if (!c) return std::nullopt;
  return ToHit(*h, c);
}

std::vector<PhysicsHit> PhysicsSystem::RaycastAll(Vec3 origin, Vec3 direction, float maxDistance,
                                                  uint32_t layerMask, bool hitTriggers) {
  PHYSICS_AUTO_SYNC();
  std::vector<PhysicsHit> out;
  for (const RayHit& h : world_->RaycastAll(origin, direction, maxDistance, layerMask, hitTriggers))
    if (Collider* c = ColliderOf(h.userData)) out.push_back(ToHit(h, c));
  return out;
}

std::vector<Collider*> PhysicsSystem::OverlapSphere(Vec3 center, float radius, uint32_t layerMask,
                                                    bool hitTriggers) {
  PHYSICS_AUTO_SYNC();
  std::vector<Collider*> out;
  for (const OverlapHit& h : world_->OverlapSphere(center, radius, layerMask, hitTriggers))
    if (Collider* c = ColliderOf(h.userData)) out.push_back(c);
  return out;
}

std::vector<Collider*> PhysicsSystem::OverlapCapsule(Vec3 p0, Vec3 p1, float radius, uint32_t layerMask,
                                                     bool hitTriggers) {
  PHYSICS_AUTO_SYNC();
  std::vector<Collider*> out;
  for (const OverlapHit& h : world_->OverlapCapsule(p0, p1, radius, layerMask, hitTriggers))
    if (Collider* c = ColliderOf(h.userData)) out.push_back(c);
  return out;
}

std::optional<PhysicsHit> PhysicsSystem::SphereCast(Vec3 origin, float radius, Vec3 direction,
                                                    float maxDistance, uint32_t layerMask) {
  PHYSICS_AUTO_SYNC();
  auto h = world_->SphereCast(origin, radius, direction, maxDistance, layerMask);
  if (!h) return std::nullopt;
  Collider* c = ColliderOf(h->userData);
  if (!c) return std::nullopt;
  return ToHit(*h, c);
}

#undef PHYSICS_AUTO_SYNC

void PhysicsSystem::IgnoreLayerCollision(int a, int b, bool ignore) { world_->SetLayerCollision(a, b, !ignore); }

}  // namespace engine

#include "platform/physics/PhysicsWorld.h"

#include "platform/engine/Log.h"
#include "platform/physics/LibraryMeter.h"
#include "platform/physics/OverlapAlgorithm.h"

#include <btBulletCollisionCommon.h>
#include <btBulletDynamicsCommon.h>
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <unordered_map>

namespace engine {

namespace {

// Gap the character controller keeps between a moving body and what blocks it; the sweep's
// own tolerance (about 1 mm) must stay below it so the body never ends inside a wall.
constexpr float kSkinWidth = 0.005f;
// Solid pairs count as touching up to this gap, so a body resting on or pushed against another
// (kept apart by the solver or by the skin) does not flicker between Enter and Exit.
constexpr float kContactOffset = 0.01f;
constexpr float kSlideNudge = 0.0001f;
constexpr float kFloorApproach = 0.05f;
constexpr float kMinSize = 0.001f;
constexpr float kMaxQueryDistance = 10000.0f;
constexpr int kMoveIterations = 4;
constexpr int kLayerCount = 32;

void Warn(const std::string& line) { Log::Warning(line); }

std::string Num(float v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%g", v);
  return buf;
}

bool Finite(Vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

btVector3 ToBt(Vec3 v) { return {v.x, v.y, v.z}; }
Vec3 FromBt(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
btQuaternion ToBt(Quat q) { return {q.x, q.y, q.z, q.w}; }
Quat FromBt(const btQuaternion& q) { return {q.x(), q.y(), q.z(), q.w()}; }

uint64_t PairKey(BodyId a, BodyId b) {
  if (a > b) std::swap(a, b);
  return (uint64_t(a) << 32) | b;
}

// Shape sizes after validation; the same description builds bodies and inflated query copies.
struct ShapeSpec {
  ShapeKind kind = ShapeKind::Box;
  Vec3 halfExtents;
  float radius = 0;
  float height = 0;
  CapsuleAxis axis = CapsuleAxis::Y;
};

std::unique_ptr<btConvexShape> MakeShape(const ShapeSpec& s, float inflate) {
  switch (s.kind) {
    case ShapeKind::Sphere:
      return std::make_unique<btSphereShape>(s.radius + inflate);
    case ShapeKind::Capsule: {
      float r = s.radius + inflate;
      float segment = std::max(0.0f, s.height - 2.0f * s.radius);
      switch (s.axis) {
        case CapsuleAxis::X: return std::make_unique<btCapsuleShapeX>(r, segment);
        case CapsuleAxis::Z: return std::make_unique<btCapsuleShapeZ>(r, segment);
        case CapsuleAxis::Y: break;
      }
      return std::make_unique<btCapsuleShape>(r, segment);
    }
    case ShapeKind::Box:
      break;
  }
  Vec3 h = s.halfExtents + Vec3{inflate, inflate, inflate};
  auto box = std::make_unique<btBoxShape>(ToBt(h));
  // The margin rounds the box's edges (Bullet's default 4 cm); 1 cm keeps overlaps near a corner
  // within a few millimetres of the real box.
  float smallest = std::min({h.x, h.y, h.z});
  box->setMargin(std::min(0.01f, std::max(smallest * 0.1f, 0.0001f)));
  return box;
}

// Rays are met against the shapes' exact surfaces, in the shape's own frame with `d` of unit
// length: Bullet's convex ray cast is off by millimetres on round shapes and tilts their normals.
// A ray that starts inside a shape does not hit it.
bool RaySphere(const btVector3& center, float r, const btVector3& o, const btVector3& d, float& t) {
  btVector3 oc = o - center;
  float c = oc.length2() - r * r;
  if (c <= 0) return false;
  float b = oc.dot(d);
  float h = b * b - c;
  if (h < 0) return false;
  t = -b - std::sqrt(h);
  return t >= 0;
}

bool RayBox(const btVector3& half, const btVector3& o, const btVector3& d, float& t, btVector3& n) {
  float tNear = -BT_LARGE_FLOAT, tFar = BT_LARGE_FLOAT;
  int axis = -1;
  bool inside = true;
  for (int i = 0; i < 3; ++i) {
    if (std::fabs(o[i]) > half[i]) inside = false;
    if (std::fabs(d[i]) < 1e-12f) {
      if (std::fabs(o[i]) > half[i]) return false;
      continue;
    }
    float t1 = (-half[i] - o[i]) / d[i], t2 = (half[i] - o[i]) / d[i];
    if (t1 > t2) std::swap(t1, t2);
    if (t1 > tNear) {
      tNear = t1;
      axis = i;
    }
    tFar = std::min(tFar, t2);
  }
  if (inside || axis < 0 || tNear > tFar || tNear < 0) return false;
  t = tNear;
  n = btVector3(0, 0, 0);
  n[axis] = d[axis] > 0 ? -1 : 1;
  return true;
}

// A capsule is the union of its two end spheres and the cylinder between them; from outside,
// the first surface met is the earliest entry into any of the three.
bool RayCapsule(int axis, float halfSegment, float r, const btVector3& o, const btVector3& d, float& t,
                btVector3& n) {
  auto closest = [&](const btVector3& p) {
    btVector3 c(0, 0, 0);
    c[axis] = std::clamp(p[axis], -halfSegment, halfSegment);
    return c;
  };
  if ((o - closest(o)).length2() <= r * r) return false;
  float best = BT_LARGE_FLOAT;
  btVector3 p0(0, 0, 0), p1(0, 0, 0);
  p0[axis] = -halfSegment;
  p1[axis] = halfSegment;
  btVector3 ba = p1 - p0, oa = o - p0;
  float baba = ba.length2();
  if (baba > 0) {
    float bard = ba.dot(d), baoa = ba.dot(oa);
    float a = baba - bard * bard;
    if (a > 1e-9f * baba) {
      float b = baba * d.dot(oa) - baoa * bard;
      float c = baba * oa.length2() - baoa * baoa - r * r * baba;
      float h = b * b - a * c;
      if (h >= 0) {
        float side = (-b - std::sqrt(h)) / a;
        float y = baoa + side * bard;
        if (side >= 0 && y > 0 && y < baba) best = side;
      }
    }
  }
  float cap;
  if (RaySphere(p0, r, o, d, cap)) best = std::min(best, cap);
  if (RaySphere(p1, r, o, d, cap)) best = std::min(best, cap);
  if (best == BT_LARGE_FLOAT) return false;
  t = best;
  btVector3 p = o + d * t;
  n = (p - closest(p)).normalized();
  return true;
}

// `dir` is unit length; the hit normal comes back in world space.
bool RayShape(const ShapeSpec& s, const btTransform& pose, const btVector3& from, const btVector3& dir,
              float& t, btVector3& normal) {
  btVector3 o = pose.invXform(from);
  btVector3 d = pose.getBasis().transpose() * dir;
  btVector3 n;
  bool hit = false;
  switch (s.kind) {
    case ShapeKind::Box:
      hit = RayBox(ToBt(s.halfExtents), o, d, t, n);
      break;
    case ShapeKind::Sphere:
      hit = RaySphere(btVector3(0, 0, 0), s.radius, o, d, t);
      if (hit) n = (o + d * t).normalized();
      break;
    case ShapeKind::Capsule:
      hit = RayCapsule(int(s.axis), std::max(0.0f, s.height * 0.5f - s.radius), s.radius, o, d, t, n);
      break;
  }
  if (hit) normal = pose.getBasis() * n;
  return hit;
}

}  // namespace

struct PhysicsWorld::Impl {
  struct Body {
    BodyId id = kNoBody;
    ShapeSpec shape;
    Vec3 center;
    uint64_t userData = 0;
    bool isTrigger = false;
    int layer = 0;
    BodyKind kind = BodyKind::Static;
    float mass = 1;
    bool useGravity = true;
    uint64_t group = 0;
    bool enabled = true;
    std::unique_ptr<btConvexShape> collisionShape;
    // The shape grown by the skin that MoveCharacter sweeps, made on its first move.
    std::unique_ptr<btConvexShape> sweepShape;
    std::unique_ptr<btRigidBody> rigidBody;
  };

  struct PairState {
    uint64_t key;
    bool isTrigger;
    bool operator<(const PairState& o) const { return key < o.key; }
  };

  // Decides which bodies a query sees.
  struct QueryFilter {
    uint32_t mask = kAllLayers;
    bool hitTriggers = false;
    bool blockersOnly = false;  // static and kinematic solids, for the character sweep
    const btCollisionObject* ignore = nullptr;
    uint64_t ignoreGroup = 0;

    bool Accept(const btCollisionObject* object) const {
      if (object == ignore) return false;
      const Body* body = BodyOf(object);
      if (!body) return false;
      if (ignoreGroup != 0 && body->group == ignoreGroup) return false;
      if (!(mask & (1u << body->layer))) return false;
      if (body->isTrigger && !hitTriggers) return false;
      if (blockersOnly && (body->isTrigger || body->kind == BodyKind::Dynamic)) return false;
      return true;
    }
    bool Accept(const btBroadphaseProxy* proxy) const {
      return Accept(static_cast<const btCollisionObject*>(proxy->m_clientObject));
    }
  };

  // Candidates come from the broad phase; each is then met exactly (see RayShape).
  struct RayQuery : btBroadphaseRayCallback {
    QueryFilter filter;
    btVector3 from, dir;
    float length;
    bool all;
    std::vector<RayHit> hits;  // the nearest only, unless `all`

    RayQuery(const btVector3& f, const btVector3& d, float len, QueryFilter qf, bool everyHit)
        : filter(qf), from(f), dir(d), length(len), all(everyHit) {
      for (int i = 0; i < 3; ++i) {
        m_rayDirectionInverse[i] = d[i] == 0 ? btScalar(BT_LARGE_FLOAT) : 1 / d[i];
        m_signs[i] = m_rayDirectionInverse[i] < 0;
      }
      m_lambda_max = len;
    }
    bool process(const btBroadphaseProxy* proxy) override {
      const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
      if (filter.Accept(object)) Measure(object);
      return true;
    }
    // Meets an accepted candidate exactly and keeps the hit.
    void Measure(const btCollisionObject* object) {
      const Body* body = BodyOf(object);
      float t;
      btVector3 n;
      if (!RayShape(body->shape, object->getWorldTransform(), from, dir, t, n) || t > length) return;
      RayHit hit{body->id, body->userData, FromBt(from + dir * t), FromBt(n), t};
      if (all || hits.empty()) {
        hits.push_back(hit);
      } else if (t < hits[0].distance || (t == hits[0].distance && body->id < hits[0].body)) {
        hits[0] = hit;
      }
    }
  };

  static bool Upright(const btTransform& t) { return t.getBasis()[1][1] >= btScalar(1) - btScalar(1e-6); }

  // An upright capsule or a sphere swept level, from its centre `from` to `to`.
  struct LevelSweep {
    btScalar radius = 0, halfHeight = 0;
  };

  // Whether a level sweep meets no more of the box than the top face it stands on: the box is
  // upright, the shape's lowest point lies in the top face's upper half-radius and the whole path
  // keeps the shape's footprint inside that face. Such a floor can only be met with an upward
  // normal, which never stops a level move; the sweep need not measure it at all.
  static bool OnlyFloorUnder(const btCollisionObject& object, const LevelSweep& sweep, const btVector3& from,
                             const btVector3& to) {
    const btCollisionShape* shape = object.getCollisionShape();
    if (shape->getShapeType() != BOX_SHAPE_PROXYTYPE) return false;
    const btTransform& t = object.getWorldTransform();
    if (!Upright(t)) return false;
    const btVector3 half = static_cast<const btBoxShape*>(shape)->getHalfExtentsWithMargin();
    const btScalar top = t.getOrigin().y() + half.y();
    const btScalar bottom = from.y() - sweep.halfHeight - sweep.radius;
    if (bottom < top - sweep.radius * btScalar(0.5)) return false;
    for (const btVector3& p : {from, to}) {
      const btVector3 local = t.invXform(p);
      if (std::abs(local.x()) > half.x() - sweep.radius || std::abs(local.z()) > half.z() - sweep.radius) return false;
    }
    return true;
  }

  struct ClosestSweep : btCollisionWorld::ClosestConvexResultCallback {
    QueryFilter filter;
    btVector3 from, motion;
    // Hits whose normal leans into the motion by no more than this cosine do not stop it; the
    // character sweep uses it so the floor it stands on, met a hair inside, never blocks a step.
    btScalar minApproach = 0;
    const LevelSweep* level = nullptr;  // set for a level sweep, whose floors are left out
    ClosestSweep(const btVector3& f, const btVector3& to, QueryFilter qf)
        : ClosestConvexResultCallback(f, to), filter(qf), from(f), motion(to - f) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
      if (!filter.Accept(proxy)) return false;
      return !level || !OnlyFloorUnder(*static_cast<const btCollisionObject*>(proxy->m_clientObject), *level, from,
                                       from + motion);
    }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool normalInWorld) override {
      btVector3 normal = normalInWorld ? result.m_hitNormalLocal
                                       : result.m_hitCollisionObject->getWorldTransform().getBasis() *
                                             result.m_hitNormalLocal;
      // A shape the sweep starts against and moves away from does not stop it.
      if (normal.dot(motion) >= -minApproach * normal.length() * motion.length()) return m_closestHitFraction;
      return ClosestConvexResultCallback::addSingleResult(result, normalInWorld);
    }
  };

  struct AllSweep : btCollisionWorld::ConvexResultCallback {
    QueryFilter filter;
    const Body* self;
    const Impl* impl;
    float length;
    std::vector<RayHit> hits;
    AllSweep(QueryFilter f, const Body* s, const Impl* i, float len) : filter(f), self(s), impl(i), length(len) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
      if (!filter.Accept(proxy)) return false;
      const Body* other = BodyOf(static_cast<const btCollisionObject*>(proxy->m_clientObject));
      return impl->Interacts(*self, *other);
    }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool normalInWorld) override {
      const Body* body = BodyOf(result.m_hitCollisionObject);
      if (!body) return 1;
      btVector3 normal = normalInWorld ? result.m_hitNormalLocal
                                       : result.m_hitCollisionObject->getWorldTransform().getBasis() *
                                             result.m_hitNormalLocal;
      hits.push_back({body->id, body->userData, FromBt(result.m_hitPointLocal), FromBt(normal),
                      result.m_hitFraction * length});
      // Keeping the full fraction makes the sweep report everything along the way.
      return 1;
    }
  };

  struct OverlapCollector : btCollisionWorld::ContactResultCallback {
    QueryFilter filter;
    const btCollisionObject* probe;
    std::vector<const Body*> hits;
    OverlapCollector(QueryFilter f, const btCollisionObject* p) : filter(f), probe(p) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override { return filter.Accept(proxy); }
    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* w0, int, int,
                             const btCollisionObjectWrapper* w1, int, int) override {
      // Points within the contact threshold but apart are near misses, not overlaps.
      if (point.getDistance() > 0) return 0;
      const btCollisionObject* other =
          w0->getCollisionObject() == probe ? w1->getCollisionObject() : w0->getCollisionObject();
      if (const Body* body = BodyOf(other)) hits.push_back(body);
      return 0;
    }
  };

  // Pairs are made only between bodies that can produce an event or a response.
  struct PairFilter : btOverlapFilterCallback {
    const Impl* impl = nullptr;
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
      const Body* a = BodyOf(static_cast<const btCollisionObject*>(p0->m_clientObject));
      const Body* b = BodyOf(static_cast<const btCollisionObject*>(p1->m_clientObject));
      return a && b && impl->Interacts(*a, *b);
    }
  };

  PairFilter pairFilter;  // outlives the Bullet objects that point at it
  OverlapAlgorithms overlapAlgorithms;  // as does this
  btDefaultCollisionConfiguration configuration;
  btCollisionDispatcher dispatcher{&configuration};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};

  std::unordered_map<BodyId, std::unique_ptr<Body>> bodies;
  BodyId nextId = 1;
  // The broad phase keeps bodies that stayed put for a while in a tree of their own. Layers
  // that may have a body in the other, moving tree: a ray whose mask misses all of them need
  // not walk that tree, which in a busy room holds every actor and projectile. Exact after a
  // step of a world too big for the ray scan (never fewer otherwise); anything that adds or
  // moves a body in between sets its layer.
  uint32_t movingLayers = kAllLayers;
  btAlignedObjectArray<const btDbvtNode*> rayStack;
  uint32_t layerRows[kLayerCount];
  std::vector<PairState> touching;      // sorted, from the last step
  std::vector<ContactEvent> pendingExits;
  std::vector<ContactEvent> events;
  std::vector<PairState> scratch;

  Impl() {
    std::fill(std::begin(layerRows), std::end(layerRows), kAllLayers);
    pairFilter.impl = this;
    broadphase.getOverlappingPairCache()->setOverlapFilterCallback(&pairFilter);
    broadphase.m_deferedcollide = true;
    dispatcher.setNearCallback(&NearCallback);
    overlapAlgorithms.Install(dispatcher, configuration);
    // Bodies at rest keep their boxes: anything that places one updates its box there and then
    // (SetPose, MoveCharacter, adding), so the step only refreshes what is awake. It also lets
    // static bodies settle in the broad phase's tree of bodies that stay put.
    world.setForceUpdateAllAabbs(false);
    world.setGravity(btVector3(0, -9.81f, 0));
  }

  ~Impl() {
    for (auto& [id, body] : bodies) {
      if (body->enabled) world.removeRigidBody(body->rigidBody.get());
    }
    bodies.clear();
  }

  static const Body* BodyOf(const btCollisionObject* object) {
    return object ? static_cast<const Body*>(object->getUserPointer()) : nullptr;
  }

  bool LayersCollide(int a, int b) const { return (layerRows[a] >> b) & 1u; }

  bool Interacts(const Body& a, const Body& b) const {
    if (a.group != 0 && a.group == b.group) return false;
    if (!LayersCollide(a.layer, b.layer)) return false;
    if (a.isTrigger || b.isTrigger) return true;
    return a.kind != BodyKind::Static || b.kind != BodyKind::Static;
  }

  Body* Find(BodyId id, const char* op) const {
    auto it = bodies.find(id);
    if (it == bodies.end()) {
      Warn(std::string("physics: ") + op + ": unknown body " + std::to_string(id));
      return nullptr;
    }
    return it->second.get();
  }

  static btTransform ShapeTransform(const Body& body, Vec3 position, Quat rotation) {
    btQuaternion q = ToBt(rotation);
    btVector3 origin = ToBt(position) + quatRotate(q, ToBt(body.center));
    return btTransform(q, origin);
  }

  // Static, kinematic and dynamic differ only in mass and flags; the body must be out of the world.
  static void ApplyKind(Body& body) {
    btRigidBody& rb = *body.rigidBody;
    if (body.kind == BodyKind::Dynamic) {
      btVector3 inertia(0, 0, 0);
      body.collisionShape->calculateLocalInertia(body.mass, inertia);
      rb.setMassProps(body.mass, inertia);
    } else {
      rb.setMassProps(0, btVector3(0, 0, 0));
    }
    // After the mass: setMassProps sets or clears the static flag itself.
    int flags = rb.getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT;
    if (body.kind == BodyKind::Kinematic) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
    if (body.isTrigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    rb.setCollisionFlags(flags);
    rb.updateInertiaTensor();
    rb.setLinearVelocity(btVector3(0, 0, 0));
    rb.setAngularVelocity(btVector3(0, 0, 0));
    rb.clearForces();
    rb.setInterpolationWorldTransform(rb.getWorldTransform());
    rb.setInterpolationLinearVelocity(btVector3(0, 0, 0));
    rb.setInterpolationAngularVelocity(btVector3(0, 0, 0));
    int gravityFlags = rb.getFlags() & ~BT_DISABLE_WORLD_GRAVITY;
    if (!body.useGravity) gravityFlags |= BT_DISABLE_WORLD_GRAVITY;
    rb.setFlags(gravityFlags);
  }

  void NoteMoving(const Body& body) { movingLayers |= 1u << body.layer; }

  // After a step, the layers of the bodies the broad phase still counts as moving.
  void UpdateMovingLayers() {
    movingLayers = 0;
    for (const auto& [id, body] : bodies) {
      if (!body->enabled) continue;
      const auto* proxy = static_cast<const btDbvtProxy*>(body->rigidBody->getBroadphaseHandle());
      if (!proxy || proxy->stage != btDbvtBroadphase::STAGECOUNT) NoteMoving(*body);
    }
  }

  void AddToWorld(Body& body) {
    btRigidBody* rb = body.rigidBody.get();
    world.addRigidBody(rb, btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
    NoteMoving(body);
    // Adding overwrites gravity and puts static bodies to sleep; sleeping pairs are never
    // checked, so everything that can report a contact stays awake.
    rb->setGravity(body.useGravity && body.kind == BodyKind::Dynamic ? world.getGravity()
                                                                      : btVector3(0, 0, 0));
    if (body.kind != BodyKind::Static || body.isTrigger) {
      rb->forceActivationState(DISABLE_DEACTIVATION);
    }
  }

  // Pairs the body takes part in end now; their Exit goes out with the next step.
  void DropPairs(BodyId id) {
    auto out = std::remove_if(touching.begin(), touching.end(), [&](const PairState& p) {
      BodyId a = BodyId(p.key >> 32), b = BodyId(p.key & 0xFFFFFFFFu);
      if (a != id && b != id) return false;
      pendingExits.push_back({a, b, ContactKind::Exit, p.isTrigger});
      return true;
    });
    touching.erase(out, touching.end());
  }

  void CollectTouching(std::vector<PairState>& out) {
    out.clear();
    int count = dispatcher.getNumManifolds();
    for (int i = 0; i < count; ++i) {
      const btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
      const Body* a = BodyOf(m->getBody0());
      const Body* b = BodyOf(m->getBody1());
      if (!a || !b) continue;
      bool trigger = a->isTrigger || b->isTrigger;
      float limit = trigger ? 0.0f : kContactOffset;
      for (int p = 0; p < m->getNumContacts(); ++p) {
        if (m->getContactPoint(p).getDistance() <= limit) {
          out.push_back({PairKey(a->id, b->id), trigger});
          break;
        }
      }
    }
    std::sort(out.begin(), out.end());
    out.erase(std::unique(out.begin(), out.end(),
                          [](const PairState& x, const PairState& y) { return x.key == y.key; }),
              out.end());
  }

  // A manifold keeps old points and only re-measures them along their old normal, so a body
  // passing through another would still read as touching a step after it left. Pairs the
  // solver does not push apart (triggers, kinematic against static or kinematic) therefore
  // start each step empty and hold only what this step's narrow phase found.
  // Except when neither moved: bodies without mass move only when placed, and placing one bumps
  // its revision, so a pair of them measured at the revisions they hold now would be measured
  // again to the same contacts (a door's trigger against the walls and floor around it: a third
  // of every step's pairs).
  static void NearCallback(btBroadphasePair& pair, btCollisionDispatcher& dispatcher, const btDispatcherInfo& info) {
    const auto& a = *static_cast<const btCollisionObject*>(pair.m_pProxy0->m_clientObject);
    const auto& b = *static_cast<const btCollisionObject*>(pair.m_pProxy1->m_clientObject);
    if (!Unresolved(a, b)) {
      btCollisionDispatcher::defaultNearCallback(pair, dispatcher, info);
      return;
    }
    if (a.isStaticOrKinematicObject() && b.isStaticOrKinematicObject()) {
      // The hashed pair cache leaves this word to its users; a new pair starts without an algorithm.
      const auto measured = reinterpret_cast<void*>(
          (uintptr_t(uint32_t(a.getUpdateRevisionInternal())) << 32) | uint32_t(b.getUpdateRevisionInternal()));
      if (pair.m_algorithm && pair.m_internalInfo1 == measured) return;
      pair.m_internalInfo1 = measured;
    }
    if (pair.m_algorithm) {
      static thread_local btManifoldArray manifolds;  // kept: an array per pair would allocate
      manifolds.resize(0);
      pair.m_algorithm->getAllContactManifolds(manifolds);
      for (int i = 0; i < manifolds.size(); ++i) manifolds[i]->clearManifold();
    }
    btCollisionDispatcher::defaultNearCallback(pair, dispatcher, info);
  }

  static ContactEvent MakeEvent(const PairState& p, ContactKind kind) {
    return {BodyId(p.key >> 32), BodyId(p.key & 0xFFFFFFFFu), kind, p.isTrigger};
  }

  void BuildEvents() {
    events.clear();
    events.insert(events.end(), pendingExits.begin(), pendingExits.end());
    pendingExits.clear();
    size_t i = 0, j = 0;
    while (i < touching.size() || j < scratch.size()) {
      if (j == scratch.size() || (i < touching.size() && touching[i].key < scratch[j].key)) {
        events.push_back(MakeEvent(touching[i++], ContactKind::Exit));
      } else if (i == touching.size() || scratch[j].key < touching[i].key) {
        events.push_back(MakeEvent(scratch[j++], ContactKind::Enter));
      } else {
        events.push_back(MakeEvent(scratch[j++], ContactKind::Stay));
        ++i;
      }
    }
    // A pair that ended by disabling and began again by re-enabling reads Exit, then Enter.
    auto rank = [](ContactKind k) { return k == ContactKind::Exit ? 0 : k == ContactKind::Enter ? 1 : 2; };
    std::stable_sort(events.begin(), events.end(), [&](const ContactEvent& x, const ContactEvent& y) {
      if (x.a != y.a) return x.a < y.a;
      if (x.b != y.b) return x.b < y.b;
      return rank(x.kind) < rank(y.kind);
    });
    touching.swap(scratch);
  }

  // Re-evaluates the pairs of the given bodies against the current layer rules.
  void RefreshPairs(Body& body) {
    if (!body.enabled) return;
    world.refreshBroadphaseProxy(body.rigidBody.get());
    NoteMoving(body);
  }

  void UpdateBox(Body& body) {
    world.updateSingleAabb(body.rigidBody.get());
    NoteMoving(body);
  }

  struct LeafToRay : btDbvt::ICollide {
    btBroadphaseRayCallback& query;
    explicit LeafToRay(btBroadphaseRayCallback& q) : query(q) {}
    void Process(const btDbvtNode* leaf) override { query.process(static_cast<btBroadphaseProxy*>(leaf->data)); }
  };

  // Up to this many bodies in the world, a ray tests each body's box of the broad phase in turn,
  // which costs less than walking its two trees and yields the same candidates: the walk reaches a
  // body through boxes that hold its own, and tests that box last.
  static constexpr int kRayScanLimit = 128;

  // The bodies whose broad-phase box the ray crosses, each handed to the query. When no layer of
  // the mask can be in the tree of moving bodies (a line-of-sight ray against walls, with every
  // actor and projectile moving), only the tree of resting bodies is walked: Bullet has no public
  // call for one tree, so that walk uses its tree directly. A differential test holds both ways to
  // Bullet's own rayTest.
  void RayCandidates(const btVector3& from, const btVector3& to, RayQuery& query) {
    const btCollisionObjectArray& objects = world.getCollisionObjectArray();
    if (objects.size() <= kRayScanLimit) {
      btVector3 bounds[2];
      for (int i = 0; i < objects.size(); ++i) {
        const btCollisionObject* object = objects[i];
        const auto* proxy = static_cast<const btDbvtProxy*>(object->getBroadphaseHandle());
        if (!proxy || !proxy->leaf || !query.filter.Accept(object)) continue;
        bounds[0] = proxy->leaf->volume.Mins();
        bounds[1] = proxy->leaf->volume.Maxs();
        btScalar enter = 1;
        if (btRayAabb2(from, query.m_rayDirectionInverse, query.m_signs, bounds, enter, 0, query.m_lambda_max))
          query.Measure(object);
      }
      return;
    }
    if (query.filter.mask & movingLayers) {
      broadphase.rayTest(from, to, query);
      return;
    }
    LeafToRay leaves(query);
    const btVector3 none(0, 0, 0);
    const btDbvt& resting = broadphase.m_sets[1];
    resting.rayTestInternal(resting.m_root, from, to, query.m_rayDirectionInverse, query.m_signs,
                            query.m_lambda_max, none, none, rayStack, leaves);
  }

  std::vector<RayHit> Ray(const char* op, Vec3 origin, Vec3 direction, float maxDistance,
                          const QueryFilter& filter, bool all) {
    Vec3 dir = direction.Normalized();
    if (!Finite(origin) || dir.SqrMagnitude() == 0 || !(maxDistance > 0)) {
      Warn(std::string("physics: ") + op + ": bad origin, direction or distance " + Num(maxDistance));
      return {};
    }
    float length = std::min(maxDistance, kMaxQueryDistance);
    btVector3 from = ToBt(origin), d = ToBt(dir);
    RayQuery query(from, d, length, filter, all);
    RayCandidates(from, from + d * length, query);
    return std::move(query.hits);
  }

  std::optional<RayHit> Sweep(const btConvexShape& shape, Vec3 from, Vec3 to,
                              const QueryFilter& filter) const {
    btVector3 f = ToBt(from), t = ToBt(to);
    if ((t - f).length2() < 1e-12f) return std::nullopt;
    ClosestSweep cb(f, t, filter);
    btTransform a(btQuaternion::getIdentity(), f), b(btQuaternion::getIdentity(), t);
    world.convexSweepTest(&shape, a, b, cb);
    if (!cb.hasHit()) return std::nullopt;
    const Body* body = BodyOf(cb.m_hitCollisionObject);
    if (!body) return std::nullopt;
    RayHit hit;
    hit.body = body->id;
    hit.userData = body->userData;
    hit.point = FromBt(cb.m_hitPointWorld);
    hit.normal = FromBt(cb.m_hitNormalWorld.normalized());
    hit.distance = cb.m_closestHitFraction * (t - f).length();
    return hit;
  }

  std::vector<OverlapHit> Overlap(const btConvexShape& shape, const btTransform& pose,
                                  const QueryFilter& filter) {
    btCollisionObject probe;
    probe.setCollisionShape(const_cast<btConvexShape*>(&shape));
    probe.setWorldTransform(pose);
    OverlapCollector cb(filter, &probe);
    world.contactTest(&probe, cb);
    std::sort(cb.hits.begin(), cb.hits.end(), [](const Body* x, const Body* y) { return x->id < y->id; });
    cb.hits.erase(std::unique(cb.hits.begin(), cb.hits.end()), cb.hits.end());
    std::vector<OverlapHit> out;
    out.reserve(cb.hits.size());
    for (const Body* b : cb.hits) out.push_back({b->id, b->userData});
    return out;
  }
};


PhysicsWorld::PhysicsWorld() : impl_(std::make_unique<Impl>()) {}
PhysicsWorld::~PhysicsWorld() = default;

namespace {

float CheckSize(float v, const char* what, BodyId id) {
  if (std::isfinite(v) && v >= kMinSize) return v;
  Warn("physics: body " + std::to_string(id) + ": bad " + what + " " + Num(v) + ", using " +
       Num(kMinSize));
  return kMinSize;
}

bool CheckLayer(int layer, const std::string& who) {
  if (layer >= 0 && layer < kLayerCount) return true;
  Warn("physics: " + who + ": bad layer " + std::to_string(layer));
  return false;
}

bool Usable(Quat q) {
  const float n = q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w;
  return std::isfinite(n) && n >= 1e-12f;
}

Quat CheckRotation(Quat q, const std::string& who) {
  if (!Usable(q)) {
    Warn("physics: " + who + ": bad rotation, using identity");
    return Quat::Identity();
  }
  return q.Normalized();
}

}  // namespace

BodyId PhysicsWorld::Create(const BodyDesc& desc) {
  LibraryMeter::Scope metered(LibraryMeter::BodyChange);
  auto body = std::make_unique<Impl::Body>();
  body->id = impl_->nextId++;
  const std::string who = "body " + std::to_string(body->id);

  ShapeSpec& s = body->shape;
  s.kind = desc.shape;
  s.axis = desc.axis;
  switch (desc.shape) {
    case ShapeKind::Box:
      s.halfExtents = {CheckSize(desc.halfExtents.x, "half extent x", body->id),
                       CheckSize(desc.halfExtents.y, "half extent y", body->id),
                       CheckSize(desc.halfExtents.z, "half extent z", body->id)};
      break;
    case ShapeKind::Sphere:
      s.radius = CheckSize(desc.radius, "radius", body->id);
      break;
    case ShapeKind::Capsule:
      s.radius = CheckSize(desc.radius, "radius", body->id);
      // Shorter than its two caps, a capsule is a sphere: that is the convention, not an error.
      if (!std::isfinite(desc.height) || desc.height < 0) {
        Warn("physics: " + who + ": bad capsule height " + Num(desc.height));
        s.height = 2 * s.radius;
      } else {
        s.height = std::max(desc.height, 2 * s.radius);
      }
      break;
  }

  body->center = desc.center;
  if (!Finite(body->center)) {
    Warn("physics: " + who + ": bad centre, using zero");
    body->center = {};
  }
  Vec3 position = desc.position;
  if (!Finite(position)) {
    Warn("physics: " + who + ": bad position, using zero");
    position = {};
  }
  Quat rotation = CheckRotation(desc.rotation, who);

  body->userData = desc.userData;
  body->isTrigger = desc.isTrigger;
  body->layer = CheckLayer(desc.layer, who) ? desc.layer : 0;
  body->kind = desc.kind;
  body->mass = desc.mass;
  if (!std::isfinite(body->mass) || body->mass <= 0) {
    // Only a dynamic body uses its mass now; a static or kinematic one may become dynamic later.
    if (desc.kind == BodyKind::Dynamic) Warn("physics: " + who + ": bad mass " + Num(desc.mass) + ", using 1");
    body->mass = 1;
  }
  body->useGravity = desc.useGravity;
  body->group = desc.group;

  body->collisionShape = MakeShape(s, 0);
  btRigidBody::btRigidBodyConstructionInfo info(0, nullptr, body->collisionShape.get());
  info.m_startWorldTransform = Impl::ShapeTransform(*body, position, rotation);
  body->rigidBody = std::make_unique<btRigidBody>(info);
  body->rigidBody->setUserPointer(body.get());
  Impl::ApplyKind(*body);
  impl_->AddToWorld(*body);

  BodyId id = body->id;
  impl_->bodies.emplace(id, std::move(body));
  return id;
}

void PhysicsWorld::Destroy(BodyId id) {
  LibraryMeter::Scope metered(LibraryMeter::BodyChange);
  Impl::Body* body = impl_->Find(id, "Destroy");
  if (!body) return;
  if (body->enabled) {
    impl_->world.removeRigidBody(body->rigidBody.get());
    impl_->DropPairs(id);
  }
  impl_->bodies.erase(id);
}

Pose PhysicsWorld::GetPose(BodyId id) const {
  const Impl::Body* body = impl_->Find(id, "GetPose");
  if (!body) return {};
  const btTransform& t = body->rigidBody->getWorldTransform();
  btQuaternion q = t.getRotation();
  btVector3 position = t.getOrigin() - quatRotate(q, ToBt(body->center));
  return {FromBt(position), FromBt(q)};
}

void PhysicsWorld::SetPose(BodyId id, Vec3 position, Quat rotation) {
  LibraryMeter::Scope metered(LibraryMeter::BodyPose);
  Impl::Body* body = impl_->Find(id, "SetPose");
  if (!body) return;
  // The name for a warning is only made when there is one: bodies are placed hundreds of times a step.
  auto who = [id] { return "SetPose body " + std::to_string(id); };
  if (!Finite(position)) {
    Warn("physics: " + who() + ": bad position, ignored");
    return;
  }
  if (!Usable(rotation)) rotation = CheckRotation(rotation, who());
  btRigidBody& rb = *body->rigidBody;
  rb.setWorldTransform(Impl::ShapeTransform(*body, position, rotation.Normalized()));
  // A kinematic body keeps its previous transform so the step can derive its velocity (and
  // push dynamic bodies); anything else is simply placed.
  if (body->kind != BodyKind::Kinematic) rb.setInterpolationWorldTransform(rb.getWorldTransform());
  // Queries before the next step must see the body where it now is.
  if (body->enabled) impl_->UpdateBox(*body);
}

Vec3 PhysicsWorld::GetVelocity(BodyId id) const {
  const Impl::Body* body = impl_->Find(id, "GetVelocity");
  return body ? FromBt(body->rigidBody->getLinearVelocity()) : Vec3{};
}

void PhysicsWorld::SetVelocity(BodyId id, Vec3 velocity) {
  LibraryMeter::Scope metered(LibraryMeter::BodyChange);
  Impl::Body* body = impl_->Find(id, "SetVelocity");
  if (!body) return;
  if (body->kind != BodyKind::Dynamic) {
    Warn("physics: SetVelocity body " + std::to_string(id) + ": not dynamic, ignored");
    return;
  }
  if (!Finite(velocity)) {
    Warn("physics: SetVelocity body " + std::to_string(id) + ": bad velocity, ignored");
    return;
  }
  body->rigidBody->setLinearVelocity(ToBt(velocity));
}

uint64_t PhysicsWorld::GetUserData(BodyId id) const {
  const Impl::Body* body = impl_->Find(id, "GetUserData");
  return body ? body->userData : 0;
}

void PhysicsWorld::SetKinematic(BodyId id, bool kinematic) {
  LibraryMeter::Scope metered(LibraryMeter::BodyChange);
  Impl::Body* body = impl_->Find(id, "SetKinematic");
  if (!body) return;
  BodyKind kind = kinematic ? BodyKind::Kinematic : BodyKind::Dynamic;
  if (body->kind == kind) return;
  // Bullet reads mass and flags when a body is added, so the switch is remove, change, re-add.
  // The pairs are rebuilt at once, and the next step still sees them touching: no Exit/Enter.
  if (body->enabled) impl_->world.removeRigidBody(body->rigidBody.get());
  body->kind = kind;
  Impl::ApplyKind(*body);
  if (body->enabled) impl_->AddToWorld(*body);
}

void PhysicsWorld::SetEnabled(BodyId id, bool enabled) {
  LibraryMeter::Scope metered(LibraryMeter::BodyChange);
  Impl::Body* body = impl_->Find(id, "SetEnabled");
  if (!body || body->enabled == enabled) return;
  body->enabled = enabled;
  if (enabled) {
    // A fresh proxy finds its pairs now, so an overlap that already exists is an Enter next step.
    // Moves made while disabled are placements, not motion to derive a velocity from.
    btRigidBody& rb = *body->rigidBody;
    rb.setInterpolationWorldTransform(rb.getWorldTransform());
    impl_->AddToWorld(*body);
  } else {
    impl_->world.removeRigidBody(body->rigidBody.get());
    impl_->DropPairs(id);
  }
}

void PhysicsWorld::SetLayer(BodyId id, int layer) {
  LibraryMeter::Scope metered(LibraryMeter::BodyChange);
  Impl::Body* body = impl_->Find(id, "SetLayer");
  if (!body || !CheckLayer(layer, "SetLayer body " + std::to_string(id))) return;
  if (body->layer == layer) return;
  body->layer = layer;
  impl_->RefreshPairs(*body);
}

void PhysicsWorld::SetLayerCollision(int a, int b, bool collide) {
  if (!CheckLayer(a, "SetLayerCollision") || !CheckLayer(b, "SetLayerCollision")) return;
  uint32_t before = impl_->layerRows[a];
  if (collide) {
    impl_->layerRows[a] |= 1u << b;
    impl_->layerRows[b] |= 1u << a;
  } else {
    impl_->layerRows[a] &= ~(1u << b);
    impl_->layerRows[b] &= ~(1u << a);
  }
  if (impl_->layerRows[a] == before) return;
  // Existing pairs were admitted under the old rule and bodies at rest are not paired again on
  // their own, so the bodies of both layers get new proxies (in id order, for repeatable runs).
  std::vector<Impl::Body*> affected;
  for (auto& [id, body] : impl_->bodies) {
    if (body->layer == a || body->layer == b) affected.push_back(body.get());
  }
  std::sort(affected.begin(), affected.end(), [](auto* x, auto* y) { return x->id < y->id; });
  for (Impl::Body* body : affected) impl_->RefreshPairs(*body);
}

std::optional<RayHit> PhysicsWorld::Raycast(Vec3 origin, Vec3 direction, float maxDistance,
                                            uint32_t layerMask, bool hitTriggers) const {
  LibraryMeter::Scope metered(LibraryMeter::Ray);
  auto hits = impl_->Ray("Raycast", origin, direction, maxDistance, {layerMask, hitTriggers, false, nullptr},
                         false);
  if (hits.empty()) return std::nullopt;
  return hits[0];
}

std::vector<RayHit> PhysicsWorld::RaycastAll(Vec3 origin, Vec3 direction, float maxDistance,
                                             uint32_t layerMask, bool hitTriggers) const {
  LibraryMeter::Scope metered(LibraryMeter::Ray);
  auto hits = impl_->Ray("RaycastAll", origin, direction, maxDistance,
                         {layerMask, hitTriggers, false, nullptr}, true);
  std::sort(hits.begin(), hits.end(), [](const RayHit& x, const RayHit& y) {
    return x.distance != y.distance ? x.distance < y.distance : x.body < y.body;
  });
  return hits;
}

std::vector<OverlapHit> PhysicsWorld::OverlapSphere(Vec3 center, float radius, uint32_t layerMask,
                                                    bool hitTriggers) const {
  LibraryMeter::Scope metered(LibraryMeter::Overlap);
  if (!Finite(center) || !std::isfinite(radius) || radius <= 0) {
    Warn("physics: OverlapSphere: bad centre or radius " + Num(radius));
    return {};
  }
  btSphereShape shape(radius);
  btTransform pose(btQuaternion::getIdentity(), ToBt(center));
  return impl_->Overlap(shape, pose, {layerMask, hitTriggers, false, nullptr});
}

std::vector<OverlapHit> PhysicsWorld::OverlapCapsule(Vec3 p0, Vec3 p1, float radius,
                                                     uint32_t layerMask, bool hitTriggers) const {
  LibraryMeter::Scope metered(LibraryMeter::Overlap);
  if (!Finite(p0) || !Finite(p1) || !std::isfinite(radius) || radius <= 0) {
    Warn("physics: OverlapCapsule: bad points or radius " + Num(radius));
    return {};
  }
  btVector3 a = ToBt(p0), b = ToBt(p1);
  btVector3 axis = b - a;
  float segment = axis.length();
  btQuaternion q = btQuaternion::getIdentity();
  if (segment > 1e-6f) q = shortestArcQuat(btVector3(0, 1, 0), axis / segment);
  btCapsuleShape shape(radius, segment);
  btTransform pose(q, (a + b) * 0.5f);
  return impl_->Overlap(shape, pose, {layerMask, hitTriggers, false, nullptr});
}

std::optional<RayHit> PhysicsWorld::SphereCast(Vec3 origin, float radius, Vec3 direction,
                                               float maxDistance, uint32_t layerMask) const {
  LibraryMeter::Scope metered(LibraryMeter::Sweep);
  Vec3 dir = direction.Normalized();
  if (!Finite(origin) || dir.SqrMagnitude() == 0 || !(maxDistance > 0) || !(radius > 0) ||
      !std::isfinite(radius)) {
    Warn("physics: SphereCast: bad origin, direction, radius " + Num(radius) + " or distance " +
         Num(maxDistance));
    return std::nullopt;
  }
  btSphereShape shape(radius);
  return impl_->Sweep(shape, origin, origin + dir * std::min(maxDistance, kMaxQueryDistance),
                      {layerMask, false, false, nullptr});
}

std::optional<RayHit> PhysicsWorld::SweepSphere(Vec3 from, Vec3 to, float radius,
                                                uint32_t layerMask) const {
  LibraryMeter::Scope metered(LibraryMeter::Sweep);
  if (!Finite(from) || !Finite(to) || !(radius > 0) || !std::isfinite(radius)) {
    Warn("physics: SweepSphere: bad points or radius " + Num(radius));
    return std::nullopt;
  }
  btSphereShape shape(radius);
  return impl_->Sweep(shape, from, to, {layerMask, false, false, nullptr});
}

Vec3 PhysicsWorld::MoveCharacter(BodyId id, Vec3 displacement) {
  LibraryMeter::Scope metered(LibraryMeter::CharacterMove);
  Impl::Body* body = impl_->Find(id, "MoveCharacter");
  if (!body) return {};
  if (!body->enabled) {
    Warn("physics: MoveCharacter body " + std::to_string(id) + ": disabled, not moved");
    return {};
  }
  if (!Finite(displacement)) {
    Warn("physics: MoveCharacter body " + std::to_string(id) + ": bad displacement, not moved");
    return {};
  }
  btRigidBody& rb = *body->rigidBody;
  // Sweeping a copy grown by the skin keeps the real shape that far from whatever stops it.
  // A body's shape never changes (a new shape is a new body), so the copy is made once.
  if (!body->sweepShape) body->sweepShape = MakeShape(body->shape, kSkinWidth);
  btConvexShape* probe = body->sweepShape.get();
  // Moves are level: an upright capsule or a sphere can leave out the floor it stands on (upright
  // in the world too: the shape's own turn is kept through the move).
  Impl::LevelSweep level;
  bool levelShape = false;
  if (probe->getShapeType() == CAPSULE_SHAPE_PROXYTYPE) {
    const auto* capsule = static_cast<const btCapsuleShape*>(probe);
    level = {capsule->getRadius(), capsule->getHalfHeight()};
    levelShape = capsule->getUpAxis() == 1;
  } else if (probe->getShapeType() == SPHERE_SHAPE_PROXYTYPE) {
    level = {static_cast<const btSphereShape*>(probe)->getRadius(), 0};
    levelShape = true;
  }
  levelShape = levelShape && Impl::Upright(rb.getWorldTransform());
  Impl::QueryFilter filter{impl_->layerRows[body->layer], false, true, &rb, body->group};

  const btTransform start = rb.getWorldTransform();
  const btQuaternion rotation = start.getRotation();
  const btVector3 wanted(displacement.x, 0, displacement.z);
  btVector3 position = start.getOrigin();
  btVector3 remaining = wanted;
  btVector3 lastNormal(0, 0, 0);
  for (int i = 0; i < kMoveIterations && remaining.length2() > 1e-12f; ++i) {
    Impl::ClosestSweep cb(position, position + remaining, filter);
    cb.minApproach = kFloorApproach;
    if (levelShape) cb.level = &level;
    impl_->world.convexSweepTest(probe, btTransform(rotation, position),
                                 btTransform(rotation, position + remaining), cb);
    if (!cb.hasHit()) {
      position += remaining;
      break;
    }
    position += remaining * cb.m_closestHitFraction;
    remaining *= 1 - cb.m_closestHitFraction;
    // Slide along the wall: drop the part of the rest that goes into it. Only the horizontal
    // part of the normal counts, since the height never changes.
    btVector3 n = cb.m_hitNormalWorld;
    n.setY(0);
    if (n.length2() < 1e-6f) break;
    n.normalize();
    remaining -= n * remaining.dot(n);
    // Wedged between two walls: sliding along one would go into the other.
    if (remaining.dot(lastNormal) < 0 || remaining.dot(wanted) <= 0) break;
    // Rounding leaves the slide a hair into the wall, which the next sweep would report as a
    // hit at once and stop the body dead; leaning the slide a hair away keeps it free.
    remaining += n * kSlideNudge;
    lastNormal = n;
  }

  rb.setWorldTransform(btTransform(rotation, position));
  if (body->kind != BodyKind::Kinematic) rb.setInterpolationWorldTransform(rb.getWorldTransform());
  impl_->UpdateBox(*body);
  return FromBt(position - start.getOrigin());
}

std::vector<RayHit> PhysicsWorld::SweepBody(BodyId id, Vec3 from) const {
  LibraryMeter::Scope metered(LibraryMeter::Sweep);
  const Impl::Body* body = impl_->Find(id, "SweepBody");
  if (!body || !body->enabled || !Finite(from)) return {};
  const btRigidBody& rb = *body->rigidBody;
  const btTransform end = rb.getWorldTransform();
  const btQuaternion rotation = end.getRotation();
  const btVector3 start = ToBt(from) + quatRotate(rotation, ToBt(body->center));
  float length = (end.getOrigin() - start).length();
  if (length < 1e-6f) return {};
  Impl::QueryFilter filter{kAllLayers, true, false, &rb, body->group};
  Impl::AllSweep cb(filter, body, impl_.get(), length);
  impl_->world.convexSweepTest(body->collisionShape.get(), btTransform(rotation, start),
                               btTransform(rotation, end.getOrigin()), cb);
  std::sort(cb.hits.begin(), cb.hits.end(), [](const RayHit& x, const RayHit& y) {
    return x.distance != y.distance ? x.distance < y.distance : x.body < y.body;
  });
  // A convex sweep reports a body once per touching feature.
  std::vector<RayHit> out;
  for (const RayHit& h : cb.hits) {
    bool seen = false;
    for (const RayHit& o : out) seen = seen || o.body == h.body;
    if (!seen) out.push_back(h);
  }
  return out;
}

void PhysicsWorld::Step(float dt) {
  LibraryMeter::Scope metered(LibraryMeter::WorldStep);
  if (!std::isfinite(dt) || dt <= 0) {
    Warn("physics: Step: bad dt " + Num(dt) + ", not stepped");
    impl_->events.clear();
    return;
  }
  // One substep of exactly dt: the engine already runs a fixed step.
  impl_->world.stepSimulation(dt, 1, dt);
  // Rays in a small world scan every body and never read the moving layers; left as they are,
  // they only ever name more layers than move, which costs a larger world's next ray a tree.
  if (impl_->world.getNumCollisionObjects() > Impl::kRayScanLimit) impl_->UpdateMovingLayers();
  impl_->CollectTouching(impl_->scratch);
  impl_->BuildEvents();
}

const std::vector<ContactEvent>& PhysicsWorld::Events() const { return impl_->events; }

std::vector<RayHit> PhysicsWorld::ReferenceRaycastAll(Vec3 origin, Vec3 direction, float maxDistance,
                                                      uint32_t layerMask, bool hitTriggers) const {
  struct AllHits : btCollisionWorld::AllHitsRayResultCallback {
    Impl::QueryFilter filter;
    AllHits(const btVector3& from, const btVector3& to, Impl::QueryFilter f) : AllHitsRayResultCallback(from, to), filter(f) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override { return filter.Accept(proxy); }
  };
  const Vec3 dir = direction.Normalized();
  const float length = std::min(maxDistance, kMaxQueryDistance);
  const btVector3 from = ToBt(origin), to = ToBt(origin + dir * length);
  AllHits cb(from, to, {layerMask, hitTriggers, false, nullptr});
  // Bullet's default ray cast against convex shapes (the sub-simplex cast) answers a hit when it
  // runs out of iterations, even for a ray that passes well clear; its GJK cast does not.
  cb.m_flags |= btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;
  impl_->world.rayTest(from, to, cb);
  std::vector<RayHit> hits;
  for (int i = 0; i < cb.m_collisionObjects.size(); ++i) {
    const Impl::Body* body = Impl::BodyOf(cb.m_collisionObjects[i]);
    if (!body) continue;
    hits.push_back({body->id, body->userData, FromBt(cb.m_hitPointWorld[i]), FromBt(cb.m_hitNormalWorld[i]),
                    cb.m_hitFractions[i] * length});
  }
  std::sort(hits.begin(), hits.end(), [](const RayHit& x, const RayHit& y) { return x.distance < y.distance; });
  return hits;
}

std::vector<PhysicsWorld::ReferencePair> PhysicsWorld::ReferenceTouching(float margin) const {
  struct Deepest : btCollisionWorld::ContactResultCallback {
    float distance = BT_LARGE_FLOAT;
    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper*, int, int,
                             const btCollisionObjectWrapper*, int, int) override {
      distance = std::min(distance, static_cast<float>(point.getDistance()));
      return 0;
    }
  };
  std::vector<const Impl::Body*> bodies;
  for (const auto& [id, body] : impl_->bodies)
    if (body->enabled) bodies.push_back(body.get());
  std::sort(bodies.begin(), bodies.end(), [](const Impl::Body* x, const Impl::Body* y) { return x->id < y->id; });
  std::vector<ReferencePair> out;
  for (std::size_t i = 0; i < bodies.size(); ++i) {
    for (std::size_t j = i + 1; j < bodies.size(); ++j) {
      const Impl::Body& a = *bodies[i];
      const Impl::Body& b = *bodies[j];
      if (!impl_->Interacts(a, b)) continue;
      Deepest cb;
      impl_->world.contactPairTest(a.rigidBody.get(), b.rigidBody.get(), cb);
      const bool trigger = a.isTrigger || b.isTrigger;
      if (cb.distance <= (trigger ? 0.0f : kContactOffset) + margin) out.push_back({a.id, b.id, cb.distance, trigger});
    }
  }
  return out;
}

}  // namespace engine

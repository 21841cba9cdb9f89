#include "platform/physics/OverlapAlgorithm.h"

#include <algorithm>
#include <new>
#include <utility>

namespace engine {
namespace {

// A shape as Bullet sees it: a core swept by a margin.
struct Core {
  enum Kind { Point, Segment, Box } kind = Point;
  btVector3 a, b;         // the point, or the segment's ends, in world space
  btTransform frame;      // the box's
  btVector3 half{0, 0, 0};  // the box's core
  btScalar margin = 0;
};

bool CoreOf(const btCollisionShape& shape, const btTransform& t, Core& core) {
  switch (shape.getShapeType()) {
    case SPHERE_SHAPE_PROXYTYPE:
      core.kind = Core::Point;
      core.a = t.getOrigin();
      core.margin = static_cast<const btSphereShape&>(shape).getRadius();
      return true;
    case CAPSULE_SHAPE_PROXYTYPE: {
      const auto& capsule = static_cast<const btCapsuleShape&>(shape);
      btVector3 axis(0, 0, 0);
      axis[capsule.getUpAxis()] = capsule.getHalfHeight();
      core.kind = Core::Segment;
      core.a = t(-axis);
      core.b = t(axis);
      core.margin = capsule.getRadius();
      return true;
    }
    case BOX_SHAPE_PROXYTYPE: {
      const auto& box = static_cast<const btBoxShape&>(shape);
      core.kind = Core::Box;
      core.frame = t;
      core.half = box.getHalfExtentsWithoutMargin();
      core.margin = box.getMargin();
      // A box smaller than its margin has no core of its own: Bullet's routine measures it.
      return core.half.x() >= 0 && core.half.y() >= 0 && core.half.z() >= 0;
    }
    default:
      return false;
  }
}

btScalar Clamp01(btScalar v) { return v < 0 ? 0 : (v > 1 ? 1 : v); }

btVector3 ClampToBox(const btVector3& p, const btVector3& half) {
  return {std::clamp(p.x(), -half.x(), half.x()), std::clamp(p.y(), -half.y(), half.y()),
          std::clamp(p.z(), -half.z(), half.z())};
}

// The point of segment [a, b] nearest p.
btVector3 NearestOnSegment(const btVector3& a, const btVector3& b, const btVector3& p) {
  const btVector3 d = b - a;
  const btScalar length2 = d.length2();
  if (length2 <= SIMD_EPSILON) return a;
  return a + d * Clamp01((p - a).dot(d) / length2);
}

// The closest points of segments [p1, q1] and [p2, q2], parallel ones included.
void NearestOfSegments(const btVector3& p1, const btVector3& q1, const btVector3& p2, const btVector3& q2,
                       btVector3& c1, btVector3& c2) {
  const btVector3 d1 = q1 - p1, d2 = q2 - p2, r = p1 - p2;
  const btScalar a = d1.length2(), e = d2.length2(), f = d2.dot(r);
  btScalar s = 0, t = 0;
  if (a <= SIMD_EPSILON && e <= SIMD_EPSILON) {
  } else if (a <= SIMD_EPSILON) {
    t = Clamp01(f / e);
  } else {
    const btScalar c = d1.dot(r);
    if (e <= SIMD_EPSILON) {
      s = Clamp01(-c / a);
    } else {
      const btScalar b = d1.dot(d2);
      const btScalar denom = a * e - b * b;
      s = denom > SIMD_EPSILON * a * e ? Clamp01((b * f - c * e) / denom) : 0;
      t = (b * s + f) / e;
      if (t < 0) {
        t = 0;
        s = Clamp01(-c / a);
      } else if (t > 1) {
        t = 1;
        s = Clamp01((b - c) / a);
      }
    }
  }
  c1 = p1 + d1 * s;
  c2 = p2 + d2 * t;
}

// The point of segment [p, p + d] nearest a box of half extents `half` at the origin. The squared
// distance to the box is a convex sum of one quadratic per axis, each switching form where the
// segment crosses one of that axis's two faces: minimised exactly on each piece between crossings.
btVector3 NearestOnSegmentToBox(const btVector3& p, const btVector3& d, const btVector3& half) {
  btScalar cuts[8];
  int count = 0;
  cuts[count++] = 0;
  cuts[count++] = 1;
  for (int i = 0; i < 3; ++i) {
    if (d[i] == 0) continue;
    for (const btScalar face : {half[i], -half[i]}) {
      const btScalar t = (face - p[i]) / d[i];
      if (t > 0 && t < 1) cuts[count++] = t;
    }
  }
  for (int i = 1; i < count; ++i)  // at most eight: an insertion sort
    for (int j = i; j > 0 && cuts[j] < cuts[j - 1]; --j) std::swap(cuts[j], cuts[j - 1]);
  btScalar bestT = 0, best = BT_LARGE_FLOAT;
  for (int k = 0; k + 1 < count; ++k) {
    const btScalar lo = cuts[k], hi = cuts[k + 1];
    const btScalar mid = (lo + hi) * btScalar(0.5);
    btScalar qa = 0, qb = 0;  // of the piece's quadratic qa t^2 + qb t + ...
    for (int i = 0; i < 3; ++i) {
      const btScalar x = p[i] + d[i] * mid;
      const btScalar face = x > half[i] ? half[i] : (x < -half[i] ? -half[i] : x);
      if (face == x) continue;
      qa += d[i] * d[i];
      qb += 2 * d[i] * (p[i] - face);
    }
    const btScalar t = qa > 0 ? std::clamp(-qb / (2 * qa), lo, hi) : lo;
    const btVector3 q = p + d * t;
    const btScalar gap = (q - ClampToBox(q, half)).length2();
    if (gap < best) {
      best = gap;
      bestT = t;
    }
  }
  return p + d * bestT;
}

// The closest points of two cores, a box only as the first.
void NearestOfCores(const Core& x, const Core& y, btVector3& onX, btVector3& onY) {
  if (x.kind == Core::Box) {
    const btTransform inverse = x.frame.inverse();
    btVector3 local;
    if (y.kind == Core::Point) {
      local = inverse(y.a);
      onY = y.a;
    } else {
      const btVector3 a = inverse(y.a);
      local = NearestOnSegmentToBox(a, inverse(y.b) - a, x.half);
      onY = x.frame(local);
    }
    onX = x.frame(ClampToBox(local, x.half));
    return;
  }
  if (x.kind == Core::Point && y.kind == Core::Point) {
    onX = x.a;
    onY = y.a;
  } else if (x.kind == Core::Point) {
    onX = x.a;
    onY = NearestOnSegment(y.a, y.b, x.a);
  } else if (y.kind == Core::Point) {
    onY = y.a;
    onX = NearestOnSegment(x.a, x.b, y.a);
  } else {
    NearestOfSegments(x.a, x.b, y.a, y.b, onX, onY);
  }
}

class OverlapAlgorithm : public btCollisionAlgorithm {
 public:
  OverlapAlgorithm(const btCollisionAlgorithmConstructionInfo& info, const btCollisionObject* a,
                   const btCollisionObject* b)
      : btCollisionAlgorithm(info), manifold_(m_dispatcher->getNewManifold(a, b)) {}

  ~OverlapAlgorithm() override { m_dispatcher->releaseManifold(manifold_); }

  void processCollision(const btCollisionObjectWrapper* a, const btCollisionObjectWrapper* b, const btDispatcherInfo&,
                        btManifoldResult* result) override {
    // The step empties the manifolds of such pairs before it measures them again.
    result->setPersistentManifold(manifold_);
    CoreGap gap;
    if (!MeasureCores(*a->getCollisionShape(), a->getWorldTransform(), *b->getCollisionShape(), b->getWorldTransform(),
                      gap)) {
      return;
    }
    btVector3 normal = gap.onA - gap.onB;  // on B, towards A
    const btScalar length = normal.length();
    normal = length > SIMD_EPSILON ? normal / length : btVector3(0, 1, 0);
    // Bullet's routine for two spheres reports only spheres that overlap; every other keeps
    // points up to the manifold's breaking threshold, which the manifold result applies.
    const bool spheres = a->getCollisionShape()->getShapeType() == SPHERE_SHAPE_PROXYTYPE &&
                         b->getCollisionShape()->getShapeType() == SPHERE_SHAPE_PROXYTYPE;
    if (spheres && gap.distance > result->m_closestPointDistanceThreshold) return;
    // The point on B's surface.
    result->addContactPoint(normal, gap.onB + normal * gap.marginB, gap.distance);
  }

  btScalar calculateTimeOfImpact(btCollisionObject*, btCollisionObject*, const btDispatcherInfo&,
                                 btManifoldResult*) override {
    return 1;
  }

  void getAllContactManifolds(btManifoldArray& manifolds) override { manifolds.push_back(manifold_); }

 private:
  btPersistentManifold* manifold_;
};

// Both shapes' cores, unless one is not measured here (or both are boxes).
bool CoresOf(const btCollisionShape& a, const btTransform& ta, const btCollisionShape& b, const btTransform& tb,
             Core& x, Core& y) {
  return CoreOf(a, ta, x) && CoreOf(b, tb, y) && !(x.kind == Core::Box && y.kind == Core::Box);
}

// Whether MeasureCores answers for the two shapes (their places do not matter).
bool Measurable(const btCollisionShape& a, const btCollisionShape& b) {
  Core x, y;
  return CoresOf(a, btTransform::getIdentity(), b, btTransform::getIdentity(), x, y);
}

constexpr int kShapeTypes[3] = {BOX_SHAPE_PROXYTYPE, SPHERE_SHAPE_PROXYTYPE, CAPSULE_SHAPE_PROXYTYPE};

}  // namespace

bool Unresolved(const btCollisionObject& a, const btCollisionObject& b) {
  return !a.hasContactResponse() || !b.hasContactResponse() ||
         (a.isStaticOrKinematicObject() && b.isStaticOrKinematicObject());
}

bool MeasureCores(const btCollisionShape& a, const btTransform& ta, const btCollisionShape& b, const btTransform& tb,
                  CoreGap& out) {
  Core x, y;
  if (!CoresOf(a, ta, b, tb, x, y)) return false;
  if (y.kind == Core::Box)
    NearestOfCores(y, x, out.onB, out.onA);
  else
    NearestOfCores(x, y, out.onA, out.onB);
  out.distance = out.onA.distance(out.onB) - x.margin - y.margin;
  out.marginB = y.margin;
  return true;
}

btCollisionAlgorithm* OverlapAlgorithms::CreateFunc::CreateCollisionAlgorithm(btCollisionAlgorithmConstructionInfo& info,
                                                                             const btCollisionObjectWrapper* a,
                                                                             const btCollisionObjectWrapper* b) {
  if (!Unresolved(*a->getCollisionObject(), *b->getCollisionObject()) ||
      !Measurable(*a->getCollisionShape(), *b->getCollisionShape())) {
    return fallback->CreateCollisionAlgorithm(info, a, b);
  }
  void* memory = info.m_dispatcher1->allocateCollisionAlgorithm(sizeof(OverlapAlgorithm));
  return new (memory) OverlapAlgorithm(info, a->getCollisionObject(), b->getCollisionObject());
}

void OverlapAlgorithms::Install(btCollisionDispatcher& dispatcher, btCollisionConfiguration& configuration) {
  for (int i = 0; i < kKinds; ++i) {
    for (int j = 0; j < kKinds; ++j) {
      if (i == 0 && j == 0) continue;  // box against box keeps Bullet's own exact routine
      const int t0 = kShapeTypes[i], t1 = kShapeTypes[j];
      funcs_[i][j].fallback = configuration.getCollisionAlgorithmCreateFunc(t0, t1);
      dispatcher.registerCollisionCreateFunc(t0, t1, &funcs_[i][j]);
    }
  }
}

}  // namespace engine

#pragma once

#include <btBulletCollisionCommon.h>

namespace engine {

// Pairs the solver never pushes apart (a trigger and anything, or two bodies without mass) only
// ever report whether they touch. For spheres, capsules and boxes against the other two kinds
// that is a distance between their cores (a point, a segment, a box shrunk by its margin), found
// exactly and in a few hundred instructions, where Bullet's general routine runs GJK and, for
// shapes that overlap, EPA for a depth nobody reads. The pair still gets a manifold with one point
// at the measured distance, kept or dropped by the same breaking threshold as Bullet's own points.
bool Unresolved(const btCollisionObject& a, const btCollisionObject& b);

// Installs the routine for those shape pairs; pairs the solver resolves keep Bullet's. Must
// outlive the dispatcher it is installed in.
class OverlapAlgorithms {
 public:
  void Install(btCollisionDispatcher& dispatcher, btCollisionConfiguration& configuration);

  struct CreateFunc : btCollisionAlgorithmCreateFunc {
    btCollisionAlgorithmCreateFunc* fallback = nullptr;
    btCollisionAlgorithm* CreateCollisionAlgorithm(btCollisionAlgorithmConstructionInfo& info,
                                                   const btCollisionObjectWrapper* a,
                                                   const btCollisionObjectWrapper* b) override;
  };

 private:
  static constexpr int kKinds = 3;  // box, sphere, capsule
  CreateFunc funcs_[kKinds][kKinds];
};

// The closest points of two shapes' cores, in world space; false when a shape is not one the
// routine measures. Exposed for tests.
struct CoreGap {
  btVector3 onA, onB;  // on the cores
  btScalar distance;   // between the surfaces: the cores' distance less both margins
  btScalar marginB;
};
bool MeasureCores(const btCollisionShape& a, const btTransform& ta, const btCollisionShape& b, const btTransform& tb,
                  CoreGap& out);

}  // namespace engine

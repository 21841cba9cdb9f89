/*
 * Takes a seed at a point and resets its body's velocity, so a reused seed does not carry on its
 * earlier motion.
 */
#include "battle/pools/ExpObjPooling.h"

#include "battle/pools/PoolSpawn.h"
#include "platform/physics/Rigidbody.h"

ENGINE_REGISTER_COMPONENT(ExpObjPooling)

ExperienceSeed* ExpObjPooling::SpawnExpObj(engine::Vec3 pos) {
  return PoolSpawn::Take<ExperienceSeed>(expObjs, isCreateNew, _isHadObject, *this, pos, {}, [](ExperienceSeed& seed) {
    if (auto* body = seed.GetComponent<engine::Rigidbody>()) body->SetVelocity({});
  });
}

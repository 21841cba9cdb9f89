/*
 * Registers the bullet component and stores a shot's kind and aim point, turning the bullet
 * towards it.
 */
#include "battle/IBullet.h"

#include "platform/engine/Transform.h"

ENGINE_REGISTER_COMPONENT(IBullet)

void IBullet::Aim(const engine::Transform* target, int bullet) {
  bulletID = bullet;
  // The kind is already stored by now; without a target the old aim and rotation stay.
  if (!target) return;
  targetPos = target->position();
  const engine::Vec3 from = transform().position();
  // Looking at the target from the bullet's own height keeps the bullet level.
  transform().LookAt({targetPos.x, from.y, targetPos.z});
}

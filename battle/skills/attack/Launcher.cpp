/*
 * Tick sets the next start time before it starts the volley, so the cooldown does not wait for the
 * volley to end.
 */
#include "battle/skills/attack/Launcher.h"

#include "battle/heroine/Player.h"
#include "platform/engine/Engine.h"

void Launcher::Tick() {
  if (!isActivated || !Player::SeesEnemy() || engine::Time::time() < nextTimeToAttack) return;
  nextTimeToAttack = GetNextTimeToAttack(Extra());
  StartRoutine(Volley());
}

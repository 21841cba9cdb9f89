/*
 * Turns the joystick into walking, facing and animation. Movement, called from Player::Tick, reads
 * the stick, turns it by the camera's yaw into _targetPos and rotates the model, towards the
 * target if there is one and along the path otherwise. PhysicsTick later moves her by _targetPos
 * at the fixed step, so that field is the link between the two. The guide arrow is kept here as
 * well and follows the next door.
 */
#include "battle/heroine/PlayerMovement.h"

#include <algorithm>
#include <cmath>

#include "battle/run/GameModeConfigs.h"
#include "battle/heroine/HeroineLinks.h"
#include "battle/run/OnGameManager.h"
#include "battle/heroine/Player.h"
#include "battle/heroine/PlayerData.h"
#include "data/DataManager.h"
#include "data/UserData.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/physics/Rigidbody.h"

ENGINE_REGISTER_COMPONENT(PlayerMovement)

namespace {
engine::Quat Nlerp(engine::Quat a, engine::Quat b, float t) {
  // The shorter way round.
  if (a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w < 0) b = {-b.x, -b.y, -b.z, -b.w};
  // A quaternion and its negative are the same rotation, which is why the sign may be flipped
  // above. The blend of two unit quaternions is shorter than one and has to be normalized.
  return engine::Quat{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t}
      .Normalized();
}
constexpr float kRadToDeg = 57.29577951308232f;
}  // namespace

void PlayerMovement::OnFirstFrame() {
  const GAME_MODE mode = GameModeConfigs::Instance()->game_mode;
  // ActiveArrow obeys this flag, so in the other modes the arrow is not switched on.
  willActiveArrow = mode == GAME_MODE::Campaign || mode == GAME_MODE::Adventure;
  if (!joystick) joystick = engine::Ref<engine::Joystick>(engine::FindObjectOfType<engine::Joystick>());
}

float PlayerMovement::CameraYaw() {
  // The rig is searched for only when the remembered one is gone or disabled, not every frame.
  // Without a rig the stick is taken as it is, with yaw 0.
  if (!camera_ || !camera_->IsActiveAndEnabled())
    camera_ = engine::Ref<engine::CameraRig>(engine::FindObjectOfType<engine::CameraRig>());
  return camera_ ? camera_->transform().eulerAngles().y : 0.0f;
}

void PlayerMovement::Movement(bool haveTarget, engine::Transform* target) {
  // Under an override the two axes keep the values they were last given. A missing or disabled
  // joystick reads as 0, so she stands.
  if (!override_) {
    _horizontal = joystick && joystick->IsActiveAndEnabled() ? joystick->Horizontal() : 0.0f;
    _vertical = joystick && joystick->IsActiveAndEnabled() ? joystick->Vertical() : 0.0f;
  }
  const float h = _horizontal, v = _vertical;
  const engine::Vec3 raw{h, 0, v};
  const float length = raw.Magnitude();
  // Only the direction is kept, so her speed does not depend on how far the stick is pushed: (0.3,
  // 0.4) has length 0.5 and becomes (0.6, 0.8).
  _movement = length > 0.00001f ? raw / length : engine::Vec3{};
  _targetPos = engine::Quat::Euler(0, CameraYaw(), 0) * _movement;
  // Squared, and so is what kWalkThreshold is compared with: a stick at 0.5 counts as 0.25.
  _inputSqrMagnitude = h * h + v * v;
  const bool walking = _inputSqrMagnitude > kWalkThreshold;
  // Below the threshold she stands: a slight touch turns her but does not move her.
  if (!walking) _targetPos = {};
  // From here on haveTarget also means that target can be used.
  if (!target) haveTarget = false;

  if (!walking) {
    if (haveTarget) LookAtTarget(target);
    SetFloatAnimator(0, 0);
  } else if (haveTarget) {
    LookAtTarget(target);
    const engine::Vec3 to = target->position() - Model().position();
    const float toLen = std::sqrt(to.x * to.x + to.z * to.z);
    const float joyLen = std::sqrt(h * h + v * v);
    float a = 0;
    if (toLen * joyLen >= 1e-15f) {
      // The angle on the ground between the stick and the line to the target: a target straight
      // along z and a stick pushed along x give 0, so 90 degrees. Rounding can carry the quotient
      // slightly past 1, where acos gives no number, hence the clamp. A zero length on either side
      // leaves the angle at 0.
      const float c = std::clamp((to.x * h + to.z * v) / (toLen * joyLen), -1.0f, 1.0f);
      a = std::acos(c) * kRadToDeg;
    }
    _angleDeg = a;
    const engine::Vec3 d = transform().TransformDirection(_targetPos);
    if (a >= valueConfigAnim) SetFloatAnimator(d.z, d.x);
    else SetFloatAnimator(-d.z, d.x);
  } else {
    // Without a target she faces her path at once, with no easing. The length test keeps a zero
    // direction out of LookRotation.
    if (_targetPos.SqrMagnitude() > 1e-10f) Model().SetRotation(engine::Quat::LookRotation(_targetPos));
    if (engine::Animator* anim = PlayerData::IsMaleSelected() ? animator.Get() : girlAnimator.Get())
      anim->SetFloat("forward", 1);
  }

  // The door is looked up every kArrowFrames frames only, whether she walks or stands.
  if (engine::Time::frameCount() % kArrowFrames == 0 && _isActiveArrow && dirrectArrow) {
    // In the last room there is no next door and the arrow keeps its direction.
    if (engine::Transform* door = OnGameManager::Instance()->GetNextDoorForArrow())
      dirrectArrow->transform().LookAt(door->position());
  }
}

void PlayerMovement::LookAtTarget(engine::Transform* target) {
  if (!target) return;
  engine::Transform& model = Model();
  const engine::Vec3 to = target->position() - model.position();
  if (to.SqrMagnitude() < 1e-10f) return;
  const engine::Quat q = engine::Quat::LookRotation(to);
  // The share of the turn made in this frame. Capped at 1 so that a long frame ends on the target
  // instead of swinging past it.
  const float t = std::min(1.0f, engine::Time::deltaTime() * kTurnRate);
  const engine::Quat r = Nlerp(model.rotation(), q, t);
  // Only the yaw is kept; a target higher or lower than she is would otherwise tilt the model.
  model.SetRotation(engine::Quat::Euler(0, r.EulerAngles().y, 0));
}

void PlayerMovement::PhysicsTick() {
  auto* body = GetComponent<engine::Rigidbody>();
  const bool live = Player::HasInstance() && Player::Instance()->isLive;
  if (!live) {
    // While she is not live her body is kinematic, so collisions cannot push her, and her position
    // is left alone. The flag is written only when it changes.
    if (body && !body->isKinematic) body->SetKinematic(true);
    return;
  }
  if (body && body->isKinematic) body->SetKinematic(false);
  // Uses the fixed step, not the frame time: speed 5 with a step of 0.02 moves her 0.1.
  movePos = _targetPos * moveSpeed * engine::Time::fixedDeltaTime();
  if (controller) controller->Move(movePos);
  else transform().Translate({movePos.x, 0, movePos.z});
  const engine::Vec3 p = transform().position();
  // Height is put back to 0 after every move, so nothing the controller does can lift or sink her.
  fixYMoving = {p.x, 0, p.z};
  transform().SetPosition(fixYMoving);
}

// Characters other than these two have no animator here; the callers then do nothing.
engine::Animator* PlayerMovement::SelectedAnimator() const {
  UserData* user = DataManager::Instance()->userData.Get();
  const CharacterID id = user ? user->CharacterIDSelectedEnum() : CharacterID::Ryder;
  if (id == CharacterID::Ryder) return animator.Get();
  if (id == CharacterID::Cassia) return girlAnimator.Get();
  return nullptr;
}

void PlayerMovement::SetFloatAnimator(float forward, float sideways) {
  if (engine::Animator* anim = SelectedAnimator()) {
    anim->SetFloat("forward", forward);
    anim->SetFloat("sideways", sideways);
  }
}

void PlayerMovement::PlayAnimDie() {
  if (engine::Animator* anim = SelectedAnimator()) anim->Play("Die");
}

void PlayerMovement::ActiveArrow() {
  engine::Log::Error("AVTIVE ARROW");
  if (willActiveArrow) {
    _isActiveArrow = true;
    if (dirrectArrow) dirrectArrow->SetActive(true);
  }
  OnGameManager* game = OnGameManager::Instance();
  // The companion is sent to the gate under the same mode rule as the arrow, and not in room 0.
  if (willActiveArrow && game->isHotGirlMode && game->currentRoomID > 0) HeroineLinks::sendCompanionToGate();
}

void PlayerMovement::DeActiveArrow() {
  // Hiding the object is not enough: the flag also stops Movement from turning the arrow.
  // willActiveArrow is left alone, so it can be shown again.
  _isActiveArrow = false;
  if (dirrectArrow) dirrectArrow->SetActive(false);
}

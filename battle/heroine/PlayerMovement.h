// The heroine's walking: joystick input turned by the camera's yaw, her facing towards the
// target or along the walk, the two blend parameters of her animator, the guide arrow towards
// the next door, and the physics step that moves her and keeps her on the floor.
#pragma once

#include "platform/anim/Animator.h"
#include "platform/engine/Component.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/physics/CharacterController.h"
#include "platform/ui/CameraRig.h"
#include "platform/ui/Joystick.h"

class PlayerMovement : public engine::Component {
 public:
  // Input strength (squared) above which she walks.
  static constexpr float kWalkThreshold = 0.1f;
  static constexpr float kTurnRate = 20;
  static constexpr int kArrowFrames = 3;

  float moveSpeed = 4;
  engine::Ref<engine::GameObject> playerModel;
  engine::Ref<engine::Animator> animator;
  engine::Ref<engine::Animator> girlAnimator;
  float valueConfigAnim = 160;
  engine::Ref<engine::GameObject> dirrectArrow;
  // The HUD's stick; the scene's first one when none is set.
  engine::Ref<engine::Joystick> joystick;
  float _horizontal = 0;
  float _vertical = 0;
  engine::Vec3 _movement;
  engine::Vec3 _targetPos;
  float _inputSqrMagnitude = 0;
  float _angleDeg = 0;
  engine::Ref<engine::CharacterController> controller;
  bool _isActiveArrow = true;
  bool willActiveArrow = true;
  engine::Vec3 movePos;
  engine::Vec3 fixYMoving;

  void OnFirstFrame() override;
  void Movement(bool haveTarget, engine::Transform* target);
  // Input from outside the stick (tests, scripted play); the stick's value otherwise.
  void SetInput(float h, float v) { override_ = true; _horizontal = h; _vertical = v; }
  void ClearInput() { override_ = false; }
  void PhysicsTick() override;
  void LookAtTarget(engine::Transform* target);
  void SetFloatAnimator(float forward, float sideways);
  void PlayAnimDie();
  void ActiveArrow();
  void DeActiveArrow();

  static void Describe(engine::Fields<PlayerMovement>& f) {
    f("moveSpeed", &PlayerMovement::moveSpeed);
    f("playerModel", &PlayerMovement::playerModel);
    f("animator", &PlayerMovement::animator);
    f("girlAnimator", &PlayerMovement::girlAnimator);
    f("valueConfigAnim", &PlayerMovement::valueConfigAnim);
    f("dirrectArrow", &PlayerMovement::dirrectArrow);
    f("joystick", &PlayerMovement::joystick);
    f("controller", &PlayerMovement::controller);
  }

 private:
  engine::Transform& Model() const { return playerModel ? playerModel->transform() : transform(); }
  engine::Animator* SelectedAnimator() const;
  float CameraYaw();
  engine::Ref<engine::CameraRig> camera_;
  bool override_ = false;
};

// The heroine on the dice board: the selected character's figure with her equipped gun, the
// walking animation while she moves, and which way she faces on the board.
#pragma once

#include <vector>

#include "platform/anim/Animator.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/ui/RectTransform.h"

class PlayerMovementInDice : public engine::Component {
 public:
  engine::Ref<engine::GameObject> playerT;  // the figure that turns
  engine::Ref<engine::Animator> animator, girlAnimator;
  std::vector<engine::Ref<engine::GameObject>> weaponsPlayer, weaponsGirl;  // one per gun definition
  engine::Ref<engine::GameObject> weaponPlayer;
  // A mark on her edge towards where she faces: the board is seen from above.
  engine::Ref<engine::RectTransform> facing;
  float facingRadius = 40;

  static void Describe(engine::Fields<PlayerMovementInDice>& f) {
    f("playerT", &PlayerMovementInDice::playerT)("animator", &PlayerMovementInDice::animator)(
        "girlAnimator", &PlayerMovementInDice::girlAnimator)("weaponsPlayer", &PlayerMovementInDice::weaponsPlayer)(
        "weaponsGirl", &PlayerMovementInDice::weaponsGirl)("facing", &PlayerMovementInDice::facing)(
        "facingRadius", &PlayerMovementInDice::facingRadius);
  }

  void OnCreated() override;
  // The gun model of a definition in the list of the selected character's model; none for a
  // definition the list does not hold.
  engine::GameObject* GetWeapon(int gunID) const;
  void SetFloatAnimator(float forward, float sideways);
  void Move() { SetFloatAnimator(1, 0); }
  void StopMove() { SetFloatAnimator(0, 0); }
  // Turns her about the axis out of the board, towards a point of the board.
  void FaceTowards(engine::Vec2 boardPoint);
  engine::RectTransform* Rect() const;

 private:
  const std::vector<engine::Ref<engine::GameObject>>& WeaponList() const;
};

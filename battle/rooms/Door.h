// A room entrance: two leaves that slide apart once the heroine (or the escort) touches the door
// after her room is cleared, and slide shut behind her two rooms on. A closed door never reopens.
// A NavMeshDoorArea on the same object follows the leaves, so paths stop at a closed door.
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/TypeRegistry.h"

namespace engine {
class Collider;
}

class Door : public engine::Component {
 public:
  static constexpr float kMoveTime = 0.5f;

  engine::Ref<engine::GameObject> transDoorL;
  engine::Ref<engine::GameObject> transDoorR;
  float slideValue = 3;
  float closeValue = 0;
  bool isOpened = false;
  bool shouldNotClose = false;

  void OnCreated() override;
  void OnTriggerStay(engine::Collider& other) override;
  void OnCollisionStay(engine::Collider& other) override { OnTriggerStay(other); }
  void Open();
  void Close();
  // The leaves stand (or are moving) apart.
  bool LeavesOpen() const { return leavesOpen_; }

  static void Describe(engine::Fields<Door>& f) {
    f("transDoorL", &Door::transDoorL);
    f("transDoorR", &Door::transDoorR);
    f("slideValue", &Door::slideValue);
    f("shouldNotClose", &Door::shouldNotClose);
  }

 private:
  void MoveLeaves(float left, float right, bool open);
  bool leavesOpen_ = false;
};

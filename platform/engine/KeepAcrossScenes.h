// Marks its object (with everything under the same root) to survive scene loads. Which objects
// carry it is scene content.
#pragma once

#include "platform/engine/Component.h"

namespace engine {

class KeepAcrossScenes : public Component {
 public:
  void OnCreated() override { gameObject().KeepAcrossScenes(); }
};

}  // namespace engine

// Stands in for the home hub until it is built: tells the loader the scene is ready and offers
// one button that starts the current campaign level.
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/ui/Button.h"

class HomePlaceholder : public engine::Component {
 public:
  engine::Ref<engine::Button> playButton;

  void OnFirstFrame() override;
  void Play();

  static void Describe(engine::Fields<HomePlaceholder>& f) { f("playButton", &HomePlaceholder::playButton); }
};

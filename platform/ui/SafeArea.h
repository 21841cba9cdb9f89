// Fits a panel into the device's safe area (clear of notches and rounded corners). A normal panel
// is stretched over exactly the safe area; a panel of scrolling content instead moves its
// children down once by the top inset.
#pragma once

#include "platform/engine/Math.h"
#include "platform/engine/TypeRegistry.h"

namespace engine {

class SafeArea : public Component {
 public:
  bool isScrollingContent = false;

  static void Describe(Fields<SafeArea>& f) { f("isScrollingContent", &SafeArea::isScrollingContent); }

  void OnCreated() override { Refresh(); }
  // The safe area or the screen can change (rotation, window resize): re-apply when it does.
  void LateTick() override { Refresh(); }

 private:
  void Refresh();
  void Apply(const Rect& area);

  bool _isUpdatedScrolling = false;
  Rect _lastSafeArea;
};

}  // namespace engine

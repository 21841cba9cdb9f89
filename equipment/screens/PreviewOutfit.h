// Dresses the equipment tab's heroine preview while no costume component exists for it: the male
// model's five armour pieces take the rank colour and name of the copy worn in their kind (a kind
// with nothing worn shows the bare look); the female model is shown as she is.
#pragma once

#include "platform/engine/TypeRegistry.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

class PreviewOutfit : public engine::Component {
 public:
  engine::Ref<engine::GameObject> boy;
  engine::Ref<engine::GameObject> girl;
  // By kind: helmet, gloves, armor, belt, shoes (a gun has no piece).
  engine::Ref<engine::GameObject> helmet, gloves, armor, belt, shoes;
  engine::Color bareColor{0.22f, 0.27f, 0.37f, 1};

  void OnActivated() override { Dress(); }
  void Dress();

  static void Describe(engine::Fields<PreviewOutfit>& f) {
    f("boy", &PreviewOutfit::boy)("girl", &PreviewOutfit::girl)("helmet", &PreviewOutfit::helmet)("gloves", &PreviewOutfit::gloves)(
        "armor", &PreviewOutfit::armor)("belt", &PreviewOutfit::belt)("shoes", &PreviewOutfit::shoes)(
        "bareColor", &PreviewOutfit::bareColor);
  }
};

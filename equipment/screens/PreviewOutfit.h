// Dresses the equipment tab's heroine preview, a model of widgets, as the run's costume dresses her
// model: the male model's five armour pieces take the costume table's material of what is worn
// (the kind's bare default otherwise) and the worn copy's name; the female model is shown as she
// is. Without a costume table a piece takes the worn copy's rank colour.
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
  engine::Color bareColor{0.22f, 0.27f, 0.37f, 1};  // nothing worn and no table

  void OnActivated() override { Dress(); }
  void Dress();

  static void Describe(engine::Fields<PreviewOutfit>& f) {
    f("boy", &PreviewOutfit::boy)("girl", &PreviewOutfit::girl)("helmet", &PreviewOutfit::helmet)("gloves", &PreviewOutfit::gloves)(
        "armor", &PreviewOutfit::armor)("belt", &PreviewOutfit::belt)("shoes", &PreviewOutfit::shoes)(
        "bareColor", &PreviewOutfit::bareColor);
  }
};

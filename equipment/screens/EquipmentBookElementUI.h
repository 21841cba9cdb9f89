// One design-book kind in the equipment tab's list: the book's picture and, from two books on,
// "X" and the count.
#pragma once

#include "equipment/EquipmentTypes.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

class EquipmentBookElementUI : public engine::Component {
 public:
  static constexpr const char* cachedX = "X";

  engine::Ref<engine::Image> imgPreview;
  engine::Ref<engine::Text> txtValue;
  // The kind's name under the picture (no art: the picture alone does not tell the kinds apart).
  engine::Ref<engine::Text> txtKind;

  void Setup(BookType type, int value);

  static void Describe(engine::Fields<EquipmentBookElementUI>& f) {
    f("imgPreview", &EquipmentBookElementUI::imgPreview)("txtValue", &EquipmentBookElementUI::txtValue)(
        "txtKind", &EquipmentBookElementUI::txtKind);
  }
};

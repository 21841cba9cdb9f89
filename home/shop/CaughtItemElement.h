// The look of one equipment item in the chest popup and the reveal: the rank's background, the
// definition's picture and, for legibility without art, the rank letter and the kind's name. The
// element adds the name in the rank's colour and the description.
#pragma once

#include <string>

#include "platform/engine/TypeRegistry.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

class IEquipment;

class CaughtItemBase : public engine::Component {
 public:
  engine::Ref<engine::Image> itemBg;
  engine::Ref<engine::Image> itemIcon;
  engine::Ref<engine::Text> rankLabel;
  engine::Ref<engine::Text> kindLabel;

  // Dresses the view as a copy of `definition` at a rank counted from 1.
  void ShowItem(const IEquipment& definition, int rankFromOne);
  // Takes another view's background, picture and labels (the reveal's big item copies element 0).
  void CopyLookFrom(const CaughtItemBase& other);

  template <class S>
  static void Describe(engine::Fields<S>& f) {
    f("itemBg", &CaughtItemBase::itemBg)("itemIcon", &CaughtItemBase::itemIcon)("rankLabel", &CaughtItemBase::rankLabel)(
        "kindLabel", &CaughtItemBase::kindLabel);
  }
};

class CaughtItemElement : public CaughtItemBase {
 public:
  std::string itemDes;
  engine::Ref<engine::Text> header;

  void ShowElement(const IEquipment& definition, int rankFromOne);

  static void Describe(engine::Fields<CaughtItemElement>& f) {
    CaughtItemBase::Describe(f);
    f("header", &CaughtItemElement::header);
  }
};

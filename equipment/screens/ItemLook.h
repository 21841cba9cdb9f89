// How a copy looks when no art is loaded: the rank colour behind it (on top of the rank sprite),
// the definition's name, kind and rank written on its picture by an ItemCaption, and "LV" and the
// level. Every screen that shows a copy dresses it through these, so all of them look alike.
#pragma once

#include <string>

#include "equipment/EquipmentTypes.h"
#include "platform/engine/Math.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

class IEquipment;

namespace ItemLook {

// The tile colour of a rank (from 0): the rank's colour blended into the panel; grey out of range.
engine::Color RankColor(int rank);
// Dark text on light colours, white on dark ones.
engine::Color TextOn(engine::Color background);
// "C" .. "SSS"; "" out of range.
std::string RankLetter(int rank);
// "Gun", "Helmet", "Gloves", "Armor", "Belt", "Shoes".
std::string KindName(IEquipment_TYPE kind);
std::string LevelText(int level);  // "LV7"

// The rank sprite of `rank` (EquipmentManager.rankSprites) in the rank's colour.
void SetRankBackground(engine::Image* background, int rank);
// The definition's picture, and the caption on it when it has one.
void SetIcon(engine::Image* icon, const IEquipment& item, int rank);
// Puts the same look (sprite, colour, caption words) on `to` as `from` has.
void CopyLook(const engine::Image* from, engine::Image* to);

// A pressable button's two looks: its sprite and, for the no-art look, a bright or a dim fill
// with its label in a matching ink.
void SetPressedLook(engine::GameObject* button, const std::string& sprite, bool pressed);

}  // namespace ItemLook

// The words on a copy's picture: the definition's name, its kind and its rank. Sits on the
// picture's object; a label left unset is skipped.
class ItemCaption : public engine::Component {
 public:
  engine::Ref<engine::Text> txtName;
  engine::Ref<engine::Text> txtKind;
  engine::Ref<engine::Text> txtRank;

  void Set(const IEquipment& item, int rank);

  static void Describe(engine::Fields<ItemCaption>& f) {
    f("txtName", &ItemCaption::txtName)("txtKind", &ItemCaption::txtKind)("txtRank", &ItemCaption::txtRank);
  }
};

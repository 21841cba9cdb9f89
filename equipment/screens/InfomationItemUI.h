// One information line of the item detail popups outside the equipment tab (the in-run infinity
// item, the super item): rank 0 is the base stat line, ranks from 1 the grade lines.
#pragma once

#include <string>
#include <vector>

#include "platform/engine/TypeRegistry.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

class IEquipment;

class InfomationItemUI : public engine::Component {
 public:
  engine::Ref<engine::Text> txtDescription;
  engine::Ref<engine::Image> iconRank;
  engine::Ref<engine::Image> imgLine;

  bool isActive() const { return isActive_; }
  // `isActiveLine` marks a grade above the item's rank.
  void Setup(const IEquipment& item, int statsValue, int rank, const std::string& sprRank, bool isActiveLine);
  // Shows and fills rows 1 to the last for a copy of `item` at `rank` (from 0), row k with the
  // badge ranks[k]; the rows above the rank are greyed. Row 0 is left as the layout has it.
  static void SetupRows(const std::vector<engine::Ref<InfomationItemUI>>& rows, const std::vector<std::string>& ranks,
                        const IEquipment& item, int statsValue, int rank);

  static void Describe(engine::Fields<InfomationItemUI>& f) {
    f("txtDescription", &InfomationItemUI::txtDescription)("iconRank", &InfomationItemUI::iconRank)(
        "imgLine", &InfomationItemUI::imgLine);
  }

 private:
  bool isActive_ = false;
};

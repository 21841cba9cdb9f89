/*
 * Fills a line with the base stat or a grade description, depending on the row's rank, and can do
 * so for a whole set of rows.
 */
#include "equipment/screens/InfomationItemUI.h"

#include "equipment/EquipmentManager.h"
#include "home/HomeUi.h"

void InfomationItemUI::Setup(const IEquipment& item, int statsValue, int rank, const std::string& sprRank, bool isActiveLine) {
  isActive_ = !isActiveLine;
  if (engine::Image* icon = iconRank.Get()) icon->sprite = sprRank;
  engine::Text* t = txtDescription.Get();
  // The stat line is not struck through and keeps its text colour; only the number is green. A
  // stat other than HP is labelled ATK.
  if (rank == 0) {
    if (t) {
      t->SetText(std::string(item.stats_type() == EQUIPMENT_STATS::HP ? "HP" : "ATK") + "  +  <color=#00ff00ff>" +
                 std::to_string(statsValue) + "</color>");
    }
    home_ui::Show(imgLine, false);
    return;
  }
  home_ui::Show(imgLine, isActiveLine);
  if (t) {
    t->color = isActiveLine ? engine::Color{0.5f, 0.5f, 0.5f, 1} : engine::Color{1, 1, 1, 1};
    t->SetText(EquipmentManager::Instance()->gradleSkillHandler.GetGradleDescription(item.IType, item.id, rank));
  }
}

void InfomationItemUI::SetupRows(const std::vector<engine::Ref<InfomationItemUI>>& rows,
                                 const std::vector<std::string>& ranks, const IEquipment& item, int statsValue,
                                 int rank) {
  for (size_t k = 1; k < rows.size(); ++k) {
    InfomationItemUI* row = rows[k].Get();
    if (!row) continue;
    row->gameObject().SetActive(true);
    // The row number serves as its rank: at rank 1, row 1 is unlocked and row 2 is grey. A row
    // without a picture gets an empty sprite name.
    row->Setup(item, statsValue, static_cast<int>(k), k < ranks.size() ? ranks[k] : std::string(), rank < static_cast<int>(k));
  }
}

ENGINE_REGISTER_COMPONENT(InfomationItemUI)

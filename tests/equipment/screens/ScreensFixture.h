// The equipment tab on its own: the small inventory of the equipment tests, the tab's template
// on a canvas beside a "Popups" canvas, and compact readings of what the list shows.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "equipment/screens/EquipmentInfoPopup.h"
#include "equipment/screens/EquipmentPanel.h"
#include "equipment/screens/EquipmentPopup.h"
#include "equipment/screens/EquipmentScreenLinks.h"
#include "equipment/screens/EquipmentScrollerController.h"
#include "equipment/screens/MergeEquipScrollerController.h"
#include "equipment/screens/MergeItemPopup.h"
#include "home/HomeLinks.h"
#include "platform/engine/SceneManager.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Screen.h"
#include "tests/equipment/EquipmentTestSupport.h"

namespace equipment_screens_test {

using Kind = IEquipment_TYPE;

class Tab : public equipment_test::Inventory {
 public:
  Tab() {
    EquipmentScreenLinks::Reset();
    HomeLinks::Reset();
    engine::Screen::Of();
    canvas = &engine::GameObject::Create("Canvas");
    canvas->AddComponent<engine::Canvas>();
    engine::GameObject::Create("Popups").AddComponent<engine::Canvas>().sortOrder = 50;
  }
  ~Tab() override {
    EquipmentScreenLinks::Reset();
    HomeLinks::Reset();
  }

  // Shows the tab (its first showing builds the list); copies are owned before.
  void Open() {
    page = engine::Instantiate("Home/Tabs/Equipment", &canvas->transform());
    ASSERT_NE(page, nullptr);
    Frames(1);
  }
  EquipmentPanel& Panel() { return *EquipmentPanel::Instance(); }
  EquipmentScrollerController& List() { return *EquipmentScrollerController::Instance(); }
  MergeEquipScrollerController& Candidates() { return *MergeEquipScrollerController::Instance(); }
  MergeItemPopup& Merge() { return *MergeItemPopup::Instance(); }
  EquipmentPopup& Header() { return *Panel().equipmentPopup.Get(); }
  void Frames(int n) { eng->RunFrames(n, 1.0f / 60); }
  void Seconds(float s) { Frames(static_cast<int>(s * 60 + 0.5f)); }

  // The list's rows: "H" for the header, the copies of a row as kind letter, id and index
  // ("G0.0 H1.2"), the book kinds of a row as "B:012".
  std::string Rows() {
    std::string out;
    for (const auto& row : List().data) {
      if (!out.empty()) out += " | ";
      if (dynamic_cast<EquipmentPopupHeaderData*>(row.get())) out += "H";
      if (auto* items = dynamic_cast<EquipmentItemScrollerRowData*>(row.get())) {
        std::string cells;
        for (const auto& c : items->equips)
          cells += (cells.empty() ? "" : " ") + std::string(1, "GHLABS"[static_cast<int>(c.item.kind)]) + std::to_string(c.item.id) +
                   "." + std::to_string(c.index);
        out += cells;
      }
      if (auto* books = dynamic_cast<EquipmentBookScrollerRowData*>(row.get())) {
        out += "B:";
        for (const auto& b : books->books) out += std::to_string(static_cast<int>(b.type));
      }
    }
    return out;
  }
  // The candidate list the same way, a mergeable copy marked with "*".
  std::string CandidateRows() {
    std::string out;
    for (const auto& row : Candidates().data) {
      if (!out.empty()) out += " | ";
      std::string cells;
      for (const auto& c : row.items)
        cells += (cells.empty() ? "" : " ") + std::string(1, "GHLABS"[static_cast<int>(c.item.kind)]) + std::to_string(c.item.id) +
                 "." + std::to_string(c.index) + (c.isMergeable ? "*" : "");
      out += cells;
    }
    return out;
  }

  // The item popup of a copy, as a list cell opens it, once its entry animation is over.
  EquipmentInfoPopup* Info(Kind kind, int id, int index) {
    Panel().ShowEquipmentInfo(Item(kind, id), index);
    Seconds(0.4f);
    return PopupUI<EquipmentInfoPopup>::instance();
  }

  engine::GameObject* canvas = nullptr;
  engine::GameObject* page = nullptr;
};

inline bool Shown(const engine::Component* c) { return c && c->gameObject().activeInHierarchy(); }
inline bool Shown(const engine::GameObject* go) { return go && go->activeInHierarchy(); }
template <class C>
bool Shown(const engine::Ref<C>& c) {
  return Shown(c.Get());
}

}  // namespace equipment_screens_test

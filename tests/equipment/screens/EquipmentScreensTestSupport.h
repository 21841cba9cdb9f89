// The equipment tab for tests: a returning player's launch into "Home" with copies stored before
// the launch, the tab opened by a tap on its bar button, the list scrolled to a copy's row, and
// taps on the screens' widgets where the player would tap them.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "equipment/EquipmentManager.h"
#include "equipment/screens/EquipmentInfoPopup.h"
#include "equipment/screens/EquipmentItemUI.h"
#include "equipment/screens/EquipmentPanel.h"
#include "equipment/screens/EquipmentPopup.h"
#include "equipment/screens/EquipmentScreenLinks.h"
#include "equipment/screens/EquipmentScrollerController.h"
#include "equipment/screens/MergeEquipScrollerController.h"
#include "equipment/screens/MergeItemPopup.h"
#include "equipment/screens/MergeItemUI.h"
#include "platform/render/RenderTypes.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Screen.h"
#include "tests/home/HomeTestSupport.h"

namespace equipment_screens_test {

class EquipmentWorld : public home_test::HomeWorld {
 public:
  EquipmentWorld() { EquipmentScreenLinks::Reset(); }
  ~EquipmentWorld() override { EquipmentScreenLinks::Reset(); }

  // Launches into "Home" with these stored preference texts (copies: "HELMET0" -> "101;101")
  // and numbers (the worn copy: "HELMETEQUIPID" -> 1), drawing into the headless surface when
  // `drawn`.
  void Launch(const std::map<std::string, std::string>& stored = {}, bool drawn = false,
              const std::map<std::string, int>& numbers = {}) {
    LaunchHome([&] {
      for (const auto& [key, value] : stored) engine::PlayerPrefs::SetString(key, value);
      for (const auto& [key, value] : numbers) engine::PlayerPrefs::SetInt(key, value);
      if (drawn) {
        engine::RenderConfig config;
        config.headless = true;
        ASSERT_TRUE(engine::Screen::Of().Open(config)) << engine::Screen::Of().LastError();
      }
    });
  }
  void Seconds(float s) { Frames(static_cast<int>(s * 60 + 0.5f)); }

  // A press and release at the widget's centre; on a drawn screen through the window's events,
  // which are what it reads then.
  void Tap(const engine::GameObject& widget) {
    engine::Screen& screen = engine::Screen::Of();
    if (!screen.IsOpen()) return HomeWorld::Tap(widget);
    const engine::Rect r = engine::ScreenLayoutOf(widget).rect;
    const engine::Vec2 p{r.x + r.width / 2, r.y + r.height / 2};
    screen.renderer().InjectPointer(engine::PointerPhase::Down, p);
    Frames(1);
    screen.renderer().InjectPointer(engine::PointerPhase::Up, p);
    Frames(1);
  }
  void Tap(const std::string& path) {
    engine::GameObject* go = engine::GameObject::Find(path);
    ASSERT_NE(go, nullptr) << path;
    ASSERT_TRUE(go->activeInHierarchy()) << path << " is hidden";
    Tap(*go);
  }

  // A tap on the bar's Gear button; the tab shows its list.
  void OpenTab() {
    Tap("Home/Canvas/BottomBar/Row/Equipment");
    Frames(1);
  }
  EquipmentPanel& Panel() { return *EquipmentPanel::Instance(); }
  EquipmentPopup& Header() {
    EquipmentPopup* header = Panel().equipmentPopup.Get();
    EXPECT_NE(header, nullptr);
    return *header;
  }
  template <class C>
  void TapRef(const engine::Ref<C>& widget) {
    ASSERT_TRUE(widget) << "no such widget";
    ASSERT_TRUE(widget->gameObject().activeInHierarchy()) << widget->gameObject().name() << " is hidden";
    Tap(widget->gameObject());
  }

  // The inventory cell of a copy, its row scrolled to the top of the list; null when not listed.
  EquipmentItemUI* InventoryCell(IEquipment_TYPE kind, int id, int index) {
    EquipmentScrollerController* list = EquipmentScrollerController::Instance();
    for (size_t row = 0; row < list->data.size(); ++row) {
      auto items = std::dynamic_pointer_cast<EquipmentItemScrollerRowData>(list->data[row]);
      if (!items) continue;
      for (const auto& c : items->equips)
        if (c.item.kind == kind && c.item.id == id && c.index == index) return ShownCell<EquipmentItemUI>(*list->scroller, row, kind, id, index);
    }
    return nullptr;
  }
  MergeItemUI* MergeCell(IEquipment_TYPE kind, int id, int index) {
    MergeEquipScrollerController* list = MergeEquipScrollerController::Instance();
    for (size_t row = 0; row < list->data.size(); ++row)
      for (const auto& c : list->data[row].items)
        if (c.item.kind == kind && c.item.id == id && c.index == index) return ShownCell<MergeItemUI>(*list->scroller, row, kind, id, index);
    return nullptr;
  }

  // The open item popup, once its entry animation is over.
  EquipmentInfoPopup* InfoPopup() {
    Seconds(0.4f);
    return PopupUI<EquipmentInfoPopup>::instance();
  }

 private:
  template <class Cell>
  Cell* ShownCell(engine::RecyclingListView& list, size_t row, IEquipment_TYPE kind, int id, int index) {
    // The row just above comes first, so that the wanted one is well inside the view.
    list.JumpToDataIndex(static_cast<int>(row) - 1);
    Frames(1);
    for (Cell* cell : list.gameObject().GetComponentsInChildren<Cell>())
      if (cell->equipmentItem == DefinitionRef(kind, id) && cell->index == index) return cell;
    return nullptr;
  }
};

}  // namespace equipment_screens_test

// An inventory over a fresh data folder: the player record, the configuration store and the
// equipment manager, with a small inventory of round numbers in place of the game's content, so
// each case states the stored copies it starts from. Analytics events are collected.
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "data/DataManager.h"
#include "data/GlobalConfig.h"
#include "equipment/EquipmentManager.h"
#include "platform/prefs/PlayerPrefs.h"
#include "services/AnalyticHelperCore.h"
#include "services/AnalyticsBootstrap.h"
#include "tests/data/DataTestSupport.h"
#include "tests/equipment/WornGrades.h"

namespace equipment_test {

class Inventory : public data_test::Launches {
 public:
  // Every definition: base stat 10 x (id + 1), +2 per level and rank step, 100 gold and 2.5
  // books per level; no copies, no grades.
  explicit Inventory(bool gameContent = false) {
    Launch();
    data = &Create<DataManager>();
    user = data->userData.Get();
    manager = &Create<EquipmentManager>();
    if (!gameContent) {
      EquipmentManager::Definitions small;
      std::vector<IEquipment>* lists[] = {&small.guns, &small.helmets, &small.gloves, &small.amors, &small.belts, &small.shoes};
      for (int kind = 0; kind < 6; ++kind) {
        for (int id = 0; id < 5; ++id) {
          IEquipment item;
          item.id = id;
          item.IType = static_cast<IEquipment_TYPE>(kind);
          item.baseValue = 10 * (id + 1);
          item.upgradeValue = 2;
          item.baseCoin = 100;
          item.baseBook = 2.5f;
          lists[kind]->push_back(item);
        }
      }
      manager->SetDefinitions(std::move(small));
      manager->gradleSkillHandler = GradleSkillHandler{};
      manager->gradleSkillHandler.Bind(manager);
      manager->ResetItemsRecives();
      GlobalConfig::Instance()->specialEvoData.data.clear();
    }
    AnalyticsBootstrap::ResetProcessState();
    AnalyticsBootstrap::backendStatus = BackendStatus::Ready;
    previousObserver = AnalyticHelperCore::SetObserver([this](const AnalyticEventRecord& e) { events.push_back(e); });
  }
  ~Inventory() override {
    AnalyticHelperCore::SetObserver(previousObserver);
    AnalyticsBootstrap::ResetProcessState();
  }

  IEquipment& Item(IEquipment_TYPE kind, int id) { return (*manager->GetListItem(static_cast<int>(kind)))[id]; }
  // Stores `codes` as the definition's copies and reloads them as a launch would.
  IEquipment& Own(IEquipment_TYPE kind, int id, std::vector<int> codes) {
    IEquipment& item = Item(kind, id);
    item.items = std::move(codes);
    item.SaveItemsToPlayerPref();
    item.Setup(manager);
    return item;
  }
  void Wear(IEquipment_TYPE kind, int id, int index) {
    Item(kind, id).SetEquipID(id);
    Item(kind, id).SetEquipIndex(index);
  }
  std::string Stored(IEquipment_TYPE kind, int id) { return engine::PlayerPrefs::GetString(Item(kind, id)._itemString); }
  // The value of the last event of that name ("" when none was logged).
  std::string Logged(const std::string& name) const {
    for (auto it = events.rbegin(); it != events.rend(); ++it)
      if (it->name == name) return it->value;
    return {};
  }
  // One grade entry per rank for a definition: `grades[k]` belongs to rank k (entry 0 unused).
  void AttackGrades(IEquipment_TYPE kind, int id, std::initializer_list<std::pair<Grade_Attack_Type, float>> grades) {
    auto& tables = AttackTables(kind);
    if (tables.size() <= static_cast<size_t>(id)) tables.resize(id + 1);
    tables[id].gradeSkills.clear();
    for (auto [type, value] : grades) tables[id].gradeSkills.push_back(AttackGrade{{"", value, ""}, type});
  }
  void HpGrades(IEquipment_TYPE kind, int id, std::initializer_list<std::pair<Grade_Def_Type, float>> grades) {
    auto& tables = HpTables(kind);
    if (tables.size() <= static_cast<size_t>(id)) tables.resize(id + 1);
    tables[id].gradeSkills.clear();
    for (auto [type, value] : grades) tables[id].gradeSkills.push_back(HPGrade{{"", value, ""}, type});
  }

  DataManager* data = nullptr;
  UserData* user = nullptr;
  EquipmentManager* manager = nullptr;
  std::vector<AnalyticEventRecord> events;

 private:
  AnalyticHelperCore::Observer previousObserver;
};

}  // namespace equipment_test

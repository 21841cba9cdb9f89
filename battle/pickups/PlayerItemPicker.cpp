/*
 * Applies items picked up during a run to the heroine's record. The picker's own state is
 * listEquipmentPicked: SlotOf lays it over the equipped items, and the attack, health, armour and
 * speed totals are computed anew from those slots. PickItem takes the totals before and after
 * adding the item and moves the running values by ratio or difference; it also updates the weapon,
 * health bar, move speed and costume where they apply.
 */
#include "battle/pickups/PlayerItemPicker.h"

#include <cmath>

#include "battle/heroine/HeroineLinks.h"
#include "battle/heroine/Player.h"
#include "battle/heroine/PlayerCostume.h"
#include "battle/heroine/PlayerData.h"
#include "battle/heroine/PlayerMovement.h"
#include "battle/skills/SkillSelctionManager.h"
#include "battle/weapons/IWeapon.h"
#include "battle/weapons/WeaponUpgradeInfo.h"
#include "data/DataManager.h"
#include "data/UserData.h"
#include "equipment/EquipmentManager.h"
#include "platform/engine/Log.h"

ENGINE_REGISTER_COMPONENT(PlayerItemPicker)

namespace {

constexpr IEquipment_TYPE kAttackKinds[] = {IEquipment_TYPE::GUN, IEquipment_TYPE::HELMET, IEquipment_TYPE::GLOVE};
constexpr IEquipment_TYPE kHpKinds[] = {IEquipment_TYPE::ARMOR, IEquipment_TYPE::BELT, IEquipment_TYPE::SHOE};

bool IsAttackKind(IEquipment_TYPE k) { return k == IEquipment_TYPE::GUN || k == IEquipment_TYPE::HELMET || k == IEquipment_TYPE::GLOVE; }
bool IsKnownKind(IEquipment_TYPE k) { return static_cast<int>(k) >= 0 && static_cast<int>(k) <= 5; }
EquipmentManager* Manager() { return EquipmentManager::Instance(); }
const GradleSkillHandler& Grades() { return Manager()->gradleSkillHandler; }
UserData* User() { return DataManager::Instance()->userData.Get(); }

}  // namespace

void PlayerItemPicker::OnCreated() {
  engine::Ref<PlayerItemPicker> self(this);
  // The hook holds a Ref and tests it, so a call after the picker is gone does nothing.
  HeroineLinks::clearPickups = [self] {
    if (PlayerItemPicker* p = self.Get()) p->listEquipmentPicked.clear();
  };
}

void PlayerItemPicker::OnDestroyed() { HeroineLinks::clearPickups = [] {}; }

// Unlike the equipment totals these ask nothing of what is equipped: a picked item counts alone.
float PlayerItemPicker::GetIdentifiedAttackSkillValue(Grade_Attack_Type gradeType, IEquipment_TYPE kind, int id, int rank) const {
  // Grades add up from step 1 to rank: at rank 3, steps of 5, 8 and 10 with the middle one of
  // another type give 15. Rank 0 gives 0.
  float sum = 0;
  for (int step = 1; step <= rank; ++step)
    if (Grades().GetItemAttackSkillType(kind, id, step) == gradeType) sum += Grades().GetItemAttackSkillValue(kind, id, step);
  return sum;
}

float PlayerItemPicker::GetIdentifiedHpSkillValuePickItem(Grade_Def_Type gradeType, IEquipment_TYPE kind, int id, int rank) const {
  float sum = 0;
  for (int step = 1; step <= rank; ++step)
    if (Grades().GetItemHpGradeSkillType(kind, id, step) == gradeType) sum += Grades().GetItemHpGradeSkillValue(kind, id, step);
  return sum;
}

float PlayerItemPicker::GetHpSkillPlayerSpeedPercent(std::pair<int, int> armor, std::pair<int, int> belt,
                                                     std::pair<int, int> shoe) const {
  return GetIdentifiedHpSkillValuePickItem(Grade_Def_Type::PlayerSpeed, IEquipment_TYPE::ARMOR, armor.first, armor.second) +
         GetIdentifiedHpSkillValuePickItem(Grade_Def_Type::PlayerSpeed, IEquipment_TYPE::BELT, belt.first, belt.second) +
         GetIdentifiedHpSkillValuePickItem(Grade_Def_Type::PlayerSpeed, IEquipment_TYPE::SHOE, shoe.first, shoe.second);
}

PlayerItemPicker::Slot PlayerItemPicker::SlotOf(IEquipment_TYPE kind) const {
  Slot s;
  const bool attack = IsAttackKind(kind);
  auto grades = [&](int id, int rank) {
    return attack ? GetIdentifiedAttackSkillValue(Grade_Attack_Type::TotalDamagePercent, kind, id, rank)
                  : GetIdentifiedHpSkillValuePickItem(Grade_Def_Type::TotalHP, kind, id, rank);
  };
  int index = -1;
  if (const IEquipment* item = Manager()->GetEquippedItem(kind, &index)) {
    s.stat = item->EquipStats();
    s.id = item->id;
    s.rank = item->GetItemRank(index);
    s.grades = grades(s.id, s.rank);
  }
  const std::vector<IEquipment>* defs = Manager()->GetListItem(static_cast<int>(kind));
  // A pickup replaces the equipped item in its slot, and a later one replaces an earlier one, as
  // the loop runs on to the last match. An id without a definition is passed over and the previous
  // choice stays.
  for (const EquipmentPicked& e : listEquipmentPicked) {
    if (e.type != kind) continue;
    if (!defs || e.id < 0 || e.id >= static_cast<int>(defs->size())) continue;
    s.stat = (*defs)[static_cast<size_t>(e.id)].GetStatsWithRankAndLevel(e.rank, e.level);
    s.id = e.id;
    s.rank = e.rank;
    s.grades = grades(e.id, e.rank);
  }
  return s;
}

float PlayerItemPicker::TotalAttackNewIngamePickupItem() const {
  float g = 0;
  int sum = User() ? User()->GetBaseATK() : 0;
  for (IEquipment_TYPE k : kAttackKinds) {
    const Slot s = SlotOf(k);
    g += s.grades;
    sum += s.stat;
  }
  // Percentages are added first and then applied to the whole sum, base included: base 100, stats
  // 20 and 10, grades 5 and 10 give 130 * 1.15 = 149.5.
  return (1.0f + g / 100.0f) * static_cast<float>(sum);
}

float PlayerItemPicker::TotalHPNewIngamePickupItem() const {
  float g = 0;
  int sum = User() ? User()->GetBaseHP() : 0;
  for (IEquipment_TYPE k : kHpKinds) {
    const Slot s = SlotOf(k);
    g += s.grades;
    sum += s.stat;
  }
  return (1.0f + g / 100.0f) * static_cast<float>(sum);
}

int PlayerItemPicker::GetHpSkillArmorPickItemAdded() const {
  float total = 0;
  for (IEquipment_TYPE k : kHpKinds) {
    const Slot s = SlotOf(k);
    if (s.id >= 0) total += GetIdentifiedHpSkillValuePickItem(Grade_Def_Type::AddArmor, k, s.id, s.rank);
  }
  // The sum is cut to a whole number before the percentage is taken, and the bonus is cut too:
  // 12.7 becomes 12, and 30 percent of it adds 3, giving 15.
  const int t = static_cast<int>(total);
  return t + static_cast<int>(Grades().GetHpSkillTotalArmorPercent() * static_cast<float>(t) / 100.0f);
}

float PlayerItemPicker::SpeedPercent() const {
  const Slot a = SlotOf(IEquipment_TYPE::ARMOR), b = SlotOf(IEquipment_TYPE::BELT), s = SlotOf(IEquipment_TYPE::SHOE);
  return GetHpSkillPlayerSpeedPercent({a.id, a.rank}, {b.id, b.rank}, {s.id, s.rank});
}

void PlayerItemPicker::PickItem(EquipmentPicked e) {
  Player* heroine = GetComponent<Player>();
  PlayerData* data = heroine ? heroine->playerData.Get() : GetComponent<PlayerData>();
  // The record's totals before the pickup, to carry her raises over to the new ones.
  const float attackBefore = TotalAttackNewIngamePickupItem(), healthBefore = TotalHPNewIngamePickupItem();
  const int armorBefore = GetHpSkillArmorPickItemAdded();
  const float speedBefore = SpeedPercent();
  // The old totals must be taken above this line, because each total reads the list.
  listEquipmentPicked.push_back(e);
  if (!IsKnownKind(e.type)) engine::Log::Warning(gameObject().name() + ": a pickup of unknown kind " + std::to_string(static_cast<int>(e.type)));

  if (e.type == IEquipment_TYPE::GUN && data) {
    // Without a weapon for this id she keeps the current one. The old gun is hidden before the new
    // one is shown, so picking the same gun again leaves it visible.
    if (IWeapon* gun = data->GetWeapon(e.id)) {
      if (data->weaponPlayer) data->weaponPlayer->gameObject().SetActive(false);
      data->weaponPlayer = engine::Ref<IWeapon>(gun);
      gun->gameObject().SetActive(true);
      if (SkillSelctionManager::HasInstance())
        if (SkillCard* base = SkillSelctionManager::Instance()->baseSkill)
          WeaponUpgradeInfo::Instance()->SetupWeaponUpgradePickItem(base->skillLevel);
    }
  }
  if (data) {
    // The run's totals move by the ratio of the pickup totals (an item like the worn one changes
    // nothing), and the record is rebuilt from them: her health and her raises carry over.
    auto carry = [](float value, float before, float after) { return before > 0 ? value * after / before : after; };
    // A runAttack of 200 with totals going from 100 to 130 becomes 260. A total of 0 before would
    // divide by zero, so the new total is taken instead.
    data->runAttack = carry(data->runAttack, attackBefore, TotalAttackNewIngamePickupItem());
    data->runHealth = carry(data->runHealth, healthBefore, std::trunc(TotalHPNewIngamePickupItem()));
    // Armor moves by difference, not ratio: 20 with pickup armor going from 12 to 15 becomes 23.
    data->RebuildFromRunTotals(data->attributes.Armor + static_cast<float>(GetHpSkillArmorPickItemAdded() - armorBefore));
  }
  SetupPlayer();
  // Dividing by the old factor keeps earlier bonuses from stacking: going from 10 to 20 percent
  // turns a speed of 5.5 into 5.5 * 1.2 / 1.1 = 6.
  if (heroine && !IsAttackKind(e.type) && IsKnownKind(e.type))
    if (PlayerMovement* move = heroine->playerMovement.Get())
      move->moveSpeed *= (1.0f + SpeedPercent() / 100.0f) / (1.0f + speedBefore / 100.0f);
  // A gun shows through the weapon switch above, so it sets no costume part.
  if (heroine && e.type != IEquipment_TYPE::GUN && IsKnownKind(e.type))
    if (PlayerCostume* look = heroine->playerCostume.Get())
      look->SetCustomCostume(static_cast<int>(e.type), e.id, User() ? static_cast<int>(User()->CharacterIDSelectedEnum()) : 0, 0);
}

void PlayerItemPicker::SetupPlayer() {
  Player* heroine = GetComponent<Player>();
  PlayerData* data = heroine ? heroine->playerData.Get() : nullptr;
  // Without a Player there is no health bar to fill, even when PickItem found the record directly.
  if (!data) return;
  // The health bar shows the health she had, against the new maximum.
  if (heroine->HealthUI) heroine->HealthUI->HealthBarFiller(data->attributes.Health, data->attributes.MaxHealth);
}

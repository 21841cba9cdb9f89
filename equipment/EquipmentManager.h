// The one inventory of the game: the six kinds' definitions with their owned copies, the grade
// calculator, the book and rank pictures and the odds of random rewards. It computes the totals
// that battle and the screens read (attack, health, critical hits, stun, damage reduction,
// healing, invulnerability), adds reward copies and books, and scans the whole inventory for the
// daily shop. Nothing is cached: every total reads the store when asked.
#pragma once

#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "data/ConfigRecords.h"
#include "data/EquipCostumeHolder.h"
#include "equipment/EquipmentTypes.h"
#include "equipment/GradleSkillHandler.h"
#include "equipment/IEquipment.h"
#include "framework/Tesk_Singleton.h"
#include "platform/engine/TypeRegistry.h"


class EquipmentManager : public Tesk_PersistentSingleton<EquipmentManager> {
 public:
  static constexpr int baseCritValuePer = 10;

  // ---- editor data ----
  std::string definitionsAsset = "data/equipment/Definitions.json";
  std::string gradesAsset = "data/equipment/Grades.json";
  GradleSkillHandler gradleSkillHandler;
  engine::Ref<EquipCostumeHolder> equipCostumeHolder;
  std::vector<IEquipment> guns, helmets, gloves, amors, belts, shoes;
  std::string gunsBook = "book_gun", helmetBook = "book_helmet", gloveBook = "book_glove", amorBook = "book_armor",
              beltBook = "book_belt", shoeBook = "book_shoe";
  // Cumulative odds of the five definitions in random rewards; the fifth is not read.
  std::vector<float> rateRandomItem = {0.4f, 0.6f, 0.8f, 0.95f, 1.0f};
  std::vector<std::string> rankSprites;           // rank badge by rank from 0
  std::vector<std::string> rankSpritesForReward;  // reward-line background by rank from 0
  engine::Color brightBlue = engine::Color::FromBytes(0, 240, 255, 255);

  // ---- scratch of the inventory scans ----
  std::vector<std::vector<IEquipment>*> listCheck;
  std::vector<std::set<std::pair<int, int>>> listResult;  // by definition index: (kind, rank) owned
  std::optional<ModelItem> modelItemTemp;

  void OnCreated() override;
  void ResetItemsRecives();

  // Copy the remote rows of one kind into its definitions, by position (the last row serves the
  // definitions beyond it); a kind without rows keeps its values.
  void SetupGunsByRemoteConfig();
  void SetupHelmetsByRemoteConfig();
  void SetupGlovesByRemoteConfig();
  void SetupArmorsByRemoteConfig();
  void SetupBeltsByRemoteConfig();
  void SetupShoesByRemoteConfig();
  // The set-up of kind 0 (guns) .. 5 (shoes).
  void SetupByRemoteConfig(IEquipment_TYPE kind);

  // ---- totals ----
  float TotalAttackByEquipment() const;
  float TotalHPByEquipment() const;
  float TotalPercentAttackAdded() const { return gradleSkillHandler.GetAttackSkillTotalDamagePercent(); }
  float TotalPercentHPAdded() const { return gradleSkillHandler.GetHpSkillTotalHpPercent(); }
  int TotalCritDamagePercent() const;
  int TotalCritDamageRatio() const;
  std::pair<float, float> TotalStunTime() const { return gradleSkillHandler.GetAttackSkillEnemyAndMiniBossStunDuration(); }
  std::tuple<float, float, float> GetReduceDamageByEquiped() const { return gradleSkillHandler.GetHpSkillEnemiesReduceDamagePercent(); }
  float GetRegenHPPerSecond() const { return gradleSkillHandler.GetHpSkillRegenHP(); }
  float GetImmortalTime() const { return static_cast<float>(gradleSkillHandler.GetHpSkillImmortalTimeAdded()); }
  int GetGunID() const { return IEquipment::EquipIDOf(IEquipment_TYPE::GUN); }
  int GetEquipedGunRank() const;
  bool HasEquippedAllItems() const;

  // The definition worn in a kind and (through `index`) its copy; null when nothing is worn, and
  // when the stored id or index names no live copy (such a kind counts as bare everywhere).
  const IEquipment* GetEquippedItem(IEquipment_TYPE kind, int* index = nullptr) const;
  IEquipment* GetEquippedItem(IEquipment_TYPE kind, int* index = nullptr);

  // ---- lookups and rewards ----
  std::vector<IEquipment>* GetListItem(int typeItem);
  const std::vector<IEquipment>* GetListItem(int typeItem) const;
  // Definition `id` of a kind (any kind value past BELT reads the shoes); null for an id past the list.
  IEquipment* GetItemType(IEquipment_TYPE _type, int id);
  std::string GetBookSprite(BookType _type) const;
  int GetBookDesignValue(BookType _type) const;
  void AddBook(BookType _type, int _addValue);
  // `value` copies of rank `_rank` (from 0) at `_level` to definition `indexItem` of kind
  // `typeItem`; a kind or definition out of range adds nothing.
  void AddItem(int typeItem, RANK_TYPE _rank, int _level, int indexItem, int value);
  engine::Color GetRankColor(RankFromOne _rank) const;
  // A definition index 0..4 for a random reward (0 throughout the first tutorial).
  int GetIndexItemForRandom(bool isAllowInfinityItem) const;
  // The definition a draw x in [0, 1] picks with the cumulative odds (no tutorial rule).
  int IndexForDraw(float x, bool isAllowInfinityItem) const;
  int GetMaxItemRandomForShop() const { return 4; }
  int GetMaxItemRandomForClearedLevel() const;
  int GetMaxItemRandomForDefeatLevel() const;

  // ---- inventory scans ----
  void ResetResult();
  void GetListCheck();
  void CheckRankItem(int itemID, int rank);
  void CheckRankAllEquipment();
  // The first definition index owning `rank` in some kind, with its six kind flags; -1 and an
  // empty list when none does.
  int CheckEquipmentWithRank(int rank, std::vector<bool>& _listResult);
  int CountItem(int itemName, int itemType, int rank) const;
  // A (rank, kind, definition) held exactly twice: one copy short of a merge. Otherwise false,
  // with the highest-ranked owned item in `item`.
  bool IsMaxRankItemCanMerge(ModelItem& item);
  ModelItem MaxRankItem();

  static void Describe(engine::Fields<EquipmentManager>& f) {
    f("definitionsAsset", &EquipmentManager::definitionsAsset);
    f("gradesAsset", &EquipmentManager::gradesAsset);
    f("equipCostumeHolder", &EquipmentManager::equipCostumeHolder);
    f("gunsBook", &EquipmentManager::gunsBook);
    f("helmetBook", &EquipmentManager::helmetBook);
    f("gloveBook", &EquipmentManager::gloveBook);
    f("amorBook", &EquipmentManager::amorBook);
    f("beltBook", &EquipmentManager::beltBook);
    f("shoeBook", &EquipmentManager::shoeBook);
    f("rateRandomItem", &EquipmentManager::rateRandomItem);
    f("rankSprites", &EquipmentManager::rankSprites);
    f("rankSpritesForReward", &EquipmentManager::rankSpritesForReward);
    f("brightBlue", &EquipmentManager::brightBlue);
  }

  // The six definition lists as their content file holds them.
  struct Definitions {
    std::vector<IEquipment> guns, helmets, gloves, amors, belts, shoes;
    static void Describe(engine::RecordFields<Definitions>& f);
  };
  // Puts loaded definitions in place, mending ids and kinds that do not match their positions.
  void SetDefinitions(Definitions definitions);

 private:
  int KindStat(IEquipment_TYPE kind) const;
};

// The one way every chest of the game is opened. For each item of a batch it draws the rank from
// the chest's table (with the pity counters of the metal and super chests), a kind and a
// definition, adds the copy to the inventory and dresses one result element; then it hands the
// batch to the reveal and raises the chest counters and quests. Payment, videos and free turns
// are the caller's: opening itself never fails.
//
// The draw is an integer from 0 to 100 inclusive walked along the table's weights, so the first
// entry of a table wins 11 of the 101 outcomes: a silver chest gives B 10.9% and C 89.1%, a metal
// chest A 10.9%, B 19.8% and C 69.3% (before pity), a super chest A (before pity). OddsText says
// so on the chest tiles.
#pragma once

#include <string>
#include <vector>

#include "framework/PopupUI.h"
#include "home/shop/CaughtItemElement.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/ui/Button.h"

class ChestOpenVFX;
class IEquipment;

class CaughtItemsPopup : public PopupUI<CaughtItemsPopup> {
 public:
  enum class SupplyBoxType { Silver = 0, Metal = 1, Super = 2, ChestDaily = 3 };

  static constexpr int kMetalPityEvery = 20;
  static constexpr int kSuperPityCycle = 50;
  static constexpr int kSuperPitySEvery = 10;
  static constexpr int kDrawOutcomes = 101;  // 0..100 inclusive

  // The chest tables: rank values (C = 1) and their weights, in table order.
  inline static const std::vector<int> kSilverRanks{2, 1}, kSilverRates{10, 90};
  inline static const std::vector<int> kMetalRanks{3, 2, 1}, kMetalRates{10, 20, 70};
  inline static const std::vector<int> kSuperRanks{3, 2, 1}, kSuperRates{100, 0, 0};

  std::vector<engine::Ref<CaughtItemElement>> caughtItemElements;
  engine::Ref<ChestOpenVFX> vfx;
  // A close button of the template's own (the reveal brings its own close button).
  engine::Ref<engine::Button> claimButton;
  std::vector<int> silverBoxItemRank = kSilverRanks;
  std::vector<int> silverBoxRate = kSilverRates;
  std::vector<int> metalBoxItemRank = kMetalRanks;
  std::vector<int> metalBoxRate = kMetalRates;
  std::vector<int> superBoxItemRank = kSuperRanks;
  std::vector<int> superBoxRate = kSuperRates;
  int itemID = 0;

  // Opens "CaughtItemsPopup" and the chest in it, the calling order every chest follows; false
  // (nothing drawn or added) when the popup cannot be opened here.
  static bool Open(SupplyBoxType boxType, int pull, bool isDailyShop);
  // Whether Open would open here: callers that take payment ask first.
  static bool CanOpen();

  void OpenSupplyBox(SupplyBoxType boxType, int pull, bool isDailyShop);
  const std::vector<engine::Ref<CaughtItemElement>>& GetCurrentCaughtItems() const { return caughtItemElements; }
  void ShowVFX(int pull, SupplyBoxType type, bool isDailyShop);
  void OnClaimButtonClicked();

  void GetSiverBoxItem(int pull, bool isDailyShop, bool isDailyChest);
  void GetMetalBoxItem(int pull, bool isDailyShop);
  void GetSuperBoxItem(int pull, bool isDailyShop);
  int GetSilverBoxItemRank();
  int GetMetalBoxItemRank();
  int GetSuperBoxItemRank();
  // Adds one copy of rank value `rank` of a random definition of `itemType` and dresses element
  // `index`; another kind value adds nothing.
  void AddItems(int index, int rank, int itemType, bool isAllowInfinityItem);
  void AddItemToEquipmentManager(std::vector<IEquipment>& list, int index, int rank, bool isAllowInfinityItem);

  // The rank value a draw `a` (0..100) lands on: the first entry whose running weight sum
  // reaches it; the last entry when the weights fall short.
  static int TableWalk(const std::vector<int>& ranks, const std::vector<int>& rates, int a);
  // "B 10.9% · C 89.1%": the real odds of a table under the inclusive draw.
  static std::string OddsText(const std::vector<int>& ranks, const std::vector<int>& rates);
  // The odds line of a chest kind, pity rules included.
  static std::string OddsText(SupplyBoxType type);

  void OnCreated() override;
  void OnActivated() override;
  void OnDestroyed() override;

  static void Describe(engine::Fields<CaughtItemsPopup>& f);

 private:
  // The number of items a batch can show; larger pulls are cut to it.
  int ClampPull(int pull) const;
};

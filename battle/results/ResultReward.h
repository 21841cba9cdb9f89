// The reward a result popup shows and pays: its totals, the equipment copies and design books
// won per kind, and the tiles that show them. A claim pays exactly what the tiles show, so the
// shown and the paid reward always agree; the coins are paid three times over.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "battle/results/ItemPackRewardUI.h"
#include "platform/engine/Routine.h"

class ResultReward {
 public:
  static constexpr int kKinds = 6;
  static constexpr int kCoinFactor = 3;
  static constexpr float kTileGap = 16;

  std::array<int, kKinds> arr{};   // equipment copies per kind (gun, helmet, glove, armor, belt, shoe)
  std::array<int, kKinds> arr1{};  // design books per kind
  std::array<int, kKinds> arr2{};  // the definition the copies of a kind use
  std::vector<engine::Ref<ItemPackRewardUI>> listUI;
  int totalCoin = 0;
  int totalExp = 0;
  int totalCash = 0;

  // The tile template and the container the tiles go into.
  void SetTiles(ItemPackRewardUI* origin, engine::Transform* content) {
    origin_ = origin;
    content_ = content;
  }
  // A hidden copy of the template with one look on, appended to the tiles.
  ItemPackRewardUI* MakeTile(ItemPackRewardUI::Look look, const std::string& sprite = "");
  // `count` copies of uniformly drawn kinds, one definition per kind; then a tile per kind won.
  void DrawItems(int count);
  // One definition and one tile per kind won (all copies of a kind share the definition).
  void ItemTiles();
  // `count` books of uniformly drawn kinds; then a tile per kind won.
  void DrawBooks(int count);
  void BookTiles();
  // The design-book picture of a kind.
  static std::string BookSprite(int kind);

  // Pays the claim `m` times (2 for the double claim): 3 x m x the coins, m x the cash, the
  // experience, the copies and the books.
  void Claim(int m, const std::string& source, bool withCash) const;
  // After the double claim every tile shows twice its amount.
  void DoubleTiles(bool alwaysShown);

  // Shows the tiles one after the other: `delay` seconds of game time before each, then a
  // scale-in over `time`.
  static engine::Routine TileSequence(std::vector<engine::Ref<ItemPackRewardUI>> tiles, float delay, float time);

 private:
  engine::Ref<ItemPackRewardUI> origin_;
  engine::Transform* content_ = nullptr;
};

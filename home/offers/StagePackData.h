// The four stage packs as data: each bundle lists its rewards (coins first, cash second, then
// free chest turns and design books), the coin and cash amounts coming from remote
// configuration. The bundles are read by the shop's stage-pack section, which shows them, and by
// the grant, which pays them out; both take them from here, so what is shown is what is granted.
#pragma once

#include <string>
#include <vector>

#include "platform/prefs/RecordJson.h"

// One reward of a bundle.
struct ItemStagePack {
  enum Type { Coin = 0, Cash = 1, SilverTurns = 2, MetalTurns = 3, Books = 4 };
  int id = 0;
  int value = 0;
  int typeItem = 0;
  static void Describe(engine::RecordFields<ItemStagePack>& f) {
    f.Field("id", &ItemStagePack::id).Field("value", &ItemStagePack::value).Field("typeItem", &ItemStagePack::typeItem);
  }
};

// One bundle; its id is its place in the list.
struct StagePackElement {
  int id = 0;
  std::vector<ItemStagePack> listItem;
  static void Describe(engine::RecordFields<StagePackElement>& f) {
    f.Field("id", &StagePackElement::id).Field("listItem", &StagePackElement::listItem);
  }
};

namespace stage_packs {

constexpr int kPacks = 4;
constexpr int kFirstEntry = 12;  // catalogue entries 12 to 15
constexpr const char* kAsset = "data/StagePacks.json";

// Four bundles with ids 0 to 3 in order, each with a coin reward first and a cash reward second,
// known reward types, each at most once, and no negative amount; else why not.
bool Validate(const std::vector<StagePackElement>& packs, std::string* why);
// The bundles of the content asset with today's remote coin and cash amounts; empty, with one
// error line, when the asset is missing or fails Validate.
std::vector<StagePackElement> Load(const std::string& asset = kAsset);
// Only the remote amounts (entries 0 and 1 of each bundle).
void ApplyRemote(std::vector<StagePackElement>& packs);

}  // namespace stage_packs

// What one stage pack paid out, for the reward popup: the books already spread over the kinds.
struct StagePackGrant {
  int pack = -1;
  std::string source;  // the product id
  int coins = 0, cash = 0, silverTurns = 0, metalTurns = 0;
  std::vector<int> books = std::vector<int>(6, 0);  // by equipment kind
};

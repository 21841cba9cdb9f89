/*
 * Turns the stage-pack asset into bundles ready to show and grant. Load reads the list, has
 * Validate check it and only then lets ApplyRemote overwrite the first two amounts of each bundle.
 * That order matters, because ApplyRemote writes by position and doesn't look at reward types. One
 * bad bundle rejects the whole list, so callers get either four bundles or none.
 */
#include "home/offers/StagePackData.h"

#include <set>

#include "data/DataAsset.h"
#include "data/RemoteConfig.h"
#include "platform/engine/Log.h"

namespace stage_packs {

namespace {

struct StagePackList {
  std::vector<StagePackElement> packs;
  static void Describe(engine::RecordFields<StagePackList>& f) { f.Field("packs", &StagePackList::packs); }
};

}  // namespace

bool Validate(const std::vector<StagePackElement>& packs, std::string* why) {
  // Returns false in every case, so a check can fail and give its reason in one statement; `why`
  // may be null.
  auto fail = [why](std::string text) {
    if (why) *why = std::move(text);
    return false;
  };
  // Checked before the loop, which indexes up to kPacks without a further bounds test.
  if (packs.size() != static_cast<size_t>(kPacks))
    return fail("it has " + std::to_string(packs.size()) + " bundles, not " + std::to_string(kPacks));
  for (int i = 0; i < kPacks; ++i) {
    const StagePackElement& pack = packs[static_cast<size_t>(i)];
    const std::string name = "bundle " + std::to_string(i);
    if (pack.id != i) return fail(name + " has the id " + std::to_string(pack.id));
    // The remote amounts go into the first two rewards.
    if (pack.listItem.size() < 2 || pack.listItem[0].typeItem != ItemStagePack::Coin || pack.listItem[1].typeItem != ItemStagePack::Cash)
      return fail(name + " does not start with a coin reward and a cash reward");
    // Created anew for each bundle: a type may recur in different bundles, but not within one.
    std::set<int> types;
    for (const ItemStagePack& item : pack.listItem) {
      if (item.typeItem < ItemStagePack::Coin || item.typeItem > ItemStagePack::Books)
        return fail(name + " has a reward of unknown type " + std::to_string(item.typeItem));
      if (!types.insert(item.typeItem).second) return fail(name + " lists the reward type " + std::to_string(item.typeItem) + " twice");
      if (item.value < 0) return fail(name + " has a negative amount");
    }
  }
  return true;
}

void ApplyRemote(std::vector<StagePackElement>& packs) {
  const RemoteConfig& remote = *RemoteConfig::Instance();
  const EarnCoin& coin = remote.CoinFlow.Earn;
  const EarnCash& cash = remote.CashFlow.Earn;
  // Both arrays are indexed by bundle id, so their order must match the asset's: 0 is cooper, 3 is
  // diamond.
  const int coins[kPacks] = {coin.iap_cooper_pack, coin.iap_silver_pack, coin.iap_gold_pack, coin.iap_diamond_pack};
  const int cashes[kPacks] = {cash.iap_cooper_pack, cash.iap_silver_pack, cash.iap_gold_pack, cash.iap_diamond_pack};
  for (size_t i = 0; i < packs.size() && i < static_cast<size_t>(kPacks); ++i) {
    // This function can be called on a list that Validate has not seen, so a bundle without both
    // leading rewards is left as it is.
    if (packs[i].listItem.size() < 2) continue;
    packs[i].listItem[0].value = coins[i];
    packs[i].listItem[1].value = cashes[i];
  }
}

std::vector<StagePackElement> Load(const std::string& asset) {
  StagePackList list;
  if (!DataAsset::Load(asset, list)) return {};
  std::string why;
  if (!Validate(list.packs, &why)) {
    engine::Log::Error("stage packs '" + asset + "' cannot be offered: " + why);
    return {};
  }
  ApplyRemote(list.packs);
  return list.packs;
}

}  // namespace stage_packs

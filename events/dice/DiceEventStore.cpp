/*
 * Loads pools and board once; the flag is set before loading, so later calls never retry, and an
 * empty name skips its asset.
 */
#include "events/dice/DiceEventStore.h"

#include "data/DataAsset.h"

ENGINE_REGISTER_COMPONENT(DiceEventStore)

void DiceEventStore::LoadOnce(const std::string& poolsAsset, const std::string& boardAsset) {
  if (loaded_) return;
  loaded_ = true;
  if (!poolsAsset.empty()) DataAsset::Load(poolsAsset, dataDice);
  if (!boardAsset.empty()) DataAsset::Load(boardAsset, dataDiceCurrent);
}

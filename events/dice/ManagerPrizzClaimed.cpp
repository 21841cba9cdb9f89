/*
 * Records each won prize except bonus moves and fills the first inactive slot, or redraws the
 * whole row once the prizes outnumber the slots.
 */
#include "events/dice/ManagerPrizzClaimed.h"

ENGINE_REGISTER_COMPONENT(ManagerPrizzClaimed)

void ManagerPrizzClaimed::SetDatClaimed(const IDataTurn& idata) {
  if (idata.typePrizz == TYPEPRIZZDICE::DICE) return;
  idataHandle.push_back(idata);
  if (idataHandle.size() > listItemClaimed.size()) {
    SetFull();
    return;
  }
  for (const engine::Ref<ItemPrizzClaimed>& slot : listItemClaimed) {
    ItemPrizzClaimed* item = slot.Get();
    if (!item || item->gameObject().activeSelf()) continue;
    item->gameObject().SetActive(true);
    item->SetUp(idata);
    return;
  }
}

void ManagerPrizzClaimed::SetFull() {
  const size_t slots = listItemClaimed.size();
  const size_t n = idataHandle.size();
  // Skips the oldest prizes: with 7 prizes and 5 slots, first is 2 and the slots show entries 2 to
  // 6.
  const size_t first = n > slots ? n - slots : 0;
  for (size_t i = 0; i < slots && first + i < n; ++i) {
    ItemPrizzClaimed* item = listItemClaimed[i].Get();
    if (!item) continue;
    item->gameObject().SetActive(true);
    item->SetUp(idataHandle[first + i]);
  }
}

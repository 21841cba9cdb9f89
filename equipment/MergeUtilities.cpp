/*
 * Checks and carries out a merge directly on the copy codes of one definition. IsCanAddToMerge
 * judges a single candidate, and MergeItem applies it to both sub copies before touching the list,
 * so a refused merge leaves items and store unchanged.
 */
#include "equipment/MergeUtilities.h"

#include "equipment/EquipUtilities.h"
#include "equipment/IEquipment.h"
#include "platform/engine/Log.h"

bool MergeUtilities::IsCanAddToMerge(const IEquipment& mainItem, int mainIndex, const IEquipment& _item, int _index) {
  if (!_item.HasCopy(_index) || !mainItem.HasCopy(mainIndex)) return false;
  if (EquipUtilities::IsEquiped(_item, _index)) return false;
  if (&_item == &mainItem && _index == mainIndex) return false;
  // Ids repeat in every kind, so the kind is compared too.
  if (_item.id != mainItem.id || _item.IType != mainItem.IType) return false;
  return _item.GetItemRank(_index) == mainItem.GetItemRank(mainIndex);
}

bool MergeUtilities::IsCanMerrge(const IEquipment& mainItem) { return mainItem.items.size() > 2; }

// A list that is too short is refused silently, other refusals log a reason. The callback, when
// set, runs exactly once on each path.
void MergeUtilities::MergeItem(IEquipment& mainItem, int _mainIndex, int _subIndex1, int _subIndex2,
                               const std::function<void(bool)>& action) {
  auto answer = [&](bool done) {
    if (action) action(done);
  };
  if (!IsCanMerrge(mainItem)) {
    answer(false);
    return;
  }
  const char* refusal = nullptr;
  // Each sub copy would pass the checks below alone, so a repeated index has to be caught here, or
  // two copies would pay for a merge of three.
  if (_subIndex1 == _subIndex2) refusal = "the same sub copy twice";
  else if (!IsCanAddToMerge(mainItem, _mainIndex, mainItem, _subIndex1) || !IsCanAddToMerge(mainItem, _mainIndex, mainItem, _subIndex2))
    refusal = "a sub copy that cannot join it";
  else if (mainItem.GetItemRank(_mainIndex) >= Equipment::kTopRank) refusal = "a main copy at the top rank";
  if (refusal) {
    engine::Log::Warning("MergeUtilities: " + mainItem._itemString + " merge of " + std::to_string(_mainIndex) + " with " +
                         std::to_string(_subIndex1) + " and " + std::to_string(_subIndex2) + " refused: " + refusal);
    answer(false);
    return;
  }
  // Adding 100 raises the rank part and leaves the level: 205 becomes 305. The top rank check
  // above keeps the new code within the valid ranks.
  mainItem.items[_mainIndex] += 100;
  mainItem.items[_subIndex1] = 0;
  mainItem.items[_subIndex2] = 0;
  mainItem.SaveItemsToPlayerPref();
  answer(true);
}

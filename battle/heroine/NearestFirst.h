// Target lists sorted nearest first, every frame: each entry's distance is measured once, where
// the comparisons of a sort would measure each one a dozen times (and a measure walks the
// transform's parents). Entries at the same distance keep their order.
#pragma once

#include <algorithm>
#include <utility>
#include <vector>

template <class T, class Distance>
void SortNearestFirst(std::vector<T>& list, Distance&& distance) {
  std::vector<std::pair<float, size_t>> keys;
  keys.reserve(list.size());
  for (size_t i = 0; i < list.size(); ++i) keys.emplace_back(distance(list[i]), i);
  std::stable_sort(keys.begin(), keys.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<T> sorted;
  sorted.reserve(list.size());
  for (const auto& key : keys) sorted.push_back(std::move(list[key.second]));
  list = std::move(sorted);
}

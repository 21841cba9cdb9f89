// A string-keyed cache that forgets its least recently used entries beyond a bound; the eviction
// callback frees what an entry owns (textures).
#pragma once

#include <functional>
#include <list>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

namespace engine {

template <class V>
class LruCache {
 public:
  using Evict = std::function<void(V&)>;

  explicit LruCache(size_t capacity = 256, Evict onEvict = {})
      : capacity_(capacity < 1 ? 1 : capacity), onEvict_(std::move(onEvict)) {}
  ~LruCache() { Clear(); }
  LruCache(const LruCache&) = delete;
  LruCache& operator=(const LruCache&) = delete;

  void SetCapacity(size_t capacity) {
    capacity_ = capacity < 1 ? 1 : capacity;
    while (items_.size() > capacity_) EvictOldest();
  }
  size_t Size() const { return items_.size(); }

  // Marks the entry as just used.
  V* Find(std::string_view key) {
    auto it = index_.find(key);
    if (it == index_.end()) return nullptr;
    items_.splice(items_.begin(), items_, it->second);
    return &it->second->second;
  }

  // Inserts (or replaces) and returns the stored value; may evict older entries, never this one.
  V& Insert(std::string key, V value) {
    if (auto it = index_.find(key); it != index_.end()) {
      Release(it->second->second);
      it->second->second = std::move(value);
      items_.splice(items_.begin(), items_, it->second);
      return items_.front().second;
    }
    items_.emplace_front(std::move(key), std::move(value));
    index_.emplace(std::string_view(items_.front().first), items_.begin());
    while (items_.size() > capacity_) EvictOldest();
    return items_.front().second;
  }

  // Evicts old entries while `tooBig()` holds, keeping at least the newest one.
  template <class Pred>
  void EvictWhile(Pred tooBig) {
    while (items_.size() > 1 && tooBig()) EvictOldest();
  }

  void Clear() {
    for (auto& item : items_) Release(item.second);
    index_.clear();
    items_.clear();
  }

 private:
  void Release(V& value) {
    if (onEvict_) onEvict_(value);
  }
  void EvictOldest() {
    auto last = std::prev(items_.end());
    Release(last->second);
    index_.erase(std::string_view(last->first));
    items_.erase(last);
  }

  size_t capacity_;
  Evict onEvict_;
  std::list<std::pair<std::string, V>> items_;
  std::unordered_map<std::string_view, typename std::list<std::pair<std::string, V>>::iterator> index_;
};

}  // namespace engine

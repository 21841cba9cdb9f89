// The hand-out that every pool shares: the first inactive element of a list, placed, armed and
// activated; when every element is busy, a copy of element 0 under the pool if copies are
// allowed, appended to the list for later reuse. An object returns by deactivating itself.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneManager.h"

class PoolSpawn {
 public:
  template <class T>
  using Arm = std::function<void(T&)>;

  // `arm` runs before activation, `started` after it (effects that play once active).
  template <class T>
  static T* Take(std::vector<engine::Ref<T>>& list, bool allowCopy, bool& hadObject, engine::Component& pool,
                 engine::Vec3 pos, const Arm<T>& arm = {}, const Arm<T>& started = {}) {
    for (const auto& element : list) {
      T* item = element.Get();
      if (!item) continue;
      if (item->gameObject().activeSelf()) {
        hadObject = false;
        continue;
      }
      Hand(*item, pos, arm, started);
      hadObject = true;
      return item;
    }
    if (!allowCopy) return nullptr;
    T* copy = Copy(list, pool);
    if (copy) Hand(*copy, pos, arm, started);
    return copy;
  }

  // A new inactive element copied from element 0, already in the list; none (with a log line)
  // when the list has no element 0 to copy.
  template <class T>
  static T* Copy(std::vector<engine::Ref<T>>& list, engine::Component& pool) {
    T* original = list.empty() ? nullptr : list.front().Get();
    if (!original) {
      engine::Log::Warning(pool.gameObject().name() + ": the pool's list has no element 0 to copy");
      return nullptr;
    }
    engine::GameObject& go = engine::Instantiate(original->gameObject(), &pool.transform());
    go.SetActive(false);
    T* copy = go.template GetComponent<T>();
    list.emplace_back(copy);
    return copy;
  }

  // The first inactive element, none when all are busy.
  template <class T>
  static T* FirstFree(const std::vector<engine::Ref<T>>& list) {
    for (const auto& element : list)
      if (element && !element->gameObject().activeSelf()) return element.Get();
    return nullptr;
  }

 private:
  template <class T>
  static void Hand(T& item, engine::Vec3 pos, const Arm<T>& arm, const Arm<T>& started) {
    item.transform().SetPosition(pos);
    if (arm) arm(item);
    item.gameObject().SetActive(true);
    if (started) started(item);
  }
};

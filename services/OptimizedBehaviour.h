// One per-frame loop that calls registered objects, instead of a per-frame hook on each.
#pragma once

#include <vector>

#include "framework/Tesk_Singleton.h"

class ICustomUpdate {
 public:
  virtual ~ICustomUpdate() = default;
  virtual void CustomUpdate() = 0;
};

class OptimizedBehaviour : public Tesk_Singleton<OptimizedBehaviour> {
 public:
  void OnCreated() override { Tesk_Singleton::OnCreated(); }
  // Appends unless already registered.
  void Add(ICustomUpdate* customUpdate);
  void Remove(ICustomUpdate* customUpdate);
  // Entries added during the walk are called in the same frame.
  void Tick() override;
  const std::vector<ICustomUpdate*>& Registered() const { return listScript; }

 private:
  std::vector<ICustomUpdate*> listScript;
};

/*
 * Keeps pointers it does not own and calls them in the order they were added, so an object must be
 * removed before it is destroyed.
 */
#include "services/OptimizedBehaviour.h"

#include <algorithm>

ENGINE_REGISTER_COMPONENT(OptimizedBehaviour)

void OptimizedBehaviour::Add(ICustomUpdate* customUpdate) {
  if (!customUpdate) return;
  if (std::find(listScript.begin(), listScript.end(), customUpdate) == listScript.end()) listScript.push_back(customUpdate);
}

void OptimizedBehaviour::Remove(ICustomUpdate* customUpdate) {
  auto it = std::find(listScript.begin(), listScript.end(), customUpdate);
  if (it != listScript.end()) listScript.erase(it);
}

void OptimizedBehaviour::Tick() {
  // Indexing stays valid when a call registers another object and the vector reallocates.
  for (size_t i = 0; i < listScript.size(); ++i) listScript[i]->CustomUpdate();
}

// The navigation mesh of the loaded level and the crowd that walks it. A NavMeshSurface asks
// for a build; the mesh is made the first time anything needs it (an agent's destination or
// path, or the next frame), so the whole scene exists by then. Agents move in the fixed step,
// before the physics step, so colliders on agents are where the agents are.
#pragma once

#include <memory>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/nav/NavCrowd.h"
#include "platform/nav/NavMesh.h"

namespace engine {

class NavMeshAgent;
class NavMeshSurface;

class NavigationSystem : public EngineSystem {
 public:
  NavigationSystem();
  ~NavigationSystem() override;
  static NavigationSystem& Get();

  // Builds a pending surface now; null while no surface has built a mesh.
  NavMesh* mesh();
  NavCrowd* crowd();
  // Replaces the mesh with one built from the surface now; false (and a log line) on failure,
  // keeping the previous mesh.
  bool Build(NavMeshSurface& surface);
  void RequestBuild(NavMeshSurface& surface);

  void BeginFrame() override;
  void FixedStep(float dt) override;
  void OnObjectDestroyed(GameObject& go) override;
  int Order() const override { return -200; }

 private:
  friend class NavMeshAgent;
  void AddAgent(NavMeshAgent& a);
  void RemoveAgent(NavMeshAgent& a);
  // Puts the agent in the crowd if it is active and the mesh exists.
  void Place(NavMeshAgent& a);

  std::unique_ptr<NavMesh> mesh_;
  std::unique_ptr<NavCrowd> crowd_;
  Ref<NavMeshSurface> pending_;
  Ref<NavMeshSurface> builtFrom_;
  std::vector<NavMeshAgent*> agents_;
};

}  // namespace engine

// Marks what of the level is walkable and what blocks walking, and builds the level's
// navigation mesh from its active static colliders when the scene starts (or on demand).
// Ground: colliders tagged with one of `walkableTags`, plus the ground plane's square around
// `center` when `useGroundPlane`. Obstacles: colliders tagged with one of `obstacleTags` or on
// a layer of `obstacleLayers`. Triggers, simulated bodies and agents never count.
#pragma once

#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/nav/NavTypes.h"

namespace engine {

class NavMeshSurface : public Component {
 public:
  std::vector<std::string> walkableTags;
  std::vector<std::string> obstacleTags;
  uint32_t obstacleLayers = 0;
  bool useGroundPlane = true;
  Vec3 center;                 // world centre of the ground plane's square
  Vec3 size{40, 0, 40};        // its extent on x and z
  float agentRadius = 0.5f;
  float agentHeight = 2.0f;
  bool buildOnLoad = true;
  bool obstacleAvoidance = false;

  static void Describe(Fields<NavMeshSurface>& f) {
    f("walkableTags", &NavMeshSurface::walkableTags);
    f("obstacleTags", &NavMeshSurface::obstacleTags);
    f("obstacleLayers", &NavMeshSurface::obstacleLayers);
    f("useGroundPlane", &NavMeshSurface::useGroundPlane);
    f("center", &NavMeshSurface::center);
    f("size", &NavMeshSurface::size);
    f("agentRadius", &NavMeshSurface::agentRadius);
    f("agentHeight", &NavMeshSurface::agentHeight);
    f("buildOnLoad", &NavMeshSurface::buildOnLoad);
    f("obstacleAvoidance", &NavMeshSurface::obstacleAvoidance);
  }

  // Builds (or rebuilds) the mesh now; false with a log line when nothing walkable was found.
  bool BuildNavMesh();
  // The geometry a build would use, as the scene stands now.
  NavGeometry CollectGeometry() const;
  NavBuildSettings BuildSettings() const;

  void OnActivated() override;
};

}  // namespace engine

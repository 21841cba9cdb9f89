// A built navigation mesh: path and surface queries, plus doors that open and close at run time
// by switching their polygons' flags (no rebuild). Made by NavMeshBuilder.
// Queries share one scratch buffer: use a mesh from one thread at a time.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/nav/NavTypes.h"

namespace engine {

class NavMesh {
 public:
  ~NavMesh();
  NavMesh(const NavMesh&) = delete;
  NavMesh& operator=(const NavMesh&) = delete;

  // Complete when the path reaches the end's polygon, Partial when it stops short (closed door,
  // separate island, search limit), Invalid when start or end is off the mesh.
  NavPath FindPath(Vec3 start, Vec3 end) const;
  // The status FindPath would give, without building the path.
  NavPathStatus PathStatus(Vec3 start, Vec3 end) const;
  // Nearest point on the currently walkable mesh within maxDistance of point.
  std::optional<Vec3> SamplePosition(Vec3 point, float maxDistance) const;
  // Walks the surface from start toward end; returns where a wall, obstacle or closed door stops
  // it, nothing when the whole segment is walkable. A start off the mesh is blocked where it is.
  std::optional<NavRayHit> Raycast(Vec3 start, Vec3 end) const;

  // False (and a log line) for a door id the mesh was not built with.
  bool SetDoorOpen(int doorId, bool open);
  bool IsDoorOpen(int doorId) const;
  std::vector<int> DoorIds() const;

  int PolygonCount() const;
  const NavBuildSettings& Settings() const;

 private:
  friend class NavMeshBuilder;
  friend class NavCrowd;
  // The benchmarks' reference: Detour's own crowd over the same mesh.
  friend class LibraryCrowd;
  // The nav library's own routines, held to Detour's in tests.
  friend struct NavMeshInternals;
  struct Impl;
  explicit NavMesh(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> impl_;
};

}  // namespace engine

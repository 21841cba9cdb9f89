// Turns a level's static geometry into a NavMesh with Recast (one tile). Obstacles cut the mesh
// (grown by the agent radius); door areas become polygons of their own so they can be switched.
#pragma once

#include <memory>
#include <string>

#include "platform/nav/NavMesh.h"
#include "platform/nav/NavTypes.h"

namespace engine {

struct NavBuildResult {
  std::unique_ptr<NavMesh> mesh;  // null on failure
  std::string error;              // one line naming what failed; empty on success
  explicit operator bool() const { return mesh != nullptr; }
};

class NavMeshBuilder {
 public:
  NavMeshBuilder() = default;
  explicit NavMeshBuilder(const NavBuildSettings& settings) : settings_(settings) {}

  NavBuildSettings& Settings() { return settings_; }
  const NavBuildSettings& Settings() const { return settings_; }

  // Never throws or crashes on bad geometry: the error text says what was wrong.
  NavBuildResult Build(const NavGeometry& geometry) const;

 private:
  NavBuildSettings settings_;
};

}  // namespace engine

// Plain data exchanged with the navigation layer: level geometry in, build settings, paths out.
// Nothing here depends on Recast/Detour so scene code can fill it freely.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/Math.h"

namespace engine {

// An oriented box: centre, half extents, and a rotation about the up axis in degrees
// (positive yaw turns +Z toward +X, as the engine's Y rotations do).
struct NavBox {
  Vec3 center;
  Vec3 halfExtents{0.5f, 0.5f, 0.5f};
  float yawDegrees = 0;
};

// A walkable part of the mesh that can be switched off at run time. The box only marks the
// ground that lies inside it; the floor itself must come from the ground geometry.
struct NavDoorArea {
  int id = 0;
  NavBox box;
};

// A level's static geometry. Ground boxes contribute their top face; ground triangles are a
// triangle list (three indices each) whose flat enough faces are walkable whatever their winding.
struct NavGeometry {
  std::vector<NavBox> groundBoxes;
  std::vector<Vec3> groundVertices;
  std::vector<int> groundIndices;
  std::vector<NavBox> obstacles;
  std::vector<NavDoorArea> doors;
};

// World units unless noted; the builder converts them to Recast's voxel units.
struct NavBuildSettings {
  float agentRadius = 0.5f;
  float agentHeight = 2.0f;
  float agentMaxClimb = 0.4f;
  float agentMaxSlopeDegrees = 45.0f;
  float cellSize = 0.2f;
  float cellHeight = 0.1f;
  // How far from the mesh a point may lie and still count as on it (path ends, agent placement).
  Vec3 queryHalfExtents{1.0f, 2.0f, 1.0f};
};

enum class NavPathStatus { Complete, Partial, Invalid };

struct NavPath {
  NavPathStatus status = NavPathStatus::Invalid;
  // Straight-path points from the (snapped) start to the end or, for a partial path, to the
  // point nearest the goal that can be reached.
  std::vector<Vec3> corners;
  // The mesh's own ids of the polygons the path crosses, start first: an agent handed the path
  // follows it without searching again (NavMeshAgent::SetPath).
  std::vector<std::uint32_t> polygons;
};

struct NavRayHit {
  Vec3 position;
  Vec3 normal;
  float distance = 0;
};

}  // namespace engine

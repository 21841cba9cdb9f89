// Small layouts shared by the navigation tests: two rooms along +Z joined by a doorway in a wall.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Log.h"
#include "platform/nav/NavMeshBuilder.h"

namespace navtest {

using engine::NavBox;
using engine::Vec3;

constexpr int kDoorId = 7;
constexpr float kWallZ = 10.0f;

// Room A is z in [0, 10], room B z in [10, 20], both x in [-5, 5]; the wall at z = 10 leaves a
// 3 m gap around x = 0 that the door area covers (and overlaps the wall on both sides).
inline engine::NavGeometry TwoRooms(std::vector<NavBox> extraObstacles = {}) {
  engine::NavGeometry g;
  g.groundBoxes.push_back({{0, -0.25f, 10}, {5, 0.25f, 10}, 0});
  g.obstacles.push_back({{-3.25f, 1.5f, kWallZ}, {1.75f, 1.5f, 0.25f}, 0});
  g.obstacles.push_back({{3.25f, 1.5f, kWallZ}, {1.75f, 1.5f, 0.25f}, 0});
  for (const NavBox& b : extraObstacles) g.obstacles.push_back(b);
  g.doors.push_back({kDoorId, {{0, 1, kWallZ}, {2.5f, 1, 0.6f}, 0}});
  return g;
}

inline std::unique_ptr<engine::NavMesh> Build(const engine::NavGeometry& g) {
  engine::NavBuildResult r = engine::NavMeshBuilder().Build(g);
  EXPECT_TRUE(r.mesh) << r.error;
  return std::move(r.mesh);
}

// Collects nav log lines for the lifetime of the object.
class LogLines {
 public:
  LogLines() {
    previous_ = engine::Log::SetSink([this](engine::LogLevel, const std::string& line) { lines_.push_back(line); });
  }
  ~LogLines() { engine::Log::SetSink(previous_); }
  bool Contains(const std::string& part) const {
    for (const std::string& l : lines_)
      if (l.find(part) != std::string::npos) return true;
    return false;
  }
  size_t Count() const { return lines_.size(); }

 private:
  std::vector<std::string> lines_;
  engine::Log::Sink previous_;
};

}  // namespace navtest

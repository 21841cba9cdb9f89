// Mesh build of a three-room level, a cross-level path, and 200 chasers stepping at 50 Hz.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include "platform/nav/NavCrowd.h"
#include "platform/nav/NavMeshBuilder.h"

namespace {

using engine::NavBox;
using engine::Vec3;

// Three 20 x 20 m rooms along +Z, walls with a 3 m doorway at z = 20 and z = 40, and 20 boxes
// of assorted sizes and turns standing in them.
engine::NavGeometry ThreeRooms() {
  engine::NavGeometry g;
  g.groundBoxes.push_back({{0, -0.25f, 30}, {10, 0.25f, 30}, 0});
  for (int door = 0; door < 2; ++door) {
    const float z = 20.0f * (door + 1);
    g.obstacles.push_back({{-6.25f, 1.5f, z}, {3.75f, 1.5f, 0.25f}, 0});
    g.obstacles.push_back({{6.25f, 1.5f, z}, {3.75f, 1.5f, 0.25f}, 0});
    g.doors.push_back({door + 1, {{0, 1, z}, {2.5f, 1, 0.6f}, 0}});
  }
  const float spots[][2] = {{-6, 4}, {5, 6}, {-3, 12}, {6, 15}, {0, 8}, {-7, 16}};
  for (int room = 0; room < 3; ++room)
    for (int i = 0; i < 6; ++i) {
      const float x = spots[i][0], z = room * 20.0f + spots[i][1];
      g.obstacles.push_back({{x, 1, z}, {0.5f + 0.2f * i, 1, 0.6f}, 15.0f * (i + room)});
    }
  return g;
}

std::unique_ptr<engine::NavMesh> BuildLevel() {
  engine::NavBuildResult r = engine::NavMeshBuilder().Build(ThreeRooms());
  return std::move(r.mesh);
}

void BM_BuildThreeRoomLevel(benchmark::State& state) {
  const engine::NavGeometry g = ThreeRooms();
  int polys = 0;
  for (auto _ : state) {
    engine::NavBuildResult r = engine::NavMeshBuilder().Build(g);
    if (!r.mesh) {
      state.SkipWithError(r.error.c_str());
      return;
    }
    polys = r.mesh->PolygonCount();
  }
  state.counters["polygons"] = polys;
}
BENCHMARK(BM_BuildThreeRoomLevel)->Unit(benchmark::kMillisecond);

void BM_FindPathAcrossLevel(benchmark::State& state) {
  auto mesh = BuildLevel();
  size_t corners = 0;
  for (auto _ : state) {
    engine::NavPath p = mesh->FindPath({-8, 0, 2}, {8, 0, 58});
    corners = p.corners.size();
    benchmark::DoNotOptimize(p);
  }
  state.counters["corners"] = static_cast<double>(corners);
}
BENCHMARK(BM_FindPathAcrossLevel)->Unit(benchmark::kMicrosecond);

// 200 chasers in the middle room re-target a circling point every step, as enemy AI does.
void BM_Crowd200Chase(benchmark::State& state) {
  auto mesh = BuildLevel();
  engine::NavCrowdSettings settings;
  settings.obstacleAvoidance = state.range(0) != 0;
  engine::NavCrowd crowd(*mesh, settings);
  std::vector<engine::AgentId> ids;
  for (int i = 0; ids.size() < 200 && i < 400; ++i) {
    const Vec3 p{-9.0f + (i % 19), 0, 21.0f + (i / 19) * 0.9f};
    engine::AgentId id = crowd.AddAgent(p, 0.4f, 3.5f, 10, 1.0f);
    if (id != engine::kInvalidAgent) ids.push_back(id);
  }
  int step = 0;
  auto tick = [&] {
    const float t = step++ * 0.02f;
    const Vec3 target{6 * std::cos(t * 0.5f), 0, 30 + 6 * std::sin(t * 0.5f)};
    for (engine::AgentId id : ids) crowd.SetDestination(id, target);
    crowd.Update(0.02f);
  };
  for (int i = 0; i < 100; ++i) tick();
  for (auto _ : state) tick();
  // Shows the crowd is really chasing: mean speed and share of agents with a complete path.
  double speed = 0, complete = 0;
  for (engine::AgentId id : ids) {
    speed += crowd.Velocity(id).Magnitude();
    complete += crowd.PathStatus(id) == engine::NavPathStatus::Complete ? 1 : 0;
  }
  state.counters["agents"] = static_cast<double>(ids.size());
  state.counters["meanSpeed"] = speed / ids.size();
  state.counters["complete"] = complete / ids.size();
}
BENCHMARK(BM_Crowd200Chase)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Same crowd without re-targeting: the cost of steering alone.
void BM_Crowd200Steer(benchmark::State& state) {
  auto mesh = BuildLevel();
  engine::NavCrowd crowd(*mesh);
  std::vector<engine::AgentId> ids;
  for (int i = 0; ids.size() < 200 && i < 400; ++i) {
    const Vec3 p{-9.0f + (i % 19), 0, 21.0f + (i / 19) * 0.9f};
    engine::AgentId id = crowd.AddAgent(p, 0.4f, 3.5f, 10, 1.0f);
    if (id != engine::kInvalidAgent) ids.push_back(id);
  }
  for (engine::AgentId id : ids) crowd.SetDestination(id, {0, 0, 30});
  for (int i = 0; i < 100; ++i) crowd.Update(0.02f);
  for (auto _ : state) crowd.Update(0.02f);
}
BENCHMARK(BM_Crowd200Steer)->Unit(benchmark::kMillisecond);

}  // namespace

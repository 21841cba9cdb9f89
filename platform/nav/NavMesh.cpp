/*
 * Answers path, nearest-point and ray queries on a Detour mesh and switches door polygons between
 * open and closed. Path queries go through Search, which places both ends with one filter and
 * plans with another; FindPath then reduces the polygons to corners, while PathStatus needs only
 * the outcome. A door change rewrites polygon flags and raises doorVersion, which also retires the
 * locations remembered by Locate. The queries share one dtNavMeshQuery, and path queries the
 * location table too, so const methods still change state.
 */
#include "platform/nav/NavMesh.h"
#include "platform/physics/LibraryMeter.h"

#include <cfloat>
#include <cmath>
#include <cstring>
#include <string>
#include <utility>

#include "platform/engine/Log.h"
#include "platform/nav/NavMeshImpl.h"
#include "platform/nav/StraightPath.h"

namespace engine {
namespace {

constexpr int kMaxCorners = 256;

bool Finite(Vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

}  // namespace

// Keeps one result per slot, so a colliding point overwrites the older one. A miss is remembered
// as well, as ref 0 with nearest set to the point itself.
dtPolyRef NavMesh::Impl::Locate(const float* point, float* nearest) {
  // Hashes the raw bits to agree with the memcmp below: 0.0 and -0.0 are equal as floats but count
  // as two points here.
  std::uint32_t bits[3];
  std::memcpy(bits, point, sizeof bits);
  const std::uint32_t hash = (bits[0] * 73856093u) ^ (bits[1] * 19349663u) ^ (bits[2] * 83492791u);
  Located& slot = located_[(hash ^ (hash >> 16)) % located_.size()];
  // Bit for bit: a point that differs in any way is searched again.
  if (slot.used && slot.doorVersion == doorVersion && std::memcmp(slot.point, point, sizeof slot.point) == 0) {
    std::memcpy(nearest, slot.nearest, sizeof slot.nearest);
    return slot.ref;
  }
  float ext[3];
  ToDt(settings.queryHalfExtents, ext);
  dtPolyRef ref = 0;
  query->findNearestPoly(point, ext, &locateFilter, &ref, nearest);
  // findNearestPoly leaves nearest unwritten when it finds no polygon; without this copy the slot
  // would store uninitialised values.
  if (!ref) std::memcpy(nearest, point, 3 * sizeof(float));
  slot.used = true;
  slot.doorVersion = doorVersion;
  std::memcpy(slot.point, point, sizeof slot.point);
  std::memcpy(slot.nearest, nearest, sizeof slot.nearest);
  slot.ref = ref;
  return ref;
}

NavMesh::NavMesh(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
NavMesh::~NavMesh() = default;

// The polygons from start to end, with the ends on their polygons; false when either end is off
// the mesh or the search fails.
bool NavMesh::Impl::Search(Vec3 start, Vec3 end, Corridor& out) {
  if (!Finite(start) || !Finite(end)) {
    Log::Warning("nav mesh: path query with a non-finite point");
    return false;
  }
  float s[3], e[3];
  ToDt(start, s);
  ToDt(end, e);
  // Ends are located among all polygons, open or not: a goal inside a closed door must come out
  // as unreached rather than be moved to the nearest open polygon and reported reached.
  const dtPolyRef startRef = Locate(s, out.start);
  const dtPolyRef endRef = Locate(e, out.end);
  if (!startRef || !endRef) return false;
  const dtStatus status =
      query->findPath(startRef, endRef, out.start, out.end, &walkFilter, out.polys, &out.count, kNavMeshPathPolys);
  if (dtStatusFailed(status) || out.count == 0) return false;
  // A route longer than kNavMeshPathPolys is cut short and flagged as buffer too small, not as
  // partial, so the last polygon is compared with the goal's as well.
  out.partial = (status & DT_PARTIAL_RESULT) || out.polys[out.count - 1] != endRef;
  return true;
}

NavPath NavMesh::FindPath(Vec3 start, Vec3 end) const {
  LibraryMeter::Scope metered(LibraryMeter::PathSearch);
  NavPath path;
  Impl::Corridor found;
  if (!impl_->Search(start, end, found)) return path;
  dtNavMeshQuery* q = impl_->query;
  float target[3] = {found.end[0], found.end[1], found.end[2]};
  // The polygons of a partial path do not contain found.end, so the path ends at the point of its
  // last polygon closest to it, such as the near side of a closed door.
  if (found.partial) q->closestPointOnPoly(found.polys[found.count - 1], found.end, target, nullptr);
  float corners[kMaxCorners * 3];
  int cornerCount = 0;
  const dtStatus status = nav_detail::StraightPath(*q, found.start, target, found.polys, found.count, corners, nullptr,
                                                   nullptr, &cornerCount, kMaxCorners);
  if (dtStatusFailed(status) || cornerCount == 0) return path;
  path.status = found.partial ? NavPathStatus::Partial : NavPathStatus::Complete;
  path.corners.reserve(static_cast<size_t>(cornerCount));
  for (int i = 0; i < cornerCount; ++i) path.corners.push_back(FromDt(corners + i * 3));
  static_assert(sizeof(dtPolyRef) == sizeof(std::uint32_t), "polygon ids are 32-bit (no DT_POLYREF64)");
  path.polygons.assign(found.polys, found.polys + found.count);
  return path;
}

// FindPath's straight path never fails on the polygons of a search that succeeded: it needs only
// readable polygons and finite ends, so the status is known without it.
NavPathStatus NavMesh::PathStatus(Vec3 start, Vec3 end) const {
  LibraryMeter::Scope metered(LibraryMeter::PathSearch);
  Impl::Corridor found;
  if (!impl_->Search(start, end, found)) return NavPathStatus::Invalid;
  return found.partial ? NavPathStatus::Partial : NavPathStatus::Complete;
}

std::optional<Vec3> NavMesh::SamplePosition(Vec3 point, float maxDistance) const {
  LibraryMeter::Scope metered(LibraryMeter::PathSearch);
  if (!Finite(point) || !std::isfinite(maxDistance) || maxDistance < 0) {
    Log::Warning("nav mesh: SamplePosition with a bad point or distance " + std::to_string(maxDistance));
    return std::nullopt;
  }
  float ext[3] = {maxDistance, maxDistance, maxDistance}, p[3], nearest[3];
  ToDt(point, p);
  dtPolyRef ref = 0;
  // Uses walkFilter, unlike Locate: a point inside a closed door gives the nearest open surface in
  // range, or nothing.
  impl_->query->findNearestPoly(p, ext, &impl_->walkFilter, &ref, nearest);
  if (!ref) return std::nullopt;
  const Vec3 result = FromDt(nearest);
  // The search volume is a box; its corners lie farther than maxDistance.
  if (Vec3::Distance(result, point) > maxDistance + 1e-4f) return std::nullopt;
  return result;
}

// An empty result means a clear walk, so a bad point, a start off the mesh or a failed raycast
// comes back as a hit at start with distance 0 and a default normal.
std::optional<NavRayHit> NavMesh::Raycast(Vec3 start, Vec3 end) const {
  LibraryMeter::Scope metered(LibraryMeter::PathSearch);
  if (!Finite(start) || !Finite(end)) {
    Log::Warning("nav mesh: Raycast with a non-finite point");
    return NavRayHit{start, {}, 0};
  }
  dtNavMeshQuery* q = impl_->query;
  float ext[3], s[3], e[3], sp[3];
  ToDt(impl_->settings.queryHalfExtents, ext);
  ToDt(start, s);
  ToDt(end, e);
  dtPolyRef startRef = 0;
  q->findNearestPoly(s, ext, &impl_->walkFilter, &startRef, sp);
  if (!startRef) return NavRayHit{start, {}, 0};
  // No polygon buffer is supplied, since only t and the normal are read. Detour may then add a
  // buffer-too-small detail to the status, which dtStatusFailed ignores.
  dtRaycastHit hit{};
  if (dtStatusFailed(q->raycast(startRef, sp, e, &impl_->walkFilter, 0, &hit))) return NavRayHit{start, {}, 0};
  // Detour sets t to FLT_MAX when the ray reaches the end unobstructed; otherwise t is the
  // fraction of the segment walked.
  if (hit.t == FLT_MAX) return std::nullopt;
  const Vec3 from = FromDt(sp);
  NavRayHit result;
  // t counts from the snapped start, not the caller's: at t 0.25 on a segment 8 long, distance is
  // 2. The height is interpolated between the ends, not read off the surface.
  result.position = Vec3::Lerp(from, end, hit.t);
  result.normal = FromDt(hit.hitNormal);
  result.distance = Vec3::Distance(from, result.position);
  return result;
}

bool NavMesh::SetDoorOpen(int doorId, bool open) {
  LibraryMeter::Scope metered(LibraryMeter::PathSearch);
  auto it = impl_->doors.find(doorId);
  if (it == impl_->doors.end()) {
    Log::Warning("nav mesh: SetDoorOpen on unknown door " + std::to_string(doorId));
    return false;
  }
  Impl::Door& door = it->second;
  // A repeated call leaves doorVersion alone, so remembered locations stay valid.
  if (door.open == open) return true;
  door.open = open;
  // setPolyFlags replaces the whole set: closing removes kNavWalkable and adds kNavClosed, while
  // kNavDoor stays in both states.
  const unsigned short flags = open ? (kNavWalkable | kNavDoor) : (kNavDoor | kNavClosed);
  for (dtPolyRef ref : door.polys) impl_->mesh->setPolyFlags(ref, flags);
  ++impl_->doorVersion;
  return true;
}

// An unknown id reads as closed, without the warning SetDoorOpen logs.
bool NavMesh::IsDoorOpen(int doorId) const {
  auto it = impl_->doors.find(doorId);
  return it != impl_->doors.end() && it->second.open;
}

std::vector<int> NavMesh::DoorIds() const {
  std::vector<int> ids;
  for (const auto& entry : impl_->doors) ids.push_back(entry.first);
  return ids;
}

int NavMesh::PolygonCount() const { return impl_->polygonCount; }
const NavBuildSettings& NavMesh::Settings() const { return impl_->settings; }

}  // namespace engine

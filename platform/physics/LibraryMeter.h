// Counts and times the calls made into the physics and navigation libraries (the collision world,
// the navigation mesh and its crowd), so that a benchmark can set a game frame beside the raw
// library work that frame really needed: the same bodies, queries and path searches, issued when
// the game issued them. Off unless a benchmark installs a meter; then each call made while it is
// installed adds to it. Cheap accessors (poses, velocities, positions) are neither counted nor
// timed: timing them would cost more than they do. Single threaded, like the libraries.
#pragma once

#include <array>
#include <chrono>
#include <cstdint>

namespace engine {

class LibraryMeter {
 public:
  enum Call : uint8_t {
    WorldStep,      // PhysicsWorld::Step
    BodyChange,     // create, destroy, enable, kind, layer, velocity
    BodyPose,       // SetPose
    Ray,            // Raycast, RaycastAll
    Overlap,        // OverlapSphere, OverlapCapsule
    Sweep,          // SphereCast, SweepSphere, SweepBody
    CharacterMove,  // MoveCharacter
    PathSearch,     // NavMesh::FindPath, SamplePosition, Raycast, SetDoorOpen
    CrowdUpdate,    // NavCrowd::Update
    CrowdCommand,   // the crowd's agents added, removed, sent, stopped, warped, retuned
    kCalls
  };

  std::array<uint64_t, kCalls> calls{};
  double ms = 0;  // wall time inside the metered calls

  void Clear() { *this = LibraryMeter{}; }

  // The meter that counts from now on; null switches metering off.
  static void Install(LibraryMeter* meter) { Slot() = meter; }
  static LibraryMeter* Installed() { return Slot(); }

  // Placed at the top of each metered library call. A call made from inside another metered
  // call is counted but not timed again.
  class Scope {
   public:
    explicit Scope(Call call) : meter_(Slot()) {
      if (!meter_) return;
      ++meter_->calls[call];
      if (meter_->depth_++ == 0) start_ = std::chrono::steady_clock::now();
    }
    ~Scope() {
      if (!meter_ || --meter_->depth_ != 0) return;
      meter_->ms += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start_).count();
    }
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

   private:
    LibraryMeter* meter_;
    std::chrono::steady_clock::time_point start_;
  };

 private:
  static LibraryMeter*& Slot() {
    static LibraryMeter* installed = nullptr;
    return installed;
  }
  int depth_ = 0;
};

}  // namespace engine

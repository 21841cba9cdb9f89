// A timed particle effect: while playing it emits for `duration` seconds (again and again when
// `loop`), each particle flying straight from the object for its lifetime. It counts as playing
// until it stops emitting and its last particle has died. Drawers read Particles().
#pragma once

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/TypeRegistry.h"

namespace engine {

struct Particle {
  Vec3 position;  // world space
  Vec3 velocity;
  float size = 0;
  Color color;
  float age = 0;
  float lifetime = 1;
};

class ParticleSystem : public Component {
 public:
  float duration = 1.0f;
  bool loop = false;
  bool playOnAwake = true;  // starts each time the object becomes active
  float simulationSpeed = 1.0f;
  bool useUnscaledTime = false;
  float emissionRate = 10.0f;  // particles per second
  int burstCount = 0;          // emitted at once when a cycle starts
  float startLifetime = 1.0f;
  float startSpeed = 1.0f;
  float startSize = 0.2f;
  Color startColor = Color::White();
  Color endColor{1, 1, 1, 0};
  float shapeRadius = 0.0f;  // particles start within this sphere around the object
  int maxParticles = 200;

  static void Describe(Fields<ParticleSystem>& f) {
    f("duration", &ParticleSystem::duration);
    f("loop", &ParticleSystem::loop);
    f("playOnAwake", &ParticleSystem::playOnAwake);
    f("simulationSpeed", &ParticleSystem::simulationSpeed);
    f("useUnscaledTime", &ParticleSystem::useUnscaledTime);
    f("emissionRate", &ParticleSystem::emissionRate);
    f("burstCount", &ParticleSystem::burstCount);
    f("startLifetime", &ParticleSystem::startLifetime);
    f("startSpeed", &ParticleSystem::startSpeed);
    f("startSize", &ParticleSystem::startSize);
    f("startColor", &ParticleSystem::startColor);
    f("endColor", &ParticleSystem::endColor);
    f("shapeRadius", &ParticleSystem::shapeRadius);
    f("maxParticles", &ParticleSystem::maxParticles);
  }

  // Starts from the beginning (a playing effect restarts, keeping its live particles).
  void Play();
  // Stops emitting; live particles finish unless `clear`.
  void Stop(bool clear = false);
  void Clear() { particles_.clear(); }
  bool isPlaying() const { return emitting_ || !particles_.empty(); }
  bool isEmitting() const { return emitting_; }
  // Seconds into the current cycle.
  float time() const { return time_; }
  const std::vector<Particle>& Particles() const { return particles_; }

  // Advances by `dt` seconds of effect time before `simulationSpeed`.
  void Simulate(float dt);
  void OnActivated() override;
  void Tick() override;

 private:
  void Emit(int count);
  std::vector<Particle> particles_;
  bool emitting_ = false;
  float time_ = 0;
  float emitDebt_ = 0;
};

}  // namespace engine

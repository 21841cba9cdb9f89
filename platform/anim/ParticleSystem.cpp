/*
 * Emits particles and moves them with a clock of its own. Play resets the cycle and emits the
 * burst; Tick then calls Simulate, which ages and removes the live particles before it emits new
 * ones, so these start at age 0. Emit stops at maxParticles.
 */
#include "platform/anim/ParticleSystem.h"

#include <algorithm>

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"

namespace engine {

void ParticleSystem::Play() {
  // The negated test also refuses NaN. With a duration of 0 the slices in Simulate would have no
  // length and its time would not run down.
  if (!(duration > 0)) {
    Log::Warning("ParticleSystem on " + gameObject().name() + ": bad duration " + std::to_string(duration) +
                 ", not played");
    return;
  }
  emitting_ = true;
  time_ = 0;
  emitDebt_ = 0;
  Emit(burstCount);
}

void ParticleSystem::Stop(bool clear) {
  emitting_ = false;
  if (clear) particles_.clear();
}

void ParticleSystem::Emit(int count) {
  Vec3 origin = transform().position();
  for (int i = 0; i < count && static_cast<int>(particles_.size()) < maxParticles; ++i) {
    Particle p;
    p.position = origin + (shapeRadius > 0 ? Random::insideUnitSphere() * shapeRadius : Vec3{});
    p.velocity = Random::onUnitSphere() * startSpeed;
    p.size = startSize;
    p.color = startColor;
    // The floor keeps the age / lifetime division in Simulate away from zero.
    p.lifetime = std::max(startLifetime, 0.001f);
    particles_.push_back(p);
  }
}

void ParticleSystem::Simulate(float dt) {
  float step = dt * std::max(simulationSpeed, 0.0f);
  if (step <= 0) return;
  for (Particle& p : particles_) {
    p.age += step;
    p.position += p.velocity * step;
    p.color = Color::Lerp(startColor, endColor, std::min(p.age / p.lifetime, 1.0f));
  }
  particles_.erase(std::remove_if(particles_.begin(), particles_.end(),
                                  [](const Particle& p) { return p.age >= p.lifetime; }),
                   particles_.end());
  if (!emitting_) return;
  float left = step;
  while (emitting_ && left > 0) {
    // A slice ends where the cycle ends: with duration 1, time 0.9 and a step of 0.3, the slices
    // are 0.1 and 0.2, with the burst between them.
    float slice = std::min(left, duration - time_);
    time_ += slice;
    left -= slice;
    emitDebt_ += slice * std::max(emissionRate, 0.0f);
    // The fraction is carried over: rate 10 over 0.25 s owes 2.5, so 2 are emitted and 0.5 waits.
    int n = static_cast<int>(emitDebt_);
    emitDebt_ -= n;
    Emit(n);
    if (time_ >= duration) {
      if (loop) {
        time_ = 0;
        Emit(burstCount);
      } else {
        emitting_ = false;
      }
    }
  }
}

void ParticleSystem::OnActivated() {
  if (playOnAwake) Play();
}

void ParticleSystem::Tick() {
  Simulate(useUnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime());
}

}  // namespace engine

using engine::ParticleSystem;
ENGINE_REGISTER_COMPONENT(ParticleSystem)

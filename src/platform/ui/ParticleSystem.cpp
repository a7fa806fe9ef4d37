/*
 * Simulates and draws a pool of short-lived particles. Emit appends to the particle list;
 * OnAnimate ages, moves and removes entries, then emits what the rate and the cycle call for;
 * OnDrawTop derives size and fade from age. Ageing goes on after playing ends, so the last
 * particles finish. OnCreated seeds the random sequence that Emit draws from, so it has to run
 * first.
 */
#include "platform/ui/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Renderer.h"
#include "platform/ui/Widgets.h"

namespace rt {

void ParticleSystem::OnCreated() {
    // FNV-1a of the object's path: the same scene gives the same particles on every run.
    std::uint64_t h = 1469598103934665603ull;
    // Unsigned bytes keep characters above 127 from being sign-extended into the hash.
    for (unsigned char ch : Object().Path()) h = (h ^ ch) * 1099511628211ull;
    random.Seed(h);
}

void ParticleSystem::OnFirstEnabled() {
    // A system already started by code is left alone, as a second Play would burst again and
    // restart the cycle.
    if (playOnStart && !playing) Play();
}

void ParticleSystem::Play() {
    playing = true;
    emission = true;
    cycleTime = 0;
    rateCarry = 0;
    Emit(burst);
}

void ParticleSystem::Stop() {
    playing = false;
    rateCarry = 0;
}

void ParticleSystem::Emit(int count) {
    if (count <= 0 || !ObjectPtr()) return;
    const Vec2 origin = ObjectQuad(Object()).center;
    // Caps the living particles at 2000: with 1990 alive, a burst of 50 adds 10; at the cap the
    // loop does not run.
    count = std::min(count, 2000 - static_cast<int>(particles.size()));
    for (int i = 0; i < count; ++i) {
        // 90 degrees is straight up because y grows upward here.
        const float deg = 90.f + random.Range(-spread, spread);
        const float rad = deg * 3.14159265358979f / 180.f;
        const float v = speed * random.Range(0.5f, 1.f);
        Particle p;
        p.position = origin;
        p.velocity = {std::cos(rad) * v, std::sin(rad) * v};
        p.rotation = random.Range(0.f, 360.f);
        p.spin = random.Range(-180.f, 180.f);
        particles.push_back(p);
    }
}

void ParticleSystem::OnAnimate(float dt) {
    for (Particle& p : particles) {
        p.age += dt;
        p.velocity.y -= gravity * dt;
        p.position.x += p.velocity.x * dt;
        p.position.y += p.velocity.y * dt;
        p.rotation = WrapDegrees(p.rotation + p.spin * dt);
    }
    particles.erase(std::remove_if(particles.begin(), particles.end(),
                                   [&](const Particle& p) { return p.age >= lifetime; }),
                    particles.end());
    // Comes after the movement step, so living particles still move and expire once emission has
    // ended.
    if (!playing) return;
    cycleTime += dt;
    if (emission && rate > 0) {
        // Carries the fraction of a particle between frames: rate 10 at dt 0.016 adds 0.16 a
        // frame, so the seventh frame reaches 1.12, emits one and keeps 0.12.
        rateCarry += rate * dt;
        const int n = static_cast<int>(rateCarry);
        rateCarry -= static_cast<float>(n);
        Emit(n);
    }
    // A duration of zero or less never ends the cycle. When looping, the overshoot is kept, so
    // 1.02 of 1 second restarts at 0.02 and the rhythm does not drift.
    if (duration > 0 && cycleTime >= duration) {
        if (loop) {
            cycleTime -= duration;
            if (emission) Emit(burst);
        } else {
            playing = false;
        }
    }
}

void ParticleSystem::OnDrawTop(Renderer& renderer) {
    const float alpha = HierarchyAlpha(Object());
    for (const Particle& p : particles) {
        // The squared age keeps particles bright early on: halfway through life the fade is still
        // 0.75.
        const float f = lifetime > 0 ? std::clamp(p.age / lifetime, 0.f, 1.f) : 1.f;
        const float size = startSize + (endSize - startSize) * f;
        const Color c = WithAlpha(color, alpha * (1 - f * f));
        if (size <= 0 || c.a <= 0) continue;
        if (sprite) {
            renderer.DrawQuad(sprite, p.position, size, size, p.rotation, c);
        } else {
            const Vec2 g = renderer.ToGui(p.position);
            renderer.FillRect({g.x - size / 2, g.y - size / 2, size, size}, c);
        }
    }
}

void ParticleSystem::Register() {
    Registry::Global()
        .Register<ParticleSystem>("ParticleSystem")
        .Field("sprite", &ParticleSystem::sprite)
        .Field("rate", &ParticleSystem::rate)
        .Field("burst", &ParticleSystem::burst)
        .Field("lifetime", &ParticleSystem::lifetime)
        .Field("speed", &ParticleSystem::speed)
        .Field("spread", &ParticleSystem::spread)
        .Field("gravity", &ParticleSystem::gravity)
        .Field("startSize", &ParticleSystem::startSize)
        .Field("endSize", &ParticleSystem::endSize)
        .Field("color", &ParticleSystem::color)
        .Field("duration", &ParticleSystem::duration)
        .Field("loop", &ParticleSystem::loop)
        .Field("playOnStart", &ParticleSystem::playOnStart)
        .Op("Play", &ParticleSystem::Play)
        .Op("Stop", &ParticleSystem::Stop)
        .Op("SetEmission", &ParticleSystem::SetEmission);
}

}  // namespace rt

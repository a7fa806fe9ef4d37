// A sprite particle emitter: a steady rate and/or bursts from the object's position, drawn above it.
#pragma once

#include <vector>

#include "platform/core/Canvas.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Random.h"
#include "platform/core/Registry.h"
#include "platform/core/Sprite.h"

namespace rt {

// Particles live in screen space: they leave the emitter's position at "speed" pixels a second in a
// direction within "spread" degrees either side of straight up, fall by "gravity" pixels a second
// squared, shrink or grow from "startSize" to "endSize" and fade out over "lifetime" seconds.
// "burst" particles leave at the start of each cycle of "duration" seconds; "rate" a second leave
// while emission is on. Without "loop" the system stops emitting after one cycle. The random
// sequence is seeded from the object's path, so runs repeat exactly.
class ParticleSystem : public Component {
public:
    // Emission on/off keeps living particles and the cycle.
    void SetEmission(bool on) { emission = on; }
    bool Emission() const { return emission; }
    // Stops emitting; living particles finish their lives.
    void Stop();
    // Starts from the beginning of the cycle (bursts again), keeping living particles.
    void Play();
    // Emitting, or particles still alive.
    bool IsPlaying() const { return playing || !particles.empty(); }
    int AliveCount() const { return static_cast<int>(particles.size()); }
    // Removes every living particle.
    void Clear() { particles.clear(); }

    void OnCreated() override;
    void OnFirstEnabled() override;
    void OnAnimate(float dt) override;
    void OnDrawTop(Renderer& renderer) override;

    static void Register();

private:
    struct Particle {
        Vec2 position;
        Vec2 velocity;
        float age = 0;
        float rotation = 0;
        float spin = 0;
    };
    void Emit(int count);
    Sprite sprite;
    float rate = 0;
    int burst = 10;
    float lifetime = 1;
    float speed = 200;
    float spread = 180;
    float gravity = 0;
    float startSize = 24;
    float endSize = 8;
    Color color;
    float duration = 1;
    bool loop = false;
    bool playOnStart = false;
    bool emission = true;
    bool playing = false;
    float cycleTime = 0;
    float rateCarry = 0;
    std::vector<Particle> particles;
    Random random;
};

}  // namespace rt

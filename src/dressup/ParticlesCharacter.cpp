/*
 * Prepares the particle systems to stay quiet until PlayParticles restarts one of them.
 */
#include "dressup/ParticlesCharacter.h"

#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Registry.h"

void ParticlesCharacter::OnFirstEnabled() {
    // An empty first entry skips the setup of all the others too.
    if (!Particles[0]) return;
    for (auto& p : Particles) {
        if (!p) continue;
        p->Object().SetActive(true);
        // The objects are active but emit nothing until PlayParticles turns emission on.
        p->SetEmission(false);
    }
}

void ParticlesCharacter::PlayParticles(int i) {
    if (i < 0 || i >= static_cast<int>(Particles.size()) || !Particles[static_cast<std::size_t>(i)]) {
        rt::Log::Info("no particle system at entry " + std::to_string(i));
        return;
    }
    rt::ParticleSystem& p = *Particles[static_cast<std::size_t>(i)];
    p.SetEmission(true);
    // Stopped first so that a burst still running begins again.
    p.Stop();
    p.Play();
}

void RegisterParticlesCharacter() {
    rt::Registry::Global()
        .Register<ParticlesCharacter>("ParticlesCharacter")
        .Field("Particles", &ParticlesCharacter::Particles)
        .Op("PlayParticles", &ParticlesCharacter::PlayParticles);
}

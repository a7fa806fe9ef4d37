// The dressed girl's particle bursts, one system per kind of garment put on.
#pragma once

#include <array>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/ui/ParticleSystem.h"

class ParticlesCharacter : public rt::Component {
public:
    std::array<rt::Handle<rt::ParticleSystem>, 8> Particles;

    void OnFirstEnabled() override;
    // Restarts the burst of entry i.
    void PlayParticles(int i);
};

void RegisterParticlesCharacter();

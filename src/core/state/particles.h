#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/display.h"
#include "engine/events.h"
#include "engine/owned.h"

namespace core {

// One particle of a burst: a small image thrown from its start point.
struct Particle {
    engine::Ref<engine::Image> object;
    double particleXSpeed = 0;  // units per frame
    double particleYSpeed = 0;
    std::string particleType = "fireworks";
    double initX = 0;
    double initY = 0;
    int particleGroup = 0;  // the number of its burst
};

// The live particles in creation order. Bursts are numbered from 1 for the whole run.
struct ParticleState {
    std::vector<Particle> particles;
    int numParticles = 0;
    int burstCounter = 0;
    engine::OwnedFrameListener frameHandler;
};

}  // namespace core

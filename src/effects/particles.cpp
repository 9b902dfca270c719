/*
 * Throws bursts of tinted images and lets them fall until they are far below the screen. Bursts
 * share one particle list and one frame listener: newEmitter appends to the list and registers the
 * listener if none runs, and moveParticles advances the particles, drops finished bursts and
 * releases the listener once the list is empty.
 */
#include "effects/particles.h"

#include <algorithm>
#include <optional>

namespace effects {

namespace {

constexpr double gravity = 0.5;
constexpr double spinDegrees = 3;
constexpr double removalDepth = 5000;

double between(engine::Random& random, double low, double high) { return low + (high - low) * random.unit(); }

// One frame: every particle moves; at most one burst, the last to pass the removal depth, goes.
void moveParticles(core::Game& game) {
    auto& state = game.particles;
    std::optional<int> finished;
    for (auto& particle : state.particles) {
        // Speed changes before position. A particle thrown at -16 reaches speed 0 on frame 32,
        // having risen 248 units, and falls from then on.
        particle.particleYSpeed += gravity;
        auto& image = *particle.object;
        image.x += particle.particleXSpeed;
        image.y += particle.particleYSpeed;
        image.rotation += spinDegrees;
        // This tests depth, not the moment of crossing, so a burst passed over because another
        // finished in the same frame is found again on the next.
        if (image.y > removalDepth) finished = particle.particleGroup;
    }
    if (!finished) return;
    // Removal waits until the loop has ended, because erasing inside it would invalidate its
    // iterators.
    std::erase_if(state.particles, [&](core::Particle& particle) {
        if (particle.particleGroup != *finished) return false;
        particle.object->removeSelf();
        return true;
    });
    state.numParticles = static_cast<int>(state.particles.size());
    // newEmitter looks at this handle, so clearing it is what lets the next burst register a
    // listener again.
    if (state.numParticles == 0) state.frameHandler.reset();
}

}  // namespace

void newEmitter(core::Game& game, const Burst& burst) {
    if (game.savedData.calmMotion) return;  // calm motion throws nothing: no confetti, no stars
    auto& state = game.particles;
    auto& random = game.rt.random();
    engine::Group& parent = *game.layers.explosions;
    // Raised once per burst, before the loop, so that its particles share one group number and can
    // be removed together.
    state.burstCounter += 1;
    for (int i = 0; i < burst.count; ++i) {
        core::Particle particle;
        particle.object = game.rt.newImage(parent, burst.image, burst.width, burst.height);
        particle.object->x = burst.x;
        particle.object->y = burst.y;
        particle.object->rotation = 360 * random.unit();
        particle.particleXSpeed = between(random, burst.minXSpeed, burst.maxXSpeed);
        particle.particleYSpeed = between(random, burst.minYSpeed, burst.maxYSpeed);
        particle.initX = burst.x;
        particle.initY = burst.y;
        particle.particleGroup = state.burstCounter;
        particle.object->tint = engine::Color::fromRgb255(burst.red, burst.green, burst.blue);
        state.particles.push_back(std::move(particle));
        parent.toFront();
    }
    state.numParticles = static_cast<int>(state.particles.size());
    // A second listener would move every particle twice a frame, so a burst thrown while others
    // fly joins the running one.
    if (!state.frameHandler) state.frameHandler = game.rt.own(game.rt.addFrameListener([&game] { moveParticles(game); }));
}

}  // namespace effects

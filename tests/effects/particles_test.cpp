/*
 * Starts star bursts in a scenario game, steps it frame by frame and reads the results back from
 * the particle list, the explosions layer and the runtime's count of frame listeners. The first
 * test checks how one burst is thrown and how it moves in a frame. The second follows two bursts
 * until both are gone, so it depends on burst numbers and on the one frame handler they share.
 */
#include "effects/particles.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "support/scenario.h"

namespace {

using testing_support::Scenario;

effects::Burst stars(double y = 200) {
    return {.image = "Images/starParticle.png", .width = 32, .height = 32, .count = 10, .x = 100, .y = y,
            .red = 252, .green = 234, .blue = 27};
}

std::size_t liveOf(const core::Game& game, int burst) {
    // std::count_if returns a signed count; the cast lets callers compare it with unsigned values
    // such as 10u.
    return static_cast<std::size_t>(std::count_if(game.particles.particles.begin(), game.particles.particles.end(),
                                                  [&](const auto& particle) { return particle.particleGroup == burst; }));
}

TEST(Particles, ABurstThrowsItsParticlesFromOnePointInTheExplosionsLayer) {
    Scenario scenario;
    auto& game = scenario.game();
    effects::newEmitter(game, stars());
    const auto& particles = game.particles.particles;
    ASSERT_EQ(particles.size(), 10u);
    EXPECT_EQ(game.layers.explosions->numChildren(), 10u);
    EXPECT_EQ(scenario.rt().stage().children().back().get(), game.layers.explosions.get());
    for (const auto& particle : particles) {
        EXPECT_EQ(particle.object->path(), "Images/starParticle.png");
        EXPECT_EQ(particle.object->width(), 32);
        EXPECT_EQ(particle.object->x, 100);
        EXPECT_EQ(particle.object->y, 200);
        EXPECT_EQ(particle.object->tint, engine::Color::fromRgb255(252, 234, 27));
        EXPECT_GE(particle.object->rotation, 0);
        EXPECT_LT(particle.object->rotation, 360);
        EXPECT_GE(particle.particleXSpeed, -4);
        EXPECT_LT(particle.particleXSpeed, 4);
        EXPECT_GE(particle.particleYSpeed, -16);
        EXPECT_LT(particle.particleYSpeed, 6);
        EXPECT_EQ(particle.particleGroup, 1);
    }

    // Every frame: gravity, flight and spin.
    auto first = particles.front();
    // The rotation is saved because the copied particle still refers to the live object, whose
    // values change with the step. The speeds in the copy stay those of the throw.
    double rotation = first.object->rotation;
    scenario.stepFrames(1);
    // Gravity is added before the move, so the first frame already includes the 0.5.
    EXPECT_DOUBLE_EQ(first.object->y, 200 + first.particleYSpeed + 0.5);
    EXPECT_DOUBLE_EQ(first.object->x, 100 + first.particleXSpeed);
    EXPECT_DOUBLE_EQ(first.object->rotation, rotation + 3);
}

TEST(Particles, TheWholeBurstGoesWhenItsFastestParticlePasses5000) {
    Scenario scenario;
    auto& game = scenario.game();
    std::size_t listeners = scenario.rt().frameListenerCount();
    // Starting at 0 keeps this burst above the mark for longer: at frame 127 even a throw of just
    // under 6 has come less than 6 * 127 + 4064 = 4826.
    effects::newEmitter(game, stars(0));
    auto burst = stars();
    burst.minYSpeed = burst.maxYSpeed = 5.99;  // the fastest downward throw
    burst.count = 1;
    effects::newEmitter(game, {burst});
    EXPECT_EQ(scenario.rt().frameListenerCount(), listeners + 1);  // one handler for both bursts

    // 200 + 5.99 k + 0.25 k (k + 1) first exceeds 5000 at k = 127.
    scenario.stepFrames(126);
    // At k = 126 the marked particle is at 200 + 754.74 + 4000.5 = 4955.24; one frame later it is
    // at 5024.73.
    EXPECT_EQ(game.particles.particles.size(), 11u);
    scenario.stepFrames(1);
    // Both bursts were started in one frame but have their own numbers: only the marked one goes.
    EXPECT_EQ(liveOf(game, 2), 0u);
    EXPECT_EQ(liveOf(game, 1), 10u);
    EXPECT_EQ(game.particles.numParticles, 10);

    int frames = 127;
    // The limit of 400 ends the loop if a burst is never removed, and the check for an empty list
    // then fails.
    while (!game.particles.particles.empty() && frames < 400) {
        double deepest = 0;
        for (const auto& particle : game.particles.particles) deepest = std::max(deepest, particle.object->y);
        EXPECT_LE(deepest, 5000);  // nothing lingers past the mark
        scenario.stepFrames(1);
        ++frames;
    }
    EXPECT_TRUE(game.particles.particles.empty());
    EXPECT_EQ(game.layers.explosions->numChildren(), 0u);
    EXPECT_EQ(scenario.rt().frameListenerCount(), listeners);

    effects::newEmitter(game, stars());  // the counter runs on, and the handler comes back
    EXPECT_EQ(game.particles.particles.front().particleGroup, 3);
    EXPECT_EQ(scenario.rt().frameListenerCount(), listeners + 1);
}

}  // namespace

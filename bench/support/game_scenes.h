#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/game.h"
#include "engine/headless.h"

namespace bench {

// One of the game's own screens, reached on a launched game the way a child gets there: touches on the
// virtual clock and the bot playing the levels, never the game's own operations.
struct GameScene {
    std::string name;
    int level = 0;  // the level started once the title is up (as a tap on its character would); 0 for none
    // Another clock start is tried when the screen depends on the wall clock's draws and this one missed.
    bool searchClock = false;
    // Steps the game to the screen; the reason when it never gets there.
    std::function<std::optional<std::string>(core::Game&, engine::HeadlessDriver&)> reach;
    // Whether the frame just stepped still shows the screen measured; once it does not, the round ends.
    std::function<bool(const core::Game&)> holds;
    // The input given before frame n of a round (a finger dragging).
    std::function<void(core::Game&, engine::HeadlessDriver&, int n)> beforeFrame;
};

// The title with the sky, the celebration at its peak, a 10-card matching board mid-turn and the carousel
// while a finger drags it.
std::vector<GameScene> gameScenes();

}  // namespace bench

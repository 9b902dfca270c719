#include "app/level_start.h"

#include <memory>

#include "level/level_run.h"

namespace app {

void startLevelAfterTitle(core::Game& game, int level) {
    auto showTitle = game.hooks.showTitle;
    auto started = std::make_shared<bool>(false);
    game.hooks.showTitle = [&game, showTitle, started, level] {
        core::callHook(showTitle);
        if (*started) return;
        *started = true;
        game.levelRun.level = level;
        game.screenState.currentState = core::Screen::game;
        level::gameStartAnim1(game);
    };
}

}  // namespace app

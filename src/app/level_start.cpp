#include "app/level_start.h"

#include <memory>

#include "level/introduction.h"
#include "menus/screens.h"

namespace app {

void startLevelAfterTitle(core::Game& game, int level) {
    auto showTitle = game.hooks.showTitle;
    auto started = std::make_shared<bool>(false);
    game.hooks.showTitle = [&game, showTitle, started, level] {
        core::callHook(showTitle);
        if (*started) return;
        *started = true;
        game.levelRun.level = level;
        // As a tap on the character would: input stays shut until the level's first game opens it.
        menus::changeScreen(game, core::Screen::game);
        level::gameStartAnim1(game);
    };
}

}  // namespace app

/*
 * Draws a row of bars for one loudness setting and lets a touch choose its step. buildLoudness
 * puts the bars in a list shared by the rows, and their names tie each bar to its setting and
 * step. setLevel changes the saved value, recolours the row from it through showLevel and then
 * saves.
 */
#include "menus/loudness_control.h"

#include <cmath>
#include <string>

#include "content/channels.h"
#include "core/save_data.h"
#include "menus/hold_gate.h"
#include "menus/menu_controller.h"

namespace menus {

namespace {

constexpr int steps = 3;
constexpr double barsRightOfCentre = 190;
constexpr double barWidth = 12;
constexpr double barGap = 5;
constexpr double shortestBar = 8;
constexpr double barGrowth = 6;
const engine::Color litBar = engine::Color::fromRgb255(67, 182, 73);
const engine::Color unlitBar = engine::Color::fromRgb255(200, 200, 200);

// Rounding absorbs thirds that are not exact in a double; a level of 0.5 gives 1.5 and so lights
// two bars.
int stepOf(double level) { return static_cast<int>(std::lround(level * steps)); }

void showLevel(core::Game& game, const Loudness& loudness) {
    const int lit = stepOf(game.savedData.*loudness.level);
    const std::string prefix = std::string(loudness.name) + "Loudness";
    for (const auto& bar : game.menus.parents.loudnessBars) {
        // Other rows' bars are in the same list. In "musicLoudness2" the digit after the prefix is
        // the step, so buildLoudness must keep this form of name.
        if (!bar->name.starts_with(prefix)) continue;
        bar->tint = std::stoi(bar->name.substr(prefix.size())) <= lit ? litBar : unlitBar;
    }
}

// The music playing now follows at once; effects and voices take the loudness from their next sound.
void setLevel(core::Game& game, const Loudness& loudness, int step) {
    game.savedData.*loudness.level = static_cast<double>(step) / steps;
    showLevel(game, loudness);
    if (loudness.level == &core::SavedData::musicVolume && game.savedData.enableMusic &&
        game.screenState.currentState != core::Screen::game) {
        game.rt.audio().setVolume(content::channel::menuMusic, game.savedData.musicVolume);
    }
    click(game);
    core::save(game);
}

}  // namespace

void buildLoudness(core::Game& game, const Loudness& loudness, double y) {
    // The heights are 8, 14 and 20, so the common foot is y + 10 and the tallest bar is centred on
    // y.
    const double bottom = y + (shortestBar + (steps - 1) * barGrowth) / 2;
    for (int step = 1; step <= steps; ++step) {
        const double height = shortestBar + (step - 1) * barGrowth;
        auto bar = game.rt.newRect(*game.layers.parentsMenuGroup, 0, 0, barWidth, height);
        bar->x = game.screen.halfW + barsRightOfCentre + (step - 1) * (barWidth + barGap);
        bar->y = bottom - height / 2;
        bar->name = std::string(loudness.name) + "Loudness" + std::to_string(step);
        // The listener keeps this address, so the Loudness passed in must live as long as the bar,
        // as the header's constants do.
        const Loudness* which = &loudness;
        bar->setTouchListener([&game, which, step](const engine::TouchEvent& touch) {
            if (touch.phase == engine::TouchPhase::began) setLevel(game, *which, step);
            return true;
        });
        game.menus.parents.loudnessBars.push_back(bar);
    }
    showLevel(game, loudness);
}

}  // namespace menus

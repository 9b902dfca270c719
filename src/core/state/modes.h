#pragma once

#include <string_view>

namespace core {

// The screen that is up. The names are the ones the game logs and traces.
enum class Screen { title, select, game, parentsMenu, whosPlaying, children, parentsArea, progress };

constexpr std::string_view screenName(Screen screen) {
    switch (screen) {
        case Screen::title: return "title";
        case Screen::select: return "select";
        case Screen::game: return "game";
        case Screen::parentsMenu: return "parentsMenu";
        case Screen::whosPlaying: return "whosPlaying";
        case Screen::children: return "children";
        case Screen::parentsArea: return "parentsArea";
        case Screen::progress: return "progress";
    }
    return "title";
}

// How the current game is played; the numbers are the ones the game records and logs use.
enum class GameplayMode {
    showMeMatching = 1,
    traditionalMatching = 2,
    equation = 3,
    counting = 4,
    question = 5,
    sequence = 6,
};

constexpr bool isMatching(GameplayMode mode) {
    return mode == GameplayMode::showMeMatching || mode == GameplayMode::traditionalMatching;
}

}  // namespace core

#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>

namespace core {

struct Game;

// The mini-games' operations that the level run calls: the set-up of each kind of game, chosen by the
// current game's gameplayMode, and the matching games' idle hints.
struct GameOperations {
    std::function<void(Game&)> addMatchCards;  // both matching modes
    std::function<void(Game&)> addEquation;
    std::function<void(Game&)> addCountingGame;
    std::function<void(Game&)> addQuestionGame;
    std::function<void(Game&)> addSequenceGame;
    std::function<void(Game&)> wiggle;   // show-me matching: the cards wiggle
    std::function<void(Game&)> flipOne;  // traditional matching: one card turns over
};

// The carousel's share of a level's end. The level run keeps the timings and the flags and calls these
// at their moments.
struct CarouselHooks {
    std::function<void()> showAgain;  // the carousel comes back, the played character centred
    // The level of the item `offset` places right of the centred one (0: the centred item) when it is one of
    // the playable levels; none past the last level or for the promotional item. Empty: the levels in order.
    std::function<std::optional<int>(int offset)> itemLevel;
    std::function<void()> starPop;          // the completed star grows back from 1.5 times and bursts
    std::function<void()> starSettle;       // the star grows a little once it is back
    std::function<void()> stepToNext;       // the carousel moves on to the next character
    std::function<void()> nextStopsSnoring; // the next character's sleep marks fade
    std::function<void()> nextWakes;        // it jolts awake
    std::function<void()> nextOpensEyes;
};

// The presenter figure of the level introductions.
struct PresenterHooks {
    std::function<void(double x, double scale)> enter;
    std::function<void()> leave;  // fades away
};

// One pick as the game saw it, before the pick changed the board: the answer log makes a record of it.
struct PickSeen {
    std::string problem;  // as a person reads it: "3 + ? = 5", "match cow", "1, 2, 3, ?"
    std::string picked;   // the card, as a person names it
    bool right = false;
};

// Calls that run up the layers (a lower module starting what a higher one owns). The app fills every
// slot when it builds the game; an empty slot does nothing.
struct Hooks {
    std::function<void()> showTitle;   // the sky's start brings in the title screen
    std::function<void()> backButton;  // what the on-screen back button does (a touch build's Escape key)
    std::function<void()> savingChanged;  // a save file began or stopped failing: the sign on screen follows
    std::function<void(const PickSeen&)> answerPicked;  // every pick of a card in any game
    GameOperations games;
    CarouselHooks carousel;
    PresenterHooks presenter;
};

// Runs a hook when it is filled.
template <typename Slot, typename... Args>
void callHook(const Slot& slot, Args&&... args) {
    if (slot) slot(std::forward<Args>(args)...);
}

}  // namespace core

#pragma once

#include <functional>

#include "core/game.h"

namespace games {

// How a game with one right card (the one-answer questions, the sequences) takes a pick.
struct OneAnswerRules {
    std::function<bool(const core::Card&)> isRight;
    double cursorDelay = 100;  // after the gap closes, on a remote device
    // The right card has popped, spoken and hopped; it lands.
    std::function<void(const core::CardRef&)> onLanding;
    bool cardsToFrontAtVoice = false;
};

// Takes a pick while the gate is open and no right card has been picked: a right card pops and lands (the
// earlier wrong pick's pending steps cancelled), a wrong one falls away and the gap closes 550 ms later.
void pickOneAnswer(core::Game& game, const core::CardRef& card, const OneAnswerRules& rules);
// Cancels the pending steps of an earlier wrong pick.
void cancelWrongPickSteps(core::Game& game);

}  // namespace games

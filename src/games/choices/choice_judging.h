#pragma once

#include <vector>

#include "core/state/game_options.h"

namespace games {

// An equation as a pick sees it: its sign, its three places (known, or blanks still to fill) and how many
// places were blank from the start.
struct EquationPlaces {
    bool plus = true;
    core::EquationNumber first, second, answer;
    int numBlanks = 1;
    bool firstShownFromStart = false;

    int apply(int a, int b) const { return plus ? a + b : a - b; }
    // 1 first, 2 second, 3 answer: blanks are filled strictly in that order; 0 when none is left.
    int openBlank() const;
};

// What a picked choice card does: it fills the open blank, it fits a solution only in a blank that is not
// open yet (nothing happens), or it fits no solution at all.
enum class Verdict { right, ignored, wrong };

// Judges the card of value v against the equation, with the values of the other cards still in play.
Verdict judgeChoice(const EquationPlaces& equation, int v, const std::vector<int>& others);

// Whether a set of choice values lets the child fill every blank, each card used once.
bool allowsSolution(const EquationPlaces& equation, const std::vector<int>& values);

}  // namespace games

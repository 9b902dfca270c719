/*
 * Switches screens by running the old one's leave hook, the state change and the new one's enter
 * hook, in that order.
 */
#include "core/screens.h"

#include "core/input_gate.h"

namespace core {

void changeScreen(Game& game, Screen next) {
    auto& state = game.screenState;
    const Screen left = state.currentState;
    if (left == next) return;
    const auto& contracts = game.hooks.screens;
    if (auto found = contracts.find(left); found != contracts.end()) callHook(found->second.leave, game, next);
    state.currentState = next;
    // Must precede enter, which may open the gate again.
    makeButtonsInactive(game);
    if (auto found = contracts.find(next); found != contracts.end()) callHook(found->second.enter, game, left);
}

}  // namespace core

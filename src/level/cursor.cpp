#include "level/cursor.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>

#include "core/input_gate.h"
#include "level/keyboard_hand.h"

namespace level {

namespace {

constexpr double startDelay = 700;
constexpr double startFade = 700;
constexpr double settleFade = 100;
constexpr double pickFade = 100;
// From the hand picture's middle to its fingertip, which points up and to the left.
constexpr engine::Point fingertip{-19.5, -22.5};

bool exists(const core::CardRef& card) { return card && card->object; }

core::CardRef cardAt(const core::Game& game, int index) {
    auto& cards = game.cardGame.cards;
    if (index < 1 || index > static_cast<int>(cards.size())) return nullptr;
    auto card = cards[static_cast<std::size_t>(index - 1)];
    return exists(card) ? card : nullptr;
}

// The first card with the smallest number, in list order; 0 when there is none.
int smallestNumberIndex(const core::Game& game) {
    const auto& cards = game.cardGame.cards;
    int best = 0;
    for (int i = 1; i <= static_cast<int>(cards.size()); ++i) {
        const auto& card = cards[static_cast<std::size_t>(i - 1)];
        if (!exists(card)) continue;
        if (best == 0 || card->id < cards[static_cast<std::size_t>(best - 1)]->id) best = i;
    }
    return best;
}

void placeOn(core::Game& game, const core::Card& card) {
    auto& cursor = game.cursorState.cursor;
    if (!cursor) return;
    auto point = handPointFor(card, cursor->xScale);
    cursor->x = point.x;
    cursor->y = point.y;
    cursor->toFront();
}

void fadeIn(core::Game& game, double ms) {
    auto& state = game.cursorState;
    state.cursorFade = game.rt.own(game.rt.tweenTo(state.cursor, {.values = {.alpha = 1.0}, .time = ms}));
}

void select(core::Game& game, int index) {
    auto card = cardAt(game, index);
    if (!card) return;
    auto& state = game.cursorState;
    state.currentCardSelected = index;
    state.targetCard = card;
    placeOn(game, *card);
}

// The card of the number due in a count: the smallest at the start, and after a wrong pick that left the
// counted cards counted, the next one to count rather than a card already counted.
int dueNumberIndex(const core::Game& game) {
    const auto& cards = game.cardGame.cards;
    int due = game.kindState.counting().currentCountingNumber;
    for (int i = 1; i <= static_cast<int>(cards.size()); ++i) {
        const auto& card = cards[static_cast<std::size_t>(i - 1)];
        if (exists(card) && card->id == due) return i;
    }
    return smallestNumberIndex(game);
}

bool countingStart(const core::Game& game) {
    if (game.options.gameplayMode() != core::GameplayMode::counting) return false;
    return !game.keysInUse() || game.kindState.counting().currentCountingNumber == game.options.counting().startNumber;
}

// The first eligible card still on the board: cards that dropped out of a game lie below the screen.
int firstCardOnBoard(core::Game& game) {
    const auto& cards = game.cardGame.cards;
    for (int i = 1; i <= static_cast<int>(cards.size()); ++i) {
        const auto& card = cards[static_cast<std::size_t>(i - 1)];
        if (exists(card) && eligibleForCursor(*card) && card->object->y < game.screen.screenEdgeY) return i;
    }
    return 0;
}

using CardTest = std::function<bool(const engine::DisplayObject&)>;

using Distance = std::function<double(const engine::DisplayObject&)>;

// The eligible card passing the test with the smallest distance; the first in list order among equals.
int closest(const core::Game& game, const CardTest& test, const Distance& distance) {
    int best = 0;
    double bestDistance = 0;
    for (int i = 1; i <= static_cast<int>(game.cardGame.cards.size()); ++i) {
        auto card = cardAt(game, i);
        if (!card || !eligibleForCursor(*card) || !test(*card->object)) continue;
        double d = distance(*card->object);
        if (best == 0 || d < bestDistance) {
            best = i;
            bestDistance = d;
        }
    }
    return best;
}

// The nearest row or column beyond c in the arrow's direction that holds an eligible card.
std::optional<double> nearestLine(const core::Game& game, const Distance& along, const CardTest& further, double from) {
    int card = closest(game, further, [&](const engine::DisplayObject& o) { return std::abs(along(o) - from); });
    if (card == 0) return std::nullopt;
    return along(*game.cardGame.cards[static_cast<std::size_t>(card - 1)]->object);
}

// The card an arrow moves to from c. Left and right go to the nearest card of c's own row that way;
// past the row's end, and for up and down always, to the nearest column or row further that way (its
// card nearest to c's line, the first in list order among equals); with nothing further, to the far
// end of c's own row or column (a wrap). Searching by list order instead, as a tidy grid would allow,
// jumps over cards of the staggered layouts that the hand could then never reach, and a child on a
// remote would be stuck.
int neighbour(const core::Game& game, const std::string& key, const engine::DisplayObject& c) {
    bool horizontal = key == "left" || key == "right";
    bool ahead = key == "right" || key == "down";
    auto along = [horizontal](const engine::DisplayObject& o) { return horizontal ? o.x : o.y; };
    auto across = [horizontal](const engine::DisplayObject& o) { return horizontal ? o.y : o.x; };
    double from = along(c), line = across(c);
    auto inLine = [&](const engine::DisplayObject& o) { return across(o) == line; };
    auto further = [&](const engine::DisplayObject& o) { return ahead ? along(o) > from : along(o) < from; };
    auto distanceAlong = [&](const engine::DisplayObject& o) { return std::abs(along(o) - from); };
    if (horizontal) {
        if (int found = closest(game, [&](const auto& o) { return inLine(o) && further(o); }, distanceAlong)) return found;
    }
    if (auto next = nearestLine(game, along, further, from)) {
        auto inNext = [&](const engine::DisplayObject& o) { return further(o) && along(o) == *next; };
        return closest(game, inNext, [&](const engine::DisplayObject& o) { return std::abs(across(o) - line); });
    }
    auto behindInLine = [&](const engine::DisplayObject& o) { return inLine(o) && along(o) != from; };
    return closest(game, behindInLine, [&](const engine::DisplayObject& o) { return -distanceAlong(o); });
}

}  // namespace

// The hand sits over the lower right part of a number card; a picture of things it points at from below
// and to the right, its fingertip on the card's corner, so that every thing stays in sight. It is placed
// as if the card stood upright: a card still swinging back from a wrong pick never leaves it pointing
// between two cards.
engine::Point handPointFor(const core::Card& card, double handScale) {
    const auto& object = *card.object;
    double w = object.width() * object.xScale, h = object.height() * object.yScale;
    bool things = !card.textGroup;
    engine::Point local = things ? engine::Point{object.x + 0.42 * w, object.y + 0.44 * h} : engine::Point{object.x + 0.37 * w, object.y + 0.5 * h};
    auto point = object.parent() ? object.parent()->localToContent(local) : local;
    if (things) {
        point.x -= fingertip.x * handScale;
        point.y -= fingertip.y * handScale;
    }
    return point;
}

int cursorNeighbour(const core::Game& game, const std::string& arrow, int index) {
    auto current = cardAt(game, index);
    if (!current) return index;
    int found = neighbour(game, arrow, *current->object);
    return found == 0 ? index : found;
}

bool eligibleForCursor(const core::Card& card) {
    return card.object && card.object->alpha != 0 && card.object->rotation == 0 && card.object->touchListener();
}

void createCursor(core::Game& game) {
    auto& state = game.cursorState;
    if (state.cursor) removeCursor(game);
    state.cursor = game.rt.newImage(game.rt.stage(), handPicture, handSize, handSize);
    state.cursor->alpha = 0;
    state.cursor->name = "cursor";
    state.currentCardSelected = 1;
    state.trackCursor =
        game.rt.own(input::listenForGameKeys(game, [&game](const input::GameKey& key) { trackCursor(game, key); }, state.cursor));
    if (!game.isRemote()) followKeys(game);
}

void startCursor(core::Game& game) {
    bool counting = game.options.gameplayMode() == core::GameplayMode::counting;
    auto& state = game.cursorState;
    if ((!game.keysInUse() && !counting) || !state.cursor) return;
    state.cursorTransition = game.rt.own(game.rt.afterFor(state.cursor, startDelay, [&game, counting] {
        auto& cursorState = game.cursorState;
        cursorState.cursorTransition.reset();
        cursorState.currentCardSelected = 1;
        int index = counting ? smallestNumberIndex(game) : 1;
        if (!cardAt(game, index)) return;
        cursorState.cursor->xScale = cursorState.cursor->yScale = game.tunables.scaleCards;
        select(game, index);
        fadeIn(game, startFade);
    }));
}

void removeCursor(core::Game& game) {
    auto& state = game.cursorState;
    if (state.cursor) {
        state.cursor->alpha = 0;
        state.cursor->removeSelf();
    }
    state = {};
}

void revealCursor(core::Game& game) {
    auto& state = game.cursorState;
    state.currentCardSelected = 1;
    int index = countingStart(game) ? dueNumberIndex(game) : firstCardOnBoard(game);
    if (index != 0 && state.cursor) {
        select(game, index);
        fadeIn(game, settleFade);
    }
}

void revealCursorOnTarget(core::Game& game) {
    auto& state = game.cursorState;
    const auto& cards = game.cardGame.cards;
    auto target = std::find(cards.begin(), cards.end(), state.targetCard);
    if (target == cards.end() || !exists(state.targetCard) || !eligibleForCursor(*state.targetCard)) return revealCursor(game);
    select(game, static_cast<int>(target - cards.begin()) + 1);
    fadeIn(game, settleFade);
}

void concealCursor(core::Game& game) {
    auto& state = game.cursorState;
    if (state.cursor) state.cursorFade = game.rt.own(game.rt.tweenTo(state.cursor, {.values = {.alpha = 0.0}, .time = pickFade}));
}

void showCursor(core::Game& game) {
    revealCursor(game);
    core::makeButtonsActive(game);
}

void showCursorOn(core::Game& game, const core::CardRef& card) {
    showCursor(game);
    const auto& cards = game.cardGame.cards;
    auto found = std::find(cards.begin(), cards.end(), card);
    if (found == cards.end() || !exists(card) || !eligibleForCursor(*card)) return;
    select(game, static_cast<int>(found - cards.begin()) + 1);
}

void hideCursorForPick(core::Game& game) {
    concealCursor(game);
    core::makeButtonsInactive(game);
}

void trackCursor(core::Game& game, const input::GameKey& key) {
    if (!game.screenState.buttonsActive || !key.pressed) return;
    if (!key.relayed && key.keyName == "menu") return;
    auto& state = game.cursorState;
    bool arrow = key.keyName == "left" || key.keyName == "right" || key.keyName == "up" || key.keyName == "down";
    if (arrow) state.currentCardSelected = cursorNeighbour(game, key.keyName, state.currentCardSelected);
    select(game, state.currentCardSelected);
}

}  // namespace level

/*
 * Moves a pointing hand over a page's stops by keys. setKeyStops replaces the list and, while keys
 * are in use, draws the hand; useFocusKey then takes a key and moves to another stop, presses the
 * current one or passes its hold on to the hold gate. Both work on the caller's KeyFocus, whose
 * current index stays within stops unless the list is empty.
 */
#include "menus/key_focus.h"

#include <cmath>
#include <limits>

#include "menus/hold_gate.h"

namespace menus {

namespace {

constexpr double focusHandSize = 40;
// Where the hand's focusFingertip is, from its centre, at this size.
constexpr engine::Point focusFingertip{-13, -15};
constexpr double focusPointedScale = 1.12;
// Sideways distance counts this much more than distance along the way the hand moves, so that the hand
// keeps to its row or column.
constexpr double focusSidewaysWeight = 3;

engine::Point centreOf(const core::KeyStop& stop) { return stop.object->contentBounds().center(); }

// The stop pointed at stands a little larger, so that the hand never hides which one it is.
void unpoint(core::KeyFocus& focus) {
    for (const auto& stop : focus.stops) {
        // The scale goes back to 1 whatever it was, so a stop has to be laid out at scale 1.
        if (stop.object) stop.object->xScale = stop.object->yScale = 1;
    }
}

void pointHand(core::KeyFocus& focus) {
    if (!focus.hand || focus.current >= focus.stops.size() || !focus.stops[focus.current].object) return;
    unpoint(focus);
    auto& pointed = *focus.stops[focus.current].object;
    pointed.xScale = pointed.yScale = focusPointedScale;
    pointed.toFront();
    // Measured after the scaling, so the hand follows the enlarged edge. The fingertip lands 4
    // above the bottom middle: with that point at (100, 200) the hand's centre goes to (113, 211).
    auto box = pointed.contentBounds();
    auto local = focus.hand->parent() ? focus.hand->parent()->contentToLocal({box.center().x, box.yMax}) : box.center();
    focus.hand->x = local.x - focusFingertip.x;
    focus.hand->y = local.y - focusFingertip.y - 4;
    focus.hand->toFront();
}

std::optional<std::size_t> nearestToward(const core::KeyFocus& focus, double dx, double dy) {
    const auto from = centreOf(focus.stops[focus.current]);
    std::optional<std::size_t> best;
    double bestScore = std::numeric_limits<double>::max();
    for (std::size_t i = 0; i < focus.stops.size(); ++i) {
        if (i == focus.current || !focus.stops[i].object) continue;
        auto to = centreOf(focus.stops[i]);
        double along = (to.x - from.x) * dx + (to.y - from.y) * dy;
        double sideways = std::abs((to.x - from.x) * dy - (to.y - from.y) * dx);
        // Stops behind or level with the current one drop out. Going right, a stop 72 straight
        // ahead scores 72 and beats one 36 ahead and 26 down, which scores 36 + 3 * 26 = 114.
        if (along <= 1) continue;
        double score = along + focusSidewaysWeight * sideways;
        if (score < bestScore) {
            bestScore = score;
            best = i;
        }
    }
    return best;
}

bool move(core::KeyFocus& focus, const std::string& key) {
    double dx = key == "left" ? -1 : key == "right" ? 1 : 0;
    double dy = key == "up" ? -1 : key == "down" ? 1 : 0;
    if (dx == 0 && dy == 0) return false;
    // With no stop that way the hand stays, yet the arrow still counts as used.
    if (auto next = nearestToward(focus, dx, dy)) focus.current = *next;
    pointHand(focus);
    return true;
}

}  // namespace

bool isPickKey(const input::GameKey& key) { return key.keyName == "buttonA" || key.keyName == "select"; }
bool isBackKey(const input::GameKey& key) { return key.keyName == "buttonB" || key.keyName == "back"; }

void setKeyStops(core::Game& game, core::KeyFocus& focus, engine::Group& parent, std::vector<core::KeyStop> stops,
                 std::size_t current) {
    // The old stops must shrink back before the list that reaches them is replaced.
    unpoint(focus);
    focus.stops = std::move(stops);
    focus.current = focus.stops.empty() ? 0 : std::min(current, focus.stops.size() - 1);
    if (!game.keysInUse()) return;
    if (!focus.hand || focus.hand->parent() != &parent) {
        if (focus.hand) focus.hand->removeSelf();
        focus.hand = game.rt.newImage(parent, "Images/UI/cursorHand.png", focusHandSize, focusHandSize);
        focus.hand->name = "pageHand";
    }
    pointHand(focus);
}

bool useFocusKey(core::Game& game, core::KeyFocus& focus, const input::GameKey& key) {
    if (focus.stops.empty()) return false;
    const auto& stop = focus.stops[focus.current];
    // Ahead of the pressed and buttonsActive checks, because the key's release must get through to
    // break the hold.
    if (isPickKey(key) && stop.hold) {
        holdWhileKeyDown(game, key.pressed, stop.hold, stop.object.get());
        return true;
    }
    if (!key.pressed || !game.screenState.buttonsActive) return false;
    if (move(focus, key.keyName)) return true;
    if (!isPickKey(key) || !stop.press) return false;
    click(game);
    auto press = stop.press;  // the press may set new stops
    press();
    return true;
}

}  // namespace menus

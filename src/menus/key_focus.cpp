#include "menus/key_focus.h"

#include <algorithm>
#include <cmath>
#include <tuple>
#include <vector>

#include "input/game_keys.h"
#include "input/keys_mode.h"

namespace menus {

namespace {

using engine::DisplayObject;
using engine::Ref;

constexpr double focusHandSize = 59;
constexpr double focusHandFadeMs = 100;
// From the hand picture's middle to its focusFingertip, which points up and to the left.
constexpr engine::Point focusFingertip{-19.5, -22.5};
constexpr double focusPointAt = 0.75;
constexpr double focusClearlyShown = 0.5;
// An arrow prefers a button straight ahead to a nearer one off to the side.
constexpr double focusSidewaysCost = 2;

bool hasKeysOfItsOwn(core::Screen screen) {
    return screen == core::Screen::select || screen == core::Screen::game || screen == core::Screen::whosPlaying;
}

engine::Point stopMiddle(const DisplayObject& object) { return object.contentBounds().center(); }

bool inSight(const core::Game& game, engine::Point point) {
    const auto& s = game.screen;
    return point.x > s.screenOriginX && point.x < s.screenEdgeX && point.y > s.screenOriginY && point.y < s.screenEdgeY;
}

// As clear as the viewer sees it: a button fading out (or not yet in) is no place for the hand.
double seenAlpha(const DisplayObject& object) {
    double alpha = object.alpha;
    for (const DisplayObject* above = object.parent(); above; above = above->parent()) alpha *= above->alpha;
    return alpha;
}

// A stop is a clearly shown button in sight that a finger on its middle would reach first.
bool isFocusStop(const core::Game& game, const Ref<DisplayObject>& object) {
    if (!object || !object->touchListener() || !object->isShownOnScreen() || seenAlpha(*object) < focusClearlyShown) return false;
    auto middle = stopMiddle(*object);
    if (!inSight(game, middle)) return false;
    for (const auto& hit : game.rt.events().hitTest(middle)) {
        if (hit && hit->touchListener()) return hit == object;
    }
    return false;
}

void collectStops(const core::Game& game, const std::shared_ptr<DisplayObject>& object, std::vector<Ref<DisplayObject>>& stops) {
    if (!object->isVisible || object->alpha <= 0) return;
    Ref<DisplayObject> ref(object);
    if (object->touchListener() && isFocusStop(game, ref)) stops.push_back(ref);
    if (const auto* group = object->asGroup()) {
        for (const auto& child : group->children()) collectStops(game, child, stops);
    }
}

double stopArea(const DisplayObject& object) {
    auto box = object.contentBounds();
    return (box.xMax - box.xMin) * (box.yMax - box.yMin);
}

// One stop a name: a button drawn in two pictures (the title's play logo and arrow) is one button, and the
// hand goes to the smaller, the one sized for a finger (a large picture is mostly empty around its button).
std::vector<Ref<DisplayObject>> stopsOf(const core::Game& game) {
    std::vector<Ref<DisplayObject>> all;
    for (const auto& child : game.rt.stage().children()) collectStops(game, child, all);
    std::vector<Ref<DisplayObject>> stops;
    for (const auto& stop : all) {
        auto same = std::find_if(stops.begin(), stops.end(), [&](const auto& kept) { return !stop->name.empty() && kept->name == stop->name; });
        if (same == stops.end()) {
            stops.push_back(stop);
        } else if (stopArea(*stop) < stopArea(**same)) {
            *same = stop;
        }
    }
    return stops;
}

engine::Point arrowWay(const std::string& arrow) {
    if (arrow == "left") return {-1, 0};
    if (arrow == "right") return {1, 0};
    if (arrow == "up") return {0, -1};
    return {0, 1};
}

void placeFocusHand(core::Game& game, const DisplayObject& at) {
    auto& hand = game.menus.keyFocus.hand;
    const auto& s = game.screen;
    // The focusFingertip on the button's lower right, so that its words and picture stay in sight.
    auto box = at.contentBounds();
    engine::Point tip{box.xMin + focusPointAt * (box.xMax - box.xMin), box.yMin + focusPointAt * (box.yMax - box.yMin)};
    double half = focusHandSize / 2;
    hand->x = std::clamp(tip.x - focusFingertip.x, s.screenOriginX + half, s.screenEdgeX - half);
    hand->y = std::clamp(tip.y - focusFingertip.y, s.screenOriginY + half, s.screenEdgeY - half);
    hand->toFront();
}

void showFocusHand(core::Game& game, bool shown) {
    auto& focus = game.menus.keyFocus;
    if (focus.handShown == shown) return;
    focus.handShown = shown;
    focus.handFade = game.rt.own(game.rt.tweenTo(focus.hand, {.values = {.alpha = shown ? 1.0 : 0.0}, .time = focusHandFadeMs}));
}

bool focusWanted(const core::Game& game) {
    return game.inputMode.keysInUse && game.screenState.buttonsActive && !hasKeysOfItsOwn(game.screenState.currentState);
}

void followFocus(core::Game& game) {
    auto& focus = game.menus.keyFocus;
    if (!focus.hand) return;
    if (!game.inputMode.keysInUse) {
        // A pointer took over: the hand goes at once, as the level's does, and nothing runs until keys return.
        focus.handFade.reset();
        focus.handShown = false;
        focus.hand->alpha = 0;
        focus.follow.reset();
        return;
    }
    if (!focusWanted(game)) return showFocusHand(game, false);
    auto screen = game.screenState.currentState;
    // Until the child moves it, the focus goes where a screen still coming in settles.
    if (focus.focusedOn != screen || !focus.movedByKeys || !isFocusStop(game, focus.focused)) {
        focus.focused = keyFocusStart(game);
        focus.focusedOn = screen;
        focus.movedByKeys = false;
    }
    if (!focus.focused) return showFocusHand(game, false);
    placeFocusHand(game, *focus.focused);
    showFocusHand(game, true);
}

void pressFocused(core::Game& game) {
    auto& focus = game.menus.keyFocus;
    if (focus.pressedAt || !focusWanted(game) || !isFocusStop(game, focus.focused)) return;
    focus.pressedAt = stopMiddle(*focus.focused);
    focus.pressedOn = game.screenState.currentState;
    game.rt.events().queueTouch(engine::TouchPhase::began, focus.pressedAt->x, focus.pressedAt->y, input::keyTouchId);
}

// A press that changed the screen ends unheard: its release must not land on what came in.
void releaseFocused(core::Game& game) {
    auto& focus = game.menus.keyFocus;
    if (!focus.pressedAt) return;
    auto at = *focus.pressedAt;
    focus.pressedAt.reset();
    auto phase = focus.pressedOn == game.screenState.currentState ? engine::TouchPhase::ended : engine::TouchPhase::cancelled;
    if (phase == engine::TouchPhase::cancelled && hasKeysOfItsOwn(game.screenState.currentState)) return;
    game.rt.events().queueTouch(phase, at.x, at.y, input::keyTouchId);
}

void onFocusKey(core::Game& game, const input::GameKey& key) {
    auto& focus = game.menus.keyFocus;
    if (key.keyName == "buttonA") return key.pressed ? pressFocused(game) : releaseFocused(game);
    bool arrow = key.keyName == "left" || key.keyName == "right" || key.keyName == "up" || key.keyName == "down";
    if (!arrow || !key.pressed || !focusWanted(game) || !isFocusStop(game, focus.focused)) return;
    focus.focused = keyFocusNeighbour(game, focus.focused, key.keyName);
    focus.movedByKeys = true;
}

}  // namespace

engine::Ref<engine::DisplayObject> keyFocusStart(const core::Game& game) {
    auto stops = stopsOf(game);
    if (stops.empty()) return {};
    auto play = std::find_if(stops.begin(), stops.end(), [](const auto& stop) { return stop->name == "play"; });
    if (play != stops.end()) return *play;
    // Else the first in reading order, the top row from the left; Back only when it is all there is.
    return *std::min_element(stops.begin(), stops.end(), [](const auto& a, const auto& b) {
        auto pa = stopMiddle(*a), pb = stopMiddle(*b);
        return std::tuple{a->name == "back", pa.y, pa.x} < std::tuple{b->name == "back", pb.y, pb.x};
    });
}

engine::Ref<engine::DisplayObject> keyFocusNeighbour(const core::Game& game, const engine::Ref<engine::DisplayObject>& from,
                                                     const std::string& arrow) {
    if (!from) return from;
    auto way = arrowWay(arrow);
    auto start = stopMiddle(*from);
    Ref<DisplayObject> best = from;
    double bestCost = 0;
    for (const auto& stop : stopsOf(game)) {
        if (stop == from) continue;
        auto to = stopMiddle(*stop);
        double dx = to.x - start.x, dy = to.y - start.y;
        double ahead = dx * way.x + dy * way.y;
        double sideways = std::abs(dx * way.y - dy * way.x);
        if (ahead <= 0 || sideways > 2 * ahead + focusHandSize) continue;
        double cost = ahead + focusSidewaysCost * sideways;
        if (best == from || cost < bestCost) {
            best = stop;
            bestCost = cost;
        }
    }
    return best;
}

void listenForKeyFocus(core::Game& game) {
    if (game.isRemote()) return;
    auto& focus = game.menus.keyFocus;
    focus.hand = game.rt.newImage(game.rt.stage(), "Images/UI/cursorHand.png", focusHandSize, focusHandSize);
    focus.hand->name = "keyHand";
    focus.hand->alpha = 0;
    auto takeOver = game.rt.events().addListener(input::keysTakeOverEvent, [&game](const engine::NamedEvent&) {
        auto& keyFocus = game.menus.keyFocus;
        if (!keyFocus.follow) keyFocus.follow = game.rt.own(game.rt.addFrameListener([&game] { followFocus(game); }));
    });
    focus.takeOver = game.rt.own(engine::AnyListenerHandle(takeOver));
    focus.keys = game.rt.own(input::listenForGameKeys(game, [&game](const input::GameKey& key) { onFocusKey(game, key); }));
}

}  // namespace menus

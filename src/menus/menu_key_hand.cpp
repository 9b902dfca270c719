#include "menus/menu_key_hand.h"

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

constexpr double menuHandFocusHandSize = 59;
constexpr double menuHandFocusHandFadeMs = 100;
// From the hand picture's middle to its menuHandFocusFingertip, which points up and to the left.
constexpr engine::Point menuHandFocusFingertip{-19.5, -22.5};
constexpr double menuHandFocusPointAt = 0.75;
constexpr double menuHandFocusClearlyShown = 0.5;
// An arrow prefers a button straight ahead to a nearer one off to the side.
constexpr double menuHandFocusSidewaysCost = 2;

bool menuHandHandsOut(core::Screen screen) { return !input::hasKeysOfItsOwn(screen) && screen != core::Screen::game; }

engine::Point menuHandStopMiddle(const DisplayObject& object) { return object.contentBounds().center(); }

bool menuHandInSight(const core::Game& game, engine::Point point) {
    const auto& s = game.screen;
    return point.x > s.screenOriginX && point.x < s.screenEdgeX && point.y > s.screenOriginY && point.y < s.screenEdgeY;
}

// As clear as the viewer sees it: a button fading out (or not yet in) is no place for the hand.
double menuHandSeenAlpha(const DisplayObject& object) {
    double alpha = object.alpha;
    for (const DisplayObject* above = object.parent(); above; above = above->parent()) alpha *= above->alpha;
    return alpha;
}

// A stop is a clearly shown button in sight that a finger on its middle would reach first.
bool menuHandIsFocusStop(const core::Game& game, const Ref<DisplayObject>& object) {
    if (!object || !object->touchListener() || !object->isShownOnScreen() || menuHandSeenAlpha(*object) < menuHandFocusClearlyShown) return false;
    auto middle = menuHandStopMiddle(*object);
    if (!menuHandInSight(game, middle)) return false;
    for (const auto& hit : game.rt.events().hitTest(middle)) {
        if (hit && hit->touchListener()) return hit == object;
    }
    return false;
}

void menuHandCollectStops(const core::Game& game, const std::shared_ptr<DisplayObject>& object, std::vector<Ref<DisplayObject>>& stops) {
    if (!object->isVisible || object->alpha <= 0) return;
    Ref<DisplayObject> ref(object);
    if (object->touchListener() && menuHandIsFocusStop(game, ref)) stops.push_back(ref);
    if (const auto* group = object->asGroup()) {
        for (const auto& child : group->children()) menuHandCollectStops(game, child, stops);
    }
}

double menuHandStopArea(const DisplayObject& object) {
    auto box = object.contentBounds();
    return (box.xMax - box.xMin) * (box.yMax - box.yMin);
}

// One stop a name: a button drawn in two pictures (the title's play logo and arrow) is one button, and the
// hand goes to the smaller, the one sized for a finger (a large picture is mostly empty around its button).
std::vector<Ref<DisplayObject>> menuHandStopsOf(const core::Game& game) {
    std::vector<Ref<DisplayObject>> all;
    for (const auto& child : game.rt.stage().children()) menuHandCollectStops(game, child, all);
    std::vector<Ref<DisplayObject>> stops;
    for (const auto& stop : all) {
        auto same = std::find_if(stops.begin(), stops.end(), [&](const auto& kept) { return !stop->name.empty() && kept->name == stop->name; });
        if (same == stops.end()) {
            stops.push_back(stop);
        } else if (menuHandStopArea(*stop) < menuHandStopArea(**same)) {
            *same = stop;
        }
    }
    return stops;
}

engine::Point menuHandArrowWay(const std::string& arrow) {
    if (arrow == "left") return {-1, 0};
    if (arrow == "right") return {1, 0};
    if (arrow == "up") return {0, -1};
    return {0, 1};
}

void menuHandPlaceFocusHand(core::Game& game, const DisplayObject& at) {
    auto& hand = game.menus.keyHand.hand;
    const auto& s = game.screen;
    // The menuHandFocusFingertip on the button's lower right, so that its words and picture stay in sight.
    auto box = at.contentBounds();
    engine::Point tip{box.xMin + menuHandFocusPointAt * (box.xMax - box.xMin), box.yMin + menuHandFocusPointAt * (box.yMax - box.yMin)};
    double half = menuHandFocusHandSize / 2;
    hand->x = std::clamp(tip.x - menuHandFocusFingertip.x, s.screenOriginX + half, s.screenEdgeX - half);
    hand->y = std::clamp(tip.y - menuHandFocusFingertip.y, s.screenOriginY + half, s.screenEdgeY - half);
    hand->toFront();
}

void menuHandShowFocusHand(core::Game& game, bool shown) {
    auto& focus = game.menus.keyHand;
    if (focus.handShown == shown) return;
    focus.handShown = shown;
    focus.handFade = game.rt.own(game.rt.tweenTo(focus.hand, {.values = {.alpha = shown ? 1.0 : 0.0}, .time = menuHandFocusHandFadeMs}));
}

bool menuHandFocusWanted(const core::Game& game) {
    return game.inputMode.keysInUse && game.screenState.buttonsActive && menuHandHandsOut(game.screenState.currentState);
}

void menuHandFollowFocus(core::Game& game) {
    auto& focus = game.menus.keyHand;
    if (!focus.hand) return;
    if (!game.inputMode.keysInUse) {
        // A pointer took over: the hand goes at once, as the level's does, and nothing runs until keys return.
        focus.handFade.reset();
        focus.handShown = false;
        focus.hand->alpha = 0;
        focus.follow.reset();
        return;
    }
    if (!menuHandFocusWanted(game)) return menuHandShowFocusHand(game, false);
    auto screen = game.screenState.currentState;
    // Until the child moves it, the focus goes where a screen still coming in settles.
    if (focus.focusedOn != screen || !focus.movedByKeys || !menuHandIsFocusStop(game, focus.focused)) {
        focus.focused = menuKeyHandStart(game);
        focus.focusedOn = screen;
        focus.movedByKeys = false;
    }
    if (!focus.focused) return menuHandShowFocusHand(game, false);
    menuHandPlaceFocusHand(game, *focus.focused);
    menuHandShowFocusHand(game, true);
}

void menuHandPressFocused(core::Game& game) {
    auto& focus = game.menus.keyHand;
    if (focus.pressedAt || !menuHandFocusWanted(game) || !menuHandIsFocusStop(game, focus.focused)) return;
    focus.pressedAt = menuHandStopMiddle(*focus.focused);
    focus.pressedOn = game.screenState.currentState;
    game.rt.events().queueTouch(engine::TouchPhase::began, focus.pressedAt->x, focus.pressedAt->y, input::keyTouchId);
}

// A press that changed the screen ends unheard: its release must not land on what came in.
void menuHandReleaseFocused(core::Game& game) {
    auto& focus = game.menus.keyHand;
    if (!focus.pressedAt) return;
    auto at = *focus.pressedAt;
    focus.pressedAt.reset();
    auto phase = focus.pressedOn == game.screenState.currentState ? engine::TouchPhase::ended : engine::TouchPhase::cancelled;
    if (phase == engine::TouchPhase::cancelled && !menuHandHandsOut(game.screenState.currentState)) return;
    game.rt.events().queueTouch(phase, at.x, at.y, input::keyTouchId);
}

void menuHandOnFocusKey(core::Game& game, const input::GameKey& key) {
    auto& focus = game.menus.keyHand;
    if (key.keyName == "buttonA") return key.pressed ? menuHandPressFocused(game) : menuHandReleaseFocused(game);
    bool arrow = key.keyName == "left" || key.keyName == "right" || key.keyName == "up" || key.keyName == "down";
    if (!arrow || !key.pressed || !menuHandFocusWanted(game) || !menuHandIsFocusStop(game, focus.focused)) return;
    focus.focused = menuKeyHandNeighbour(game, focus.focused, key.keyName);
    focus.movedByKeys = true;
}

}  // namespace

engine::Ref<engine::DisplayObject> menuKeyHandStart(const core::Game& game) {
    auto stops = menuHandStopsOf(game);
    if (stops.empty()) return {};
    auto play = std::find_if(stops.begin(), stops.end(), [](const auto& stop) { return stop->name == "play"; });
    if (play != stops.end()) return *play;
    // Else the first in reading order, the top row from the left; Back only when it is all there is.
    return *std::min_element(stops.begin(), stops.end(), [](const auto& a, const auto& b) {
        auto pa = menuHandStopMiddle(*a), pb = menuHandStopMiddle(*b);
        return std::tuple{a->name == "back", pa.y, pa.x} < std::tuple{b->name == "back", pb.y, pb.x};
    });
}

engine::Ref<engine::DisplayObject> menuKeyHandNeighbour(const core::Game& game, const engine::Ref<engine::DisplayObject>& from,
                                                     const std::string& arrow) {
    if (!from) return from;
    auto way = menuHandArrowWay(arrow);
    auto start = menuHandStopMiddle(*from);
    Ref<DisplayObject> best = from;
    double bestCost = 0;
    for (const auto& stop : menuHandStopsOf(game)) {
        if (stop == from) continue;
        auto to = menuHandStopMiddle(*stop);
        double dx = to.x - start.x, dy = to.y - start.y;
        double ahead = dx * way.x + dy * way.y;
        double sideways = std::abs(dx * way.y - dy * way.x);
        if (ahead <= 0 || sideways > 2 * ahead + menuHandFocusHandSize) continue;
        double cost = ahead + menuHandFocusSidewaysCost * sideways;
        if (best == from || cost < bestCost) {
            best = stop;
            bestCost = cost;
        }
    }
    return best;
}

void listenForMenuKeyHand(core::Game& game) {
    if (game.isRemote()) return;
    auto& focus = game.menus.keyHand;
    focus.hand = game.rt.newImage(game.rt.stage(), "Images/UI/cursorHand.png", menuHandFocusHandSize, menuHandFocusHandSize);
    focus.hand->name = "keyHand";
    focus.hand->alpha = 0;
    auto takeOver = game.rt.events().addListener(input::keysTakeOverEvent, [&game](const engine::NamedEvent&) {
        auto& keyFocus = game.menus.keyHand;
        if (!keyFocus.follow) keyFocus.follow = game.rt.own(game.rt.addFrameListener([&game] { menuHandFollowFocus(game); }));
    });
    focus.takeOver = game.rt.own(engine::AnyListenerHandle(takeOver));
    focus.keys = game.rt.own(input::listenForGameKeys(game, [&game](const input::GameKey& key) { menuHandOnFocusKey(game, key); }));
}

}  // namespace menus

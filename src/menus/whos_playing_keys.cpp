#include <algorithm>

#include "input/game_keys.h"
#include "input/keys_mode.h"
#include "menus/whos_playing.h"

namespace menus {

namespace {

constexpr double handSize = 59;
constexpr double handPerCardWidth = 1.0 / 130;
// The fingertip rests on the lower right of the child's picture; from the hand picture's middle to its
// fingertip, which points up and to the left.
constexpr engine::Point fingertipOnCard{0.22, 0.36};
constexpr engine::Point fingertip{-19.5, -22.5};
constexpr double chosenCardScale = 1.06;

bool isArrow(const std::string& key) { return key == "left" || key == "right" || key == "up" || key == "down"; }

// The card an arrow leads to in the grid: along the row, wrapping into the rows before and after; up and
// down to the nearest card of that row.
std::size_t neighbour(const core::WhosPlaying& picker, const std::string& arrow) {
    const int count = static_cast<int>(picker.cards.size());
    const int at = static_cast<int>(picker.handOn);
    if (arrow == "left") return static_cast<std::size_t>((at + count - 1) % count);
    if (arrow == "right") return static_cast<std::size_t>((at + 1) % count);
    const int rows = (count + picker.columns - 1) / picker.columns;
    const int row = at / picker.columns + (arrow == "down" ? 1 : -1);
    if (row < 0 || row >= rows) return picker.handOn;
    const double x = picker.cards[picker.handOn]->x;
    int best = row * picker.columns;
    for (int i = best; i < std::min(count, (row + 1) * picker.columns); ++i) {
        if (std::abs(picker.cards[static_cast<std::size_t>(i)]->x - x) < std::abs(picker.cards[static_cast<std::size_t>(best)]->x - x)) best = i;
    }
    return static_cast<std::size_t>(best);
}

void ensureHand(core::Game& game) {
    auto& picker = game.menus.whosPlaying;
    if (picker.hand || !picker.group) return;
    picker.hand = game.rt.newImage(*picker.group, "Images/UI/cursorHand.png", handSize, handSize);
    picker.hand->name = "cursor";
}

// The pointer took over on a touch build: the hand goes until the next key, as the other hands do.
void putHandAway(core::Game& game) {
    auto& picker = game.menus.whosPlaying;
    if (!picker.hand) return;
    picker.hand->removeSelf();
    picker.hand = {};
    placeWhosPlayingHand(game);
}

void keyPressed(core::Game& game, const input::GameKey& key) {
    if (!game.screenState.buttonsActive || !key.pressed) return;
    // The controller's menu key is not a pick; the relay's is. Back is the menus' own.
    if (!key.relayed && key.keyName == "menu") return;
    if (key.keyName == "back" || key.keyName == "buttonB") return;
    auto& picker = game.menus.whosPlaying;
    if (picker.cards.empty()) return;
    bool handWasShown = static_cast<bool>(picker.hand);
    ensureHand(game);
    if (isArrow(key.keyName)) {
        if (handWasShown) picker.handOn = neighbour(picker, key.keyName);
        return placeWhosPlayingHand(game);
    }
    if (!handWasShown) return placeWhosPlayingHand(game);
    pickChild(game, picker.handOn);
}

}  // namespace

void listenToWhosPlayingKeys(core::Game& game) {
    auto& picker = game.menus.whosPlaying;
    picker.keyListener = game.rt.own(input::listenForGameKeys(game, [&game](const input::GameKey& key) { keyPressed(game, key); }));
    auto pointer = game.rt.events().addListener(input::pointerTakesOverEvent, [&game](const engine::NamedEvent&) { putHandAway(game); });
    picker.pointerListener = game.rt.own(engine::AnyListenerHandle(pointer));
    // A child who came by keys finds the hand at once; one who touches sees it with their first key.
    if (game.keysInUse()) ensureHand(game);
}

void placeWhosPlayingHand(core::Game& game) {
    auto& picker = game.menus.whosPlaying;
    for (std::size_t i = 0; i < picker.cards.size(); ++i) {
        picker.cards[i]->xScale = picker.cards[i]->yScale = picker.hand && i == picker.handOn ? chosenCardScale : 1;
    }
    if (!picker.hand || picker.handOn >= picker.cards.size()) return;
    const auto& card = *picker.cards[picker.handOn];
    const double scale = picker.cardWidth * handPerCardWidth * chosenCardScale;
    auto& hand = *picker.hand;
    hand.xScale = hand.yScale = scale;
    hand.x = card.x + picker.cardWidth * chosenCardScale * fingertipOnCard.x - fingertip.x * scale;
    hand.y = card.y + picker.cardWidth * chosenCardScale * fingertipOnCard.y - fingertip.y * scale;
    hand.toFront();
}

}  // namespace menus

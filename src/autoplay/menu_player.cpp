/*
 * Plays the menus from a frame listener. Each tick first lets go of what the last one pressed,
 * then, once a random pause has run out, makes at most one new press chosen by the current screen.
 * The choice is worked out afresh from the game's state each time, so no plan is kept between
 * presses except the number of times the player has gone Back.
 */
#include "autoplay/menu_player.h"

#include <utility>

#include "autoplay/child_input.h"
#include "menus/whos_playing.h"

namespace autoplay {

namespace {

constexpr int menuTouchId = 2;

// The first character, in row order, whose level is not completed; none when all are.
std::optional<int> firstUnplayed(const core::Game& game) {
    const auto& items = game.menus.carousel.items;
    for (std::size_t i = 0; i < items.size(); ++i) {
        int level = items[i].levelID;
        // The range test comes first, so a row whose level lies beyond the last one is passed over
        // without looking up its progress.
        if (level <= core::LevelRunState::totalLevels && !game.progress.levels[level].completed) return static_cast<int>(i);
    }
    return std::nullopt;
}

}  // namespace

MenuPlayer::MenuPlayer(core::Game& game, std::uint32_t seed, KeySender keys, bool byKeys)
    : game_(game), random_(seed), keys_(keys ? std::move(keys) : controllerKeys(game)), byKeys_(byKeys || game.isRemote()) {
    listener_ = game_.rt.own(game_.rt.addFrameListener([this] { tick(); }));
}


void MenuPlayer::tick() {
    // Releasing comes before the screen test, so a press is lifted on the next tick even when it
    // has led to another screen.
    if (liftTouch_) releaseAt(game_, *liftTouch_, menuTouchId);
    if (releaseKey_) keys_(*releaseKey_, false);
    liftTouch_.reset();
    releaseKey_.reset();
    auto state = game_.screenState.currentState;
    bool menu = state == core::Screen::title || state == core::Screen::select || state == core::Screen::whosPlaying;
    if (!menu || !game_.screenState.buttonsActive) {
        // Drops a pause already begun, so that a full new one is drawn when a menu takes input
        // again.
        actAt_.reset();
        return;
    }
    // A pause to look before each press, as a child takes.
    if (!actAt_) actAt_ = game_.rt.now() + random_.range(minThinkMs, maxThinkMs);
    if (game_.rt.now() < *actAt_) return;
    actAt_.reset();
    act();
}

void MenuPlayer::act() {
    if (game_.screenState.currentState == core::Screen::select) return onCarousel();
    if (game_.screenState.currentState == core::Screen::whosPlaying) return onWhosPlaying();
    if (!byKeys_) {
        if (const auto& play = game_.menus.title.playLogoButton) press(canvasCentre(*play));
        return;
    }
    pressKey(pickKeyName());
}

void MenuPlayer::onCarousel() {
    const auto& c = game_.menus.carousel;
    auto wanted = firstUnplayed(game_);
    const bool picker = menus::familyPicks(game_);
    // The count is 0 on the first visit, 1 while levels are played and 2 after the closing Back,
    // which is what onWhosPlaying waits for before it reports the end.
    if (picker && (backsToPicker_ == 0 || (!wanted && backsToPicker_ == 1))) return back();
    if (!wanted) {
        allDone_ = true;
        return;
    }
    const auto& s = game_.screen;
    if (c.centredIndex != *wanted || c.itemIndex != *wanted) {
        bool right = *wanted > c.itemIndex;
        if (byKeys_) return pressKey(right ? "right" : "left");
        return press({right ? s.screenEdgeX - 40 : s.screenOriginX + 40, s.halfH});
    }
    if (byKeys_) return pressKey(pickKeyName());
    press({s.halfW, s.halfH});
}

void MenuPlayer::onWhosPlaying() {
    const auto& picker = game_.menus.whosPlaying;
    if (!firstUnplayed(game_) && backsToPicker_ >= 2) {
        allDone_ = true;
        return;
    }
    // With no cards the subtraction below would wrap round to a huge index, so the player waits
    // for a later turn.
    if (picker.cards.empty()) return;
    // The last child of the family: unless they are the first to play, picking them loads another child's
    // progress and builds their carousel.
    const std::size_t wanted = picker.cards.size() - 1;
    if (!byKeys_) return press(canvasCentre(*picker.cards[wanted]));
    // Each turn sends one key, so the hand is steered over several turns and the pick key follows
    // only once it is on the wanted card.
    if (picker.handOn == wanted) return pressKey(pickKeyName());
    pressKey(picker.handOn < wanted ? "right" : "left");
}

void MenuPlayer::back() {
    ++backsToPicker_;
    if (byKeys_) return pressKey(backKeyName());
    if (const auto& button = game_.layers.backButton) press(canvasCentre(*button));
}

void MenuPlayer::press(engine::Point point) {
    pressAt(game_, point, menuTouchId);
    liftTouch_ = point;
}

void MenuPlayer::pressKey(const std::string& name) {
    keys_(name, true);
    releaseKey_ = name;
}

}  // namespace autoplay

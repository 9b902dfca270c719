/*
 * Builds the page that a held menu key opens from the title on remote builds, and takes it down
 * again. One table of entries gives both the touch buttons and the key stops, so a press and a
 * pick are handed the same action. Entering fills the page's group, focus and key listener in the
 * shared menu state, and leaving empties them.
 */
#include "menus/parents_area.h"

#include "core/input_gate.h"
#include "core/look.h"
#include "menus/children_page_parts.h"
#include "menus/hold_gate.h"
#include "menus/key_focus.h"
#include "menus/page_button.h"
#include "menus/screens.h"

namespace menus {

namespace {

constexpr double firstEntryY = 120;
constexpr double entrySpacing = 50;

}  // namespace

const std::vector<ParentsAreaEntry>& parentsAreaEntries() {
    static const std::vector<ParentsAreaEntry> entries{
        {"Children", "areaChildren", core::Screen::children},
        {"Progress", "areaProgress", core::Screen::progress},
    };
    return entries;
}

void enterParentsArea(core::Game& game, core::Screen) {
    auto& area = game.menus.parentsArea;
    area.group = game.rt.newGroup(game.rt.stage());
    area.group->alpha = 0;
    buildPageFrame(game, *area.group, "For parents");
    std::vector<core::KeyStop> stops;
    double y = firstEntryY;
    for (const auto& entry : parentsAreaEntries()) {
        // Each action holds its own copy of the screen, since it runs long after this loop has
        // ended.
        auto open = [&game, screen = entry.screen] { changeScreen(game, screen); };
        auto button = pageButton(game, *area.group, {entry.label, entry.name, {game.screen.halfW, y}, 200, 38, actionBlue, 19}, open);
        stops.push_back({button, open, {}});
        y += entrySpacing;
    }
    pageText(game, *area.group, "Back returns to the game.", 14, {game.screen.halfW, 330});
    setKeyStops(game, area.focus, *area.group, std::move(stops));
    area.keys = game.rt.own(input::listenForGameKeys(
        game, [&game](const input::GameKey& key) { useFocusKey(game, game.menus.parentsArea.focus, key); }, area.group));
    game.rt.tweenTo(area.group, core::easeOut({.alpha = 1}));
    // Buttons wake only after the fade. The screen is checked again because the page may have been
    // left by then, and waking them would act on another screen.
    game.rt.after(core::fadeMs, [&game] {
        if (game.screenState.currentState == core::Screen::parentsArea) core::makeButtonsActive(game);
    });
}

void leaveParentsArea(core::Game& game, core::Screen) {
    auto& area = game.menus.parentsArea;
    area.keys.reset();
    // This copy keeps the group for the fade, while the shared field is emptied at once and is
    // free for the next visit.
    auto group = area.group;
    area.group.reset();
    area.focus = {};
    game.rt.tweenTo(group, core::easeOut({.alpha = 0}, core::fadeMs / 2, [group] {
        if (group) group->removeSelf();
    }));
}

bool holdsMenuKeyForParents(core::Game& game, const input::GameKey& key) {
    if (!game.isRemote() || key.keyName != "menu" || game.screenState.currentState != core::Screen::title) return false;
    holdWhileKeyDown(game, key.pressed, [&game] { changeScreen(game, core::Screen::parentsArea); });
    return true;
}

}  // namespace menus

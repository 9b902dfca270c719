/*
 * Builds the Children page and rebuilds its cards and buttons after a change. enterChildrenPage
 * makes the group that holds everything, refreshChildrenPage fills it with a new list and matching
 * key stops, and leaveChildrenPage lets go of the group at once and fades it away. The selected
 * index and the focus live in game.menus.childrenPage, shared with the dialogs. Since a rebuild
 * replaces the objects, the hand is followed by object name and not by pointer.
 */
#include "menus/children_page.h"

#include "core/children/family_changes.h"
#include "core/input_gate.h"
#include "core/look.h"
#include "menus/carousel.h"
#include "menus/child_dialogs.h"
#include "menus/children_page_parts.h"
#include "menus/hold_gate.h"
#include "menus/key_focus.h"
#include "menus/menu_controller.h"
#include "menus/page_button.h"

namespace menus {

namespace {

constexpr double cardWidth = 228;
constexpr double cardHeight = 40;
constexpr double cardColumnOffset = 118;
constexpr double firstCardY = 100;
constexpr double cardSpacing = 44;
constexpr double cardFaceSize = 36;
constexpr double nameSize = 17;
constexpr double actionsY = 280;
const engine::Color cardWhite = engine::Color::fromRgb255(255, 255, 255);
const engine::Color cardChosen = engine::Color::fromRgb255(255, 222, 130);

void selectChild(core::Game& game, std::size_t index) {
    game.menus.childrenPage.selected = index;
    refreshChildrenPage(game);
}

engine::Ref<engine::Group> childCard(core::Game& game, engine::Group& list, std::size_t index) {
    const auto& child = game.children.list[index];
    // Cards run left to right, two to a row: index 3 stands in the right column at y = 100 + 1 *
    // 44 = 144.
    const double column = index % 2 == 0 ? -cardColumnOffset : cardColumnOffset;
    auto card = game.rt.newGroup(list);
    card->x = game.screen.halfW + column;
    card->y = firstCardY + static_cast<double>(index / 2) * cardSpacing;
    card->name = "child" + std::to_string(index + 1);
    auto plate = game.rt.newRect(*card, 0, 0, cardWidth, cardHeight);
    plate->tint = index == game.menus.childrenPage.selected ? cardChosen : cardWhite;
    auto face = game.rt.newImage(*card, childFacePicture(child.picture), cardFaceSize, cardFaceSize);
    face->x = -cardWidth / 2 + cardFaceSize / 2 + 4;
    auto name = pageText(game, *card, child.name, nameSize, {-cardWidth / 2 + cardFaceSize + 14, 0});
    name->anchorX = 0;
    name->name = "childName";
    card->setTouchListener([&game, index](const engine::TouchEvent& touch) {
        if (touch.phase == engine::TouchPhase::began && game.screenState.buttonsActive) selectChild(game, index);
        return true;
    });
    return card;
}

void removeSelected(core::Game& game) {
    auto& p = game.menus.childrenPage;
    if (p.selected >= game.children.list.size()) return;
    // Name, stamp and wasPlaying are read first, because after the removal the index no longer
    // points at this child. The same stamp goes to the removal and to the text about bringing the
    // child back.
    const std::string name = game.children.list[p.selected].name;
    const std::string stamp = core::removalStamp(game);
    const bool wasPlaying = p.selected == game.children.current;
    if (auto problem = core::removeChildFromFamily(game, p.selected, stamp)) {
        showPageMessage(game, *problem, MessageKind::problem);
        return;
    }
    if (wasPlaying) {
        // The carousel shows the stars, worlds and wake-ups of the child who plays now.
        menuUnload(game);
        menuReset(game);
        loadScrollMenu(game);
    }
    // The old index may now be another child's or past the end.
    p.selected = 0;
    refreshChildrenPage(game);
    showPageMessage(game, name + " is removed.", MessageKind::done);
    // The note comes last, so that it opens over the new list and openDialog saves the place of
    // the hand from the new stops.
    showNote(game, name + " is removed", core::bringingBackText(game, name, stamp));
}

// The buttons under the cards, and the hand's stops: the cards in reading order, then the buttons.
void buildActions(core::Game& game, engine::Group& list, std::vector<core::KeyStop>& stops) {
    const double x = game.screen.halfW;
    // Grey changes only the look: the button still calls startAdding, which shows the message
    // about a full family.
    const bool full = game.children.list.size() >= static_cast<std::size_t>(core::maxChildren);
    const bool alone = game.children.list.size() <= 1;
    struct Action {
        ButtonLook look;
        std::function<void()> press;
    };
    std::vector<Action> actions{
        {{"Add a child", "addChild", {x - 168, actionsY}, 110, 30, full ? quietGrey : actionBlue},
         [&game] { startAdding(game); }},
        {{"Rename", "renameChild", {x - 55, actionsY}, 92}, [&game] { startNaming(game, core::ChildrenPage::Purpose::rename); }},
        {{"Picture", "changePicture", {x + 47, actionsY}, 92}, [&game] { startChoosingPicture(game, core::ChildrenPage::Purpose::changePicture); }},
    };
    for (auto& action : actions) {
        auto button = pageButton(game, list, action.look, action.press);
        stops.push_back({button, action.press, {}});
    }
    ButtonLook removeLook{"Remove", "removeChild", {x + 158, actionsY}, 110, 30, alone ? quietGrey : removeRed};
    auto remove = buttonPlate(game, list, removeLook);
    auto hold = [&game] { removeSelected(game); };
    listenAsHoldButton(game, remove, hold);
    // The press is left empty and the hold filled, so a short press on this stop has nothing to
    // run.
    stops.push_back({remove, {}, hold});
}

}  // namespace

void refreshChildrenPage(core::Game& game) {
    auto& p = game.menus.childrenPage;
    if (!p.group) return;
    // The hand stays on the card or button it pointed at, wherever that stands now.
    const auto& before = p.focus.stops;
    const std::string pointed = p.focus.current < before.size() && before[p.focus.current].object ? before[p.focus.current].object->name : "";
    if (p.list) p.list->removeSelf();
    p.list = game.rt.newGroup(*p.group);
    if (p.selected >= game.children.list.size()) p.selected = 0;
    std::vector<core::KeyStop> stops;
    for (std::size_t i = 0; i < game.children.list.size(); ++i) {
        auto card = childCard(game, *p.list, i);
        stops.push_back({card, [&game, i] { selectChild(game, i); }, {}});
    }
    buildActions(game, *p.list, stops);
    std::size_t current = 0;
    for (std::size_t i = 0; i < stops.size(); ++i) {
        // After a dialog, pointed is a name from the dialog, such as nameDone, that matches no
        // stop here, so handReturnsTo decides. With three children and renameChild saved, the
        // stops are three cards, addChild at 3 and renameChild at 4, so current becomes 4. With no
        // match the hand goes to the first card.
        if (stops[i].object->name == pointed || stops[i].object->name == p.handReturnsTo) current = i;
    }
    // Cleared so that the next refresh follows the hand again.
    p.handReturnsTo.clear();
    setKeyStops(game, p.focus, *p.group, std::move(stops), current);
}

void enterChildrenPage(core::Game& game, core::Screen) {
    auto& p = game.menus.childrenPage;
    p = {};
    p.group = game.rt.newGroup(game.rt.stage());
    p.group->alpha = 0;
    buildPageFrame(game, *p.group, "Children");
    p.message = pageText(game, *p.group, "", 12, {game.screen.halfW, 314}, 450);
    p.message->name = "pageMessage";
    pageText(game, *p.group,
             "Removing a child never deletes anything: their files move to the folder \"removed\" in the game's data "
             "folder, and this page then says how to bring the child back.",
             10, {game.screen.halfW, 348}, 440);
    refreshChildrenPage(game);
    listenForPageKeys(game);
    if (game.layers.backButton) game.layers.backButton->toFront();
    game.rt.tweenTo(p.group, core::easeOut({.alpha = 1}));
    game.rt.after(core::fadeMs, [&game] {
        // The page may have been left during the fade, and then the buttons are not its to switch
        // on.
        if (game.screenState.currentState == core::Screen::children) core::makeButtonsActive(game);
    });
}

void leaveChildrenPage(core::Game& game, core::Screen) {
    auto& p = game.menus.childrenPage;
    // This must come while p.group is still set, because closing an open step refreshes the list
    // inside it.
    closeDialog(game);
    p.keys.reset();
    breakHold(game);
    auto group = p.group;
    // Clearing p.group before the fade makes a late refresh do nothing and leaves the field free
    // for a new visit; the copy lets the fade finish and remove the old group.
    p.group.reset();
    game.rt.tweenTo(group, core::easeOut({.alpha = 0}, core::fadeMs / 2, [group] {
        if (group) group->removeSelf();
    }));
}

bool childrenPageStepsBack(core::Game& game) {
    if (game.screenState.currentState != core::Screen::children || game.menus.childrenPage.step == core::ChildrenPage::Step::list) {
        return false;
    }
    // From the pictures for a new child this goes straight to the cards, not back to the name.
    closeDialog(game);
    return true;
}

}  // namespace menus

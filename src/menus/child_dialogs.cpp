/*
 * Runs the dialogs that stand over the cards of the Children page, with their state in
 * game.menus.childrenPage. Adding a child goes from naming to choosing a picture before the family
 * is changed; renaming and changing a picture take one step each. A step is opened through
 * openDialog, which replaces the one before it, and a change is made on a copy of the family,
 * handed to keepFamily and reported by kept. closeDialog puts the page back to Step::list.
 */
#include "menus/child_dialogs.h"

#include "core/children/family_changes.h"
#include "menus/children_page_parts.h"
#include "menus/key_focus.h"
#include "menus/letter_grid.h"
#include "menus/page_button.h"

namespace menus {

namespace {

using Purpose = core::ChildrenPage::Purpose;
using Step = core::ChildrenPage::Step;

constexpr double dialogTop = 72;
constexpr double dialogBottom = 296;
constexpr double promptY = 94;
constexpr double fieldY = 130;
constexpr double choiceFaceSize = 44;
constexpr double faceSpacing = 56;
constexpr double facesY = 180;
constexpr double closingButtonsY = 262;
constexpr double noteY = 178;
constexpr double noteCloseY = 278;
const engine::Color fieldWhite = engine::Color::fromRgb255(255, 255, 255);
const engine::Color fieldEdge = engine::Color::fromRgb255(150, 150, 150);

const std::string& selectedName(core::Game& game) { return game.children.list.at(game.menus.childrenPage.selected).name; }

// The step on screen goes, and with it the typing; the cards are not made again.
void dropDialog(core::Game& game) {
    auto& p = game.menus.childrenPage;
    game.rt.stopTextInput();
    if (p.dialog) p.dialog->removeSelf();
    p.dialog.reset();
    p.typed.reset();
}

engine::Group& openDialog(core::Game& game, Step step, Purpose purpose, const std::string& prompt) {
    auto& p = game.menus.childrenPage;
    const auto& stops = p.focus.stops;
    // Only the step away from the cards records where the hand was. When naming leads on to the
    // pictures the stops belong to the dialog, so the name saved first, such as addChild, is kept
    // for the return.
    if (p.step == Step::list && p.focus.current < stops.size()) p.handReturnsTo = stops[p.focus.current].object->name;
    dropDialog(game);
    p.step = step;
    p.purpose = purpose;
    // The dialog hangs on the page's group and not on the list, which refreshChildrenPage removes
    // and makes again.
    p.dialog = game.rt.newGroup(*p.group);
    auto cover = game.rt.newRect(*p.dialog, game.screen.halfW, (dialogTop + dialogBottom) / 2, 480, dialogBottom - dialogTop);
    cover->tint = engine::Color::fromRgb255(252, 246, 228);
    cover->setTouchListener([](const engine::TouchEvent&) { return true; });  // the cards under it are out of reach
    pageText(game, *p.dialog, prompt, 18, {game.screen.halfW, promptY})->name = "dialogPrompt";
    return *p.dialog;
}

void showTyped(core::Game& game) {
    auto& p = game.menus.childrenPage;
    // The trailing bar stands for the cursor. The field is null once the dialog is dropped, and
    // readTyping still calls here after Enter or Escape has closed it.
    if (p.typed) p.typed->setText(p.name.text() + p.name.composing() + "|");
}

// Ends a change either way: the dialog closes even when there is a problem, and done is used only
// when there is none.
void kept(core::Game& game, const std::optional<std::string>& problem, const std::string& done) {
    closeDialog(game);
    refreshChildrenPage(game);
    showPageMessage(game, problem ? *problem : done, problem ? MessageKind::problem : MessageKind::done);
}

void finishNaming(core::Game& game) {
    auto& p = game.menus.childrenPage;
    auto renaming = p.purpose == Purpose::rename ? std::optional(p.selected) : std::nullopt;
    if (auto problem = core::childNameProblem(game.children, p.name.text(), renaming)) {
        // The dialog stays open here, so the name can be corrected.
        showPageMessage(game, *problem, MessageKind::problem);
        return;
    }
    // Nothing is saved yet for a new child: the text waits in p.name until a picture is chosen.
    if (p.purpose == Purpose::add) return startChoosingPicture(game, Purpose::add);
    core::Children changed = game.children;
    // The old name is copied before keepFamily, since the message needs it after the change.
    const std::string before = selectedName(game);
    changed.list[p.selected].name = *core::acceptedChildName(game.children, p.name.text(), renaming);
    auto problem = core::keepFamily(game, changed);
    kept(game, problem, before + " is now called " + changed.list[p.selected].name + ".");
}

void addWithPicture(core::Game& game, int picture) {
    auto& p = game.menus.childrenPage;
    const std::string name = *core::acceptedChildName(game.children, p.name.text());
    core::Children changed = game.children;
    // A name that returningChild knows brings that child's record back instead of a fresh one. The
    // code below expects the record last in the list either way, so that back() is the one that
    // gets the picture.
    auto returning = core::returningChild(game, name);
    if (returning) {
        changed.list.push_back(*returning);
    } else if (!core::addChild(changed, name)) {
        return kept(game, "A family has at most " + std::to_string(core::maxChildren) + " children.", {});
    }
    changed.list.back().picture = picture;
    auto problem = core::keepFamily(game, changed);
    // With four children after the change, the new one is selected as index 3. This comes before
    // kept, whose refresh draws the highlight.
    if (!problem) p.selected = game.children.list.size() - 1;
    kept(game, problem, returning ? name + " is back, with their progress." : name + " is added.");
}

void pictureChosen(core::Game& game, int picture) {
    auto& p = game.menus.childrenPage;
    if (p.purpose == Purpose::add) return addWithPicture(game, picture);
    core::Children changed = game.children;
    changed.list[p.selected].picture = picture;
    kept(game, core::keepFamily(game, changed), selectedName(game) + " has a new picture.");
}

// The keyboard types into the field; Enter finishes and Escape gives up, as the buttons do.
void readTyping(core::Game& game) {
    game.rt.startTextInput({[&game](const engine::TextEvent& text) {
                                game.menus.childrenPage.name.apply(text);
                                showTyped(game);
                            },
                            [&game](const engine::KeyEvent& key) {
                                auto outcome = game.menus.childrenPage.name.applyKey(key);
                                if (outcome == engine::TextEntry::Outcome::done) finishNaming(game);
                                if (outcome == engine::TextEntry::Outcome::cancelled) closeDialog(game);
                                showTyped(game);
                                return true;
                            }});
}

}  // namespace

void startAdding(core::Game& game) {
    // Checked before any typing, so a full family is told at once.
    if (game.children.list.size() >= static_cast<std::size_t>(core::maxChildren)) {
        showPageMessage(game, "A family has at most " + std::to_string(core::maxChildren) + " children.", MessageKind::problem);
        return;
    }
    startNaming(game, Purpose::add);
}

void startNaming(core::Game& game, Purpose purpose) {
    auto& p = game.menus.childrenPage;
    const bool adding = purpose == Purpose::add;
    auto& dialog = openDialog(game, Step::naming, purpose, adding ? "The new child's name" : "A new name for " + selectedName(game));
    p.name.set(adding ? std::string() : selectedName(game));
    showPageMessage(game, "", MessageKind::done);
    const double x = game.screen.halfW;
    // The grey plate is 4 larger each way than the white one over it, which leaves an edge of 2
    // all round.
    game.rt.newRect(dialog, x, fieldY, 264, 36)->tint = fieldEdge;
    game.rt.newRect(dialog, x, fieldY, 260, 32)->tint = fieldWhite;
    p.typed = pageText(game, dialog, "", 20, {x, fieldY});
    p.typed->name = "typedName";
    showTyped(game);
    auto done = [&game] { finishNaming(game); };
    auto cancel = [&game] { closeDialog(game); };
    if (game.isRemote()) {
        // The grid works on the same p.name and gets the same done and cancel, so both ways of
        // typing end in finishNaming or closeDialog.
        buildLetterGrid(game, dialog, p.name, [&game] { showTyped(game); }, done, cancel);
        return;
    }
    pageText(game, dialog, "Type the name on the keyboard, then press Done or Enter.", 12, {x, fieldY + 34});
    std::vector<core::KeyStop> stops;
    stops.push_back({pageButton(game, dialog, {"Done", "nameDone", {x - 60, closingButtonsY}, 100, 30, doneGreen}, done), done, {}});
    stops.push_back({pageButton(game, dialog, {"Cancel", "nameCancel", {x + 60, closingButtonsY}, 100, 30, quietGrey}, cancel), cancel, {}});
    setKeyStops(game, p.focus, *p.group, std::move(stops));
    readTyping(game);
}

void startChoosingPicture(core::Game& game, Purpose purpose) {
    auto& p = game.menus.childrenPage;
    // p.name is read only for a new child, whose name finishNaming has already checked.
    const std::string name = purpose == Purpose::add ? *core::acceptedChildName(game.children, p.name.text()) : selectedName(game);
    std::vector<int> free;
    for (int picture = 0; picture < core::childPictureCount; ++picture) {
        auto taken = [&](const core::Child& child) { return child.picture == picture; };
        // The selected child's own picture counts as taken too, so the present one is not offered
        // again.
        if (std::none_of(game.children.list.begin(), game.children.list.end(), taken)) free.push_back(picture);
    }
    // Leaving before openDialog keeps what is on screen: the naming step for a new child, the
    // cards otherwise. It also keeps size() - 1 below from wrapping round.
    if (free.empty()) {
        showPageMessage(game, "Every picture is taken: a child who gives theirs up makes one free.", MessageKind::problem);
        return;
    }
    auto& dialog = openDialog(game, Step::choosingPicture, purpose, "Choose a picture for " + name);
    showPageMessage(game, "", MessageKind::done);
    std::vector<core::KeyStop> stops;
    // Centres the row: with halfW at 240 and three free pictures, first is 240 - 56 * 2 / 2 = 184,
    // and the faces stand at 184, 240 and 296.
    const double first = game.screen.halfW - faceSpacing * static_cast<double>(free.size() - 1) / 2;
    for (std::size_t i = 0; i < free.size(); ++i) {
        const int picture = free[i];
        auto choose = [&game, picture] { pictureChosen(game, picture); };
        auto plate = pageButton(game, dialog, {"", "face" + std::to_string(picture + 1),
                                               {first + faceSpacing * static_cast<double>(i), facesY}, 50, 50, fieldWhite}, choose);
        game.rt.newImage(*plate, childFacePicture(picture), choiceFaceSize, choiceFaceSize);
        stops.push_back({plate, choose, {}});
    }
    auto cancel = [&game] { closeDialog(game); };
    stops.push_back({pageButton(game, dialog, {"Cancel", "pictureCancel", {game.screen.halfW, closingButtonsY}, 100, 30, quietGrey}, cancel),
                     cancel, {}});
    setKeyStops(game, p.focus, *p.group, std::move(stops));
}

void showNote(core::Game& game, const std::string& heading, const std::string& text) {
    auto& dialog = openDialog(game, Step::told, game.menus.childrenPage.purpose, heading);
    auto note = pageText(game, dialog, text, 11, {game.screen.halfW, noteY}, 440);
    note->align = engine::TextAlign::left;
    note->name = "pageNote";
    auto close = [&game] { closeDialog(game); };
    auto ok = pageButton(game, dialog, {"OK", "noteClose", {game.screen.halfW, noteCloseY}, 100}, close);
    setKeyStops(game, game.menus.childrenPage.focus, *game.menus.childrenPage.group, {{ok, close, {}}});
}

void closeDialog(core::Game& game) {
    auto& p = game.menus.childrenPage;
    dropDialog(game);
    // With the cards already up there is nothing to bring back, so the call ends without a
    // refresh.
    if (p.step == Step::list) return;
    p.step = Step::list;
    refreshChildrenPage(game);
}

}  // namespace menus

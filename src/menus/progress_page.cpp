/*
 * Shows one child's progress as a page over the stage and lets a parent switch children or export
 * the answers. Entering picks the child who plays now, makes a group and draws everything into it;
 * touches and keys then lead to the same two functions, showOtherChild and exportShownChild. The
 * shared state is game.menus.progress: the group, the index of the child shown, the message text
 * and the key listener. Switching empties the group and draws it again, while leaving clears the
 * state first and lets the old group fade out by itself.
 */
#include "menus/progress_page.h"

#include <functional>

#include "core/children/summary_text.h"
#include "core/input_gate.h"
#include "core/look.h"
#include "input/game_keys.h"
#include "level/text_objects.h"
#include "menus/hold_gate.h"
#include "menus/progress_drawing.h"
#include "menus/progress_export.h"

namespace menus {

// Its own namespace: the unity build compiles the menus together.
namespace progress_page {
namespace {

constexpr double headerY = 24, lastPlayedY = 46;
constexpr double nameSize = 22, lastPlayedSize = 12;
constexpr double faceSize = 36, faceGap = 6;
constexpr double arrowFromCentre = 170, arrowScale = 1.3;
// The name and the last play stand on a white band of their own, clear of the back button.
constexpr double bandWidth = 384, bandTop = 4, bandHeight = 50, bandAlpha = 0.95;
// exportX counts from the middle of the screen, while messageLeft is a place on the stage as it
// stands.
constexpr double exportX = 174, exportY = 347;
constexpr double messageLeft = 36, messageY = 347, messageWidth = 318, messageSize = 11;

// Both checks are needed: the gate is shared by the screens, so an open gate alone does not mean
// that this page is the one up.
bool takesInput(const core::Game& game) {
    return game.screenState.buttonsActive && game.screenState.currentState == core::Screen::progress;
}

// The action runs when a touch begins, not when it ends, and only while the page takes input.
void onPress(core::Game& game, const engine::Ref<engine::Image>& button, std::function<void()> action) {
    button->setTouchListener([&game, action = std::move(action)](const engine::TouchEvent& touch) {
        if (touch.phase == engine::TouchPhase::began && takesInput(game)) {
            click(game);
            action();
        }
        // The touch counts as handled in every phase, even when the gate is shut and nothing was
        // done.
        return true;
    });
}

// The picture goes into the page's group, so the next drawPage clears it away with the rest.
engine::Ref<engine::Image> button(core::Game& game, const std::string& file, double w, double h, engine::Point at,
                                  const std::string& name) {
    auto picture = game.rt.newImage(*game.menus.progress.group, file, w, h);
    picture->x = at.x;
    picture->y = at.y;
    picture->name = name;
    return picture;
}

void drawHeader(core::Game& game, const core::ChildFigures& figures, PageClock clock) {
    auto& group = *game.menus.progress.group;
    auto band = game.rt.newRect(group, game.screen.halfW, bandTop + bandHeight / 2, bandWidth, bandHeight);
    band->tint = engine::Color::fromRgb255(255, 255, 255);
    band->alpha = bandAlpha;
    // Face and name are centred as one. The name moves right by half of the face and its gap, (36
    // + 6) / 2 = 21. A name 100 wide then reaches from -29 to 71 around the middle and the face
    // from -71 to -35, so both ends lie 71 away.
    const double centre = game.screen.halfW + (faceSize + faceGap) / 2;
    auto name = figuresText(game, group, figures.child.name, nameSize, {centre, headerY});
    name->name = "progressChildName";
    // Pictures count from 0 but their files from 1: picture 0 is childFace1.png.
    auto face = game.rt.newImage(group, "Images/UI/childFace" + std::to_string(figures.child.picture + 1) + ".png",
                                 faceSize, faceSize);
    face->x = centre - name->width() / 2 - faceGap - faceSize / 2;
    face->y = headerY;
    figuresText(game, group, "Last played " + core::lastPlayedText(figures.summary.lastPlayed, clock.utcOffset), lastPlayedSize,
                {game.screen.halfW, lastPlayedY})
        ->name = "progressLastPlayed";
    // An only child has nobody to switch to, so the arrows are left out; showOtherChild makes the
    // same check for the keys.
    if (game.children.list.size() < 2) return;
    for (int step : {-1, 1}) {
        auto arrow = button(game, "Images/UI/playArrow.png", 18, 27,
                            {game.screen.halfW + step * arrowFromCentre, headerY + 4}, step < 0 ? "previousChild" : "nextChild");
        // The one picture serves both sides: a step of -1 gives an xScale of -1.3, which mirrors
        // it to point left.
        arrow->xScale = step * arrowScale;
        arrow->yScale = arrowScale;
        onPress(game, arrow, [&game, step] { showOtherChild(game, step); });
    }
}

void drawExport(core::Game& game) {
    auto& page = game.menus.progress;
    auto exportButton = button(game, "Images/UI/exportButton.png", 110, 43, {game.screen.halfW + exportX, exportY}, "exportAnswers");
    onPress(game, exportButton, [&game] { exportShownChild(game); });
    // The text is made anew with each drawing, so a message about one child's export does not stay
    // when another child is shown.
    page.exportMessage = game.rt.newText(*page.group, "", level::fontName(game), messageSize, messageWidth);
    page.exportMessage->align = engine::TextAlign::left;
    page.exportMessage->anchorX = 0;
    page.exportMessage->x = messageLeft;
    page.exportMessage->y = messageY;
    page.exportMessage->tint = core::textGrey;
    page.exportMessage->name = "exportMessage";
    // A remote has no pointer: the page says which keys do what until an export says where it went.
    if (game.isRemote()) {
        page.exportMessage->setText(std::string("Select exports these answers.") +
                                    (game.children.list.size() > 1 ? " Left and right show another child." : ""));
    }
}

// Reads the child's files and draws the whole page afresh.
void drawPage(core::Game& game) {
    // Needs page.group and a valid page.child, since at() throws for an index past the list.
    auto& page = game.menus.progress;
    page.group->removeAll();
    const core::Child& child = game.children.list.at(page.child);
    // The clock is read once, so the figures and the header work from the same moment and the same
    // offset.
    const PageClock clock{game.rt.wallClockSeconds(), game.rt.utcOffsetSeconds()};
    const auto figures = core::childFigures(game.rt.files(), child, clock.now, clock.utcOffset);
    drawFigures(game, *page.group, figures, clock);
    drawHeader(game, figures, clock);
    drawExport(game);
}

void onKey(core::Game& game, const input::GameKey& key) {
    // Releases are dropped here, so one push of a key acts once.
    if (!key.pressed || !takesInput(game)) return;
    if (key.keyName == "left" || key.keyName == "right") showOtherChild(game, key.keyName == "left" ? -1 : 1);
    if (key.keyName == "buttonA" || key.keyName == "select") exportShownChild(game);
}

}  // namespace
}  // namespace progress_page

void enterProgressPage(core::Game& game, core::Screen) {
    auto& page = game.menus.progress;
    // The page keeps an index of its own: looking at another child here does not change who plays.
    page.child = game.children.current;
    page.group = game.rt.newGroup(game.rt.stage());
    page.group->alpha = 0;
    progress_page::drawPage(game);
    // The new group lies above what was on the stage before, so the back button is lifted over it
    // again.
    if (game.layers.backButton) game.layers.backButton->toFront();
    game.rt.tweenTo(page.group, core::easeOut({.alpha = 1}));
    // The gate opens only after the fade time; until then takesInput turns touches and keys away.
    game.rt.afterFor(page.group, core::fadeMs, [&game] { core::makeButtonsActive(game); });
    auto keys = [&game](const input::GameKey& key) { progress_page::onKey(game, key); };
    page.keyListener = game.rt.own(input::listenForGameKeys(game, keys, page.group));
}

void leaveProgressPage(core::Game& game, core::Screen) {
    auto& page = game.menus.progress;
    page.keyListener.reset();
    auto group = page.group;
    // The page's state is emptied before the fade ends, so showOtherChild and exportShownChild
    // find no group and return. The local copy keeps the group for the tween, which removes it at
    // the end.
    page.group = {};
    page.exportMessage = {};
    game.rt.tweenTo(group, core::easeOut({.alpha = 0}, core::fadeMs, [group] { group->removeSelf(); }));
}

void showOtherChild(core::Game& game, int step) {
    auto& page = game.menus.progress;
    const auto count = static_cast<int>(game.children.list.size());
    if (!page.group || count < 2) return;
    // Adding count before the remainder keeps the sum from going negative. With three children, -1
    // from child 0 gives (0 - 1 + 3) % 3 = 2, and +1 from child 2 gives 6 % 3 = 0.
    page.child = static_cast<std::size_t>((static_cast<int>(page.child) + step + count) % count);
    progress_page::drawPage(game);
}

void exportShownChild(core::Game& game) {
    auto& page = game.menus.progress;
    if (!page.group) return;
    // The answers are those of the child shown, who need not be the one playing; a failed export
    // puts its reason in the same place.
    page.exportMessage->setText(exportAnswers(game, game.children.list.at(page.child)));
}

}  // namespace menus

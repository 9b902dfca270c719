/*
 * Supplies the pieces that the Children page and its dialogs share: the titled panel, the message
 * line, the names of the face images and the key listener.
 */
#include "menus/children_page_parts.h"

#include "core/look.h"
#include "input/game_keys.h"
#include "menus/key_focus.h"
#include "menus/page_button.h"

namespace menus {

namespace {

constexpr double panelTop = 40;
constexpr double panelBottom = 362;
constexpr double panelWidth = 490;
constexpr double titleSize = 24;
const engine::Color panelCream = engine::Color::fromRgb255(252, 246, 228);
const engine::Color problemRed = engine::Color::fromRgb255(170, 30, 20);

}  // namespace

void buildPageFrame(core::Game& game, engine::Group& page, const std::string& title) {
    auto panel = game.rt.newRect(page, game.screen.halfW, (panelTop + panelBottom) / 2, panelWidth, panelBottom - panelTop);
    panel->tint = panelCream;
    auto heading = pageText(game, page, title, titleSize, {game.screen.halfW, panelTop + 20});
    heading->name = "pageTitle";
}

void showPageMessage(core::Game& game, const std::string& text, MessageKind kind) {
    auto& message = game.menus.childrenPage.message;
    // A call may come while there is no message line; its text is then dropped.
    if (!message) return;
    message->setText(text);
    message->tint = kind == MessageKind::problem ? problemRed : core::textGrey;
}

// Pictures count from 0 and files from 1: picture 0 is childFace1.png.
std::string childFacePicture(int picture) { return "Images/UI/childFace" + std::to_string(picture + 1) + ".png"; }

void listenForPageKeys(core::Game& game) {
    auto& page = game.menus.childrenPage;
    // The focus is looked up at each key, so stops replaced by a refresh are used at once. The
    // listener is held by page.keys, which leaveChildrenPage resets.
    page.keys = game.rt.own(input::listenForGameKeys(
        game, [&game](const input::GameKey& key) { useFocusKey(game, game.menus.childrenPage.focus, key); }, page.group));
}

}  // namespace menus

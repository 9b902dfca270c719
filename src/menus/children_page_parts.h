#pragma once

#include <string>

#include "core/game.h"

namespace menus {

// What the parents' pages share: the panel they stand on with their title, the message line, the
// pictures of the children, and the TV builds' keys.
void buildPageFrame(core::Game& game, engine::Group& page, const std::string& title);
enum class MessageKind { done, problem };
void showPageMessage(core::Game& game, const std::string& text, MessageKind kind);
std::string childFacePicture(int picture);
// The cards and buttons of the Children page, made again after a change (the hand stays where it was).
void refreshChildrenPage(core::Game& game);
// The TV builds' keys move the hand on the Children page; on other builds nothing.
void listenForPageKeys(core::Game& game);

}  // namespace menus

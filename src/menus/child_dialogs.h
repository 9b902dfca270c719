#pragma once

#include "core/game.h"

namespace menus {

// The steps of a change on the Children page, each shown over the cards: the name typed (on a keyboard,
// or on the TV builds' letter grid), then for a new child or a new picture the free pictures to pick from.
void startAdding(core::Game& game);
void startNaming(core::Game& game, core::ChildrenPage::Purpose purpose);
void startChoosingPicture(core::Game& game, core::ChildrenPage::Purpose purpose);
// What a parent must know after a change, with the button that closes it.
void showNote(core::Game& game, const std::string& heading, const std::string& text);
// Back to the cards; nothing is changed.
void closeDialog(core::Game& game);

}  // namespace menus

#pragma once

#include <functional>
#include <string>

#include "core/game.h"

namespace menus {

// The pills' colours by what a press does; each keeps a white label above 4.5:1, on its light as well.
inline const engine::Color actionBlue = engine::Color::fromRgb255(33, 96, 170);
inline const engine::Color doneGreen = engine::Color::fromRgb255(36, 112, 50);
inline const engine::Color removeRed = engine::Color::fromRgb255(180, 46, 38);
inline const engine::Color quietGrey = engine::Color::fromRgb255(98, 98, 98);

// How a button the game draws looks: a coloured pill with its label, named for scripts and tests.
struct ButtonLook {
    std::string label;
    std::string name;
    engine::Point at;
    double width = 90;
    double height = 30;
    engine::Color plate = actionBlue;
    double textSize = 15;
};


// A plate with its label in the parent group; a press runs the action while the menu takes input.
engine::Ref<engine::Group> pageButton(core::Game& game, engine::Group& parent, const ButtonLook& look,
                                      std::function<void()> press);
// The same plate, without an action of its own (its touches are given elsewhere).
engine::Ref<engine::Group> buttonPlate(core::Game& game, engine::Group& parent, const ButtonLook& look);
// A text of the parents' pages in their grey and font.
engine::Ref<engine::Text> pageText(core::Game& game, engine::Group& parent, const std::string& text, double size,
                                   engine::Point at, double wrapWidth = 0);

}  // namespace menus

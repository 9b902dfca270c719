#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/display.h"
#include "engine/owned.h"
#include "engine/text_entry.h"

namespace core {

inline constexpr std::size_t typedNameLimit = 20;

// One thing the hand can point at on a page worked with keys: what a press does, and for a button that
// wants holding, what holding it does instead.
struct KeyStop {
    engine::Ref<engine::DisplayObject> object;
    std::function<void()> press;
    std::function<void()> hold;
};

// The hand of the TV builds on the parents' pages, and the places it stops at.
struct KeyFocus {
    std::vector<KeyStop> stops;
    std::size_t current = 0;
    engine::Ref<engine::Image> hand;
};

// The "Children" page: the family's cards, the buttons that change it, and the step a change is at.
struct ChildrenPage {
    enum class Step { list, naming, choosingPicture, told };
    enum class Purpose { add, rename, changePicture };

    engine::Ref<engine::Group> group;
    engine::Ref<engine::Group> list;    // the cards and the buttons under them
    engine::Ref<engine::Group> dialog;  // the name field and letter grid, or the pictures to choose from
    engine::Ref<engine::Text> message;
    engine::Ref<engine::Text> typed;
    Step step = Step::list;
    Purpose purpose = Purpose::add;
    std::size_t selected = 0;
    std::string handReturnsTo;  // the card or button the hand goes back to when a step closes
    engine::TextEntry name{typedNameLimit};
    KeyFocus focus;
    engine::OwnedListener keys;
};

// The TV builds' parents' area, reached by holding the menu key on the title.
struct ParentsArea {
    engine::Ref<engine::Group> group;
    KeyFocus focus;
    engine::OwnedListener keys;
};

}  // namespace core

#pragma once

#include <vector>

#include "engine/display.h"
#include "engine/owned.h"

namespace core {

// The "Who's playing?" screen of a family: one card per child, in the family's order, and the hand that
// keys move from card to card.
struct WhosPlaying {
    engine::Ref<engine::Group> group;
    engine::Ref<engine::Group> heading;
    std::vector<engine::Ref<engine::Group>> cards;
    int columns = 1;
    double cardWidth = 0;
    engine::Ref<engine::Image> hand;
    std::size_t handOn = 0;  // the card under the hand
    engine::OwnedListener keyListener;
    engine::OwnedListener pointerListener;  // a touch build's pointer puts the hand away
    engine::OwnedTween arrival;
};

}  // namespace core

#pragma once

#include <memory>
#include <string>

#include "engine/audio.h"
#include "engine/display.h"
#include "engine/geometry.h"

namespace core {

// One card of the current game. The picture is its display object in the card group; turning a card
// replaces the picture but keeps the card (and so its place in the card list).
struct Card {
    engine::Ref<engine::DisplayObject> object;
    int id = 0;          // matching: its index in the card list; other games: the number it shows
    std::string name;    // matching: the picture name of its face
    int pair = 0;        // matching: the pair number, shared by the two cards of a pair
    engine::SoundRef sound;  // its spoken word; may be empty
    bool face = false;       // matching: the face is shown
    bool removing = false;   // matching: its pair has been found
    int frame = 0;           // float motion frame counter, 0 whenever the picture is (re)made
    double initY = 0;        // rest height
    engine::Ref<engine::Group> textGroup;  // number cards: the digits, drawn above the card
    engine::Point textOffset;               // number cards: where the digits sit from the card's centre
    int row = 0;                            // choice games: the row of the choice
    engine::Ref<engine::Image> xImage;      // choice games: the cross shown on a wrong pick
};

using CardRef = std::shared_ptr<Card>;

}  // namespace core

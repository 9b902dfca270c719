#pragma once

#include "engine/display.h"

namespace core {

// The display layers, created at start in this drawing order (first is furthest back), then the
// backgrounds behind them and the white covers used for screen-to-screen fades.
struct Layers {
    engine::Ref<engine::Group> mainContainer;
    engine::Ref<engine::Group> parentsMenuGroup;
    engine::Ref<engine::Group> balloonGroup;
    engine::Ref<engine::Group> explosions;
    engine::Ref<engine::Group> instructions;
    engine::Ref<engine::Group> characterHopGroup;
    engine::Ref<engine::Group> dotsGroup;
    engine::Ref<engine::Group> questionGroup;
    engine::Ref<engine::Group> gamePathGroup;
    engine::Ref<engine::Group> cardGroup;
    engine::Ref<engine::Group> equationGroup;

    engine::Ref<engine::Image> bg;
    engine::Ref<engine::Image> bgTwo;
    engine::Ref<engine::Image> bgThree;
    engine::Ref<engine::Image> bgWhite;
    engine::Ref<engine::Image> bgWhiteTwo;
    engine::Ref<engine::Image> logoMain;
    engine::Ref<engine::Rect> logoBackdrop;  // plain white behind the logo while it shows

    // The sky's groups (each absent until the sky makes it) and the on-screen back control of touch devices.
    engine::Ref<engine::Group> birdGroup;
    engine::Ref<engine::Group> cloudGroup;
    engine::Ref<engine::Group> cloudGroupTwo;
    engine::Ref<engine::Group> sunGroup;
    engine::Ref<engine::DisplayObject> backButton;
};

}  // namespace core

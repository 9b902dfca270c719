#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "autoplay/child_input.h"
#include "core/game.h"
#include "engine/random.h"

namespace autoplay {

// Goes through the menus as a child would, only by touches and keys: Play on the title screen, then on the
// carousel to the first character whose level is not completed, a tap to wake it when it sleeps and one to
// start its level. A first completion starts the next level by itself; otherwise the carousel takes input
// again and the player picks the next character the same way. In a family that picks who plays, the
// player picks the card of the family's last child, goes Back from the carousel to the picker once before
// the first level and once when every level is done, and is done on the picker.
class MenuPlayer {
public:
    static constexpr int minThinkMs = 300, maxThinkMs = 1500;

    // Keys go through the given sender; when empty, the desktop controller's keys. By keys it presses
    // keys alone, as on a remote build, whatever the build.
    MenuPlayer(core::Game& game, std::uint32_t seed, KeySender keys = {}, bool byKeys = false);
    MenuPlayer(const MenuPlayer&) = delete;
    MenuPlayer& operator=(const MenuPlayer&) = delete;

    // Set once every level is completed: nothing is left to choose.
    bool allDone() const { return allDone_; }

private:
    void tick();
    void act();
    void onCarousel();
    void onWhosPlaying();
    void back();
    void press(engine::Point point);
    void pressKey(const std::string& name);

    core::Game& game_;
    engine::Random random_;
    KeySender keys_;
    bool byKeys_;
    engine::OwnedFrameListener listener_;
    std::optional<double> actAt_;
    std::optional<engine::Point> liftTouch_;
    std::optional<std::string> releaseKey_;
    bool allDone_ = false;
    int backsToPicker_ = 0;
};

}  // namespace autoplay

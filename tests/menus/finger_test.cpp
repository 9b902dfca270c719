/*
 * Sends SDL finger events through the engine's pointer input into a running game, so the path from
 * touchscreen to menus is tested whole. A small helper turns content positions into SDL's window
 * fractions, and the tests use it to tap, drag and hold while stepping game time between events.
 */
#include <SDL.h>

#include "engine/pointer_input.h"
#include "menu_fixture.h"

namespace menu_tests {
namespace {

// A child's finger on a touchscreen, as SDL reports it, through the engine's pointer input.
class Finger {
public:
    // Keeps a reference to the menus and feeds their runtime, so the menus must outlive the
    // finger.
    explicit Finger(Menus& menus)
        : menus_(menus), input_(menus.scenario().rt(), [] { return engine::WindowArea{width, height, width, height}; }) {}

    void down(engine::Point at) { send(SDL_FINGERDOWN, at); }
    void move(engine::Point at) { send(SDL_FINGERMOTION, at); }
    void up(engine::Point at) { send(SDL_FINGERUP, at); }
    // A frame runs between down and up, so the game sees the press before the release.
    void tap(engine::Point at) {
        down(at);
        menus_.scenario().stepFrames(1);
        up(at);
        menus_.scenario().stepFrames(1);
    }

private:
    static constexpr int width = 1024, height = 576;
    void send(Uint32 type, engine::Point at) {
        const engine::ScreenFit& fit = menus_.scenario().rt().fit();
        SDL_Event event{};
        event.type = type;
        // The ids stay the same in every event, which makes down, move and up one finger's touch.
        event.tfinger.touchId = 1;
        event.tfinger.fingerId = 1;
        // SDL gives finger positions as fractions of the window. With an origin of 0 and 2 pixels
        // per unit, x = 256 is pixel 512 of 1024, sent as 0.5.
        event.tfinger.x = static_cast<float>((at.x - fit.originX) * fit.pixelsPerUnit / width);
        event.tfinger.y = static_cast<float>((at.y - fit.originY) * fit.pixelsPerUnit / height);
        ASSERT_TRUE(input_.handle(event));
    }

    Menus& menus_;
    engine::PointerInput input_;
};

engine::Point centreOf(const engine::Ref<engine::DisplayObject>& object) {
    const auto box = object->contentBounds();
    return {(box.xMin + box.xMax) / 2, (box.yMin + box.yMax) / 2};
}

TEST(Finger, ATapOnPlayOpensTheCarouselAndADragMovesItOneItem) {
    Menus menus;
    Finger finger(menus);
    finger.tap(centreOf(menus.scenario().shown("play")));
    ASSERT_TRUE(menus.stepUntil([&] { return menus.open() && menus.state() == core::Screen::select; }));
    menus.scenario().stepMs(1500);
    const int first = menus.carousel().centredIndex;
    const engine::Point centre{menus.game().screen.halfW, menus.game().screen.halfH};
    finger.down(centre);
    // Four moves of 40 units, one a frame, add up to 160 to the left, where the finger then lifts;
    // that brings in the next item.
    for (int step = 1; step <= 4; ++step) {
        menus.scenario().stepFrames(1);
        finger.move({centre.x - 40 * step, centre.y});
    }
    menus.scenario().stepFrames(1);
    finger.up({centre.x - 160, centre.y});
    menus.scenario().stepMs(1500);
    EXPECT_EQ(menus.carousel().centredIndex, first + 1);
}

TEST(Finger, AThreeSecondHoldOpensTheParentsMenu) {
    Menus menus;
    Finger finger(menus);
    const engine::Point button = centreOf(menus.game().menus.title.forParentsButton);
    finger.down(button);
    menus.scenario().stepMs(2900);
    EXPECT_EQ(menus.state(), core::Screen::title);
    // 2900 and 200 ms pass the three seconds, and the menu opens with the finger still down.
    menus.scenario().stepMs(200);
    EXPECT_EQ(menus.state(), core::Screen::parentsMenu);
    finger.up(button);
}

}  // namespace
}  // namespace menu_tests

/*
 * Saves a PNG of the title, of the carousel, and after each of thirteen taps near the right screen
 * edge; its own code compares nothing, so the pictures are there to be looked at.
 */
#include "menu_fixture.h"
#include "core/save_data.h"

namespace menu_tests {
TEST(Shots, Take) {
    Menus m;
    m.scenario().screenshot("/tmp/mshot/t_title.png");
    m.toCarousel();
    m.scenario().stepMs(500);
    m.scenario().screenshot("/tmp/mshot/t_car1.png");
    m.scenario().tap(m.game().screen.screenEdgeX - 40, m.game().screen.halfH);
    m.scenario().stepMs(2000);
    m.scenario().screenshot("/tmp/mshot/t_car2.png");
    for (int i = 2; i < 14; ++i) {
        m.scenario().tap(m.game().screen.screenEdgeX - 40, m.game().screen.halfH);
        m.scenario().stepMs(1500);
        m.scenario().screenshot("/tmp/mshot/t_car" + std::to_string(i + 1) + ".png");
    }
}
}

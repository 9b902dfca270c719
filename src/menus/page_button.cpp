#include "menus/page_button.h"

#include "core/look.h"
#include "level/text_objects.h"
#include "menus/hold_gate.h"

namespace menus {

engine::Ref<engine::Group> buttonPlate(core::Game& game, engine::Group& parent, const ButtonLook& look) {
    auto button = game.rt.newGroup(parent);
    button->x = look.at.x;
    button->y = look.at.y;
    button->name = look.name;
    auto plate = game.rt.newRect(*button, 0, 0, look.width, look.height);
    plate->tint = look.plate;
    auto label = game.rt.newText(*button, look.label, level::fontName(game), look.textSize);
    label->tint = engine::Color::fromRgb255(255, 255, 255);
    return button;
}

engine::Ref<engine::Group> pageButton(core::Game& game, engine::Group& parent, const ButtonLook& look,
                                      std::function<void()> press) {
    auto button = buttonPlate(game, parent, look);
    button->setTouchListener([&game, press = std::move(press)](const engine::TouchEvent& touch) {
        if (touch.phase != engine::TouchPhase::began || !game.screenState.buttonsActive) return true;
        click(game);
        press();
        return true;
    });
    return button;
}

engine::Ref<engine::Text> pageText(core::Game& game, engine::Group& parent, const std::string& text, double size,
                                   engine::Point at, double wrapWidth) {
    auto shown = game.rt.newText(parent, text, level::fontName(game), size, wrapWidth);
    shown->x = at.x;
    shown->y = at.y;
    shown->tint = core::textGrey;
    return shown;
}

}  // namespace menus

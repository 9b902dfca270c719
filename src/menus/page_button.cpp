#include "menus/page_button.h"

#include <algorithm>

#include "core/look.h"
#include "level/text_objects.h"
#include "menus/hold_gate.h"

namespace menus {

namespace {

// The rim is the fill darkened as the pipeline darkens the outlines of the menu's drawn pills.
engine::Color rimOf(const engine::Color& fill) { return {fill.r * 0.55, fill.g * 0.55, fill.b * 0.55}; }

engine::Ref<engine::Rect> roundedRect(core::Game& game, engine::Group& parent, double y, double width, double height,
                                      double radius, const engine::Color& colour) {
    auto rect = game.rt.newRect(parent, 0, y, width, height);
    rect->cornerRadius = radius;
    rect->tint = colour;
    return rect;
}

// The same pill as the Privacy Policy and Progress buttons: a dark rim, the fill, and a faint light over
// the top half. The rim covers the whole plate, so the button's touch area is the plate as before; the
// light is fainter than on those pictures, so the white label keeps 4.5:1 where it crosses it.
void addPill(core::Game& game, engine::Group& button, double width, double height, const engine::Color& fill) {
    const double rim = height < 28 ? 2 : 3;
    const double radius = std::min(height / 2, 15.5);
    roundedRect(game, button, 0, width, height, radius, rimOf(fill));
    roundedRect(game, button, 0, width - 2 * rim, height - 2 * rim, radius - rim, fill);
    constexpr double lightInsetAcross = 5.5, lightInsetDown = 4.5;
    const double lightHeight = (height - 2 * lightInsetDown) / 2;
    auto light = roundedRect(game, button, -height / 2 + lightInsetDown + lightHeight / 2, width - 2 * lightInsetAcross,
                             lightHeight, std::min(8.0, lightHeight / 2), engine::Color::fromRgb255(255, 255, 255));
    light->alpha = 0.12;
}

}  // namespace

engine::Ref<engine::Group> buttonPlate(core::Game& game, engine::Group& parent, const ButtonLook& look) {
    auto button = game.rt.newGroup(parent);
    button->x = look.at.x;
    button->y = look.at.y;
    button->name = look.name;
    addPill(game, *button, look.width, look.height, look.plate);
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

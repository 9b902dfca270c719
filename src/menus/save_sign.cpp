#include "menus/save_sign.h"

#include "level/text_objects.h"
#include "core/look.h"
#include "engine/forget.h"

namespace menus {

namespace {

constexpr const char* signText = "Progress can't be saved right now";
constexpr double textSize = 11;
constexpr double margin = 6;
constexpr double padding = 4;

engine::Ref<engine::Group> newSign(core::Game& game) {
    engine::Runtime& rt = game.rt;
    auto sign = rt.newGroup(rt.stage());
    auto background = rt.newRect(*sign, 0, 0, 1, 1);
    background->tint = engine::Color::fromRgb255(255, 255, 255);
    background->alpha = 0.85;
    auto text = rt.newText(*sign, signText, level::fontName(game), textSize);
    text->tint = core::textGrey;
    text->anchorX = 0;
    text->anchorY = 1;
    // Drawn glyphs reach a little past the measured width: the right margin is a touch wider.
    background->setSize(text->width() + 3 * padding, text->height() + padding);
    background->anchorX = 0;
    background->anchorY = 1;
    background->x = -padding;
    background->y = padding / 2;
    sign->x = game.screen.screenOriginX + margin + padding;
    sign->y = game.screen.screenEdgeY - margin;
    // Screens put their parts on the stage as they come: the sign stays over them.
    rt.addFrameListenerFor(sign, [sign = sign.get()] {
        const auto& children = sign->parent()->children();
        if (children.back().get() != sign) sign->toFront();
    });
    return sign;
}

}  // namespace

void showSavingState(core::Game& game) {
    engine::Ref<engine::Group>& sign = game.menus.saveSign;
    const bool failing = game.saveFiles.anyFailing();
    if (failing && !sign) sign = newSign(game);
    if (!failing && sign) engine::removeAndForget(sign);
}

}  // namespace menus

#include "games/cards/pick_light.h"

#include <algorithm>

namespace games {

namespace {

constexpr double glowGrowth = 1.18;  // the rim of light around the card
constexpr double glowMs = 500;       // as long as the pop, the settle and the hop
const engine::Color warmLight = engine::Color::fromRgb255(255, 226, 90);

void followCard(engine::DisplayObject& glow, const engine::DisplayObject& card) {
    glow.x = card.x;
    glow.y = card.y;
    glow.rotation = card.rotation;
    glow.xScale = card.xScale * glowGrowth;
    glow.yScale = card.yScale * glowGrowth;
}

}  // namespace

void lightCard(core::Game& game, const core::CardRef& card) {
    if (!card || !card->object || !card->object->parent()) return;
    auto& parent = *card->object->parent();
    const auto& siblings = parent.children();
    auto below = static_cast<std::size_t>(
        std::find_if(siblings.begin(), siblings.end(), [&](const auto& child) { return child.get() == card->object.get(); }) -
        siblings.begin());
    auto glow = game.rt.newImage(parent, "Images/blankWideCard.png", card->object->width(), card->object->height());
    parent.insertAt(glow, below);
    glow->name = pickLightName;
    glow->tint = warmLight;
    glow->anchorX = card->object->anchorX;
    glow->anchorY = card->object->anchorY;
    followCard(*glow, *card->object);
    // A turning card gets a new picture half way: the glow follows the card, whatever its picture.
    std::weak_ptr<core::Card> lit = card;
    game.rt.addFrameListenerFor(glow, [glow, lit] {
        auto shown = lit.lock();
        if (!glow) return;
        if (!shown || !shown->object || shown->object->alpha == 0) {
            glow->removeSelf();
            return;
        }
        followCard(*glow, *shown->object);
    });
    game.rt.tweenTo(glow, {.values = {.alpha = 0}, .time = glowMs, .easing = engine::Easing::inQuad, .onComplete = [glow] {
                               if (glow) glow->removeSelf();
                           }});
}

}  // namespace games

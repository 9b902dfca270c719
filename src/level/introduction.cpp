#include "level/introduction.h"

#include "content/channels.h"
#include "content/records.h"
#include "level/level_picture.h"
#include "level/sound_player.h"
#include "core/look.h"

namespace level {

namespace {

constexpr double introVoiceDelayMs = 200;
constexpr double lineFadeMs = 1200;
constexpr double secondStepDelayMs = 1300;

void showLine(engine::Text& line, const std::string& text, double size) {
    line.setText(text);
    line.setFontSize(size);
    line.tint = core::textGrey;
}

void fadeIn(core::Game& game, const engine::Ref<engine::Text>& line) {
    game.rt.tweenTo(line, {.values = {.alpha = 1}, .time = lineFadeMs, .easing = engine::Easing::outExpo});
}

// The first and last lines stand left-aligned in the introduction group, whose left edge and vertical
// centre are placed; the middle line keeps its own place.
void placeIntroductionBlock(core::Game& game, const content::Instructions& record) {
    auto& texts = game.texts;
    const double halfH = game.screen.halfH;
    texts.line1->x = 0;
    texts.line1->y = halfH + 24;
    texts.line5->x = 0;
    texts.line5->y = texts.line1->y + 2 * record.spacing;
    auto& group = *game.layers.instructions;
    group.x = game.rt.fit().visibleWidth / 0.81 / 2 + record.offsetX;
    group.y = halfH;
}

}  // namespace

void gameStartAnim1(core::Game& game) {
    const auto& record = game.content->levelMap(game.levelRun.level)->instructions;
    auto& texts = game.texts;
    showLine(*texts.line1, record.line1, record.scale);
    showLine(*texts.line3, record.line2, record.scale);
    showLine(*texts.line5, record.line3, record.scale);
    game.rt.after(introVoiceDelayMs, [&game] {
        const auto& intros = game.sounds.introSounds;
        int level = game.levelRun.level;
        if (intros.contains(level)) level::playReservedChannel(game, intros[level], content::channel::levelIntroduction);
    });
    placeIntroductionBlock(game, record);
    fadeIn(game, texts.line1);
    core::callHook(game.hooks.presenter.enter, game.rt.fit().visibleWidth / 3.1);
    for (const auto& line : {texts.line1, texts.line3, texts.line5}) line->toFront();
    game.layers.instructions->toFront();
    game.rt.after(secondStepDelayMs, [&game] { gameStartAnim2(game); });
}

void gameStartAnim2(core::Game& game) {
    fadeIn(game, game.texts.line3);
    fadeIn(game, game.texts.line5);
    game.rt.audio().stop(content::channel::menuMusic);
    double showTime = game.content->levelMap(game.levelRun.level)->instructions.showTime;
    game.rt.after(showTime, [&game] {
        startGame(game);
        core::callHook(game.hooks.presenter.leave);
    });
}

}  // namespace level

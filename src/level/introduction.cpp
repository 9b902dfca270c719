#include "level/introduction.h"

#include <algorithm>

#include "content/channels.h"
#include "content/records.h"
#include "core/look.h"
#include "effects/presenter.h"
#include "level/level_picture.h"
#include "level/sound_player.h"

namespace level {

namespace {

constexpr double introVoiceDelayMs = 200;
constexpr double lineFadeMs = 1200;
// The first line's fade of 1200 ms is over 100 ms before the second step begins.
constexpr double secondStepDelayMs = 1300;

constexpr double speakerWidth = 90;
constexpr double speakerGap = 4;
// Between the figure's farthest reach and the words, and between anything and the screen's sides.
constexpr double clearance = 10;
constexpr double smallestFigure = 0.5;

void showLine(engine::Text& line, const std::string& text, double size) {
    line.setText(text);
    line.setFontSize(size);
    line.tint = core::textGrey;
}

void fadeIn(core::Game& game, const engine::Ref<engine::DisplayObject>& object) {
    game.rt.tweenTo(object, {.values = {.alpha = 1}, .time = lineFadeMs, .easing = engine::Easing::outExpo});
}

void removeSpeaker(core::Game& game) {
    auto& speaker = game.levelRun.introductionSpeaker;
    if (speaker) speaker->removeSelf();
    speaker = {};
}

// The level's character stands above its words, left-aligned with them; the introduction's words are
// said in its name ("Hi, I'm Pinkie!"), and without it the waving presenter would seem to say them.
void showSpeaker(core::Game& game, const engine::Text& firstLine) {
    removeSpeaker(game);
    const auto& carousel = game.content->carousel;
    const auto row = std::find_if(carousel.rows.begin(), carousel.rows.end(),
                                  [&game](const content::CarouselRow& r) { return r.levelID == game.levelRun.level; });
    if (row == carousel.rows.end()) return;
    double height = speakerWidth * carousel.pictureHeight / carousel.pictureWidth;
    auto speaker = game.rt.newImage(*game.layers.instructions, row->picture, speakerWidth, height);
    speaker->anchorX = 0;
    speaker->x = 0;
    speaker->y = firstLine.y - firstLine.height() / 2 - speakerGap - height / 2;
    speaker->alpha = 0;
    game.levelRun.introductionSpeaker = speaker;
}

// The last line follows the block above it at the block's own line pitch.
void stackLastLine(const engine::Text& first, engine::Text& last) {
    last.y = first.y + first.height() / 2 + last.height() / 2;
}

// The first and last lines stand left-aligned in the introduction group, whose left edge and vertical
// centre are placed; the middle line keeps its own place.
void placeIntroductionBlock(core::Game& game, const content::Instructions& record) {
    auto& texts = game.texts;
    const double halfH = game.screen.halfH;
    // The lines break where the record breaks them, so each is as wide as its widest line.
    for (const auto& line : {texts.line1, texts.line5}) line->setWrapWidth(0);
    texts.line1->x = 0;
    texts.line1->y = halfH + 24;
    texts.line5->x = 0;
    stackLastLine(*texts.line1, *texts.line5);
    showSpeaker(game, *texts.line1);
    auto& group = *game.layers.instructions;
    group.x = game.rt.fit().visibleWidth / 0.81 / 2 + record.offsetX;
    group.y = halfH;
}

// The block stands right of everywhere the presenter's arm comes as it waves and drops, and inside the 4:3
// picture that every screen shows. Where the figure's reach would push it further, the figure steps left
// and, once its head meets the screen's edge, shrinks.
void raisePresenterBeside(core::Game& game) {
    auto& group = *game.layers.instructions;
    const effects::Reach reach = effects::figureReach();
    const engine::Bounds block = group.contentBounds();
    const double screenLeft = game.rt.fit().originX + clearance;
    const double lastLeft = engine::canvasWidth - clearance - block.width();
    struct {
        double x, scale;
    } figure{game.rt.fit().visibleWidth / 3.1, 1};
    const double blockLeft = std::min(std::max(block.xMin, figure.x + reach.right + clearance), lastLeft);
    const double figureRight = blockLeft - clearance;
    if (figure.x + reach.right > figureRight) figure.x = figureRight - reach.right;
    if (figure.x + reach.left < screenLeft) {
        figure.scale = std::clamp((figureRight - screenLeft) / (reach.right - reach.left), smallestFigure, 1.0);
        figure.x = screenLeft - figure.scale * reach.left;
    }
    group.x += std::max(blockLeft, figure.x + figure.scale * reach.right + clearance) - block.xMin;
    core::callHook(game.hooks.presenter.enter, figure.x, figure.scale);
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
    if (game.levelRun.introductionSpeaker) fadeIn(game, game.levelRun.introductionSpeaker);
    raisePresenterBeside(game);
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
        // Runs before the presenter leaves, as it starts with a snapshot of the stage.
        startGame(game);
        core::callHook(game.hooks.presenter.leave);
    });
}

void hideIntroduction(core::Game& game) {
    for (const auto& line : {game.texts.line1, game.texts.line3, game.texts.line5}) line->alpha = 0;
    removeSpeaker(game);
}

}  // namespace level

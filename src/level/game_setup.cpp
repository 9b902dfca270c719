/*
 * Prepares a level and then builds its games one at a time. The level's set-up shuffles the card
 * backs and equation lists, starts the practice visits and enters nextGame, which is also the way
 * into each later game. nextGame loads the record of curGame into the options, makes the matching
 * kind state and lets the hook for that kind build the cards. From then on a frame listener counts
 * idle time in cardGame.timeToComplete and, in matching games, prompts the child when a limit is
 * reached.
 */
#include "level/game_setup.h"

#include <string>

#include "content/records.h"
#include "content/set_options.h"
#include "level/shuffle.h"
#include "level/cursor.h"
#include "level/instructions.h"
#include "level/star_bob.h"
#include "practice/level_stars.h"
#include "practice/returned_problems.h"

namespace level {

namespace {

constexpr double pathFadeMs = 700;
constexpr int cardBackDesigns = 6;
constexpr double replayListenDelayMs = 700;
constexpr double questionLineStartX = 900;
// Baseline to baseline, in font sizes: a fifth of a line's height stays clear between the lines.
constexpr double questionLineSpacing = 1.3;
// The lines stand this much above their record's height, so that the sun and the band fit below them.
constexpr double questionLinesRise = 24;
constexpr double hitBoxRise = 10;

// The card-back designs in random order, each draw taking one of the designs left.
void shuffleCardBacks(core::Game& game) {
    auto& backs = game.cardGame.cardBacks;
    std::vector<int> left;
    for (int design = 1; design <= cardBackDesigns; ++design) left.push_back(design);
    backs.clear();
    while (!left.empty()) {
        // The draw counts from 1. Drawing 3 from designs 1 to 6 takes design 3 and leaves 1, 2, 4,
        // 5, 6, so a second draw of 3 takes design 4; no design comes twice.
        int pick = game.rt.random().range(1, static_cast<int>(left.size()));
        backs.push_back(std::to_string(left[static_cast<std::size_t>(pick - 1)]));
        left.erase(left.begin() + pick - 1);
    }
    game.cardGame.currentBack = 1;
}

// Modes not named here share addMatchCards. The hook returned may be empty, so the caller tests it
// before the call.
const std::function<void(core::Game&)>& setUpOperation(const core::GameOperations& games, core::GameplayMode mode) {
    switch (mode) {
        case core::GameplayMode::equation: return games.addEquation;
        case core::GameplayMode::counting: return games.addCountingGame;
        case core::GameplayMode::question: return games.addQuestionGame;
        case core::GameplayMode::sequence: return games.addSequenceGame;
        default: return games.addMatchCards;
    }
}

void runSetUpOperation(core::Game& game) {
    const auto& setUp = setUpOperation(game.hooks.games, game.options.gameplayMode());
    if (setUp) {
        setUp(game);
        return;
    }
    auto& run = game.levelRun;
    // A missing hook does not stop nextGame: the message is kept in the run and printed, and the
    // game goes on without its cards.
    run.setUpFailure = "nextGame: no " + std::string(content::nameOf(game.options.gameOptions->gameType)) + " game is built in (level " +
                       std::to_string(run.level) + ", game " + std::to_string(run.curGame) + ")";
    game.rt.print(run.setUpFailure);
}

void placeQuestionLines(core::Game& game) {
    auto& texts = game.texts;
    const auto& question = *game.options.questionOptions;
    auto& first = *texts.questionText;
    first.xScale = first.yScale = question.scale;
    first.anchorX = first.anchorY = 0.5;
    first.x = questionLineStartX;
    // Measured from the stored start height, not from the line's present y, so that placing it
    // game after game does not make it drift. A start of 100 with offset 10 gives 86, and the hit
    // box 76.
    first.y = texts.questionTextInitY + question.offsetY - questionLinesRise;
    texts.questionHitBox->y = first.y - hitBoxRise;
    auto& second = *texts.questionTextTwo;
    second.xScale = second.yScale = question.scale;
    second.anchorX = second.anchorY = 0.5;
    second.x = questionLineStartX;
    second.y = first.y + questionLineSpacing * first.fontSize() * question.scale;
}

void newCardGroup(core::Game& game) {
    auto& cardGroup = game.layers.cardGroup;
    // A group still held here leaves the stage before its reference is overwritten.
    if (cardGroup) cardGroup->removeSelf();
    cardGroup = game.rt.newGroup(game.rt.stage());
}

}  // namespace

void setUpGameTimer(core::Game& game) {
    shuffleCardBacks(game);
    for (const engine::Ref<engine::DisplayObject>& object :
         {engine::Ref<engine::DisplayObject>(game.layers.gamePathGroup), engine::Ref<engine::DisplayObject>(game.levelRun.worldStar)}) {
        if (object) game.rt.tweenTo(object, {.values = {.alpha = 1}, .time = pathFadeMs, .easing = engine::Easing::outExpo});
    }
    setUpEquationTables(game);
    practice::startVisit(game);
    practice::startStarVisit(game);
    nextGame(game);
}

void setUpEquationTables(core::Game& game) {
    auto& turns = game.levelRun.turns;
    turns.equationAddition3 = turns.equationAddition5 = turns.equationSubtraction3 = turns.equationSubtraction5 = 1;
    auto& vocabulary = game.vocabulary;
    for (auto* list : {&vocabulary.additionEquations3, &vocabulary.additionEquations5, &vocabulary.subtractionEquations3,
                       &vocabulary.subtractionEquations5}) {
        level::randomizeTable(game.rt, list->items);
    }
}

void nextGame(core::Game& game) {
    auto& run = game.levelRun;
    const auto& record = game.content->levelGames(run.level)->game(run.curGame);
    game.cardGame.correctAnswer.reset();
    game.tunables.scaleCards = record.cards.scale;
    newCardGroup(game);
    // The listener lasts as long as this handle; resetGameItems drops it, so no idle time is
    // counted between games.
    run.countTime = game.rt.own(game.rt.addFrameListener([&game] { countTime(game); }));
    // Must come before the kind state and the set-up hook, since both are chosen by the gameplay
    // mode in these options.
    content::setOptions(game);
    game.kindState = core::KindState::of(game.options.gameplayMode());
    // Placed where the options are known but no card has been built yet.
    practice::chooseReturn(game);
    runSetUpOperation(game);
    practice::noteProblemShown(game);
    run.instructionsTimer = game.rt.own(game.rt.after(replayListenDelayMs, [&game] { attachInstructionsTouch(game); }));
    // Follows the set-up because the peek explanation ties its timers to the card group and the
    // problem's words are taken from the game as built.
    playInstructionsAudio(game, false);
    game.layers.cardGroup->y = game.screen.halfH + record.cards.offsetY;
    placeQuestionLines(game);
    game.layers.cardGroup->toFront();
    startCursor(game);
}

void countTime(core::Game& game) {
    auto& cards = game.cardGame;
    cards.timeToComplete += 1;
    const auto mode = game.options.gameplayMode();
    // The mode is tested first, so the matching state is asked for only in a matching game.
    if (!core::isMatching(mode) || !game.kindState.matching().automaticPeek) return;
    const auto& peekTimes = game.tunables.timeBeforePeek;
    // Layouts count from 1: layout 2 reads the second limit. A layout without a limit gets no
    // prompt.
    int layout = game.options.matching().layout;
    if (layout < 1 || layout > static_cast<int>(peekTimes.size())) return;
    // Equality makes the prompt fire on a single frame. Setting the count back to 0 starts the
    // wait again; if all cards are showing at that frame, the count runs past the limit and
    // nothing is flipped until it is reset elsewhere.
    if (cards.timeToComplete != peekTimes[static_cast<std::size_t>(layout - 1)]) return;
    if (mode == core::GameplayMode::showMeMatching) {
        core::callHook(game.hooks.games.wiggle, game);
        cards.timeToComplete = 0;
    } else if (!game.kindState.matching().showAllCards) {
        cards.showAgainTimer.reset();
        core::callHook(game.hooks.games.flipOne, game);
        cards.timeToComplete = 0;
    }
}

void worldStarFloat(core::Game& game) {
    auto& run = game.levelRun;
    bobStar(run.worldStar, run.worldStarInitY, run.worldStarFrame, game.tunables.floatRangeStar);
}

}  // namespace level

/*
 * Turns each pick the game reports into an answer record. One memory, owned by the hook, carries
 * over what earlier picks on the same board left; a pick on another board resets it first, then
 * the record is made, counted towards the stars and appended to the playing child's log.
 */
#include "app/answer_writer.h"

#include <memory>
#include <set>

#include "core/children/answer_log.h"
#include "practice/level_stars.h"
#include "practice/returned_problems.h"

namespace app {

namespace {

// What the log remembers of the game on the board: which problems were picked at already, and when the
// last pick came (a matching board stays open between picks, so a pick's time counts from the one before).
struct BoardMemory {
    int level = 0;
    int game = 0;
    std::weak_ptr<core::Card> firstCard;  // a new board has new cards
    std::set<std::string> tried;
    double lastPickMs = 0;
    // startBoard leaves this as it is, so a log that cannot be written is warned of once per hook,
    // not once per board.
    bool failureTold = false;
};

// Once the old cards are gone the weak pointer locks to null, which counts as a new board; so does
// an empty card list.
bool sameBoard(const BoardMemory& memory, const core::Game& game) {
    const auto& cards = game.cardGame.cards;
    auto first = memory.firstCard.lock();
    return memory.level == game.levelRun.level && memory.game == game.levelRun.curGame && first &&
           !cards.empty() && cards.front() == first;
}

void startBoard(BoardMemory& memory, const core::Game& game) {
    memory.level = game.levelRun.level;
    memory.game = game.levelRun.curGame;
    memory.firstCard = game.cardGame.cards.empty() ? nullptr : game.cardGame.cards.front();
    memory.tried.clear();
    memory.lastPickMs = 0;
}

core::AnswerRecord recordOf(BoardMemory& memory, const core::Game& game, const core::PickSeen& pick) {
    double now = game.rt.now();
    // With cards pickable since 1000, picks at 1800 and 2500 take 800 and 700 ms.
    double since = std::max(game.screenState.pickableSinceMs, memory.lastPickMs);
    // A wrong pick and then a right one on the same problem give firstTry, then helped.
    bool firstTry = memory.tried.insert(pick.problem).second;
    memory.lastPickMs = now;
    return {.time = game.rt.wallClockSeconds(),
            .level = game.levelRun.level,
            .game = game.levelRun.curGame,
            .mode = game.options.gameplayMode(),
            .problem = pick.problem,
            .picked = pick.picked,
            .right = pick.right,
            .firstTry = firstTry,
            .helped = pick.right && !firstTry,
            .ms = static_cast<int>(std::max(0.0, now - since)),
            .bot = game.botPlays,
            .returned = practice::isReturned(game)};
}

}  // namespace

void fillAnswerHook(core::Game& game) {
    auto memory = std::make_shared<BoardMemory>();
    game.hooks.answerPicked = [&game, memory](const core::PickSeen& pick) {
        if (!sameBoard(*memory, game)) startBoard(*memory, game);
        auto record = recordOf(*memory, game, pick);
        // Does not wait for the write, so a pick counts even when the log fails.
        practice::countForStar(game, record);
        auto written = core::appendAnswer(game.rt.files(), core::answerLogOf(game.children.playing()), record);
        if (written || memory->failureTold) return;
        memory->failureTold = true;
        game.rt.warn("the answer log of " + game.children.playing().name + " cannot be written (" + written.reason + ")");
    };
}

}  // namespace app

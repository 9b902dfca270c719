/*
 * Sets up the equation and question records of all levels under 200 random seeds and checks that
 * the cards dealt can win the game. Nothing is played or stepped: the test chooses a level and a
 * game number, lets the level code reset and deal, and reads the options and cards that result.
 * Equations and questions with two answers go through the equation solver, other questions through
 * a count of answering cards.
 */
#include "games/choice_fixture.h"
#include "games/choices/choice_tap.h"
#include "games/question/add_question.h"
#include "level/game_clear.h"
#include "level/game_setup.h"

namespace {

class ChoiceRecords : public testing_support::ChoiceGameTest {};

// Every equation and question record of every level, set up over 200 seeds in level order: the blanks can
// always be filled with the cards shown, and a question's answer is always among its cards.
TEST_F(ChoiceRecords, EveryGameCanBeWonWithItsOwnCards) {
    startOn(core::Store::googlePlay, {});
    int games = 0;
    for (std::uint32_t seed = 1; seed <= 200; ++seed) {
        for (int level = 1; level <= core::LevelRunState::totalLevels; ++level) {
            const auto* records = game().content->levelGames(level);
            game().levelRun.level = level;
            game().drawMemory.prevGame.reset();
            for (int number = 1; number <= records->count(); ++number) {
                const auto& kind = records->game(number).gameType;
                if (kind != content::GameKind::equation && kind != content::GameKind::question) continue;
                // The seed depends on run, level and game, so a failing case can be dealt again by
                // itself. Seed 1, level 2, game 3 gives 1000 + 100 + 3 = 1103.
                game().rt.random().seed(seed * 1000 + static_cast<std::uint32_t>(level * 50 + number));
                game().levelRun.curGame = number;
                level::resetGameItems(game());
                // Set again after the reset, so that the game dealt next is this one whatever the
                // reset leaves in curGame.
                game().levelRun.curGame = number;
                level::nextGame(game());
                ++games;
                SCOPED_TRACE("level " + std::to_string(level) + " game " + std::to_string(number) + " seed " + std::to_string(seed));
                const auto* question = std::get_if<core::QuestionGameOptions>(&game().options.kind);
                int numChoices = question ? question->numChoices : game().options.equation().numChoices;
                ASSERT_EQ(static_cast<int>(game().cardGame.cards.size()), numChoices);
                // A question with two answers keeps its numbers in the equation row, so it is
                // checked like an equation.
                if (!question || question->numAnswers == 2) {
                    ASSERT_TRUE(games::allowsSolution(games::currentEquation(game()), values()));
                    continue;
                }
                int answering = 0;
                // Each true adds 1; several cards may answer, but at least one must.
                for (const auto& card : game().cardGame.cards) answering += games::answersCurrentQuestion(game(), *card);
                ASSERT_GE(answering, 1) << "no card answers " << question->question << " " << question->questionTwo;
            }
        }
    }
    // Guards against a loop that skips nearly everything: an average of more than 60 games a seed
    // must have been set up.
    EXPECT_GT(games, 200 * 60);
}

}  // namespace

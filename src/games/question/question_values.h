#pragma once

#include <string>
#include <vector>

#include "core/state/game_options.h"
#include "engine/random.h"

namespace games {

using core::Ask;
// The questions that show pictures above the cards (a "How many are" at an even place asks about the
// pictures of the one before it).
bool asksAboutPictures(Ask ask);

// The first line a question composes when its record has none; may turn "Which one is a" into "an".
std::string composedFirstLine(core::QuestionGameOptions& options);
// The two lines of the apples questions.
std::pair<std::string, std::string> applesLines(const core::QuestionGameOptions& options);
// "How many" over pictures of groups names the things by the group picture: entry 1 "tooth brushes".
std::string groupWording(const std::string& question, int groupImage);

// The apples shown: a count that leaves the right answer inside 2 ... 10 (1 ... 10 on one draw in ten, or at
// the edge of the range).
int drawAppleCount(engine::Random& random, Ask ask, int target, int endRange);

// The values of a one-answer question's cards: the right one first (when there is one), the others as the
// kind of question draws them; all different.
struct AnswerDraw {
    Ask ask = Ask::other;
    int right = 0;  // unused for most, least, first and last
    int numChoices = 3;
    int answerRange = 2;
    int startRange = 1;
    int endRange = 10;
    int groupSkip = 1;
};
std::vector<int> answerValues(engine::Random& random, const AnswerDraw& draw);

// Whether the picked value answers the question; the values of every card decide most, least, first, last.
struct QuestionFacts {
    Ask ask = Ask::other;
    int imageCount = 0;
    int target = 0;     // the apples to make, the apples to leave
    int rightValue = 0; // "How many are": the count; "Which one is a": the shape or colour
};
bool answersQuestion(const QuestionFacts& facts, int v, const std::vector<int>& cardValues);

}  // namespace games

/*
 * Holds the wording, the number draws and the judging rules of the question games. The functions
 * work on what they are passed and do not reach into the game: randomness comes in as a parameter,
 * and the answer test sees just a few facts and the card values. Draw and test must agree, so a
 * change to how a right value is worked out has to be made in both.
 */
#include "games/question/question_values.h"

#include <algorithm>

#include "content/game_record.h"
#include "games/equation/equation_draw.h"
#include "games/draws.h"

namespace games {

namespace {


bool isShapeCategory(content::CardCategory category) {
    return category == content::CardCategory::shape || category == content::CardCategory::shapeItem;
}

}  // namespace

bool asksAboutPictures(Ask ask) {
    return ask == Ask::howMany || ask == Ask::howManyAre || ask == Ask::applesToMake || ask == Ask::applesToTakeAway;
}

// The first test that fits wins. "Which one is a" with the shape "oval" gives "Which one is an
// oval?", and the new wording is kept in o, so the call changes the options. Outside the shape
// categories the article goes: "red" gives "Which one is red?".
std::string composedFirstLine(core::QuestionGameOptions& o) {
    const std::string& two = o.questionTwo;
    if (two == "least" || two == "most") return "Which card has the " + two + " items?";
    if (two == "first" || two == "last") return "Which number comes " + two + "?";
    if (o.question == "Which one is a" && isShapeCategory(o.numOrGroup)) {
        if (two == "oval" || two == "octagon") o.question = "Which one is an";
        return o.question + " " + two + "?";
    }
    if (o.question == "Which one is a") return "Which one is " + two + "?";
    return o.question + " " + two + "?";
}

std::pair<std::string, std::string> applesLines(const core::QuestionGameOptions& o) {
    const std::string& fruit = o.appleGameImage;
    if (o.ask() == Ask::applesToMake)
        return {"How many more " + fruit + " do ", "you need to make " + o.questionTwo + " " + fruit + "?"};
    std::string left = fruit;
    if (o.questionTwoNumber() == 1) left = fruit == "bananas" ? "banana" : "apple";
    return {"How many " + fruit + " do you need ", "to take away to leave " + o.questionTwo + " " + left + "?"};
}

std::string groupWording(const std::string& question, int groupImage) {
    static constexpr const char* plurals[] = {" tooth brushes?", " boots?", " tomatoes?", " backpacks?", " stars?", " balloons?"};
    if (groupImage < 1 || groupImage > 6) return question + "?";
    return question + plurals[groupImage - 1];
}

int drawAppleCount(engine::Random& random, Ask ask, int target, int endRange) {
    bool rare = random.range(1, 10) == 1;
    bool toMake = ask == Ask::applesToMake;
    // An answer of 1 is allowed in about one call out of ten, and where nothing else can come out:
    // to make 2 the sole count is 1, and with endRange 10 and target 9 taking away needs a count
    // of 10.
    bool wide = rare || (toMake ? target == 2 : target == endRange - 1);
    int lowest = wide ? 1 : 2;
    content::Range counts = toMake ? content::Range{1, endRange - 1} : content::Range{2, endRange};
    auto rightFor = [&](int count) { return toMake ? target - count : count - target; };
    int count = random.range(counts.low, counts.high);
    for (int tries = 1; tries < drawCap; ++tries) {
        int right = rightFor(count);
        if (right >= lowest && right <= 10) return count;
        count = random.range(counts.low, counts.high);
    }
    // When the random tries find nothing, the range is walked from its low end for a count whose
    // answer is 1 to 10; if there is none, the last draw is returned as it is.
    for (int c = counts.low; c <= counts.high; ++c)
        if (rightFor(c) >= 1 && rightFor(c) <= 10) return c;
    return count;
}

std::vector<int> answerValues(engine::Random& random, const AnswerDraw& d) {
    const auto n = static_cast<std::size_t>(d.numChoices);
    auto near = [&](int around) { return [&d, around](int v) { return v >= around - d.answerRange && v <= around + d.answerRange; }; };
    switch (d.ask) {
        case Ask::applesToMake:
        case Ask::applesToTakeAway:
            return drawDistinct(random, {d.right}, n, {d.right - d.answerRange, d.right + d.answerRange},
                                [](int v) { return v >= 1 && v <= 10; });
        case Ask::howMany:
            if (d.groupSkip == 5 || d.groupSkip == 10) {
                return drawDistinct(random, {d.right}, n, {d.startRange, d.endRange},
                                    [&d](int v) { return v % d.groupSkip == 0; });
            }
            return drawDistinct(random, {d.right}, n, {d.startRange, d.endRange}, near(d.right));
        case Ask::howManyAre: {
            // With a right value of 1 and a range of 1 the window is 0 to 2; a low end of 1 would
            // leave just 1 and 2, so 0 is let in.
            int low = d.right == 1 && d.answerRange == 1 ? 0 : 1;
            return drawDistinct(random, {d.right}, n, {low, 100}, near(d.right));
        }
        case Ask::most:
        case Ask::least:
        case Ask::first:
        case Ask::last: {
            // There is no right value to build around, so a random one anchors the window.
            int firstValue = random.range(d.startRange, d.endRange);
            return drawDistinct(random, {firstValue}, n, {d.startRange, d.endRange}, near(firstValue));
        }
        default: return drawDistinct(random, {d.right}, n, {d.startRange, d.endRange}, near(d.right));
    }
}

// The picked value is itself among cardValues, but the comparisons are strict, so a card does not
// rule itself out, and two equal highest cards would both pass.
bool answersQuestion(const QuestionFacts& facts, int v, const std::vector<int>& cardValues) {
    auto none = [&](auto test) { return std::none_of(cardValues.begin(), cardValues.end(), test); };
    switch (facts.ask) {
        case Ask::most:
        case Ask::last: return none([v](int w) { return w > v; });
        case Ask::least:
        case Ask::first: return none([v](int w) { return w < v; });
        case Ask::howMany: return v == facts.imageCount;
        case Ask::applesToMake: return facts.imageCount + v == facts.target;
        case Ask::applesToTakeAway: return facts.imageCount - v == facts.target;
        case Ask::howManyAre:
        case Ask::whichOne: return v == facts.rightValue;
        default: return false;
    }
}

}  // namespace games

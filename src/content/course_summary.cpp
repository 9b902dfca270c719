/*
 * Turns game records into plain text: a one-line description of a game, the name of its form, and
 * a table with a row for each level. The description and the form both switch on the game's kind
 * and read the options record belonging to it, so that record must be present. For the table, each
 * level's games are tallied by kind and their forms gathered without repeats, and column widths
 * are measured over all rows before a line is padded. Nothing is kept between calls and the
 * records are only read.
 */
#include "content/course_summary.h"

#include <algorithm>
#include <optional>
#include <sstream>

#include "content/decoding_rules.h"

namespace content {

namespace {

// Joined through a stream: a string literal + a string trips a false -Wrestrict in GCC 12.
template <class... Parts>
std::string concat(const Parts&... parts) {
    std::ostringstream out;
    (out << ... << parts);
    return out.str();
}

// A random value prints as the word alone, since its number is just the 0 that random() fills in.
std::string text(NumberOrRandom value) { return value.isRandom ? "random" : std::to_string(value.value); }

std::string flag(bool value) { return value ? "yes" : "no"; }

// A blank shows as "?" and a given number as its letter: minus with only the first number blank
// gives "?-b=c", a random sign with only the answer blank gives "a+/-b=?".
std::string equationPattern(const EquationsOptions& equations) {
    std::string sign = equations.sign == EquationSign::plus ? "+" : equations.sign == EquationSign::minus ? "-" : "+/-";
    return concat(equations.choiceOneBlank ? "?" : "a", sign, equations.choiceTwoBlank ? "?" : "b", "=",
                  equations.answerBlank ? "?" : "c");
}

// The part of a game's line that depends on its kind. The optional record is dereferenced without
// a test, so gameType must agree with the record that is filled in. An option left out here makes
// two games that differ only in it read the same.
std::string kindOptions(const GameRecord& game) {
    std::ostringstream out;
    switch (game.gameType) {
        case GameKind::matching:
            out << (game.matching->showMe ? "show-me" : "turned") << " layout " << game.matching->layout << " random "
                << flag(game.matching->numRandom);
            break;
        case GameKind::equation: {
            const auto& e = *game.equations;
            out << equationPattern(e) << " choices " << e.numChoices << " shuffled " << flag(e.choicesRandom);
            break;
        }
        case GameKind::counting: {
            const auto& c = *game.counting;
            out << c.rowNum << "x" << c.columnNum << " from " << text(c.startNum) << " by " << c.skip;
            break;
        }
        case GameKind::sequence: {
            const auto& s = *game.sequence;
            out << "items " << text(s.numItems) << " from " << text(s.startNum) << " by " << s.skip << " pattern "
                << s.patternLength << " blank " << text(s.blankLocation) << " choices " << text(s.numChoices);
            break;
        }
        case GameKind::question: {
            const auto& q = *game.questions;
            out << '"' << nameOf(q.questionType1) << "\" \"" << q.questionType2.text() << "\" answers " << q.numAnswers
                << " choices " << q.numChoices << " scattered " << flag(q.scattered) << " pictures " << text(q.imageCount)
                << " groups of " << text(q.skip);
            break;
        }
    }
    return out.str();
}

std::string questionForm(const GameRecord& game) {
    const auto& q = *game.questions;
    using Form = QuestionPart::Form;
    switch (q.questionType1) {
        case QuestionKind::howMany:
            // The random step is tested first because its value means nothing then. A fixed step
            // of 1 is the plain question; a step of 5 gives "how many in 5s".
            return q.skip.isRandom ? "how many in 2s or 5s"
                   : q.skip.value == 1 ? "how many"
                                       : concat("how many in ", q.skip.value, "s");
        case QuestionKind::howManyAre: return "how many are";
        case QuestionKind::howManyApples:
            // A part that is neither add nor subtract, such as random, gets the wording that
            // covers both.
            return q.questionType2.is(Form::add)        ? "how many more"
                   : q.questionType2.is(Form::subtract) ? "how many taken"
                                                        : "how many more or taken";
        // A fixed sum becomes part of the name, so sums of 7 and 8 are listed as two separate
        // forms.
        case QuestionKind::whichTwoAddUpTo: return q.questionType2.is(Form::random) ? "which two make a sum" : concat("which two make ", q.questionType2.text());
        case QuestionKind::whichOneIsA:
        case QuestionKind::whichOneIsAn: {
            // The question kind does not tell shapes from colors, so the card category decides;
            // whatever is not one of the two shape categories reads as color.
            auto category = game.cards.category;
            return category == CardCategory::shape || category == CardCategory::shapeItem ? "which shape" : "which color";
        }
        case QuestionKind::whichNumberIs:
        case QuestionKind::whichCardHasThe:
            return q.questionType2.is(Form::mostLeast) ? "most or least" : "first or last";
    }
    return {};
}

std::string pad(const std::string& cell, std::size_t width) {
    // The comparison keeps the unsigned subtraction from wrapping to a huge count when the cell is
    // wider than the column.
    return concat(cell, std::string(width > cell.size() ? width - cell.size() : 0, ' '));
}

std::string joined(const std::vector<std::string>& parts) {
    std::string line;
    // The comma depends on the line so far being empty, so parts must not be empty strings: an
    // empty first part would get no separator after it.
    for (const auto& part : parts) line += concat(line.empty() ? "" : ", ", part);
    return line;
}

// A kind of game as the table counts it: picture patterns apart from rows of numbers, since their range
// names no number the child sees.
struct KindTally {
    std::string kind;
    int games = 0;
    std::optional<Range> numbers;
};

std::string tallyKind(const GameRecord& game) {
    if (game.gameType == GameKind::sequence && game.cards.category == CardCategory::items) return "pattern";
    return std::string(nameOf(game.gameType));
}

// Must single out the same games as tallyKind: levelRow relies on the games of one kind either all
// having a range or all having none.
std::optional<Range> tallyNumbers(const GameRecord& game) {
    if (game.gameType == GameKind::sequence && game.cards.category == CardCategory::items) return std::nullopt;
    return Range{game.cards.startRange, game.cards.endRange};
}

// Builds one table row. Kinds and forms stay in vectors searched one by one, which keeps them in
// the order they first appear; a map would sort them by name.
std::vector<std::string> levelRow(int level, const LevelGames& games) {
    std::vector<KindTally> kinds;
    std::vector<std::string> forms;
    int stops = 0;
    for (const auto& game : games.games) {
        // The waypoint flag adds 1 when set and 0 otherwise.
        stops += game.nextWaypoint;
        auto kind = tallyKind(game);
        auto numbers = tallyNumbers(game);
        auto tally = std::find_if(kinds.begin(), kinds.end(), [&](const auto& t) { return t.kind == kind; });
        if (tally == kinds.end()) {
            kinds.push_back({kind, 1, numbers});
        } else {
            ++tally->games;
            // Widens the range to cover both games: equations over 1-5 and 3-10 end up as "2
            // equation 1-10". The stored range can be dereferenced because a kind whose new game
            // has numbers also had them when its tally was made.
            if (numbers)
                tally->numbers = Range{std::min(tally->numbers->low, numbers->low), std::max(tally->numbers->high, numbers->high)};
        }
        auto form = formOf(game);
        if (!form.empty() && std::find(forms.begin(), forms.end(), form) == forms.end()) forms.push_back(form);
    }
    std::vector<std::string> kindCells;
    for (const auto& tally : kinds) {
        auto cell = concat(tally.games, " ", tally.kind);
        if (tally.numbers) cell += concat(" ", tally.numbers->low, "-", tally.numbers->high);
        kindCells.push_back(cell);
    }
    // The cells must keep the order and number of the header cells in courseTable, which sizes its
    // widths from the header.
    return {levelKey(level), std::to_string(games.count()), std::to_string(stops), joined(kindCells), joined(forms)};
}

}  // namespace

std::string playedGame(const GameRecord& game) {
    const auto& cards = game.cards;
    std::ostringstream out;
    out << nameOf(game.gameType) << " \"" << game.question.line1 << "\" \"" << game.question.line2 << "\" "
        << nameOf(cards.category) << " " << cards.startRange << "-" << cards.endRange << " near " << cards.answerRange
        << " " << kindOptions(game);
    return out.str();
}

std::string formOf(const GameRecord& game) {
    switch (game.gameType) {
        case GameKind::matching: return game.matching->showMe ? "" : "turned cards";
        case GameKind::equation: return equationPattern(*game.equations);
        case GameKind::counting: return game.counting->skip == 1 ? "" : concat("count by ", game.counting->skip);
        case GameKind::sequence:
            // The same test as in tallyKind, made before the step is looked at, so a picture
            // pattern is named by its length and its step is ignored.
            if (game.cards.category == CardCategory::items)
                return concat("pattern of ", game.sequence->patternLength);
            return game.sequence->skip == 1 ? "" : concat("row by ", game.sequence->skip);
        case GameKind::question: return questionForm(game);
    }
    return {};
}

std::vector<std::string> courseTable(const Records& records) {
    std::vector<std::vector<std::string>> rows{{"level", "games", "stops", "kinds and their numbers", "forms"}};
    // Levels are read from 1 until levelGames gives null, so a gap in the numbering would end the
    // table there.
    for (int level = 1; const auto* games = records.levelGames(level); ++level) rows.push_back(levelRow(level, *games));
    std::vector<std::size_t> widths(rows.front().size(), 0);
    for (const auto& row : rows)
        for (std::size_t i = 0; i < row.size(); ++i) widths[i] = std::max(widths[i], row[i].size());
    std::vector<std::string> lines;
    for (const auto& row : rows) {
        std::string line;
        // Stops before the last cell, which is appended unpadded because no column follows it. The
        // extra 2 is the gap between columns.
        for (std::size_t i = 0; i + 1 < row.size(); ++i) line += pad(row[i], widths[i] + 2);
        lines.push_back(line + row.back());
    }
    return lines;
}

}  // namespace content

/*
 * Keeps a child's list of missed problems as a JSON array, one object for each entry. Writing goes
 * from returnsText through numbersJson, which tags the numbers with their kind; reading goes from
 * readReturns through entryOf to numbersOf, which picks the type by that tag. The two directions
 * must agree on every key and kind name, since a missing key throws and the entry is then skipped.
 * loadReturns puts the result into the game, together with whether the file must be left alone.
 */
#include "core/children/returns_file.h"

#include <nlohmann/json.hpp>

namespace core {

namespace {

using OrderedJson = nlohmann::ordered_json;

// The file holds a few dozen short entries; anything far larger is not ours.
constexpr std::uintmax_t returnsReadLimit = 256 * 1024;

// Serves both directions, so the names are part of the file format: rename one and entries saved
// under the old name no longer read. A new Ask needs a row here, or it is written as "other" and
// comes back as Ask::other.
constexpr std::array<std::pair<Ask, std::string_view>, 11> askNames{{
    {Ask::howMany, "howMany"},
    {Ask::howManyAre, "howManyAre"},
    {Ask::applesToMake, "applesToMake"},
    {Ask::applesToTakeAway, "applesToTakeAway"},
    {Ask::whichOne, "whichOne"},
    {Ask::most, "most"},
    {Ask::least, "least"},
    {Ask::first, "first"},
    {Ask::last, "last"},
    {Ask::sum, "sum"},
    {Ask::other, "other"},
}};

std::string_view askName(Ask ask) {
    for (const auto& [candidate, name] : askNames) {
        if (candidate == ask) return name;
    }
    return "other";
}

// Unlike askName this has no fallback: an unknown name throws, and readReturns drops the entry
// instead of giving the child a different question.
Ask askNamed(const std::string& name) {
    for (const auto& [ask, candidate] : askNames) {
        if (candidate == name) return ask;
    }
    throw std::invalid_argument("unknown question kind");
}

// An absent number is written as null rather than left out, because the reader asks for the key
// with at(), which throws when it is missing.
OrderedJson optionalNumber(const std::optional<int>& number) { return number ? OrderedJson(*number) : OrderedJson(nullptr); }

std::optional<int> optionalNumberOf(const OrderedJson& value) {
    if (value.is_null()) return std::nullopt;
    return value.get<int>();
}

// The visitor picks the branch by type at compile time. The last branch takes whatever is not one
// of the three types named before it, so a further kind of problem needs its own branch here and
// its own kind in numbersOf.
OrderedJson numbersJson(const ProblemNumbers& numbers) {
    return std::visit(
        [](const auto& n) -> OrderedJson {
            using T = std::decay_t<decltype(n)>;
            if constexpr (std::is_same_v<T, EquationProblem>) {
                return {{"kind", "equation"},         {"sign", std::string(signText(n.sign))},
                        {"blanks", n.blanks},         {"first", optionalNumber(n.first)},
                        {"second", optionalNumber(n.second)}, {"answer", optionalNumber(n.answer)}};
            } else if constexpr (std::is_same_v<T, CountingProblem>) {
                return {{"kind", "counting"}, {"start", n.start}, {"cards", n.cards}, {"skip", n.skip}};
            } else if constexpr (std::is_same_v<T, SequenceProblem>) {
                return {{"kind", "sequence"}, {"numbers", n.numbers}, {"start", n.start}, {"skip", n.skip},
                        {"unit", n.unit},     {"items", n.items},     {"location", n.location}};
            } else {
                return {{"kind", "question"},        {"ask", std::string(askName(n.ask))},
                        {"questionTwo", n.questionTwo}, {"imageCount", n.imageCount},
                        {"groupSkip", n.groupSkip},  {"groupImage", optionalNumber(n.groupImage)},
                        {"appleImage", n.appleImage}, {"shapeAnswer", n.shapeAnswer},
                        {"values", n.values}};
            }
        },
        numbers);
}

// Throws on anything missing or of the wrong type: the caller skips such an entry.
ProblemNumbers numbersOf(const OrderedJson& value) {
    const std::string kind = value.at("kind").get<std::string>();
    if (kind == "equation") {
        // Only "-" reads as minus; any other text counts as plus and does not cost the entry.
        return EquationProblem{.sign = value.at("sign").get<std::string>() == "-" ? Sign::minus : Sign::plus,
                               .blanks = value.at("blanks").get<std::array<bool, 3>>(),
                               .first = optionalNumberOf(value.at("first")),
                               .second = optionalNumberOf(value.at("second")),
                               .answer = optionalNumberOf(value.at("answer"))};
    }
    if (kind == "counting") {
        return CountingProblem{value.at("start").get<int>(), value.at("cards").get<int>(), value.at("skip").get<int>()};
    }
    if (kind == "sequence") {
        return SequenceProblem{.numbers = value.at("numbers").get<bool>(),
                               .start = value.at("start").get<int>(),
                               .skip = value.at("skip").get<int>(),
                               .unit = value.at("unit").get<std::vector<int>>(),
                               .items = value.at("items").get<int>(),
                               .location = value.at("location").get<int>()};
    }
    if (kind == "question") {
        return QuestionProblem{.ask = askNamed(value.at("ask").get<std::string>()),
                               .questionTwo = value.at("questionTwo").get<std::string>(),
                               .imageCount = value.at("imageCount").get<int>(),
                               .groupSkip = value.at("groupSkip").get<int>(),
                               .groupImage = optionalNumberOf(value.at("groupImage")),
                               .appleImage = value.at("appleImage").get<std::string>(),
                               .shapeAnswer = value.at("shapeAnswer").get<int>(),
                               .values = value.at("values").get<std::vector<int>>()};
    }
    throw std::invalid_argument("unknown kind of problem");
}

// The text is stored under "problem", not under its field's name. All five keys are required,
// while rightDays may be an empty list.
ReturnedProblem entryOf(const OrderedJson& value) {
    return {.level = value.at("level").get<int>(),
            .numbers = numbersOf(value.at("numbers")),
            .text = value.at("problem").get<std::string>(),
            .missedAt = value.at("missedAt").get<std::int64_t>(),
            .rightDays = value.at("rightDays").get<std::vector<std::int64_t>>()};
}

}  // namespace

// An empty list gives "[", a line end and "]", which reads back as an empty array.
std::string returnsText(const std::vector<ReturnedProblem>& list) {
    // A list of one entry a line: a parent who opens the file reads one problem a line.
    std::string text = "[";
    for (const auto& entry : list) {
        OrderedJson line{{"level", entry.level},
                         {"problem", entry.text},
                         {"missedAt", entry.missedAt},
                         {"rightDays", entry.rightDays},
                         {"numbers", numbersJson(entry.numbers)}};
        // Text longer than the opening bracket means an entry is already there, so a comma goes
        // first. The indent of -1 keeps each entry on one line, and the replace handler puts a
        // substitute character for invalid UTF-8, where the default would throw and lose the whole
        // save.
        text += (text.size() > 1 ? ",\n " : "\n ") + line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    }
    return text + "\n]\n";
}

// A missing file is no problem: it gives an empty list with problem empty. Only a refused read or
// text that is not a list sets problem.
ReturnsRead readReturns(const engine::Files& files, const std::string& name) {
    ReturnsRead result;
    auto read = files.readDocumentFile(name, returnsReadLimit);
    if (read.outcome == engine::FileRead::Outcome::missing) return result;
    if (read.outcome == engine::FileRead::Outcome::refused) {
        result.problem = name + " cannot be read (" + read.reason + ")";
        return result;
    }
    // With exceptions turned off, broken JSON gives a discarded value, which is not an array, so
    // it leaves by the same path as a file holding something else.
    auto entries = OrderedJson::parse(read.text, nullptr, false);
    if (!entries.is_array()) {
        result.problem = name + " is not a list of problems";
        return result;
    }
    for (const auto& value : entries) {
        try {
            result.list.push_back(entryOf(value));
        } catch (const std::exception&) {
            // One entry a later version or a torn edit left unreadable costs only that problem.
        }
    }
    return result;
}

// The playing child must be settled before this is called, as the file's name comes from them.
void loadReturns(Game& game) {
    const std::string name = returnsFileOf(game.children.playing());
    // A write cut short leaves its temporary file beside the whole one it never replaced.
    game.rt.files().removeLeftoverTemporaries(name);
    auto read = readReturns(game.rt.files(), name);
    // Clears the whole state even when the read failed, so nothing of a child loaded earlier stays
    // behind.
    game.returns = {};
    game.returns.list = std::move(read.list);
    // A missing file leaves this false, as there is nothing to protect.
    game.returns.keepFileAsFound = !read.problem.empty();
    if (!read.problem.empty()) game.rt.warn(read.problem + "; the file is left as it is");
}

// Does not look at keepFileAsFound; the caller has to check it before writing.
engine::FileWrite writeReturns(const engine::Files& files, const std::string& name, const std::vector<ReturnedProblem>& list) {
    return files.writeDocument(name, returnsText(list));
}

}  // namespace core

#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/log.h"
#include "engine/random.h"

namespace content {

// An inclusive range of whole numbers.
struct Range {
    int low = 0;
    int high = 0;

    bool isEmpty() const { return high < low; }
    bool contains(int n) const { return n >= low && n <= high; }
    int size() const { return isEmpty() ? 0 : high - low + 1; }
};

// The matching layouts by size: 1-4 deal 4 cards, 5-8 deal 6, 9-12 deal 8, 13-17 deal 10.
inline constexpr int matchingLayoutCount = 17;
constexpr int cardsOfLayout(int layout) { return layout <= 4 ? 4 : layout <= 8 ? 6 : layout <= 12 ? 8 : 10; }

// The random draws of one game's decoding. A draw that repeats until a condition holds gives up after
// cap tries, so that a record the content check would refuse can never hang the game: it logs one line
// naming the game and takes the accepted value nearest the last draw; when none is near, the given
// fallback (the value that comes closest to the condition) or else the last draw.
class Draws {
public:
    static constexpr int cap = 100;

    Draws(engine::Random& random, engine::Log& log, std::string game)
        : random_(random), log_(log), game_(std::move(game)) {}

    int from(Range range) { return random_.range(range.low, range.high); }
    // Drawn again while it is not accepted; what names the draw in the log.
    int until(Range range, const std::function<bool(int)>& accepted, std::string_view what,
              std::optional<int> fallback = std::nullopt);
    // Drawn again while it equals the previous choice (an unset one never does).
    int notEqual(Range range, std::optional<int> previous, std::string_view what);
    // Logs a line about this game's decoding.
    void note(const std::string& line) const { log_.print(game_ + ": " + line); }

private:
    engine::Random& random_;
    engine::Log& log_;
    std::string game_;
};

// The target of "How many more apples do you need to make": the range it comes from, for records whose
// range starts at 0 or 1 (no coin), or by the coin that decides between the two kinds of target.
Range appleTargetRange(int startRange, int endRange, int coin);
bool appleTargetUsesCoin(int startRange);
int drawAppleTarget(Draws& draws, int startRange, int endRange);

// The number to leave in "How many apples do you need to take away to leave", by the deciding coin.
Range appleLeftRange(int startRange, int endRange, int coin);
int drawAppleLeft(Draws& draws, int startRange, int endRange);

// The target sum of "Which 2 numbers add up to" with a random sum.
struct SumRecord {
    int startRange = 0;
    int endRange = 0;
    int numAnswers = 2;
    int numChoices = 0;
};
// The range the sum is drawn from: the narrower one when the opening die showed 1 and the previous sum was
// not 3, 4 or 5.
Range targetSumRange(const SumRecord& record, bool narrower);
bool usesNarrowerSumRange(int die, std::optional<int> prevAddGame);
bool targetSumStops(int sum, const SumRecord& record, std::optional<int> prevAddGame);
int drawTargetSum(Draws& draws, const SumRecord& record, std::optional<int> prevAddGame);

}  // namespace content

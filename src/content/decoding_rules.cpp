/*
 * Draws the random numbers a game needs under conditions on the result, and works out the ranges
 * they come from. The range and condition functions are pure, while the draw functions feed them
 * from a Draws object, so the rules can be worked out without randomness. Where a coin or die is
 * used it is drawn before the number, because it selects the range. Repeated draws are bounded,
 * and running out of tries leads to a logged substitute.
 */
#include "content/decoding_rules.h"

namespace content {

namespace {

// How far from the last draw the nearest accepted value is looked for; the records' ranges are far smaller.
constexpr int nearestReach = 1000;

// Searches outwards from the last draw, trying the lower value first, so a tie goes to the smaller
// number: from 5 with 4 and 6 both accepted it returns 4. The range is tested before the
// condition, so the condition never sees a value outside it, and long long keeps the sums from
// overflowing int.
std::optional<int> nearestAccepted(Range range, int from, const std::function<bool(int)>& accepted) {
    auto acceptedAt = [&](long long n) { return n >= range.low && n <= range.high && accepted(static_cast<int>(n)); };
    for (long long distance = 0; distance <= nearestReach; ++distance) {
        if (acceptedAt(from - distance)) return static_cast<int>(from - distance);
        if (acceptedAt(from + distance)) return static_cast<int>(from + distance);
    }
    return std::nullopt;
}

}  // namespace

int Draws::until(Range range, const std::function<bool(int)>& accepted, std::string_view what,
                 std::optional<int> fallback) {
    int drawn = from(range);
    // The first draw counts as try 1, so the substitute is chosen after cap refused draws, not cap
    // further ones.
    for (int tries = 1; !accepted(drawn); ++tries) {
        if (tries == cap) {
            auto nearest = nearestAccepted(range, drawn, accepted);
            int taken = nearest.value_or(fallback.value_or(drawn));
            note(std::string(what) + ": no draw from " + std::to_string(range.low) + "-" + std::to_string(range.high) +
                 " met its condition in " + std::to_string(cap) + " tries; took " + std::to_string(taken) +
                 (nearest ? "" : ", which does not meet it either"));
            return taken;
        }
        drawn = from(range);
    }
    return drawn;
}

// When the range holds just the previous value, such as 3-3 after a 3, the draws run out and that
// same value comes back with a log line.
int Draws::notEqual(Range range, std::optional<int> previous, std::string_view what) {
    return until(range, [previous](int n) { return !previous || n != *previous; }, what);
}

bool appleTargetUsesCoin(int startRange) { return startRange != 0 && startRange != 1; }

// Coin 1 keeps the full range and another coin trims both ends where there is room: 5-10 becomes
// 6-9. 5-6 is too short for that and loses only its top, giving 5-5, while 5-5 stays whole.
Range appleTargetRange(int startRange, int endRange, int coin) {
    if (!appleTargetUsesCoin(startRange)) return {2, endRange};
    if (coin == 1) return {startRange, endRange};
    if (startRange + 1 <= endRange - 1) return {startRange + 1, endRange - 1};
    if (startRange <= endRange - 1) return {startRange, endRange - 1};
    return {startRange, endRange};
}

int drawAppleTarget(Draws& draws, int startRange, int endRange) {
    // With a start of 0 or 1 no coin is drawn at all, so such a record uses up one random number
    // fewer. The 0 passed on is not looked at.
    int coin = appleTargetUsesCoin(startRange) ? draws.from({1, 2}) : 0;
    return draws.from(appleTargetRange(startRange, endRange, coin));
}

// The top stays below endRange whatever the coin: 3-10 gives 3-9 with coin 1 and 4-8 otherwise.
// For 3-5 the trimmed range would be empty, so the start is kept and the result is 3-3.
Range appleLeftRange(int startRange, int endRange, int coin) {
    if (coin == 1) return {startRange, endRange - 1};
    if (startRange + 1 <= endRange - 2) return {startRange + 1, endRange - 2};
    if (startRange <= endRange - 2) return {startRange, endRange - 2};
    return {startRange, endRange - 1};
}

int drawAppleLeft(Draws& draws, int startRange, int endRange) {
    return draws.from(appleLeftRange(startRange, endRange, draws.from({1, 2})));
}

// A low start is lifted to a floor that depends on the number of answers: two answers over 1-10
// give 3-10, or 4-9 when narrower. With a start of 5 the floor does not apply, giving 5-10 or 6-9.
Range targetSumRange(const SumRecord& record, bool narrower) {
    int top = narrower ? record.endRange - 1 : record.endRange;
    if (record.numAnswers == 2 && record.startRange < 3) return {narrower ? 4 : 3, top};
    if (record.numAnswers == 3 && record.startRange < 6) return {narrower ? 7 : 6, top};
    return {narrower ? record.startRange + 1 : record.startRange, top};
}

bool usesNarrowerSumRange(int die, std::optional<int> prevAddGame) {
    bool recentSmallSum = prevAddGame && *prevAddGame >= 3 && *prevAddGame <= 5;
    return die == 1 && !recentSmallSum;
}

// Says whether a drawn sum is kept. With two answers and 5 choices a new sum of 6 passes; 5 passes
// only if endRange is below 6, where the first test could accept nothing. The last line leaves out
// the freshness test, so a 3 may repeat when there are at most 3 choices.
bool targetSumStops(int sum, const SumRecord& record, std::optional<int> prevAddGame) {
    bool fresh = !prevAddGame || sum != *prevAddGame;
    if (fresh && record.numAnswers == 2 && sum - 1 >= record.numChoices) return true;
    if (fresh && record.numAnswers == 2 && sum >= record.numChoices && record.endRange < 6) return true;
    if (fresh && record.numAnswers == 3 && sum != 21) return true;
    return sum == 3 && 3 >= record.numChoices;
}

int drawTargetSum(Draws& draws, const SumRecord& record, std::optional<int> prevAddGame) {
    bool narrower = usesNarrowerSumRange(draws.from({1, 5}), prevAddGame);
    return draws.until(targetSumRange(record, narrower),
                       [&](int sum) { return targetSumStops(sum, record, prevAddGame); }, "the sum to make");
}

}  // namespace content

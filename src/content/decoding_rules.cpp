#include "content/decoding_rules.h"

namespace content {

int drawNotEqual(engine::Random& random, Range range, std::optional<int> previous) {
    int drawn = random.range(range.low, range.high);
    while (previous && drawn == *previous) drawn = random.range(range.low, range.high);
    return drawn;
}

bool appleTargetUsesCoin(int startRange) { return startRange != 0 && startRange != 1; }

Range appleTargetRange(int startRange, int endRange, int coin) {
    if (!appleTargetUsesCoin(startRange)) return {2, endRange};
    if (coin == 1) return {startRange, endRange};
    if (startRange + 1 <= endRange - 1) return {startRange + 1, endRange - 1};
    if (startRange <= endRange - 1) return {startRange, endRange - 1};
    return {startRange, endRange};
}

int drawAppleTarget(engine::Random& random, int startRange, int endRange) {
    int coin = appleTargetUsesCoin(startRange) ? random.range(1, 2) : 0;
    auto range = appleTargetRange(startRange, endRange, coin);
    return random.range(range.low, range.high);
}

Range appleLeftRange(int startRange, int endRange, int coin) {
    if (coin == 1) return {startRange, endRange - 1};
    if (startRange + 1 <= endRange - 2) return {startRange + 1, endRange - 2};
    if (startRange <= endRange - 2) return {startRange, endRange - 2};
    return {startRange, endRange - 1};
}

int drawAppleLeft(engine::Random& random, int startRange, int endRange) {
    auto range = appleLeftRange(startRange, endRange, random.range(1, 2));
    return random.range(range.low, range.high);
}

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

bool targetSumStops(int sum, const SumRecord& record, std::optional<int> prevAddGame) {
    bool fresh = !prevAddGame || sum != *prevAddGame;
    if (fresh && record.numAnswers == 2 && sum - 1 >= record.numChoices) return true;
    if (fresh && record.numAnswers == 2 && sum >= record.numChoices && record.endRange < 6) return true;
    if (fresh && record.numAnswers == 3 && sum != 21) return true;
    return sum == 3 && 3 >= record.numChoices;
}

int drawTargetSum(engine::Random& random, const SumRecord& record, std::optional<int> prevAddGame) {
    int die = random.range(1, 5);
    int sum = 0;
    do {
        auto range = targetSumRange(record, usesNarrowerSumRange(die, prevAddGame));
        sum = random.range(range.low, range.high);
    } while (!targetSumStops(sum, record, prevAddGame));
    return sum;
}

}  // namespace content

/*
 * Searches the card list breadth first for the fewest arrow presses between two cards, taking each
 * step from the cursor's own neighbour rule. canPick rests on that search while keys are in use
 * and skips it otherwise.
 */
#include "autoplay/hand_path.h"

#include <algorithm>
#include <deque>
#include <map>

#include "level/cursor.h"

namespace autoplay {

namespace {

int indexOf(const core::Game& game, const core::CardRef& card) {
    const auto& cards = game.cardGame.cards;
    auto found = std::find(cards.begin(), cards.end(), card);
    // Positions count from 1, which leaves 0 to mean that the card is not in the list.
    return found == cards.end() ? 0 : static_cast<int>(found - cards.begin()) + 1;
}

}  // namespace

std::optional<std::vector<Direction>> handPath(const core::Game& game, const core::CardRef& to) {
    int start = indexOf(game, game.cursorState.targetCard);
    int goal = indexOf(game, to);
    if (start == 0 || goal == 0) return std::nullopt;
    // Breadth first over the cards, remembering how each was first reached.
    std::map<int, std::pair<int, Direction>> cameFrom;
    std::deque<int> queue{start};
    // The start gets a placeholder entry so that it is not queued again; the walk back stops
    // before reading it.
    cameFrom[start] = {0, Direction::left};
    while (!queue.empty() && !cameFrom.contains(goal)) {
        int at = queue.front();
        queue.pop_front();
        for (Direction direction : {Direction::left, Direction::right, Direction::up, Direction::down}) {
            int next = level::cursorNeighbour(game, keyName(direction), at);
            if (cameFrom.contains(next)) continue;
            cameFrom[next] = {at, direction};
            queue.push_back(next);
        }
    }
    if (!cameFrom.contains(goal)) return std::nullopt;
    std::vector<Direction> path;
    // The walk runs from goal to start, so for 1, 2, 5 it yields the press into 5 first; the
    // reverse restores playing order.
    for (int at = goal; at != start; at = cameFrom[at].first) path.push_back(cameFrom[at].second);
    std::reverse(path.begin(), path.end());
    return path;
}

bool canPick(const core::Game& game, const core::CardRef& card) {
    if (!game.keysInUse()) return true;
    return level::eligibleForCursor(*card) && handPath(game, card).has_value();
}

}  // namespace autoplay

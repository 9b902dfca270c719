#include "autoplay/card_strategies.h"

#include <algorithm>
#include <map>
#include <memory>

#include "autoplay/hand_path.h"

namespace autoplay {

namespace {

bool picked(const core::Game& game, const core::Card& card) {
    const auto& chosen = game.kindState.matching().chosen;
    return std::find(chosen.begin(), chosen.end(), card.id) != chosen.end();
}

// The matching cards a touch would pick now: on the board, not picked, not found, taking touches.
std::vector<core::CardRef> pickableMatchingCards(const core::Game& game) {
    std::vector<core::CardRef> cards;
    for (const auto& card : cardsOnScreen(game)) {
        // Cards from cardsOnScreen have a picture, so it is used here without a test. canPick
        // comes last because on a remote it may search for a path.
        if (card->removing || picked(game, *card) || !card->object->touchListener() || !canPick(game, card)) continue;
        cards.push_back(card);
    }
    return cards;
}

// The first card of a pair still waiting for its second; none between pairs.
core::CardRef pendingPick(const core::Game& game) {
    const auto& board = game.kindState.matching();
    const auto& state = game.cardGame;
    if (board.chosen.size() != 1 || board.turnedNum2 != 1) return nullptr;
    int id = board.chosen.front();
    if (id < 1 || id > static_cast<int>(state.cards.size())) return nullptr;
    return state.cards[static_cast<std::size_t>(id - 1)];
}

// A child does not pick on while a pair is being judged.
bool judging(const core::Game& game) { return game.kindState.matching().chosen.size() >= 2; }

// The card itself need not be in the list: a picked card no longer is, and its partner is still
// found by the pair number.
core::CardRef partnerOf(const core::CardRef& card, const std::vector<core::CardRef>& among) {
    for (const auto& other : among) {
        if (other != card && other->pair == card->pair) return other;
    }
    return nullptr;
}

// The faces the bot has seen on the current board, by card. The memory holds the board and the cards it
// saw, so a new board or card can never take the address of a remembered one.
struct Memory {
    engine::Ref<engine::Group> board;
    std::map<core::CardRef, int> seenPairs;

    void look(const core::Game& game) {
        if (game.layers.cardGroup != board) {
            board = game.layers.cardGroup;
            seenPairs.clear();
        }
        for (const auto& card : game.cardGame.cards) {
            if (card && card->face && card->object && card->object->alpha != 0) seenPairs[card] = card->pair;
        }
    }
    bool seen(const core::CardRef& card) const { return seenPairs.contains(card); }
};

core::CardRef firstUnseen(const Memory& memory, const std::vector<core::CardRef>& cards) {
    for (const auto& card : cards) {
        if (!memory.seen(card)) return card;
    }
    return nullptr;
}

// Both cards must have been seen. With pairs 1, 2, 1, 2 and all but the third card seen, the first
// is passed over and the second returned.
core::CardRef knownPairCard(const Memory& memory, const std::vector<core::CardRef>& cards) {
    for (const auto& card : cards) {
        if (!memory.seen(card)) continue;
        auto partner = partnerOf(card, cards);
        if (partner && memory.seen(partner)) return card;
    }
    return nullptr;
}

}  // namespace

Strategy showMeMatchingStrategy() {
    return {.rightCard =
                [](const core::Game& game) -> core::CardRef {
                    if (judging(game)) return nullptr;
                    auto cards = pickableMatchingCards(game);
                    if (cards.empty()) return nullptr;
                    // A partner out of the hand's reach leaves a wrong pick to make.
                    auto first = pendingPick(game);
                    auto partner = first ? partnerOf(first, cards) : nullptr;
                    return partner ? partner : cards.front();
                },
            .pickableCards = pickableMatchingCards};
}

Strategy traditionalMatchingStrategy() {
    // Shared, so that copies of the strategy's function use one memory.
    auto memory = std::make_shared<Memory>();
    return {.rightCard =
                [memory](const core::Game& game) -> core::CardRef {
                    // Comes before the judging test, so that faces showing while a pair is judged
                    // are remembered too.
                    memory->look(game);
                    if (judging(game)) return nullptr;
                    auto cards = pickableMatchingCards(game);
                    if (cards.empty()) return nullptr;
                    // With a card picked, known pairs are not considered: if its partner is
                    // unseen, the choice moves on to an unseen card.
                    if (auto first = pendingPick(game)) {
                        auto partner = partnerOf(first, cards);
                        if (partner && memory->seen(partner)) return partner;
                    } else if (auto known = knownPairCard(*memory, cards)) {
                        return known;
                    }
                    if (auto unseen = firstUnseen(*memory, cards)) return unseen;
                    // Reached when every pickable card has been seen but none completes a pair,
                    // for instance when a partner is out of the hand's reach.
                    return cards.front();
                },
            .pickableCards = pickableMatchingCards};
}

Strategy countingStrategy() {
    // A counted card no longer takes a touch, and floats where the hand does not stop.
    auto pickable = [](const core::Game& game) {
        auto cards = cardsOnScreen(game);
        std::erase_if(cards, [&game](const core::CardRef& card) {
            return game.keysInUse() ? !canPick(game, card) : !card->object->touchListener();
        });
        return cards;
    };
    return {.rightCard =
                [](const core::Game& game) -> core::CardRef {
                    for (const auto& card : game.cardGame.cards) {
                        if (card && card->object && card->id == game.kindState.counting().currentCountingNumber) return card;
                    }
                    return nullptr;
                },
            .pickableCards = pickable};
}

}  // namespace autoplay

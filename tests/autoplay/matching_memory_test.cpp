#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "autoplay/card_strategies.h"
#include "support/scenario.h"

namespace {

// A traditional board of the given pairs on the screen's centre, every card taking touches.
std::vector<core::CardRef> newBoard(core::Game& game, const std::vector<int>& pairs, bool facesUp) {
    game.layers.cardGroup = game.rt.newGroup(game.rt.stage());
    game.cardGame.cards.clear();
    double x = game.screen.halfW - 100;
    for (int pair : pairs) {
        auto card = std::make_shared<core::Card>();
        card->object = game.rt.newImage(*game.layers.cardGroup, "Images/UI/cardBack.png", 60, 80);
        card->object->x = x;
        card->object->y = game.screen.halfH;
        card->object->setTouchListener([](const engine::TouchEvent&) { return true; });
        card->id = static_cast<int>(game.cardGame.cards.size()) + 1;
        card->pair = pair;
        card->face = facesUp;
        game.cardGame.cards.push_back(card);
        x += 70;
    }
    return game.cardGame.cards;
}

int idOf(const core::CardRef& card) { return card ? card->id : 0; }

void dropBoard(core::Game& game) {
    game.layers.cardGroup->removeSelf();
    game.layers.cardGroup.reset();
    game.cardGame.cards.clear();
}

// The bot remembers the faces it saw on a board, and only there: a later board starts unseen even when the
// game between the two let the first board and its cards go, so that new ones can be made where they were.
TEST(MatchingMemory, ANewBoardStartsUnseenWhateverItsAddress) {
    testing_support::Scenario scenario;
    auto& game = scenario.game();
    game.options.kind = core::MatchingGameOptions{.gameplayMode = core::GameplayMode::traditionalMatching};
    game.kindState = core::KindState::of(core::GameplayMode::traditionalMatching);
    auto strategy = autoplay::traditionalMatchingStrategy();

    auto seen = newBoard(game, {1, 1}, true);
    EXPECT_EQ(idOf(strategy.rightCard(game)), 1) << "both faces were seen: the pair is known";
    dropBoard(game);
    seen.clear();
    // A game of another kind in between, whose board the matching memory never looks at.
    newBoard(game, {}, false);
    dropBoard(game);

    auto fresh = newBoard(game, {1, 2, 1, 2}, false);
    EXPECT_EQ(idOf(strategy.rightCard(game)), idOf(fresh.front())) << "nothing of the new board was seen: it starts at the first card";
}

}  // namespace

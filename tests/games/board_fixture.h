#pragma once

#include <array>
#include <memory>
#include <vector>
#include <string>

#include <gtest/gtest.h>

#include "core/game.h"
#include "games/cards/card_turn.h"
#include "games/matching/deal.h"
#include "support/scenario.h"

namespace testing_support {

// Steps a started game until start-up has loaded the sounds and the card vocabulary.
inline void untilLoaded(Scenario& scenario) {
    for (int ms = 0; ms < 10000 && scenario.game().vocabulary.firstImageSet.empty(); ms += 100) scenario.stepMs(100);
    ASSERT_FALSE(scenario.game().vocabulary.firstImageSet.empty()) << "start-up never loaded the vocabulary";
}

// Where every card but the one of `exceptId` is on the screen, exactly.
inline std::vector<std::array<double, 4>> cardPlacesBut(const core::Game& game, int exceptId) {
    std::vector<std::array<double, 4>> places;
    for (const auto& card : game.cardGame.cards) {
        if (card->id == exceptId || !card->object) continue;
        auto b = card->object->contentBounds();
        places.push_back({b.xMin, b.yMin, b.xMax, b.yMax});
    }
    return places;
}

// A started game with a matching board dealt the way a level's game set-up deals it: the game options as
// the record decoding leaves them, a fresh card group at the screen centre, the card backs of a level.
class BoardTest : public ::testing::Test {
protected:
    void startOn(core::Store store) {
        ScenarioOptions options;
        options.profile.store = store;
        scenario = std::make_unique<Scenario>(options);
        untilLoaded(*scenario);
        game().screenState.currentState = core::Screen::game;  // a level is being played
        game().cardGame.cardBacks = {"3", "1", "6", "2", "5", "4"};
        game().cardGame.currentBack = 1;
    }
    core::Game& game() { return scenario->game(); }

    void freshCardGroup() {
        if (game().layers.cardGroup) game().layers.cardGroup->removeSelf();
        game().layers.cardGroup = game().rt.newGroup(game().rt.stage());
        game().layers.cardGroup->x = game().screen.halfW;
        game().layers.cardGroup->y = game().screen.halfH;
        game().cardGame = resetBoardState(game().cardGame);
    }

    void deal(int layout, core::GameplayMode mode = core::GameplayMode::traditionalMatching, int category = 1,
              int startRange = 1, int endRange = 10, bool random = false) {
        auto& o = game().options;
        o.kind = core::MatchingGameOptions{.gameplayMode = mode, .gameplayMatch = category, .layout = layout, .orderRandom = random};
        game().kindState = core::KindState::of(mode);
        o.startRange = startRange;
        o.endRange = endRange;
        freshCardGroup();
        games::dealMatchingBoard(game());
    }

    core::CardRef cardAt(int slot) { return games::cardInSlot(game(), slot); }

    std::unique_ptr<Scenario> scenario;

private:
    // A new game keeps the level's card backs and the design in use; the rest starts again.
    static core::CardGameState resetBoardState(const core::CardGameState& old) {
        core::CardGameState fresh;
        fresh.cardBacks = old.cardBacks;
        fresh.currentBack = old.currentBack;
        return fresh;
    }
};

}  // namespace testing_support

/*
 * Plays matching games on a stepped clock and checks what a player sees and hears, and when. A
 * test builds a PlayedLevel for one store, hands it records with play(), usually waits for
 * untilPlayable(), then picks by touch, by key or through the bot. The picks return their time,
 * and the timing checks add the expected delays to it, step the clock there and look at card state
 * and the audio journal. Where a delay is tested, the state is often checked once shortly before
 * it is due and again just after.
 */
#include <algorithm>
#include <set>
#include <tuple>

#include "content/channels.h"
#include "games/card_game.h"
#include "games/cards/card_turn.h"
#include "games/cards/peek_button.h"
#include "games/play_fixture.h"

namespace {

using games_tests::PlayedLevel;
using games_tests::numbersShowMe;
using games_tests::numbersToPicturesTurned;
using games_tests::picturesShowMe;
using games_tests::shapesToThingsTurned;
using games_tests::shippedGame;
using testing_support::frame;

// Returns the first card in dealing order with this pair number, skipping the one passed as other.
// With two cards to a pair, passing one of them yields its partner. The result is null when
// nothing matches, so callers must ask for a pair that is on the board.
core::CardRef cardOfPair(core::Game& game, int pair, const core::CardRef& other = nullptr) {
    for (const auto& card : game.cardGame.cards) {
        if (card->pair == pair && card != other) return card;
    }
    return nullptr;
}

core::CardRef partnerOf(core::Game& game, const core::CardRef& card) { return cardOfPair(game, card->pair, card); }

// A card counts as floating only when its id is in the floaters list and cardFloat is set as well;
// the list alone is not enough.
bool floating(core::Game& game, const core::CardRef& card) {
    const auto& floaters = game.cardGame.floaters;
    return std::find(floaters.begin(), floaters.end(), card->id) != floaters.end() && game.cardGame.cardFloat;
}

// Brings the hand to the card with the arrow keys, the way the bot does.
void pointAt(PlayedLevel& level, const core::CardRef& card) {
    // The path is worked out from where the hand is now, so the key gate has to be open again
    // before this is called. The last check confirms that the presses really ended on the card.
    auto path = autoplay::handPath(level.game(), card);
    ASSERT_TRUE(path.has_value());
    for (auto direction : *path) level.press(autoplay::keyName(direction));
    ASSERT_EQ(level.game().cursorState.targetCard, card);
}

// The matching games of level 14 in its first two records: show-me (layout 1) and traditional (layout 3),
// and the counting game that opens level 1: one after another, each a stop.
std::vector<content::GameRecord> bothModesAndCounting(core::Game& game) {
    return {numbersShowMe(), numbersToPicturesTurned(), shippedGame(game, 1, 1)};
}

class WholeLevel : public ::testing::TestWithParam<core::Store> {};

TEST_P(WholeLevel, TheBotPlaysBothMatchingModesAndACountingGameToTheCloseHeardInTheJournal) {
    PlayedLevel level(GetParam());
    bool remote = level.game().isRemote();
    level.play(14, bothModesAndCounting(level.game()));
    // The bot is allowed wrong picks here, and the next check insists that some happened, so the
    // run also covers wrong pairs being turned back.
    ASSERT_TRUE(level.botPlays(0.3));
    EXPECT_GT(level.botWrongPicks(), 0) << "the bot was to make mistakes";
    EXPECT_TRUE(level.game().levelRun.levelCompleted);

    EXPECT_EQ(level.playsOf("Audio/findTheMatchingNumbers.mp3", content::channel::instruction).size(), 1u);
    EXPECT_EQ(level.playsOf(remote ? "Audio/pickTheNumbersInOrder.mp3" : "Audio/touchTheNumbersInOrder.mp3", content::channel::instruction).size(), 1u);
    auto words = level.cardWords();
    // A lower bound rather than an exact count, since wrong picks make cards speak again. Each of
    // the three games contributes at least four picks.
    EXPECT_GE(words.size(), 4u + 4u + 4u) << "every card says its word when it is picked";
    for (const auto& word : words) EXPECT_NE(word.sound.find("Audio/"), std::string::npos);
    EXPECT_EQ(level.playsOf("Audio/soundShortClap.mp3", content::channel::gameWonClap).size(), 3u) << "one clap for every game won";
    EXPECT_EQ(level.plays(content::channel::praise).size(), 2u) << "praise after each game but the last, which celebrates";
    // The message after << is evaluated only when the check fails, that is when the list has an
    // entry, so front() is not called on an empty list.
    EXPECT_TRUE(level.faults().empty()) << level.faults().front();
}

// Runs the whole-level test once for each profile, naming each run after its store instead of a
// bare index.
INSTANTIATE_TEST_SUITE_P(Profiles, WholeLevel, ::testing::ValuesIn(games_tests::allProfiles()),
                         [](const auto& info) { return games_tests::testNameOf(info.param); });

TEST(MatchingWording, TouchBecomesPickOnTheRemoteDevicesOnly) {
    for (const auto& [store, shown] : {std::tuple{core::Store::googlePlay, "Touch a number, then"},
                                       std::tuple{core::Store::amazonFireTV, "Pick a number, then"},
                                       std::tuple{core::Store::ouya, "Pick a number, then"}}) {
        PlayedLevel level(store);
        level.play(14, {numbersToPicturesTurned(), numbersToPicturesTurned()});
        ASSERT_TRUE(level.untilPlayable());
        EXPECT_EQ(level.game().texts.questionText->text(), shown) << store;
        EXPECT_EQ(level.game().texts.questionTextTwo->text(), "the picture with that many.") << store;
        // Both the capitalised and the lower-case word must change, and in the same sentence; on a
        // touch device the text has to come back untouched.
        EXPECT_EQ(games::deviceWording(level.game(), "Touch it, then touch two"),
                  level.game().isRemote() ? "Pick it, then pick two" : "Touch it, then touch two");
    }
}

// Traditional mode, ten cards: a wrong pair stays up for the time of its larger pair number.
TEST(WrongPair, StaysVisibleForTheTimeOfItsLargerPairNumber) {
    // The time is 100 ms times the larger pair number, whichever card is picked first: 2 then 5
    // gives 500 ms, and so does 5 then 4, while 4 then 1 gives 400 ms.
    for (const auto& [pairA, pairB, shownMs] : {std::tuple{2, 5, 500.0}, std::tuple{1, 3, 300.0}, std::tuple{4, 1, 400.0},
                                                std::tuple{2, 3, 300.0}, std::tuple{5, 4, 500.0}}) {
        PlayedLevel level(core::Store::googlePlay);
        level.play(11, {shapesToThingsTurned(), shapesToThingsTurned()});
        ASSERT_TRUE(level.untilPlayable());
        auto a = cardOfPair(level.game(), pairA), b = cardOfPair(level.game(), pairB);
        level.touch(a);
        level.scenario().stepMs(400);
        double second = level.touch(b);
        // The pair is judged 300 ms after the second touch, and the showing time counts from
        // there. For pairs 2 and 5 the cards must still be up one frame before 800 ms after that
        // touch.
        double judged = second + 300;
        const double shownFor = shownMs;  // a lambda may not capture a structured binding in C++20
        level.stepUntil([&] { return level.now() >= judged + shownFor - frame; });
        EXPECT_TRUE(a->face && b->face) << pairA << "/" << pairB << " turned back before " << shownMs << " ms";
        EXPECT_DOUBLE_EQ(level.game().tunables.showCardsDelay, shownMs);
        // Two frames carry the clock past the deadline and 100 ms more leave room for the turn.
        // The touch listeners are checked only after a further 100 ms.
        level.scenario().stepMs(2 * frame + 100);
        EXPECT_FALSE(a->face || b->face) << pairA << "/" << pairB << " still up after " << shownMs << " ms";
        EXPECT_EQ(dynamic_cast<engine::Image&>(*a->object).path(), games::backImage(level.game()));
        level.scenario().stepMs(100);
        EXPECT_TRUE(a->object->touchListener() && b->object->touchListener()) << "both can be picked again";
    }
}

TEST(WrongPair, PickedDuringAPeekTurnsBackWithTheOthersWhenThePeekCloses) {
    PlayedLevel level(core::Store::googlePlay);
    level.play(11, {shapesToThingsTurned(), shapesToThingsTurned()});
    ASSERT_TRUE(level.untilPlayable());
    auto& game = level.game();
    // The peek stays held through both picks, so the cards are touched while the board is being
    // shown.
    games::peekPressed(game);
    level.scenario().stepMs(300);
    auto a = cardOfPair(game, 1), b = cardOfPair(game, 2);
    level.touch(a);
    level.scenario().stepMs(400);
    level.touch(b);
    // For pairs 1 and 2 the usual turn-back would fall due 300 + 200 = 500 ms after the second
    // touch, so this wait places it well inside the peek. Releasing the peek must then turn these
    // two back along with the others.
    level.scenario().stepMs(1500);
    games::peekReleased(game);
    level.scenario().stepMs(game.tunables.timeToShowAll + 500);
    // Looks at the whole board, not just the two picked cards, because a card left face up or
    // showing a stale picture could be any of them.
    for (const auto& card : game.cardGame.cards) {
        ASSERT_TRUE(card->object);
        EXPECT_FALSE(card->face) << "pair " << card->pair;
        EXPECT_EQ(dynamic_cast<engine::Image&>(*card->object).path(), games::backImage(game)) << "pair " << card->pair;
    }
    EXPECT_TRUE(a->object->touchListener() && b->object->touchListener()) << "both can be picked again";
}

// The peek button is shown on touch builds only, and only in traditional matching.
TEST(PeekButton, ItsFirstAppearanceInARunIsExplainedOnceTheInstructionIsOver) {
    const std::string hint = "Audio/pressAndHoldToPeek.mp3";
    for (core::Store store : {core::Store::googlePlay, core::Store::ouya}) {
        PlayedLevel level(store);
        level.play(11, {shapesToThingsTurned(), shapesToThingsTurned()});
        ASSERT_TRUE(level.botPlays(0));
        auto said = level.playsOf(hint, 11);
        if (store == core::Store::ouya) {
            EXPECT_TRUE(said.empty()) << "no button to explain";
            continue;
        }
        ASSERT_FALSE(said.empty());
        auto voices = level.plays(11);
        // The hint is known to have played, so the search finds it. The check that it is not the
        // first entry is what makes at - 1 valid: something must have been said on the channel
        // before it.
        auto at = std::find_if(voices.begin(), voices.end(), [&](const auto& e) { return e.sound == hint; });
        ASSERT_NE(at, voices.begin());
        const auto& instruction = *(at - 1);
        // Compares start times: the gap between the two starts must be at least the length of the
        // earlier sound, otherwise the hint talked over it or cut it off.
        EXPECT_GE(at->time - instruction.time, level.game().rt.audio().load(instruction.sound)->durationMs)
            << instruction.sound << " is heard out first";
        // Said again in the next game only when a pick cut it short.
        const double lasts = level.game().rt.audio().load(hint)->durationMs;
        // A sound can end early by a fade or by a plain stop, so both kinds of journal entry are
        // gathered as possible cuts.
        auto cuts = level.scenario().journalOf(engine::AudioJournalEntry::Action::fadeOut, 11);
        for (const auto& stop : level.scenario().journalOf(engine::AudioJournalEntry::Action::stop, 11)) cuts.push_back(stop);
        for (std::size_t i = 0; i + 1 < said.size(); ++i) {
            // A cut counts only from the start of the hint until 100 ms before its natural end;
            // one later than that is treated as heard out. The last time the hint was said needs
            // no explanation, so the loop stops one short.
            bool cut = std::any_of(cuts.begin(), cuts.end(), [&](const auto& e) { return e.time >= said[i] && e.time < said[i] + lasts - 100; });
            EXPECT_TRUE(cut) << "said again at " << said[i + 1] << " though heard out at " << said[i];
        }
    }
    // Uses the touch store that does explain the button above, so the silence here comes from the
    // mode and not from the device.
    PlayedLevel showMe(core::Store::googlePlay);
    showMe.play(14, {numbersShowMe(), numbersShowMe()});
    ASSERT_TRUE(showMe.botPlays(0));
    EXPECT_TRUE(showMe.playsOf(hint, 11).empty()) << "show-me has no peek button";
}

TEST(MatchingPick, ATouchIsTakenWithTheGateClosedAKeyIsNot) {
    PlayedLevel level(core::Store::ouya);
    level.play(14, {numbersShowMe(), numbersShowMe()});
    ASSERT_TRUE(level.untilPlayable());
    auto& game = level.game();
    // Closes the gate by hand on a board that is otherwise ready, so it alone can hold the key
    // press back. The touch that follows runs with the gate still closed and must record slot 2 as
    // chosen.
    game.screenState.buttonsActive = false;
    level.press("buttonA");
    EXPECT_TRUE(game.kindState.matching().chosen.empty()) << "a key pick waits for the gate";
    level.touch(games::cardInSlot(game, 2));
    EXPECT_EQ(game.kindState.matching().chosen, std::vector<int>{2}) << "a touch is a touch";
}

// What a board shows a child: in show-me every face is up, in traditional every card shows its back; each
// pair is the two pictures its category names, for a number of the record's range.
struct CategoryBoard {
    const char* what;
    content::GameRecord record;
    bool facesUp;
    // Pointers to members let the table name vocabulary lists before a game exists; the test
    // applies them to the vocabulary of the running level. Several partner lists mean that a pair
    // may take its second picture from any one of them.
    const core::OneBasedList<std::string> core::Vocabulary::*first;
    std::vector<const core::OneBasedList<std::string> core::Vocabulary::*> partners;
};

TEST(MatchingBoard, EachCategoryDealsThePicturesItNamesFaceUpOrDownByItsMode) {
    using V = core::Vocabulary;
    const std::vector<CategoryBoard> boards{
        {"show-me shapes to things of that shape",
         games_tests::matching({{"cards", {{"startRange", 3}, {"endRange", 8}, {"category", "shapeToShapeItem"}}}, {"matching", {{"layout", 12}}}}),
         true, &V::firstShapeSet, {&V::secondShapeSet, &V::thirdShapeSet}},
        {"traditional pictures",
         games_tests::matching({{"cards", {{"startRange", 3}, {"endRange", 8}, {"category", "item"}}},
                                {"matching", {{"mode", "traditional"}, {"layout", 13}, {"numRandom", false}}}}),
         false, &V::pictureSet, {&V::pictureSet}},
        {"show-me colours to their names",
         games_tests::matching({{"cards", {{"endRange", 8}, {"category", "colorToWord"}}}, {"matching", {{"layout", 5}}}}), true,
         &V::firstColorSet, {&V::fourthColorSet}},
    };
    for (const auto& board : boards) {
        SCOPED_TRACE(board.what);
        PlayedLevel level(core::Store::googlePlay);
        level.play(14, {board.record, board.record});
        ASSERT_TRUE(level.untilPlayable());
        const auto& v = level.game().vocabulary;
        const auto& cards = level.game().cardGame.cards;
        // The range is read from the record and not repeated in the table, so a record that leaves
        // out startRange, like the colours one, is checked against its own default.
        const auto& range = board.record.cards;
        std::set<int> numbers;
        for (const auto& card : cards) {
            EXPECT_EQ(card->face, board.facesUp) << card->name;
            auto partner = partnerOf(level.game(), card);
            ASSERT_TRUE(partner) << card->name;
            bool named = false;
            for (int n = range.startRange; n <= range.endRange && !named; ++n) {
                for (auto list : board.partners) {
                    // Sets make the comparison independent of which card of the pair comes first.
                    // For the traditional pictures both names are the same, so each side shrinks
                    // to a single name and still compares equal.
                    auto pair = std::set<std::string>{(v.*board.first)[n], (v.*list)[n]};
                    if (pair == std::set<std::string>{card->name, partner->name}) {
                        named = true;
                        numbers.insert(n);
                    }
                }
            }
            EXPECT_TRUE(named) << card->name << " and " << partner->name << " are not a pair of the category";
        }
        // Both cards of a pair insert the same number, so the set should hold half as many entries
        // as there are cards: four for the eight cards of layout 12. Two pairs sharing a number
        // would make it smaller.
        EXPECT_EQ(static_cast<int>(numbers.size()), static_cast<int>(cards.size()) / 2) << "every pair is another number";
    }
}

// One pick on a remote device, step by step: the flip at once, the card's word, the float, the hand back.
struct PickTimeline {
    const char* what;
    core::Store store;
    // A function pointer, so the record is built inside the test when the row is run.
    content::GameRecord (*record)();
    const char* key;
    // The three delays are counted in milliseconds from the key press, not from one another.
    double wordAfterMs;
    double floatsAfterMs;
    double handBackAfterMs;
};

TEST(MatchingTimeline, APickIsHeardFloatsAndBringsTheHandBackOnTime) {
    const PickTimeline timelines[] = {
        {"traditional: the card turns, speaks at 100 ms, floats from 300 and the hand returns at 450", core::Store::ouya,
         numbersToPicturesTurned, "buttonA", 100, 300, 450},
        {"show-me: the face is up, it speaks at once, floats from 100 and the hand returns at 150", core::Store::amazonFireTV,
         numbersShowMe, "select", 0, 100, 150},
    };
    for (const auto& timeline : timelines) {
        SCOPED_TRACE(timeline.what);
        PlayedLevel level(timeline.store);
        level.play(14, {timeline.record(), timeline.record()});
        ASSERT_TRUE(level.untilPlayable());
        auto& game = level.game();
        auto card = game.cursorState.targetCard;
        double picked = level.press(timeline.key);
        EXPECT_FALSE(game.screenState.buttonsActive);
        // The flip sound is expected in both rows, including show-me, where the face is already
        // up.
        auto flips = level.playsOf("Audio/flip.mp3", content::channel::cardFlip);
        ASSERT_EQ(flips.size(), 1u);
        EXPECT_NEAR(flips.front(), picked, 1);

        // Stops a frame before the float is due. The word comes earlier than the float in both
        // rows, so it must already be in the journal here.
        level.stepUntil([&] { return level.now() >= picked + timeline.floatsAfterMs - frame; });
        EXPECT_FALSE(floating(game, card));
        auto words = level.cardWords();
        ASSERT_EQ(words.size(), 1u) << "the card says its word once";
        EXPECT_NEAR(words.front().time, picked + timeline.wordAfterMs, frame);
        ASSERT_TRUE(card->sound);
        EXPECT_EQ(words.front().sound, card->sound->path);
        // Two frames move the clock from just before the due time to just after it, which pins the
        // change to a narrow window.
        level.scenario().stepMs(2 * frame);
        EXPECT_TRUE(floating(game, card));

        // The gate must stay closed until the hand returns, so it is checked on both sides of that
        // moment as well.
        level.stepUntil([&] { return level.now() >= picked + timeline.handBackAfterMs - frame; });
        EXPECT_FALSE(game.screenState.buttonsActive);
        level.scenario().stepMs(2 * frame);
        EXPECT_TRUE(game.screenState.buttonsActive) << "the hand is back";
        EXPECT_NE(game.cursorState.targetCard, card) << "the floating card is skipped";
    }
}

// In show-me matching the partner is judged a match at once (no wrong pair yet), hops and bursts.
TEST(MatchingTimeline, AShowMePartnerHopsOnTheTickAfterItIsJudged) {
    PlayedLevel level(core::Store::amazonFireTV);
    level.play(14, {numbersShowMe(), numbersShowMe()});
    ASSERT_TRUE(level.untilPlayable());
    auto& game = level.game();
    auto card = game.cursorState.targetCard;
    double picked = level.press("select");
    // Show-me gives the hand back 150 ms after a pick. Until then the gate is closed and the arrow
    // keys pointAt sends would be lost.
    level.stepUntil([&] { return level.now() >= picked + 150 + frame; });
    pointAt(level, partnerOf(game, card));
    double second = level.press("select");
    // Show-me judges a pair 100 ms after the second pick and the hop starts on the following tick,
    // so two extra frames are enough to see it begin.
    level.stepUntil([&] { return level.now() >= second + 100 + 2 * frame; });
    EXPECT_TRUE(card->removing);
    auto hops = level.playsOf("Audio/corner.mp3", content::channel::hop);
    ASSERT_EQ(hops.size(), 1u);
    EXPECT_NEAR(hops.front(), second + 100 + frame, frame) << "a match hops on the timer tick after it is judged";
    // Covers the 300 ms hop with time to spare; by then the card must have faded out and the pair
    // been counted.
    level.scenario().stepMs(400);
    EXPECT_EQ(card->object->alpha, 0);
    EXPECT_EQ(game.kindState.matching().correctNum, 1);
}

TEST(MatchingWin, TheClapSoundsOnlyWithSoundsOnAndTheWinCountsOnce) {
    for (bool sounds : {true, false}) {
        PlayedLevel level(core::Store::googlePlay);
        // Set before play(), so the setting holds from the first sound of the level.
        level.game().savedData.enableSounds = sounds;
        double started = level.now();
        level.play(14, {numbersShowMe(), picturesShowMe()});
        ASSERT_TRUE(level.untilPlayable());
        auto& game = level.game();
        double lastPick = 0;
        for (int pair = 1; pair <= game.kindState.matching().totalPairs; ++pair) {
            auto card = cardOfPair(game, pair);
            level.touch(card);
            level.scenario().stepMs(200);
            // Each pass overwrites the time, leaving that of the pick which wins the game.
            lastPick = level.touch(partnerOf(game, card));
            // Lets a found pair finish judging and hopping, about 400 ms, before the next is
            // touched. The last pair gets no such wait, because the clock must not run past the
            // moments measured from it.
            if (pair < game.kindState.matching().totalPairs) level.scenario().stepMs(500);
        }
        // Judged at 100 ms, hops from the next tick for 300 ms (the tween ends a frame after it), the win,
        // and the lines fade for 700 ms.
        double won = lastPick + 100 + frame + 300 + frame;
        // Looks 10 ms before the 700 ms fade ends, when the question must already be almost
        // invisible.
        level.stepUntil([&] { return level.now() >= won + 690; });
        EXPECT_EQ(level.playsOf("Audio/soundShortClap.mp3", content::channel::gameWonClap).size(), sounds ? 1u : 0u);
        if (!sounds) {
            // With sounds off some channels may still play, so the check is on the channel number
            // of each entry since the start, not on silence.
            for (const auto& entry : level.plays())
                if (entry.time >= started) {
                    EXPECT_LE(entry.channel, 5) << entry.sound << " with sounds off";
                }
        }
        EXPECT_LT(game.texts.questionText->alpha, 0.01) << "the question fades out";
        if (sounds) {
            EXPECT_NEAR(level.playsOf("Audio/soundShortClap.mp3", content::channel::gameWonClap).front(), won, frame);
        }
        // Of the two records one is won: one game remains and the second is current. A win counted
        // twice would move both numbers further.
        EXPECT_EQ(game.levelRun.numGamesLeft, 1) << "one win, one stop";
        EXPECT_EQ(game.levelRun.curGame, 2);
        EXPECT_EQ(level.plays(content::channel::praise).size(), sounds ? 1u : 0u) << "praised once";
    }
}

}  // namespace

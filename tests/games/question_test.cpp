/*
 * Starts question games from shipped or made-up records and checks the written lines, the spoken
 * clips and the judging of picks. The fixture starts a level with one record, notes where the
 * sound journal stood, and later reads the instruction channel from that point. Expected texts and
 * clips are built from the options the running game holds, so they follow its draws. One table
 * covers the kinds of question; two further tests look at what a pick cancels and at how the row
 * closes up after a wrong card.
 */
#include "content/channels.h"
#include "games/choice_fixture.h"
#include "games/game_records.h"
#include "games/choices/choice_row.h"
#include "games/question/add_question.h"

#include <algorithm>
#include <cmath>

namespace {

class Question : public testing_support::ChoiceGameTest {
public:
    // Starts game `number` of the shipped level `level` as the first game of a level.
    void play(int level, int number) {
        // A game must be running before its shipped content can be read; the other overload then
        // starts afresh with the chosen record. Game numbers count from 1, so play(1, 3) reads
        // index 2.
        startOn(core::Store::googlePlay, {});
        play(game().content->levelGames(level)->games.at(static_cast<std::size_t>(number - 1)));
    }
    // Starts the record as the first game of a level.
    void play(const content::GameRecord& record) {
        startOn(core::Store::googlePlay, {record});
        // Noted after the start but before the level begins, so sounds of the start-up are not
        // taken for the question's voice.
        spokenFrom = scenario->journal().size();
        startLevel();
    }
    // The instruction channel's plays since the game started: file and time after the first.
    std::vector<std::pair<std::string, double>> voices() {
        // Times are relative to the first clip heard: if that plays at 5210 and the next at 6023,
        // the difference of 813 is reported as 800.
        std::vector<std::pair<std::string, double>> heard;
        const auto& journal = scenario->journal();
        for (std::size_t i = spokenFrom; i < journal.size(); ++i) {
            const auto& e = journal[i];
            if (e.action != engine::AudioJournalEntry::Action::play || e.channel != content::channel::instruction) continue;
            // Timers fire on the first frame at or after their time: to the nearest 100 ms.
            heard.push_back({e.sound, heard.empty() ? 0 : std::round((e.time - firstVoiceAt) / 100) * 100});
            // Set as soon as the first clip is stored, because the times of the later ones are
            // measured from it.
            if (heard.size() == 1) firstVoiceAt = e.time;
        }
        return heard;
    }
    std::string path(const engine::SoundRef& sound) { return sound ? sound->path : "(none)"; }
    std::string word(const std::string& name) { return path(game().sounds.word(name)); }
    std::string numberWord(int n) { return path(game().sounds.gameNumSounds[n]); }
    // Asks the game's own judgement, so the answer follows the options and card ids as they are
    // now; null when no card answers.
    core::CardRef rightCard() {
        for (const auto& c : game().cardGame.cards)
            if (games::answersCurrentQuestion(game(), *c)) return c;
        return nullptr;
    }
    core::CardRef wrongCard() {
        for (const auto& c : game().cardGame.cards)
            if (!games::answersCurrentQuestion(game(), *c)) return c;
        return nullptr;
    }
    // The instruction, then the cards' words left to right, each right after the clip before it (the time
    // of a word said as soon as the one before ends is left open: -1).
    std::vector<std::pair<std::string, double>> thenTheCards(const engine::SoundRef& instruction) {
        // A copy is sorted, so the game's own order of cards stays as it was.
        auto cards = game().cardGame.cards;
        std::stable_sort(cards.begin(), cards.end(), [](const auto& a, const auto& b) { return a->object->x < b->object->x; });
        std::vector<std::pair<std::string, double>> expected{{path(instruction), 0}};
        // The -1 is replaced by the heard time before comparing, so for the cards' words the clip
        // and its place in the order are checked, not the moment.
        for (const auto& card : cards) expected.push_back({path(card->sound), -1});
        return expected;
    }
    std::string line(int n) { return (n == 1 ? game().texts.questionText : game().texts.questionTextTwo)->text(); }

    // Index in the sound journal of the first entry that belongs to the current game.
    std::size_t spokenFrom = 0;
    double firstVoiceAt = 0;
};

// One kind of question. The record is asked for before its game starts; the voices and lines are
// asked for afterwards, since they read what that game drew. A null voices function leaves the
// speech unchecked.
struct Kind {
    const char* what;
    std::function<content::GameRecord(Question&)> record;
    std::function<std::vector<std::pair<std::string, double>>(Question&)> voices;
    std::function<std::pair<std::string, std::string>(Question&)> lines;
};

TEST_F(Question, EveryKindComposesItsLineSpeaksAndJudges) {
    const std::vector<Kind> kinds{
        {"How many", [](Question& q) { return q.game().content->levelGames(1)->game(3); },
         [](Question& q) { return std::vector<std::pair<std::string, double>>{{q.path(q.game().sounds.howManySound), 0}, {q.word(q.game().options.question().questionTwo), 800}}; },
         [](Question& q) { return std::pair{"How many " + q.game().options.question().questionTwo + "?", std::string()}; }},
        {"How many in pictures of five", [](Question&) { return games_tests::howManyInFives(); }, nullptr,
         [](Question& q) {
             // The drawn picture decides the noun, so the expected line can only be made once the
             // game has drawn it.
             int entry = *q.game().drawMemory.randomGroupImage;
             return std::pair{std::string(entry == 3 ? "How many tomatoes?" : "How many backpacks?"), std::string()};
         }},
        {"How many are", [](Question&) { return games_tests::howManyAre(); },
         [](Question& q) { return std::vector<std::pair<std::string, double>>{{q.path(q.game().sounds.howManyAreSound), 0}, {q.word(q.game().options.question().questionTwo), 1000}}; },
         [](Question& q) { return std::pair{"How many are " + q.game().options.question().questionTwo + "?", std::string()}; }},
        {"How many more apples", [](Question&) { return games_tests::howManyMoreApples(); },
         [](Question& q) {
             const auto& o = q.game().options.question();
             bool apples = o.appleGameImage == "apples";
             int target = *o.questionTwoNumber();
             // The spoken fruit follows the number: a target of 1 with apples expects "apple", a
             // target of 4 "apples".
             std::string fruit = target == 1 ? (apples ? "apple" : "banana") : o.appleGameImage;
             return std::vector<std::pair<std::string, double>>{
                 {q.path(apples ? q.game().sounds.howManyMoreApplesSound : q.game().sounds.howManyMoreBananasSound), 0},
                 {q.numberWord(target), 2300}, {q.word(fruit), 2900}};
         },
         [](Question& q) {
             const auto& o = q.game().options.question();
             return std::pair{"How many more " + o.appleGameImage + " do ", "you need to make " + o.questionTwo + " " + o.appleGameImage + "?"};
         }},
        {"How many apples to take away", [](Question&) { return games_tests::howManyApplesToTakeAway(); },
         [](Question& q) {
             const auto& o = q.game().options.question();
             bool apples = o.appleGameImage == "apples";
             int left = *o.questionTwoNumber();
             std::string fruit = left == 1 ? (apples ? "apple" : "banana") : o.appleGameImage;
             return std::vector<std::pair<std::string, double>>{
                 {q.path(apples ? q.game().sounds.howManyApplesSound : q.game().sounds.howManyBananasSound), 0},
                 {q.numberWord(left), 2900}, {q.word(fruit), 3500}};
         },
         [](Question& q) {
             const auto& o = q.game().options.question();
             // Only the fruit after the number changes form: with 1 left the second line ends "to
             // leave 1 apple?", while the first line still says "apples".
             std::string fruit = o.questionTwo == "1" ? (o.appleGameImage == "apples" ? "apple" : "banana") : o.appleGameImage;
             return std::pair{"How many " + o.appleGameImage + " do you need ", "to take away to leave " + o.questionTwo + " " + fruit + "?"};
         }},
        {"Which card has the most or least", [](Question& q) { return q.game().content->levelGames(1)->game(2); },
         [](Question& q) {
             // The drawn word picks the instruction clip; the cards' own words must then follow
             // from left to right.
             bool most = q.game().options.question().questionTwo == "most";
             return q.thenTheCards(most ? q.game().sounds.whichCardMostSound : q.game().sounds.whichCardLeastSound);
         },
         [](Question& q) { return std::pair{"Which card has the " + q.game().options.question().questionTwo + " items?", std::string()}; }},
        {"Which number comes first or last", [](Question&) { return games_tests::whichNumberFirstOrLast(); },
         [](Question& q) {
             bool first = q.game().options.question().questionTwo == "first";
             return q.thenTheCards(first ? q.game().sounds.whichNumberFirstSound : q.game().sounds.whichNumberLastSound);
         },
         [](Question& q) { return std::pair{"Which number comes " + q.game().options.question().questionTwo + "?", std::string()}; }},
        {"Which one is a shape", [](Question&) { return games_tests::whichShape(); },
         [](Question& q) {
             const auto& two = q.game().options.question().questionTwo;
             // "oval" and "octagon" need "an", which is a different instruction clip and not just
             // a different written line.
             bool an = two == "oval" || two == "octagon";
             return std::vector<std::pair<std::string, double>>{{q.path(an ? q.game().sounds.whichOneIsAnSound : q.game().sounds.whichOneIsASound), 0}, {q.word(two), 1100}};
         },
         [](Question& q) {
             const auto& two = q.game().options.question().questionTwo;
             bool an = two == "oval" || two == "octagon";
             return std::pair{std::string(an ? "Which one is an " : "Which one is a ") + two + "?", std::string()};
         }},
        {"Which one is a colour", [](Question&) { return games_tests::whichColour(); },
         [](Question& q) { return std::vector<std::pair<std::string, double>>{{q.path(q.game().sounds.whichOneIsSound), 0}, {q.word(q.game().options.question().questionTwo), 1100}}; },
         [](Question& q) { return std::pair{"Which one is " + q.game().options.question().questionTwo + "?", std::string()}; }},
    };
    for (const auto& kind : kinds) {
        SCOPED_TRACE(kind.what);
        // Gives the record function a running game to read content from; play then starts another
        // with the record it returns.
        startOn(core::Store::googlePlay, {});
        play(kind.record(*this));
        auto [first, second] = kind.lines(*this);
        EXPECT_EQ(line(1), first);
        EXPECT_EQ(line(2), second);
        if (kind.voices) {
            // Long enough for the delayed clips to start, the latest fixed one being due at 3500
            // ms, before the journal is read.
            scenario->stepMs(6000);
            auto heard = voices();
            auto expected = kind.voices(*this);
            // The loop stops at the shorter list, so a missing or extra clip shows up as a failed
            // comparison below and not as a read past the end.
            for (std::size_t i = 0; i < expected.size() && i < heard.size(); ++i)
                if (expected[i].second < 0) expected[i].second = heard[i].second;
            EXPECT_EQ(heard, expected);
        }
        auto right = rightCard();
        ASSERT_TRUE(right) << "the answer is among the cards";
        auto wrong = wrongCard();
        ASSERT_TRUE(wrong);
        // The wrong card goes first, because the right one ends the game and would leave nothing
        // to refuse.
        touch(wrong);
        EXPECT_FALSE(game().cardGame.correctAnswer) << "a wrong card is refused";
        EXPECT_DOUBLE_EQ(wrong->xImage->alpha, 1);
        // Picks are closed for a moment after a wrong card; touching the right one sooner would
        // not test its judging.
        ASSERT_TRUE(stepUntil([&] { return game().screenState.buttonsActive; }, 1000));
        touch(right);
        EXPECT_TRUE(game().cardGame.correctAnswer) << "the right card is taken";
        ASSERT_TRUE(stepUntil([&] { return !game().levelRun.countTime; }, 1500)) << "the win follows";
    }
}

TEST_F(Question, APickCancelsTheDelayedVoiceAndTheGameEndsAfterTheRightCard) {
    play(1, 3);
    // Counted before the touch. In this game the picture's word is due 800 ms after the
    // instruction, so the pick comes while it is still waiting.
    int picture = plays(word(game().options.question().questionTwo), content::channel::instruction);
    auto right = rightCard();
    touch(right);
    // Goes well past those 800 ms, so a word that was not cancelled would have been played by now.
    scenario->stepMs(1500);
    EXPECT_EQ(plays(word(game().options.question().questionTwo), content::channel::instruction), picture) << "the counted picture's word never comes";
    // Counted after the right card's own effects, so a flip added by the touches below would show
    // as a difference.
    int flips = plays(game().sounds.flipSound->path, content::channel::cardFlip);
    for (const auto& c : game().cardGame.cards) {
        if (c->object && c != right) touch(c);
    }
    EXPECT_EQ(plays(game().sounds.flipSound->path, content::channel::cardFlip), flips) << "after the right card nothing more is picked";
}

TEST_F(Question, MostWithCardsThreeFiveFour) {
    play(1, 9);
    // The question and the ids are overwritten after the deal, which fixes the answer whatever was
    // drawn: with 3, 5 and 4 and "most", the middle card is right.
    game().options.question().questionTwo = "most";
    auto& cards = game().cardGame.cards;
    ASSERT_EQ(cards.size(), 3u);
    cards[0]->id = 3;
    cards[1]->id = 5;
    cards[2]->id = 4;
    // The touch arrives on the next frame, so the 700 ms are measured from there.
    double pickedAt = now() + engine::Runtime::frameMs;
    touch(cards[0]);
    ASSERT_TRUE(stepUntil([&] { return game().screenState.buttonsActive; }, 1500));
    EXPECT_NEAR(now() - pickedAt, 700, 20) << "the gate reopens 700 ms after a wrong pick";
    // With the first card gone, cards 1 and 2 are expected at slots 4 and 6. Slot positions are in
    // layout units and are converted to those of the card group before comparing.
    for (int i : {1, 2}) {
        double slot = games::layoutToGroup(game(), {games::slotX(game(), 2 + 2 * i), 0}).x;
        EXPECT_NEAR(cards[static_cast<std::size_t>(i)]->object->x, slot, 1e-6) << "the two left re-centre";
    }
    EXPECT_EQ(game().choices.row, 2);
    // The card with 5 must still be taken as right after it has moved to its new slot.
    touch(cards[1]);
    EXPECT_TRUE(game().cardGame.correctAnswer);
}

}  // namespace

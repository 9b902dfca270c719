/*
 * Chooses the spoken instruction for the current game and plays it in parts. playInstructionsAudio
 * builds a list of clips by the game's kind, adds the words of the problem and hands the list to
 * speak, which plays one part and sets a timer for the next. Only one part is ever scheduled at a
 * time, in levelRun.questionAudioTimer, so dropping that handle stops the whole rest. Equation and
 * sequence games go through their lines in turn, with counters kept in levelRun.turns; a replay
 * does not advance them.
 */
#include "level/instructions.h"

#include <algorithm>
#include <memory>

#include "content/channels.h"
#include "content/game_record.h"
#include "input/game_keys.h"
#include "level/problem_sentence.h"
#include "level/sound_player.h"

namespace level {

namespace {

using core::SoundBank;

// A voice line and, for some questions, what follows it: each part starts the given time after the one
// before.
struct VoicePart {
    // May be null, as when a number has no clip; the part then still holds its place in the
    // timing.
    engine::SoundRef sound;
    // Counted from the start of the part before, not from its end. The first part's value is not
    // used, since it plays at once.
    double afterMs = 0;
};
using Voice = std::vector<VoicePart>;

// Decided at the time of speaking, so a replay follows the input in use then. Rows that give the
// same clip twice have one wording for both.
engine::SoundRef variant(const core::Game& game, engine::SoundRef SoundBank::*touch, engine::SoundRef SoundBank::*pick) {
    return game.sounds.*(game.keysInUse() ? pick : touch);
}

// Matching categories with a spoken instruction of their own, in the order they are tried.
struct MatchingVoice {
    const char* category;
    const char* firstLine;  // a first question line that asks for the same, or null
    engine::SoundRef SoundBank::*touch;
    engine::SoundRef SoundBank::*pick;
};
constexpr MatchingVoice matchingVoices[] = {
    {"numbersToGroups", nullptr, &SoundBank::numbersAndGroupsInstructions, &SoundBank::numbersAndGroupsInstructions2},
    {"shapeToShape", "Find the matching shapes!", &SoundBank::shapesMatchingInstructions, &SoundBank::shapesMatchingInstructions},
    {"shapeToShapeItem", nullptr, &SoundBank::shapesAndItemsMatchingInstructions, &SoundBank::shapesAndItemsMatchingInstructions2},
    {"colorToColor", "Find the matching colors!", &SoundBank::colorsMatchingInstructions, &SoundBank::colorsMatchingInstructions},
    {"item", nullptr, &SoundBank::itemMatchingInstructions, &SoundBank::itemMatchingInstructions},
    {"shapeItemToShapeItem", nullptr, &SoundBank::shapesMatchingInstructions, &SoundBank::shapesMatchingInstructions},
    {"colorToColorItem", nullptr, &SoundBank::colorsAndItemsMatchingInstructions, &SoundBank::colorsAndItemsMatchingInstructions2},
    {"colorItemToColorItem", nullptr, &SoundBank::colorItemsMatchingInstructions, &SoundBank::colorItemsMatchingInstructions2},
    {"numbersToNumbers", nullptr, &SoundBank::numbersMatchingInstructions, &SoundBank::numbersMatchingInstructions},
    {"groupsToGroups", nullptr, &SoundBank::groupsMatchingInstructions, &SoundBank::groupsMatchingInstructions},
    {"dotsToDots", nullptr, &SoundBank::dotsMatchingInstructions, &SoundBank::dotsMatchingInstructions},
    {"numbersToDots", nullptr, &SoundBank::numbersAndDotsMatchingInstructions, &SoundBank::numbersAndDotsMatchingInstructions},
    {"colorToWord", nullptr, &SoundBank::colorsAndWordsMatchingInstructions, &SoundBank::colorsAndWordsMatchingInstructions},
    {"colorItemToWord", nullptr, &SoundBank::colorItemsAndWordsMatchingInstructions,
     &SoundBank::colorItemsAndWordsMatchingInstructions},
};

Voice matchingVoice(const core::Game& game, const content::GameRecord& record) {
    for (const auto& voice : matchingVoices) {
        bool byLine = voice.firstLine && record.question.line1 == voice.firstLine;
        // The first row that fits wins, by category or by line. A record of category "item" whose
        // first line is "Find the matching colors!" stops at the colorToColor row, which comes
        // before the item row, so the order of the table matters.
        if (content::nameOf(record.cards.category) == voice.category || byLine) return {{variant(game, voice.touch, voice.pick)}};
    }
    return {};
}

Voice equationVoice(core::Game& game, bool replay) {
    auto& lines = game.sounds.solveTheEquationSound;
    auto& next = game.levelRun.turns.currentEquationVO;
    if (lines.empty()) return {};
    // A replay gives the first line, whichever was heard last, and leaves the turn alone.
    if (replay) return {{lines[1]}};
    // The clamp keeps a counter that is too high inside the list: 5 with three lines plays the
    // third, and the turn then goes back to 1.
    engine::SoundRef line = lines[std::clamp(next, 1, lines.size())];
    // With three lines the turns run 1, 2, 3, 1. walkToNextStop also sets this counter back to 1.
    next = next >= lines.size() ? 1 : next + 1;
    return {{line}};
}

Voice sequenceVoice(core::Game& game, const content::GameRecord& record, bool replay) {
    static constexpr const char* whatComesNext = "What comes next?";
    static constexpr const char* whatsMissing = "What's missing?";
    const std::string& line = record.question.line1;
    auto& run = game.levelRun;
    auto& next = game.levelRun.turns.currentSequenceVO;
    // Both questions share one counter, so a change from one to the other starts the new question
    // at its first line. After two rounds of "What comes next?" the counter is 3, and "What's
    // missing?" still begins at 1.
    if ((run.turns.prevSequenceVO == whatComesNext && line == whatsMissing) ||
        (run.turns.prevSequenceVO == whatsMissing && line == whatComesNext)) {
        next = 1;
    }
    // A first line that is neither text takes the clips of "What's missing?".
    const auto& lines = line == whatComesNext ? game.sounds.whatComesNextSound : game.sounds.whatsMissingSound;
    Voice voice;
    if (!lines.empty()) {
        voice.push_back({lines[replay ? 1 : std::clamp(next, 1, lines.size())]});
        if (!replay) next = next >= lines.size() ? 1 : next + 1;
    }
    // Stored on a replay too, and also when there was no clip to play.
    run.turns.prevSequenceVO = line;
    return voice;
}

// The question's number, read out by value.
engine::SoundRef numberWord(const core::Game& game) {
    auto value = game.options.question().questionTwoNumber();
    const auto& words = game.sounds.gameNumSounds;
    // Null when the question has no number or the number has no clip.
    return value && words.contains(*value) ? words[*value] : nullptr;
}

// The apples questions: the question, the number, then the fruit, singular for one.
Voice fruitVoice(const core::Game& game, engine::SoundRef SoundBank::*apples, engine::SoundRef SoundBank::*bananas,
                 double numberAfterMs) {
    const auto& o = game.options.question();
    bool isApples = o.appleGameImage == "apples";
    // A question without a number compares unequal to 1 and so takes the plural.
    bool one = o.questionTwoNumber() == 1;
    std::string fruit = one ? (isApples ? "apple" : "banana") : o.appleGameImage;
    // For one banana to take away, the question starts at 0, "one" at 2900 ms and "banana" 600 ms
    // later, at 3500 ms.
    return {{game.sounds.*(isApples ? apples : bananas)},
            {numberWord(game), numberAfterMs},
            {game.sounds.word(fruit), 600}};
}

Voice questionVoice(const core::Game& game) {
    using core::Ask;
    const auto& o = game.options.question();
    const auto& s = game.sounds;
    // The delays are fixed numbers chosen per question, not read from the clips, so a clip of
    // another length needs its delay adjusted here.
    switch (o.ask()) {
        case Ask::applesToMake:
            return fruitVoice(game, &SoundBank::howManyMoreApplesSound, &SoundBank::howManyMoreBananasSound, 2300);
        case Ask::applesToTakeAway: return fruitVoice(game, &SoundBank::howManyApplesSound, &SoundBank::howManyBananasSound, 2900);
        case Ask::howMany: return {{s.howManySound}, {s.word(o.questionTwo), 800}};
        case Ask::howManyAre: return {{s.howManyAreSound}, {s.word(o.questionTwo), 1000}};
        case Ask::first: return {{s.whichNumberFirstSound}};
        case Ask::last: return {{s.whichNumberLastSound}};
        case Ask::most: return {{s.whichCardMostSound}};
        case Ask::least: return {{s.whichCardLeastSound}};
        case Ask::sum: return {{s.whichTwoAddSound}, {numberWord(game), 2000}};
        case Ask::whichOne: {
            bool shape = o.numOrGroup == content::CardCategory::shape || o.numOrGroup == content::CardCategory::shapeItem;
            // Shapes have their own question clips, with "an" for oval and octagon and "a" for the
            // others; what is not a shape gets the plain question.
            engine::SoundRef first = !shape                                                  ? s.whichOneIsSound
                                     : (o.questionTwo == "oval" || o.questionTwo == "octagon") ? s.whichOneIsAnSound
                                                                                               : s.whichOneIsASound;
            return {{first}, {s.word(o.questionTwo), 1100}};
        }
        case Ask::other: break;
    }
    return {};
}

// The peek button, shown on touch builds, is explained on its first appearance in a run, once the
// instruction has been heard. It is about the button, not the instruction, so a pick does not cancel the
// wait; but a pick silences the voice, and an explanation cut short (or a game left before it) is given
// again when the button next appears.
void explainPeekOnce(core::Game& game, const Voice& voice) {
    constexpr double gapMs = 400;
    constexpr double heardOutMs = 100;  // before its end, the clip must still be playing
    const auto& state = game.cardGame;
    const auto& explanation = game.sounds.peekExplanation;
    bool shown = game.options.gameplayMode() == core::GameplayMode::traditionalMatching && !game.isRemote();
    // An empty voice has to be ruled out here, because its first part is read just below.
    if (!shown || state.peekExplained || voice.empty() || !explanation || !game.layers.cardGroup) return;
    const auto& instruction = voice.front().sound;
    engine::Ref<engine::DisplayObject> cards(game.layers.cardGroup);
    // An instruction of 2500 ms puts the explanation at 2900 ms; one without a clip counts as 0 ms
    // long. The wait is tied to the card group of this game.
    game.rt.afterFor(cards, (instruction ? instruction->durationMs : 0) + gapMs, [&game, cards] {
        const auto& clip = game.sounds.peekExplanation;
        level::playReservedChannel(game, clip, content::channel::instruction);
        // For a clip of 4000 ms the check comes at 3900 ms. If a pick has silenced the channel by
        // then, the flag stays false and the explanation can be given again.
        game.rt.afterFor(cards, std::max(0.0, clip->durationMs - heardOutMs), [&game] {
            if (game.rt.audio().isPlaying(content::channel::instruction)) game.cardGame.peekExplained = true;
        });
    });
}

// Plays part `index` now and schedules the next one through the one question timer.
void speak(core::Game& game, std::shared_ptr<const Voice> voice, std::size_t index) {
    // The list is shared with the timer's callback, which keeps it alive until the last part has
    // started.
    level::playReservedChannel(game, (*voice)[index].sound, content::channel::instruction);
    if (index + 1 >= voice->size()) return;
    game.levelRun.questionAudioTimer = game.rt.own(game.rt.after((*voice)[index + 1].afterMs, [&game, voice, index] {
        // Reset before the call below, which stores the next part's timer in the same field;
        // resetting afterwards would cancel that timer.
        game.levelRun.questionAudioTimer.reset();
        speak(game, voice, index + 1);
    }));
}

// The problem follows the instruction word after word, each clip as soon as the one before has ended, so
// that it sounds like one sentence.
constexpr double afterInstructionMs = 100;
constexpr double betweenWordsMs = 40;

// Turns clip lengths into start times. After an instruction of 2000 ms the first word starts 2100
// ms later; if that word lasts 500 ms, the second follows 540 ms after it. Without an instruction
// the words are left out too.
void appendProblem(const core::Game& game, Voice& voice) {
    auto words = problemSentence(game);
    if (words.empty() || voice.empty()) return;
    double gap = afterInstructionMs;
    for (auto& word : words) {
        const auto& before = voice.back().sound;
        // The length is read through the reference before the list grows, as growing may move its
        // parts and leave the reference dangling.
        voice.push_back({word, (before ? before->durationMs : 0) + gap});
        gap = betweenWordsMs;
    }
}

bool replayAllowed(const core::Game& game) { return game.screenState.buttonsActive; }

}  // namespace

void cancelQuestionAudio(core::Game& game) { game.levelRun.questionAudioTimer.reset(); }

void silenceInstruction(core::Game& game) {
    // Short enough to be over before the next voice, long enough not to click.
    constexpr double cutMs = 15;
    // Cancelled as well as faded, or the next part would start on the channel once the fade was
    // over.
    cancelQuestionAudio(game);
    game.rt.audio().fadeOut(content::channel::instruction, cutMs);
}

void playInstructionsAudio(core::Game& game, bool replay) {
    const content::GameRecord* record = game.options.gameOptions;
    if (!record) return;
    Voice voice;
    switch (record->gameType) {
        case content::GameKind::matching:
            voice = matchingVoice(game, *record);
            // Called ahead of speak but within the same call, so its wait counts from the start of
            // the instruction. A replay skips it and so sets no second explanation going.
            if (!replay) explainPeekOnce(game, voice);
            break;
        case content::GameKind::equation: voice = equationVoice(game, replay); break;
        case content::GameKind::counting: voice = {{variant(game, &SoundBank::countingSound, &SoundBank::countingSound2)}}; break;
        case content::GameKind::sequence: voice = sequenceVoice(game, *record, replay); break;
        case content::GameKind::question:
            // A part still waiting from an earlier reading must go first: if the new voice comes
            // back empty, speak is not reached and would not replace the timer.
            cancelQuestionAudio(game);
            voice = questionVoice(game);
            break;
    }
    appendProblem(game, voice);
    if (voice.empty()) return;
    speak(game, std::make_shared<const Voice>(std::move(voice)), 0);
}

void attachInstructionsTouch(core::Game& game) {
    game.texts.questionHitBox->setTouchListener([&game](const engine::TouchEvent& event) {
        // The gate is looked at on each touch, not when attaching, so the listener can stay on
        // while the gate opens and closes. Only the start of a touch replays, though true is
        // returned for every phase.
        if (event.phase == engine::TouchPhase::began && replayAllowed(game)) playInstructionsAudio(game, true);
        return true;
    });
    auto keys = game.rt.own(input::listenForGameKeys(game, [&game](const input::GameKey& key) {
        // Acts on the press alone, so letting the key go does not replay a second time.
        if (key.pressed && key.keyName == "buttonY" && replayAllowed(game)) playInstructionsAudio(game, true);
    }));
    // Each attach adds a handle to the list, and a second one without a detach between would make
    // one press replay twice.
    if (keys) game.levelRun.instructionKeys.push_back(std::move(keys));
}

// May run with nothing attached: a missing hit box is skipped and clearing an empty list does
// nothing. Emptying the list drops the handles and with them the key listeners.
void detachInstructionsTouch(core::Game& game) {
    if (game.texts.questionHitBox) game.texts.questionHitBox->setTouchListener(nullptr);
    game.levelRun.instructionKeys.clear();
}

}  // namespace level

/*
 * Checks how typed input becomes an edited line, first on a TextEntry alone and then through the
 * running engine. The TextEntry tests hand it keys and text events directly and compare the
 * Outcome of a call with the text it leaves. The fixture tests send input through the runtime,
 * where a key meets a capture first, then the active receiver, then the listeners. Their callbacks
 * append to one shared list, so a single comparison shows both who heard an event and in what
 * order.
 */
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/text_entry.h"
#include "engine_fixture.h"

namespace engine_tests {
namespace {

using engine::KeyEvent;
using engine::KeyPhase;
using engine::TextEntry;
using engine::TextEvent;
using engine::TextPhase;
using Outcome = TextEntry::Outcome;

KeyEvent down(const std::string& name) { return KeyEvent{name, 0, KeyPhase::down}; }

TEST(TextEntry, BackspaceTakesAwayWholeCharactersOfEveryLength) {
    TextEntry entry(20);
    entry.set("aé李😀");  // one, two, three and four bytes
    const std::vector<std::string> after{"aé李", "aé", "a", ""};
    for (const auto& expected : after) {
        EXPECT_EQ(entry.applyKey(down("backspace")), Outcome::changed);
        EXPECT_EQ(entry.text(), expected);
    }
    // With nothing left to remove, backspace reports unchanged instead of failing.
    EXPECT_EQ(entry.applyKey(down("backspace")), Outcome::unchanged);
}

TEST(TextEntry, KeepsAtMostItsLettersAndNeverAControlOrAStrayByte) {
    TextEntry entry(3);
    // The tab and the lone continuation byte 0x80 are dropped, which leaves Z, o and ë. The limit
    // of 3 counts characters, not bytes: this text is four bytes long and exactly full, so the "x"
    // that follows is refused.
    EXPECT_EQ(entry.add("Zo\të\x80"), Outcome::changed);
    EXPECT_EQ(entry.text(), "Zoë");
    EXPECT_EQ(entry.add("x"), Outcome::unchanged);
    EXPECT_EQ(engine::utf8Length(entry.text()), 3u);
    // 0xE6 opens a three-byte character but one byte follows it, so the result tests false.
    EXPECT_FALSE(engine::utf8Length("\xE6\x9D"));  // a character cut short
}

TEST(TextEntry, EnterFinishesEscapeGivesUpOtherKeysAndReleasesDoNothing) {
    TextEntry entry(20);
    entry.set("Bo");
    EXPECT_EQ(entry.applyKey(down("return")), Outcome::done);
    EXPECT_EQ(entry.applyKey(down("keypad enter")), Outcome::done);
    EXPECT_EQ(entry.applyKey(down("escape")), Outcome::cancelled);
    EXPECT_EQ(entry.applyKey(down("left")), Outcome::unchanged);
    // If the release acted as well, one press of backspace would take away two characters.
    EXPECT_EQ(entry.applyKey(KeyEvent{"backspace", 0, KeyPhase::up}), Outcome::unchanged);
    EXPECT_EQ(entry.text(), "Bo");
}

TEST(TextEntry, ComposingIsShownApartAndLeavesTheKeysToTheInputMethod) {
    TextEntry entry(20);
    entry.set("a");
    EXPECT_EQ(entry.apply({TextPhase::composing, "n"}), Outcome::changed);
    EXPECT_EQ(entry.composing(), "n");
    // During a composition these keys belong to the input method's own text. Acting on them here
    // would delete the "a" or finish the entry too early.
    EXPECT_EQ(entry.applyKey(down("backspace")), Outcome::unchanged);
    EXPECT_EQ(entry.applyKey(down("return")), Outcome::unchanged);
    EXPECT_EQ(entry.text(), "a");
    // Typed text ends the composition: "ñ" joins the "a", and the provisional "n" is cleared.
    EXPECT_EQ(entry.apply({TextPhase::typed, "ñ"}), Outcome::changed);
    EXPECT_EQ(entry.text(), "añ");
    EXPECT_EQ(entry.composing(), "");
}

class TextInputTest : public EngineTest {
protected:
    std::vector<std::string> heard;
    std::vector<bool> switched;
    void SetUp() override {
        rt().setTextInputSwitch([this](bool on) { switched.push_back(on); });
        rt().events().addKeyListener([this](const KeyEvent& key) {
            if (key.phase == KeyPhase::down) heard.push_back("listener " + key.keyName);
            return true;
        });
    }
    // The key callback's result decides whether the key goes further: true for backspace keeps it
    // from the listener, false for the others lets them through.
    engine::TextReceiver recorder() {
        return {[this](const TextEvent& text) { heard.push_back("text " + text.text); },
                [this](const KeyEvent& key) {
                    if (key.phase == KeyPhase::down) heard.push_back("field " + key.keyName);
                    return key.keyName == "backspace";
                }};
    }
};

TEST_F(TextInputTest, TypingAndKeysArriveInTheirOrderAndTheFieldHearsKeysFirst) {
    rt().startTextInput(recorder());
    rt().startTextInput(recorder());  // a second field takes typing over; the platform is asked once
    rt().events().queueText({TextPhase::typed, "A"});
    rt().events().queueKey(down("backspace"));
    rt().events().queueText({TextPhase::typed, "nna"});
    rt().events().queueKey(down("up"));
    // One frame delivers all four queued events. Text and keys keep their common order, and "up"
    // appears twice because the field declines it.
    driver->stepFrames(1);
    EXPECT_EQ(heard, (std::vector<std::string>{"text A", "field backspace", "text nna", "field up", "listener up"}));
    rt().stopTextInput();
    rt().stopTextInput();
    EXPECT_EQ(switched, (std::vector<bool>{true, false}));
    heard.clear();
    // With no receiver left, the text is heard by nobody, and backspace, which the field used to
    // claim, now reaches the listener.
    driver->typeText("late");
    driver->pressKey("backspace");
    EXPECT_EQ(heard, (std::vector<std::string>{"listener backspace"}));
}

TEST_F(TextInputTest, AnAlertOnScreenAnswersTheKeysBeforeTheField) {
    rt().startTextInput(recorder());
    rt().events().setKeyCapture([this](const KeyEvent& key) {
        if (key.phase == KeyPhase::down) heard.push_back("alert " + key.keyName);
        // Returning true claims the key, so neither the field nor the listener records it.
        return true;
    });
    driver->pressKey("backspace");
    EXPECT_EQ(heard, (std::vector<std::string>{"alert backspace"}));
}

TEST_F(TextInputTest, AReceiverThatThrowsIsCaughtAndTypingGoesOn) {
    int typed = 0;
    rt().startTextInput({[&](const TextEvent&) {
                             // The count goes up before the throw, so the failed call is included
                             // in the 2 expected below.
                             if (++typed == 1) throw std::runtime_error("broken field");
                         },
                         {}});
    driver->typeText("a");
    driver->typeText("b");
    EXPECT_EQ(typed, 2);
    EXPECT_EQ(rt().callbackFailureCount(), 1u);
}

}  // namespace
}  // namespace engine_tests

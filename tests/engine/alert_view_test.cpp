/*
 * Shows an alert over the stage and checks that it takes touches and keys away from the game
 * behind it until it goes. The fixture hooks the view into the runtime and adds two listeners that
 * stand for the game. The tests answer by touch, answer by key, or take the alert off unanswered,
 * and then look at the choice and at what those listeners heard.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/alert_view.h"
#include "engine_fixture.h"

namespace {

using engine::TouchPhase;

class AlertViewTest : public engine_tests::EngineTest {
protected:
    AlertViewTest() {
        rt().setAlertPresenter([this](const engine::AlertRequest& alert) { engine::AlertView::show(rt(), alert); });
        rt().events().addScreenTouchListener([this](const engine::TouchEvent& touch) {
            if (touch.phase == TouchPhase::began) ++touchesBehind;
            return true;
        });
        rt().events().addKeyListener([this](const engine::KeyEvent& key) {
            if (key.phase == engine::KeyPhase::down) keysBehind.push_back(key.keyName);
            return true;
        });
    }

    void showRatePrompt() {
        engine::AlertRequest alert{"Rate us", "Help spread the word!", {"No thanks", "Remind me later", "Rate 5 stars"}};
        alert.onChoice = [this](int button) { chosen = button; };
        rt().showAlert(std::move(alert));
    }

    // The buttons in a row, left to right: the shapes under the dimmed screen that take touches.
    std::vector<engine::Point> buttonCentres() {
        std::vector<engine::Point> centres;
        // The alert is taken to be the last child of the stage, so call this only while one is
        // showing. Index 0 is skipped as it is the dimmed screen.
        const auto& shown = stage().children().back()->asGroup()->children();
        for (std::size_t i = 1; i < shown.size(); ++i) {
            if (shown[i]->touchListener()) centres.push_back({shown[i]->x, shown[i]->y});
        }
        return centres;
    }

    // The touch begins and ends in different frames, and one more frame passes before the caller
    // looks at the result.
    void tap(engine::Point at) {
        driver->touch(TouchPhase::began, at.x, at.y);
        rt().step();
        driver->touch(TouchPhase::ended, at.x, at.y);
        rt().step();
        rt().step();
    }
    void press(const std::string& key) {
        driver->pressKey(key);
        rt().step();
        rt().step();
    }

    // Empty until a button answers, which tells "no answer" apart from a button number; buttons
    // count from 1.
    std::optional<int> chosen;
    int touchesBehind = 0;
    std::vector<std::string> keysBehind;
};

TEST_F(AlertViewTest, ATouchOnAButtonAnswersAndNothingBehindHearsTouchesOrKeysMeanwhile) {
    const std::size_t before = stage().children().size();
    showRatePrompt();
    auto buttons = buttonCentres();
    ASSERT_EQ(buttons.size(), 3u);
    EXPECT_LT(buttons[0].x, buttons[1].x);
    EXPECT_LT(buttons[1].x, buttons[2].x);
    tap({buttons[0].x, 10});
    press("left");
    EXPECT_FALSE(chosen) << "a touch off the buttons answers nothing";
    EXPECT_EQ(touchesBehind, 0);
    EXPECT_TRUE(keysBehind.empty());
    tap(buttons[2]);
    EXPECT_EQ(chosen, 3);
    EXPECT_EQ(stage().children().size(), before) << "the alert is gone once answered";
    // The same touch and key as before now get through, so it was the alert that held them back.
    tap({buttons[0].x, 10});
    press("left");
    EXPECT_EQ(touchesBehind, 1);
    EXPECT_EQ(keysBehind, std::vector<std::string>{"left"});
}

TEST_F(AlertViewTest, KeysMoveBetweenTheButtonsAndChoose) {
    struct Case {
        std::vector<std::string> keys;
        int chosen;
    };
    // The first button starts selected, so "return" alone gives 1. The selection stops at both
    // ends: with wrapping, three times "right" would come round to 1, and "right", "left", "left"
    // would end on 3.
    for (const Case& c : std::vector<Case>{{{"return"}, 1}, {{"right", "buttonA"}, 2}, {{"right", "right", "right", "space"}, 3},
                                           {{"right", "left", "left", "return"}, 1}}) {
        SCOPED_TRACE(c.keys.size());
        chosen.reset();
        showRatePrompt();
        for (const auto& key : c.keys) press(key);
        EXPECT_EQ(chosen, c.chosen);
        EXPECT_TRUE(keysBehind.empty());
    }
}

// Nobody answers here; clearing the stage must be enough to release the keys, or the next screen
// would stay deaf to them.
TEST_F(AlertViewTest, AnAlertTakenOffWithTheScreenNoLongerKeepsTheKeys) {
    showRatePrompt();
    stage().removeAll();
    press("left");
    EXPECT_EQ(keysBehind, std::vector<std::string>{"left"});
}

}  // namespace

#pragma once

#include <string>
#include <vector>

#include "core/children/answer_log.h"
#include "core/children/children.h"
#include "menu_fixture.h"

namespace menu_tests {

inline constexpr std::int64_t secondsPerDay = 24 * 60 * 60;

// A family of two on a data folder: Anna (the first child, level 1 finished) with answers of her own on a
// few days, and Ben, who has never played. `start` is the scenario's wall clock at game time 0.
class ProgressFamily {
public:
    explicit ProgressFamily(std::int64_t start = testing_support::ScenarioOptions{}.wallClockStart) : start_(start) {
        engine::Files files({}, folder.path());
        core::Children family;
        family.list[0].name = "Anna";
        core::addChild(family, "Ben");
        core::saveChildren(files, family);
        std::string progress = "completed\n";
        for (int line = 2; line <= 100; ++line) progress += "not completed\n";
        progress += "not locked\nnot locked\n";
        for (int line = 103; line <= 200; ++line) progress += "locked\n";
        folder.write("levelData.txt", progress);
        for (const auto& record : annasAnswers()) core::appendAnswer(files, core::answerLogOf(family.list[0]), record);
    }

    // Forty days ago one miss, too old to count; two days ago five minutes of level 1 with two problems
    // missed; an hour ago three minutes of level 2 with one missed again, and one of the bot's misses.
    std::vector<core::AnswerRecord> annasAnswers() const {
        std::vector<core::AnswerRecord> answers;
        auto pick = [&](std::int64_t time, int level, const std::string& problem, bool right, bool firstTry, bool bot = false) {
            answers.push_back({.time = time, .level = level, .game = 1, .mode = core::GameplayMode::equation, .problem = problem,
                               .picked = right ? "5" : "4", .right = right, .firstTry = firstTry, .ms = 1500, .bot = bot});
        };
        pick(start_ - 40 * secondsPerDay, 1, "9 - 4 = ?", false, true);
        const std::int64_t twoDaysAgo = start_ - 2 * secondsPerDay;
        pick(twoDaysAgo, 1, "3 + 2 = ?", false, true);
        pick(twoDaysAgo + 60, 1, "3 + 2 = ?", true, false);
        pick(twoDaysAgo + 120, 1, "match cow", false, true);
        pick(twoDaysAgo + 180, 1, "match cow", true, false);
        pick(twoDaysAgo + 240, 1, "1, 2, 3, ?", true, true);
        pick(twoDaysAgo + 300, 1, "How many frogs? 7", true, true);
        const std::int64_t anHourAgo = start_ - 3600;
        pick(anHourAgo, 2, "3 + 2 = ?", false, true);
        pick(anHourAgo + 60, 2, "3 + 2 = ?", true, false);
        pick(anHourAgo + 120, 2, "4 + 1 = ?", true, true);
        pick(anHourAgo + 180, 2, "2 + 2 = ?", true, true);
        pick(anHourAgo + 190, 2, "7 + 1 = ?", false, true, true);
        return answers;
    }
    std::int64_t lastChildPick() const { return start_ - 3600 + 180; }

    testing_support::TempDir folder;

private:
    std::int64_t start_;
};

// Holds the for-parents button for three seconds, then opens the progress page from the parents menu.
inline void openProgressPage(Menus& menus) {
    const auto& button = *menus.game().menus.title.forParentsButton;
    menus.touch(engine::TouchPhase::began, button.x, button.y);
    menus.scenario().stepMs(3100);
    menus.touch(engine::TouchPhase::ended, button.x, button.y);
    ASSERT_TRUE(menus.stepUntil([&] { return menus.open() && menus.state() == core::Screen::parentsMenu; }, 3000));
    ASSERT_TRUE(menus.scenario().tapNamed("progress").missed.empty());
    ASSERT_TRUE(menus.stepUntil([&] { return menus.open() && menus.state() == core::Screen::progress; }, 3000));
}

// The words of every text shown on screen, in drawing order.
inline std::vector<std::string> shownTexts(core::Game& game) {
    std::vector<std::string> texts;
    engine::forEachInDrawOrder(game.rt.stage(), [&](const engine::DisplayObject& object) {
        auto* text = dynamic_cast<const engine::Text*>(&object);
        if (text && text->isShownOnScreen()) texts.push_back(text->text());
        return true;
    });
    return texts;
}

inline bool showsText(core::Game& game, const std::string& words) {
    auto texts = shownTexts(game);
    return std::find(texts.begin(), texts.end(), words) != texts.end();
}

}  // namespace menu_tests

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "level_fixture.h"
#include "support/reference_image.h"

namespace {

using level_tests::LevelGame;

using Parts = std::vector<std::pair<std::string, engine::Bounds>>;

bool overlaps(const engine::Bounds& a, const engine::Bounds& b) {
    constexpr double rim = 1;  // a drawn edge blends into the pixel beside it
    return a.xMin < b.xMax + rim && b.xMin < a.xMax + rim && a.yMin < b.yMax + rim && b.yMin < a.yMax + rim;
}

// For each part whose box (canvas units) the figure's own box meets, the pixels inside it that the
// presenter changes: the screen drawn with the figure and without it. Where the boxes do not meet, the
// figure cannot change a pixel, and the screen need not be drawn.
void expectFigureChangesNothingIn(testing_support::Scenario& scenario, const Parts& parts, const std::string& when) {
    auto& figure = *scenario.game().presenter.group;
    const engine::Bounds figureBox = figure.contentBounds();
    if (std::ranges::none_of(parts, [&](const auto& part) { return overlaps(part.second, figureBox); })) return;
    auto with = scenario.picture();
    figure.isVisible = false;
    auto without = scenario.picture();
    figure.isVisible = true;
    ASSERT_TRUE(with && without);
    const auto& fit = scenario.rt().fit();
    const auto px = [&](double x) { return std::clamp(static_cast<int>((x - fit.originX) * fit.pixelsPerUnit), 0, with->width); };
    const auto py = [&](double y) { return std::clamp(static_cast<int>((y - fit.originY) * fit.pixelsPerUnit), 0, with->height); };
    for (const auto& [what, box] : parts) {
        int changed = 0;
        for (int y = py(box.yMin); y < py(box.yMax); ++y) {
            for (int x = px(box.xMin); x < px(box.xMax); ++x) changed += with->at(x, y) != without->at(x, y);
        }
        EXPECT_EQ(changed, 0) << when << ": the presenter covers " << what;
    }
}

// What the introduction shows: its character's picture and the boxes of its first and last lines.
Parts introductionParts(core::Game& game) {
    Parts parts;
    for (const auto& line : {game.texts.line1, game.texts.line5}) parts.emplace_back(line->text(), line->contentBounds());
    if (const auto& speaker = game.levelRun.introductionSpeaker) parts.emplace_back("the character", speaker->contentBounds());
    return parts;
}

// From the rise to the words fully shown: every tenth of a second, and every frame while the arm drops,
// when it sweeps farthest out.
void expectUncoveredThroughout(int level, int width, int height) {
    testing_support::ScenarioOptions options = level_tests::touchProfile();
    options.pixelWidth = width;
    options.pixelHeight = height;
    LevelGame run(options);
    run.startLevel(level);
    auto& figure = run.game().presenter;
    for (int frame = 1; frame <= 210; ++frame) {
        run.scenario().stepFrames(1);
        if (!figure.group) continue;
        const double armTurn = figure.rightArm1->rotation;
        const bool dropping = figure.rightArm1->isVisible && armTurn > 10 && armTurn < 89;
        if (frame % 6 != 0 && !dropping) continue;
        expectFigureChangesNothingIn(run.scenario(), introductionParts(run.game()),
                                     "level " + std::to_string(level) + " at " + std::to_string(width) + "x" +
                                         std::to_string(height) + ", frame " + std::to_string(frame));
    }
}

TEST(IntroductionLayout, NoPartOfAnyIntroductionIsCoveredByThePresenter) {
    for (int level = 1; level <= core::LevelRunState::totalLevels; ++level) {
        // 4:3, where room is least (3:2 and portrait windows show the same width of canvas), and 16:9.
        expectUncoveredThroughout(level, 512, 384);
        expectUncoveredThroughout(level, 683, 384);
    }
}

// The words stand under their character's picture, inside the 4:3 picture, their last line ("Let's go!")
// as far below the lines above as those lines stand apart; the presenter's head stays on the screen and
// his feet below it, however small he is drawn. When the level picture dissolves in, the character goes
// with the words.
void expectWordsEvenlyUnderTheirCharacter(int level, int width, int height) {
    auto options = level_tests::touchProfile();
    options.pixelWidth = width;
    options.pixelHeight = height;
    LevelGame run(options);
    const std::string where = "level " + std::to_string(level) + " at " + std::to_string(width) + "x" + std::to_string(height);
    run.startLevel(level);
    run.scenario().stepMs(2600);
    const auto& first = *run.game().texts.line1;
    const auto& last = *run.game().texts.line5;
    const auto speaker = run.game().levelRun.introductionSpeaker;
    ASSERT_TRUE(speaker) << where;
    const auto& rows = run.game().content->carousel.rows;
    EXPECT_EQ(speaker->path(), std::ranges::find(rows, level, &content::CarouselRow::levelID)->picture) << where;
    EXPECT_EQ(speaker->alpha, 1) << where;

    const double pitch = first.layout().lineHeight;
    EXPECT_NEAR(last.contentBounds().yMin - (first.contentBounds().yMax - pitch), pitch, 1) << where;
    EXPECT_LE(speaker->contentBounds().yMax, first.contentBounds().yMin) << where;
    EXPECT_NEAR(speaker->contentBounds().xMin, first.contentBounds().xMin, 0.5) << where;
    EXPECT_LE(std::max(first.contentBounds().xMax, last.contentBounds().xMax), engine::canvasWidth) << where;
    const auto& fit = run.scenario().rt().fit();
    const auto& figure = run.game().presenter;
    EXPECT_GE(figure.head->contentBounds().xMin, fit.originX) << where;
    EXPECT_GE(figure.legs->contentBounds().yMax, fit.originY + fit.screenHeight) << where << ": his feet show";

    ASSERT_TRUE(run.stepUntil([&] { return run.game().levelRun.gameBackground.alive(); }, 6000)) << where;
    EXPECT_FALSE(speaker.alive()) << where << ": the character stays over the level picture";
    EXPECT_EQ(first.alpha, 0) << where;
}

TEST(IntroductionLayout, TheWordsStandEvenlyUnderTheirCharacter) {
    for (int level = 1; level <= core::LevelRunState::totalLevels; ++level) {
        expectWordsEvenlyUnderTheirCharacter(level, 1024, 576);
        expectWordsEvenlyUnderTheirCharacter(level, 384, 512);
    }
}

// The shortest introduction and one of three lines, fully shown (the third picture is with the level pictures).
TEST(IntroductionLayout, ShortAndLongIntroductionsAsDrawn) {
    for (int level : {1, 11}) {
        LevelGame run(testing_support::referenceScreen(level_tests::touchProfile()));
        run.startLevel(level);
        auto& last = *run.game().texts.line5;
        ASSERT_TRUE(run.stepUntil([&] { return last.alpha >= 1; }, 5000)) << "level " << level << " never showed";
        EXPECT_TRUE(testing_support::matchesReference(run.scenario(), "level_introduction" + std::to_string(level)));
    }
}

}  // namespace

/*
 * Draws one child's figures into a group the caller gives: a pale panel, a row of levels across
 * the top, and below it the missed problems on the left and a bar chart of minutes on the right.
 * The places come from the constants at the top, and all words go through one text helper. Nothing
 * is kept between calls, so drawing twice into one group lays the second set over the first. The
 * clock serves only the day numbers under the bars; the minutes arrive already sorted by day.
 */
#include "menus/progress_drawing.h"

#include <algorithm>

#include "content/records.h"
#include "core/children/answers_csv.h"
#include "core/children/summary_text.h"
#include "core/look.h"
#include "level/text_objects.h"

namespace menus {

// Its own namespace: the unity build compiles the menus together.
namespace progress_drawing {
namespace {

constexpr double progressPanelLeft = 12, progressPanelTop = 58, progressPanelWidth = 488, progressPanelHeight = 320;
constexpr double margin = 24;
constexpr double headingSize = 14, figureSize = 12, smallSize = 10.5;

constexpr double levelsHeadingY = 72;
constexpr double animalY = 101, animalWidth = 30, animalHeight = 25, animalSpacing = 34;
constexpr double playedY = 126, shareY = 139;
constexpr double notDoneAlpha = 0.3;
constexpr double doneStarSize = 13;
constexpr double dividerY = 153;

constexpr double columnsHeadingY = 168;
constexpr double missedFirstY = 188, missedSpacing = 17.5;
constexpr double missedRight = 244;

// Bars stand on chartBaseY and grow upward. Of the 16 units from one bar to the next, 11 are bar
// and 5 are gap.
constexpr double chartLeft = 270, barSpacing = 16, barWidth = 11;
constexpr double chartBaseY = 296, chartTallest = 88;
constexpr double minimumBarMinutes = 10;  // a quiet fortnight still draws short bars, not full ones

const engine::Color panelWhite = engine::Color::fromRgb255(255, 255, 255);
const engine::Color ruleGrey = engine::Color::fromRgb255(150, 150, 150);
const engine::Color barGreen = engine::Color::fromRgb255(47, 125, 58);
const engine::Color todayOrange = engine::Color::fromRgb255(184, 82, 27);

constexpr std::int64_t secondsPerDay = 24 * 60 * 60;

// Anchored at its top left corner, so callers give edges and not a centre; a bar's top is
// therefore its base less its height.
engine::Ref<engine::Rect> box(core::Game& game, engine::Group& group, double left, double top, double w, double h,
                              engine::Color colour, double alpha = 1) {
    auto rect = game.rt.newRect(group, left, top, w, h);
    rect->anchorX = 0;
    rect->anchorY = 0;
    rect->tint = colour;
    rect->alpha = alpha;
    return rect;
}

// Null when there is no content or no row has this level. The pointer leads into the game's own
// content, so it is good only while those rows stay as they are.
const content::CarouselRow* rowOf(const core::Game& game, int level) {
    if (!game.content) return nullptr;
    for (const auto& row : game.content->carousel.rows) {
        if (row.levelID == level) return &row;
    }
    return nullptr;
}

void drawLevel(core::Game& game, engine::Group& group, int level, const core::LevelSummary& figures) {
    // Centres the row on the screen: with 9 levels, say, level 1 would stand 4 * 34 = 136 units
    // left of the middle and level 9 as far to the right.
    const double x = game.screen.halfW + (level - 1 - (core::summaryLevelCount - 1) / 2.0) * animalSpacing;
    // Without a row only the picture is left out; the star and both figures are still drawn.
    if (const auto* row = rowOf(game, level)) {
        auto animal = game.rt.newImage(group, row->picture, animalWidth, animalHeight);
        animal->x = x;
        animal->y = animalY;
        animal->alpha = figures.done ? 1 : notDoneAlpha;
        animal->name = "progressLevel" + std::to_string(level);
    }
    if (figures.done) {
        auto star = game.rt.newImage(group, "Images/UI/selectionStar.png", doneStarSize, doneStarSize);
        star->x = x + animalWidth / 2 - 2;
        star->y = animalY - animalHeight / 2 + 2;
        star->name = "progressDone" + std::to_string(level);
    }
    // The two bytes are the multiplication sign in UTF-8, set right after the count.
    figuresText(game, group, std::to_string(figures.timesPlayed) + "\xC3\x97", smallSize, {x, playedY});
    auto share = core::firstTryPercent(figures);
    // No value means there is no share to show, which reads as a dash and not as 0%.
    figuresText(game, group, share ? std::to_string(*share) + "%" : "-", smallSize, {x, shareY});
}

void drawLevels(core::Game& game, engine::Group& group, const core::ChildSummary& summary) {
    figuresText(game, group, "Levels: a star when finished, times played, right at the first try", headingSize,
                {game.screen.halfW, levelsHeadingY});
    for (int level = 1; level <= core::summaryLevelCount; ++level) {
        drawLevel(game, group, level, summary.levels[static_cast<std::size_t>(level - 1)]);
    }
    box(game, group, progressPanelLeft + margin, dividerY, progressPanelWidth - 2 * margin, 1, ruleGrey);
}

void drawMissed(core::Game& game, engine::Group& group, const core::ChildSummary& summary) {
    const double left = progressPanelLeft + margin;
    figuresText(game, group, "Missed most, last 30 days", headingSize, {left, columnsHeadingY}, 0);
    if (summary.mostMissed.empty()) figuresText(game, group, "Nothing missed", figureSize, {left, missedFirstY}, 0);
    for (std::size_t i = 0; i < summary.mostMissed.size(); ++i) {
        // A problem starts at the left margin and its misses end at missedRight, so texts of
        // different widths still line up. The third line stands at 188 + 2 * 17.5 = 223.
        const double y = missedFirstY + static_cast<double>(i) * missedSpacing;
        const auto& missed = summary.mostMissed[i];
        figuresText(game, group, missed.problem, figureSize, {left, y}, 0)->name = "progressMissed";
        figuresText(game, group, core::missedText(missed.misses), smallSize, {missedRight, y}, 1);
    }
}

// The day of the month of each bar, today last.
std::string dayOfMonth(PageClock clock, int daysAgo) {
    // Characters 8 and 9 of the date text are the day, and the trip through a number drops a
    // leading zero: "07" becomes "7".
    return std::to_string(std::stoi(core::localDateTime(clock.now - daysAgo * secondsPerDay, clock.utcOffset).substr(8, 2)));
}

void drawMinutes(core::Game& game, engine::Group& group, const core::ChildSummary& summary, PageClock clock) {
    figuresText(game, group, "Minutes played, last 14 days", headingSize, {chartLeft - 2, columnsHeadingY}, 0);
    const auto& minutes = summary.minutesByDay;
    // The busiest day reaches the full height once it has 10 minutes or more. Below that the scale
    // stays at 10: a best day of 5 minutes gets a bar of 88 * 5 / 10 = 44, half the chart.
    const double most = std::max<double>(minimumBarMinutes, *std::max_element(minutes.begin(), minutes.end()));
    box(game, group, chartLeft - 3, chartBaseY, barSpacing * core::summaryDays, 1, core::textGrey);
    for (int day = 0; day < core::summaryDays; ++day) {
        const int played = minutes[static_cast<std::size_t>(day)];
        const double x = chartLeft + day * barSpacing;
        const bool today = day == core::summaryDays - 1;
        if (played > 0) {
            // A day with any play keeps a visible bar: 1 minute beside a day of 200 would be 0.44
            // units tall, and is raised to 1.
            const double h = std::max(1.0, chartTallest * played / most);
            box(game, group, x, chartBaseY - h, barWidth, h, today ? todayOrange : barGreen)->name = "progressBar";
            figuresText(game, group, std::to_string(played), smallSize, {x + barWidth / 2, chartBaseY - h - 7})->name = "progressMinutes";
        }
        // The first bar is the oldest day, summaryDays - 1 days ago, and the last is 0 days ago.
        // Days without play keep their number, so the axis has no holes.
        figuresText(game, group, dayOfMonth(clock, core::summaryDays - 1 - day), smallSize,
                    {x + barWidth / 2, chartBaseY + 9});
    }
    figuresText(game, group, "today", smallSize, {chartLeft + (core::summaryDays - 1) * barSpacing + barWidth / 2, chartBaseY + 21});
}

// White enough behind every figure for its words to read at 4.5:1, while the farm still shows through.
void drawPanel(core::Game& game, engine::Group& group) {
    box(game, group, progressPanelLeft, progressPanelTop, progressPanelWidth, progressPanelHeight, panelWhite, 0.95);
}

}  // namespace
}  // namespace progress_drawing

engine::Ref<engine::Text> figuresText(core::Game& game, engine::Group& group, const std::string& text, double size,
                                      engine::Point at, double anchorX) {
    auto words = game.rt.newText(group, text, level::fontName(game), size);
    words->anchorX = anchorX;
    words->x = at.x;
    words->y = at.y;
    words->tint = core::textGrey;
    return words;
}

void drawFigures(core::Game& game, engine::Group& group, const core::ChildFigures& figures, PageClock clock) {
    // The panel goes in first so that it lies behind the figures.
    progress_drawing::drawPanel(game, group);
    progress_drawing::drawLevels(game, group, figures.summary);
    progress_drawing::drawMissed(game, group, figures.summary);
    progress_drawing::drawMinutes(game, group, figures.summary, clock);
}

}  // namespace menus

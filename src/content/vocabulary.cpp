#include "content/vocabulary.h"

#include "content/records.h"
#include "content/vocabulary_lists.h"

namespace content {

namespace {

constexpr int scatteredRows = 10;

// Rows of scattered pictures hold offsets in the data; the games read positions on the canvas.
core::OneBasedList<core::OneBasedList<double>> placeOnScreen(core::OneBasedList<core::OneBasedList<double>> rows,
                                                             const core::ScreenMetrics& screen) {
    for (int n = 1; n <= rows.size() && n <= scatteredRows; ++n) {
        auto& row = rows[n];
        for (int entry = 3; entry <= row.size(); ++entry) row[entry] += entry % 2 == 1 ? screen.halfW : screen.halfH;
    }
    return rows;
}

}  // namespace

void loadImageOptions(core::Game& game) {
    game.vocabulary = game.content->tables.vocabulary;
    for (const auto& named : placementTables)
        game.vocabulary.*named.table = placeOnScreen(game.vocabulary.*named.table, game.screen);
}

}  // namespace content

#pragma once

#include <cstdint>
#include <optional>
#include <ostream>
#include <vector>

#include "app/trace_lines.h"
#include "core/game.h"

namespace app {

// Writes the trace of one running game: every audio call, screen-state change, document write, link
// opened, alert shown and answered, named event posted, input delivered and set of cards dealt, one JSON
// object a line.
// It watches through the engine's observers and, once a frame, the audio journal, the opened links
// and the screen state, so that no game module knows it is traced.
class TraceWriter {
public:
    // Starts watching; out must outlive the writer.
    TraceWriter(core::Game& game, std::ostream& out, std::uint32_t seed);
    // Writes what is still pending and stops watching.
    ~TraceWriter();
    TraceWriter(const TraceWriter&) = delete;
    TraceWriter& operator=(const TraceWriter&) = delete;

    // A script line that could not be played, in its place among the other lines.
    void scriptProblem(int scriptLine, const std::string& problem);

private:
    // Catches up with the journal, the links and the screen state, so that lines keep time order.
    void catchUp();
    void write(const TraceLine& line);

    core::Game& game_;
    std::ostream& out_;
    std::size_t journalSeen_ = 0;
    std::size_t linksSeen_ = 0;
    std::optional<core::Screen> screen_;
    // The pictures of the cards last written and whether they could be touched then.
    std::vector<const engine::DisplayObject*> cardsSeen_;
    bool cardsActiveSeen_ = false;
    engine::OwnedFrameListener frameListener_;
};

}  // namespace app

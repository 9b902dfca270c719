/*
 * Keeps a trace in step with a running game, partly by being told and partly by looking. The
 * observers report saves, events, input and alerts as they happen; catchUp() finds audio calls,
 * links, screen changes and card changes by comparing the game with what was last written. Each
 * observer calls catchUp() before writing its own line, so earlier happenings come out first.
 */
#include "app/trace_writer.h"

namespace app {

TraceWriter::TraceWriter(core::Game& game, std::ostream& out, std::uint32_t seed) : game_(game), out_(out) {
    engine::Runtime& rt = game_.rt;
    // The seed opens the trace, followed by the state the game is already in, before an observer
    // can add a line.
    write(runLine(seed));
    catchUp();
    rt.files().setWriteObserver([this](const std::string& name, bool written) {
        catchUp();
        write(saveLine(game_.rt.now(), name, written));
        // A killed run's trace never lags its files: what it says was saved, was saved.
        out_.flush();
    });
    rt.events().setPostObserver([this](const engine::NamedEvent& event) {
        catchUp();
        write(namedEventLine(game_.rt.now(), event));
    });
    rt.events().setTouchObserver([this](const engine::TouchDelivery& delivery) {
        catchUp();
        write(touchLine(delivery));
    });
    rt.events().setKeyObserver([this](const engine::KeyDelivery& delivery) {
        catchUp();
        write(keyLine(delivery));
    });
    rt.setAlertObserver([this](const engine::AlertRequest& alert, std::optional<int> choice) {
        catchUp();
        write(alertLine(game_.rt.now(), alert, choice));
    });
    frameListener_ = rt.own(rt.addFrameListener([this] {
        catchUp();
        out_.flush();
    }));
}

TraceWriter::~TraceWriter() {
    engine::Runtime& rt = game_.rt;
    catchUp();
    frameListener_.reset();
    // The callbacks capture this, so they are replaced with empty ones before the writer is gone.
    rt.files().setWriteObserver({});
    rt.events().setPostObserver({});
    rt.events().setTouchObserver({});
    rt.events().setKeyObserver({});
    rt.setAlertObserver({});
    out_.flush();
}

void TraceWriter::catchUp() {
    engine::Runtime& rt = game_.rt;
    const auto& journal = rt.audio().journal();
    // The counter is a position in the journal, so this relies on entries being added at the end
    // and not removed.
    for (; journalSeen_ < journal.size(); ++journalSeen_) write(audioLine(journal[journalSeen_]));
    const auto& links = rt.openedUrls();
    for (; linksSeen_ < links.size(); ++linksSeen_) write(linkLine(rt.now(), links[linksSeen_]));
    core::Screen screen = game_.screenState.currentState;
    // An empty screen_ differs from any screen, so the first call writes a line.
    if (screen_ != screen) {
        write(screenLine(rt.now(), screen, screen_));
        screen_ = screen;
    }
    std::vector<const engine::DisplayObject*> cards;
    for (const core::CardRef& card : game_.cardGame.cards) cards.push_back(card->object.get());
    // Cards slide in while the buttons wait: the line when they open tells where a touch finds them.
    bool active = game_.screenState.buttonsActive;
    // Compares pictures by address, so cards given new pictures count as a new deal, and a cleared
    // board is written once as an empty list. A change of the gate matters only while there are
    // cards.
    if (cards != cardsSeen_ || (!cards.empty() && active != cardsActiveSeen_)) {
        write(cardsLine(rt.now(), game_.cardGame.cards, active));
        cardsSeen_ = std::move(cards);
        cardsActiveSeen_ = active;
    }
}

void TraceWriter::scriptProblem(int scriptLine, const std::string& problem) {
    catchUp();
    write(scriptProblemLine(game_.rt.now(), scriptLine, problem));
}

void TraceWriter::write(const TraceLine& line) { out_ << line.dump() << '\n'; }

}  // namespace app

/*
 * Turns game events into the JSON objects of a trace. Each builder starts from line(), which sets
 * the time and the kind, then adds its own fields in the order they are to be read, since
 * ordered_json keeps insertion order. The builders hold no state and write nothing: the time comes
 * from the caller or from the event's own record. Several fields are left out when they have
 * nothing to tell, so a reader must not count on them.
 */
#include "app/trace_lines.h"

#include <cmath>

namespace app {

namespace {

// Frame times are sums of a third of a ms: the slack keeps a frame at 1100 ms from reading as 1099.
constexpr double roundingSlackMs = 1e-6;

// Adds the slack before rounding down: 1099.9999999 becomes 1100, while 1099.5 still becomes 1099.
TraceLine line(double time, const char* kind) {
    TraceLine out;
    out["t"] = static_cast<std::int64_t>(std::floor(time + roundingSlackMs));
    out["kind"] = kind;
    return out;
}

const char* actionName(engine::AudioJournalEntry::Action action) {
    using Action = engine::AudioJournalEntry::Action;
    switch (action) {
        case Action::play: return "play";
        case Action::stop: return "stop";
        case Action::fadeOut: return "fadeOut";
        case Action::volume: return "volume";
        case Action::fade: return "fade";
        case Action::reserve: return "reserve";
        case Action::playShort: return "playShort";
        case Action::stopShort: return "stopShort";
    }
    // Reached only by a value outside the listed actions; a new action needs its own case above or
    // it is traced as unknown.
    return "unknown";
}

const char* phaseName(engine::TouchPhase phase) {
    switch (phase) {
        case engine::TouchPhase::began: return "began";
        case engine::TouchPhase::moved: return "moved";
        case engine::TouchPhase::ended: return "ended";
        case engine::TouchPhase::cancelled: return "cancelled";
    }
    return "unknown";
}

}  // namespace

TraceLine runLine(std::uint32_t seed) {
    TraceLine out = line(0, "run");
    out["seed"] = seed;
    return out;
}

TraceLine audioLine(const engine::AudioJournalEntry& entry) {
    using Action = engine::AudioJournalEntry::Action;
    TraceLine out = line(entry.time, "audio");
    out["action"] = actionName(entry.action);
    // A reserve writes the entry's channel field under the plural name and returns early, so it
    // carries no sound, loops, volume or ms.
    if (entry.action == Action::reserve) {
        out["channels"] = entry.channel;
        return out;
    }
    out["channel"] = entry.channel;
    if (!entry.sound.empty()) out["sound"] = entry.sound;
    if (entry.action == Action::play) out["loops"] = entry.loops;
    // A fade gets both volume and ms, a fadeOut gets ms alone, and a volume change gets volume
    // alone.
    if (entry.action == Action::volume || entry.action == Action::fade) out["volume"] = entry.volume;
    if (entry.action == Action::fade || entry.action == Action::fadeOut) out["ms"] = entry.ms;
    return out;
}

TraceLine screenLine(double time, core::Screen screen, std::optional<core::Screen> from) {
    TraceLine out = line(time, "screen");
    out["screen"] = std::string(core::screenName(screen));
    // TraceWriter has no earlier screen for its first line, so that line has no "from".
    if (from) out["from"] = std::string(core::screenName(*from));
    return out;
}

TraceLine saveLine(double time, const std::string& file, bool written) {
    TraceLine out = line(time, "save");
    out["file"] = file;
    out["written"] = written;
    return out;
}

TraceLine linkLine(double time, const std::string& url) {
    TraceLine out = line(time, "link");
    out["url"] = url;
    return out;
}

// One builder serves both moments of an alert: without a choice it writes what was shown, with one
// it writes what was answered. The title is in both, which lets a reader pair them.
TraceLine alertLine(double time, const engine::AlertRequest& alert, std::optional<int> choice) {
    TraceLine out = line(time, choice ? "alert-answer" : "alert");
    out["title"] = alert.title;
    if (!choice) {
        out["message"] = alert.message;
        out["buttons"] = alert.buttons;
        return out;
    }
    out["choice"] = *choice;
    // Choices count from 1: with two buttons, choice 2 names buttons[1], while 0 or 3 names none
    // and leaves only the number in the line.
    if (*choice >= 1 && *choice <= static_cast<int>(alert.buttons.size())) out["button"] = alert.buttons[*choice - 1];
    return out;
}

TraceLine scriptProblemLine(double time, int scriptLine, const std::string& problem) {
    TraceLine out = line(time, "script");
    out["line"] = scriptLine;
    out["problem"] = problem;
    return out;
}

TraceLine namedEventLine(double time, const engine::NamedEvent& event) {
    TraceLine out = line(time, "event");
    out["name"] = event.name;
    if (!event.text.empty()) out["text"] = event.text;
    if (!event.numbers.empty()) out["numbers"] = event.numbers;
    return out;
}

TraceLine touchLine(const engine::TouchDelivery& delivery) {
    TraceLine out = line(delivery.time, "input");
    out["touch"] = phaseName(delivery.phase);
    out["x"] = delivery.x;
    out["y"] = delivery.y;
    out["id"] = delivery.id;
    // The taker may have removed itself in its own listener: its name still tells who took the touch.
    const engine::DisplayObject* taker = delivery.taker.get();
    // The field is there even when nobody took the touch, as a JSON null. Both branches are
    // wrapped in TraceLine because the conditional operator needs a common type.
    out["taker"] = taker ? TraceLine(taker->name) : TraceLine(nullptr);
    out["consumed"] = delivery.consumed;
    return out;
}

TraceLine keyLine(const engine::KeyDelivery& delivery) {
    TraceLine out = line(delivery.event.time, "input");
    out["key"] = delivery.event.keyName;
    out["phase"] = delivery.event.phase == engine::KeyPhase::down ? "down" : "up";
    out["consumed"] = delivery.consumed;
    return out;
}

TraceLine cardsLine(double time, const std::vector<core::CardRef>& cards, bool active) {
    TraceLine out = line(time, "cards");
    TraceLine list = TraceLine::array();
    for (const core::CardRef& card : cards) {
        // A card whose picture is gone has no place on the canvas, so the list can be shorter than
        // the cards passed in.
        if (!card->object) continue;
        const engine::DisplayObject& picture = *card->object;
        // The offset from the anchor to the middle is worked out in the picture's own units, then
        // mapped to the canvas. With anchorX 0 and width 80 the local x is 40; with anchorX 0.5 it
        // is 0.
        engine::Point centre = picture.localToContent(
            {(0.5 - picture.anchorX) * picture.width(), (0.5 - picture.anchorY) * picture.height()});
        TraceLine entry;
        entry["id"] = card->id;
        entry["x"] = centre.x;
        entry["y"] = centre.y;
        entry["name"] = card->name;
        list.push_back(entry);
    }
    out["active"] = active;
    out["cards"] = list;
    return out;
}

}  // namespace app

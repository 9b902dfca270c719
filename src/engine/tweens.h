#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/callback_guard.h"
#include "engine/display.h"
#include "engine/easing.h"
#include "engine/handles.h"

namespace engine {

struct TweenValues {
    std::optional<double> x, y, xScale, yScale, rotation, alpha, width, height;
};

struct TweenSpec {
    TweenValues values;
    double time = 500;   // ms
    double delay = 0;    // ms before the tween starts; its start values are read then
    Easing easing = Easing::linear;
    std::function<void()> onComplete;
};

// Runs the tweens of one game. A tween whose object is removed stops silently, without its completion;
// so does one cancelled by an earlier completion of the same frame.
class Tweens {
public:
    explicit Tweens(CallbackGuard& guard) : guard_(guard) {}

    // Animates from the object's values at start to motion.values.
    TweenHandle to(const Ref<DisplayObject>& object, TweenSpec motion, double now);
    // Sets motion.values at once and animates back to the values the object had.
    TweenHandle from(const Ref<DisplayObject>& object, TweenSpec motion, double now);
    void cancel(TweenHandle handle);
    void cancelAllOf(const DisplayObject* object);
    bool isRunning(TweenHandle handle) const;
    // The tweens running or waiting for their delay.
    std::size_t count() const { return active_.size() - finishedInActive_ + joining_.size() - finishedInJoining_; }

    // One frame: advance every tween started before this frame began, then run the completions in order.
    void advance(double now);

private:
    // The animated values by number, in TweenValues' order; a tween carries only a mask of those it moves.
    static constexpr int fieldCount = 8;
    using FieldMask = std::uint8_t;
    using FieldValues = std::array<double, fieldCount>;
    struct Span {
        double from = 0;  // read when the tween starts
        double to = 0;
    };
    static constexpr int inlineSpans = 4;
    static constexpr std::uint32_t noCompletion = UINT32_MAX;
    // Two cache lines: the list is walked every frame, often right after drawing has emptied the caches.
    // The spans of the moved fields are packed in field order; the completion waits in its own list.
    struct alignas(64) Tween {
        Ref<DisplayObject> object;
        double createdAt = 0;
        double startAt = 0;  // createdAt + delay
        double duration = 0;
        std::uint64_t id = 0;
        std::uint32_t completion = noCompletion;  // slot in completions_
        FieldMask fields = 0;
        Easing easing = Easing::linear;
        bool started = false;
        bool finished = false;  // ended or cancelled: skipped until the list is compacted
        std::unique_ptr<Span[]> manySpans;  // all of them when they do not fit inline, as seldom happens
        std::array<Span, inlineSpans> spans{};
        Span* firstSpan() { return manySpans ? manySpans.get() : spans.data(); }
    };
    struct Completion {
        std::uint64_t id;
        Ref<DisplayObject> object;
        std::function<void()> fn;
        bool cancelled = false;
    };
    Tween record(std::uint64_t id, const Ref<DisplayObject>& object, TweenSpec motion, double now);
    static void readStart(Tween& tween, const DisplayObject& object);
    static void apply(Tween& tween, DisplayObject& object, double eased);
    std::function<void()> takeCompletion(Tween& tween);
    void finish(Tween& tween, bool inJoining);
    void advanceOne(Tween& tween, double now);
    // Drops the finished tweens once they are a quarter of the list, not every frame.
    void compactIfWorthIt();

    CallbackGuard& guard_;
    std::vector<Tween> active_;
    std::vector<Tween> joining_;
    std::size_t finishedInActive_ = 0;
    std::size_t finishedInJoining_ = 0;
    std::vector<Completion> completing_;
    std::vector<std::function<void()>> completions_;  // by slot; a free slot holds an empty function
    std::vector<std::uint32_t> freeCompletions_;
    bool advancing_ = false;
    std::uint64_t nextId_ = 1;
};

}  // namespace engine

#pragma once

#include <cstdint>
#include <functional>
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
    std::size_t count() const { return active_.size() + joining_.size(); }

    // One frame: advance every tween started before this frame began, then run the completions in order.
    void advance(double now);

private:
    struct Tween {
        std::uint64_t id;
        Ref<DisplayObject> object;
        TweenSpec motion;
        double createdAt;
        bool started = false;
        TweenValues start;
        bool cancelled = false;
    };
    struct Completion {
        std::uint64_t id;
        Ref<DisplayObject> object;
        std::function<void()> fn;
        bool cancelled = false;
    };
    static void apply(Tween& tween, double eased);
    static TweenValues readValues(const DisplayObject& object, const TweenValues& wanted);

    CallbackGuard& guard_;
    std::vector<Tween> active_;
    std::vector<Tween> joining_;
    std::vector<Completion> completing_;
    bool advancing_ = false;
    std::uint64_t nextId_ = 1;
};

}  // namespace engine

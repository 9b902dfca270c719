#include "engine/tweens.h"

#include <algorithm>

namespace engine {

namespace {

constexpr double timeEpsilon = 1e-6;

double mix(double from, double to, double eased) { return from + (to - from) * eased; }

}  // namespace

TweenHandle Tweens::to(const Ref<DisplayObject>& object, TweenSpec motion, double now) {
    Tween tween{nextId_++, object, std::move(motion), now};
    (advancing_ ? joining_ : active_).push_back(std::move(tween));
    return {nextId_ - 1};
}

TweenHandle Tweens::from(const Ref<DisplayObject>& object, TweenSpec motion, double now) {
    if (!object) return {};
    TweenValues target = readValues(*object, motion.values);
    Tween jump{0, object, TweenSpec{motion.values, 0}, now};
    apply(jump, 1);
    motion.values = target;
    return to(object, std::move(motion), now);
}

TweenValues Tweens::readValues(const DisplayObject& object, const TweenValues& wanted) {
    TweenValues read;
    if (wanted.x) read.x = object.x;
    if (wanted.y) read.y = object.y;
    if (wanted.xScale) read.xScale = object.xScale;
    if (wanted.yScale) read.yScale = object.yScale;
    if (wanted.rotation) read.rotation = object.rotation;
    if (wanted.alpha) read.alpha = object.alpha;
    if (wanted.width) read.width = object.width();
    if (wanted.height) read.height = object.height();
    return read;
}

void Tweens::apply(Tween& tween, double eased) {
    DisplayObject& object = *tween.object;
    const TweenValues& to = tween.motion.values;
    const TweenValues& from = tween.started ? tween.start : to;
    auto step = [&](const std::optional<double>& start, const std::optional<double>& end, double& field) {
        if (end) field = mix(start.value_or(*end), *end, eased);
    };
    step(from.x, to.x, object.x);
    step(from.y, to.y, object.y);
    step(from.xScale, to.xScale, object.xScale);
    step(from.yScale, to.yScale, object.yScale);
    step(from.rotation, to.rotation, object.rotation);
    step(from.alpha, to.alpha, object.alpha);
    if (to.width || to.height) {
        double w = object.width(), h = object.height();
        step(from.width, to.width, w);
        step(from.height, to.height, h);
        object.setSize(w, h);
    }
}

void Tweens::cancel(TweenHandle handle) {
    for (auto* list : {&active_, &joining_}) {
        for (auto& tween : *list) {
            if (tween.id == handle.id) tween.cancelled = true;
        }
    }
    for (auto& completion : completing_) {
        if (completion.id == handle.id) completion.cancelled = true;
    }
}

void Tweens::cancelAllOf(const DisplayObject* object) {
    for (auto* list : {&active_, &joining_}) {
        for (auto& tween : *list) {
            if (tween.object.get() == object) tween.cancelled = true;
        }
    }
    for (auto& completion : completing_) {
        if (completion.object.get() == object) completion.cancelled = true;
    }
}

bool Tweens::isRunning(TweenHandle handle) const {
    for (const auto* list : {&active_, &joining_}) {
        for (const auto& tween : *list) {
            if (tween.id == handle.id && !tween.cancelled) return true;
        }
    }
    return false;
}

void Tweens::advance(double now) {
    advancing_ = true;
    for (auto& tween : active_) {
        if (tween.cancelled || tween.createdAt + timeEpsilon >= now) continue;
        if (!tween.object) {
            tween.cancelled = true;
            continue;
        }
        double startAt = tween.createdAt + tween.motion.delay;
        if (now + timeEpsilon < startAt) continue;
        if (!tween.started) {
            tween.start = readValues(*tween.object, tween.motion.values);
            tween.started = true;
        }
        double elapsed = now - startAt;
        bool done = elapsed + timeEpsilon >= tween.motion.time;
        double progress = done || tween.motion.time <= 0 ? 1.0 : elapsed / tween.motion.time;
        apply(tween, ease(tween.motion.easing, progress));
        if (done) {
            tween.cancelled = true;
            if (tween.motion.onComplete) completing_.push_back({tween.id, tween.object, std::move(tween.motion.onComplete)});
        }
    }
    std::erase_if(active_, [](const Tween& tween) { return tween.cancelled; });
    // An earlier completion may cancel a later one or remove its object; new tweens go to joining_, so
    // completing_ does not grow while it is walked.
    for (auto& completion : completing_) {
        if (completion.cancelled || !completion.object) continue;
        auto fn = std::move(completion.fn);
        guard_.run("tween completion", fn);
    }
    completing_.clear();
    advancing_ = false;
    std::erase_if(joining_, [](const Tween& tween) { return tween.cancelled; });
    std::move(joining_.begin(), joining_.end(), std::back_inserter(active_));
    joining_.clear();
}

}  // namespace engine

#include "engine/tweens.h"

#include <algorithm>

namespace engine {

namespace {

constexpr double tweenTimeEpsilon = 1e-6;
constexpr int widthField = 6, heightField = 7;

double mix(double from, double to, double eased) { return from + (to - from) * eased; }

// The plain fields of an object by number (x, y, xScale, yScale, rotation, alpha); width and height go
// through setSize.
double* plainField(DisplayObject& object, int field) {
    switch (field) {
        case 0: return &object.x;
        case 1: return &object.y;
        case 2: return &object.xScale;
        case 3: return &object.yScale;
        case 4: return &object.rotation;
        case 5: return &object.alpha;
        default: return nullptr;
    }
}

double readField(const DisplayObject& object, int field) {
    if (field == widthField) return object.width();
    if (field == heightField) return object.height();
    return *plainField(const_cast<DisplayObject&>(object), field);
}

}  // namespace

Tweens::Tween Tweens::record(std::uint64_t id, const Ref<DisplayObject>& object, TweenSpec motion, double now) {
    Tween tween{id, object, now, now + motion.delay, motion.time, std::move(motion.onComplete)};
    tween.easing = motion.easing;
    const TweenValues& v = motion.values;
    const std::array<const std::optional<double>*, fieldCount> wanted{&v.x, &v.y, &v.xScale, &v.yScale,
                                                                      &v.rotation, &v.alpha, &v.width, &v.height};
    for (int field = 0; field < fieldCount; ++field) {
        if (!*wanted[static_cast<std::size_t>(field)]) continue;
        tween.fields |= static_cast<FieldMask>(1u << field);
        tween.to[static_cast<std::size_t>(field)] = **wanted[static_cast<std::size_t>(field)];
    }
    return tween;
}

TweenHandle Tweens::to(const Ref<DisplayObject>& object, TweenSpec motion, double now) {
    std::uint64_t id = nextId_++;
    (advancing_ ? joining_ : active_).push_back(record(id, object, std::move(motion), now));
    return {id};
}

TweenHandle Tweens::from(const Ref<DisplayObject>& object, TweenSpec motion, double now) {
    if (!object) return {};
    // The wanted values are set at once; the tween then goes back to what the object had.
    Tween jump = record(0, object, TweenSpec{motion.values, 0}, now);
    TweenValues target = motion.values;
    std::array<std::optional<double>*, fieldCount> back{&target.x, &target.y, &target.xScale, &target.yScale,
                                                        &target.rotation, &target.alpha, &target.width, &target.height};
    for (int field = 0; field < fieldCount; ++field) {
        if (jump.fields & (1u << field)) *back[static_cast<std::size_t>(field)] = readField(*object, field);
    }
    jump.from = jump.to;
    apply(jump, 1);
    motion.values = target;
    return to(object, std::move(motion), now);
}

void Tweens::readStart(Tween& tween) {
    for (int field = 0; field < fieldCount; ++field) {
        if (tween.fields & (1u << field)) tween.from[static_cast<std::size_t>(field)] = readField(*tween.object, field);
    }
    tween.started = true;
}

void Tweens::apply(Tween& tween, double eased) {
    DisplayObject& object = *tween.object;
    for (int field = 0; field < widthField; ++field) {
        if (tween.fields & (1u << field)) {
            auto i = static_cast<std::size_t>(field);
            *plainField(object, field) = mix(tween.from[i], tween.to[i], eased);
        }
    }
    constexpr FieldMask sizeFields = (1u << widthField) | (1u << heightField);
    if (tween.fields & sizeFields) {
        double w = object.width(), h = object.height();
        if (tween.fields & (1u << widthField)) w = mix(tween.from[widthField], tween.to[widthField], eased);
        if (tween.fields & (1u << heightField)) h = mix(tween.from[heightField], tween.to[heightField], eased);
        object.setSize(w, h);
    }
}

void Tweens::finish(Tween& tween, bool inJoining) {
    if (tween.finished) return;
    tween.finished = true;
    ++(inJoining ? finishedInJoining_ : finishedInActive_);
}

void Tweens::cancel(TweenHandle handle) {
    for (auto& tween : active_) {
        if (tween.id == handle.id) finish(tween, false);
    }
    for (auto& tween : joining_) {
        if (tween.id == handle.id) finish(tween, true);
    }
    for (auto& completion : completing_) {
        if (completion.id == handle.id) completion.cancelled = true;
    }
}

void Tweens::cancelAllOf(const DisplayObject* object) {
    for (auto& tween : active_) {
        if (tween.object.get() == object) finish(tween, false);
    }
    for (auto& tween : joining_) {
        if (tween.object.get() == object) finish(tween, true);
    }
    for (auto& completion : completing_) {
        if (completion.object.get() == object) completion.cancelled = true;
    }
}

bool Tweens::isRunning(TweenHandle handle) const {
    for (const auto* list : {&active_, &joining_}) {
        for (const auto& tween : *list) {
            if (tween.id == handle.id && !tween.finished) return true;
        }
    }
    return false;
}

void Tweens::advanceOne(Tween& tween, double now) {
    if (tween.finished || tween.createdAt + tweenTimeEpsilon >= now) return;
    if (!tween.object) {
        finish(tween, false);
        return;
    }
    if (now + tweenTimeEpsilon < tween.startAt) return;
    if (!tween.started) readStart(tween);
    double elapsed = now - tween.startAt;
    bool done = elapsed + tweenTimeEpsilon >= tween.duration;
    double progress = done || tween.duration <= 0 ? 1.0 : elapsed / tween.duration;
    apply(tween, ease(tween.easing, progress));
    if (done) {
        finish(tween, false);
        if (tween.onComplete) completing_.push_back({tween.id, tween.object, std::move(tween.onComplete)});
    }
}

void Tweens::compactIfWorthIt() {
    if (finishedInActive_ == 0 || finishedInActive_ * 4 < active_.size()) return;
    std::erase_if(active_, [](const Tween& tween) { return tween.finished; });
    finishedInActive_ = 0;
}

void Tweens::advance(double now) {
    advancing_ = true;
    for (auto& tween : active_) advanceOne(tween, now);
    // An earlier completion may cancel a later one or remove its object; new tweens go to joining_, so
    // completing_ does not grow while it is walked.
    for (auto& completion : completing_) {
        if (completion.cancelled || !completion.object) continue;
        auto fn = std::move(completion.fn);
        guard_.run("tween completion", fn);
    }
    completing_.clear();
    advancing_ = false;
    compactIfWorthIt();
    for (auto& tween : joining_) {
        if (!tween.finished) active_.push_back(std::move(tween));
    }
    joining_.clear();
    finishedInJoining_ = 0;
}

}  // namespace engine

#include "engine/tweens.h"

#include <algorithm>
#include <bit>

#include "engine/clock_tolerance.h"

namespace engine {

namespace {

constexpr int widthField = 6, heightField = 7;
constexpr std::uint8_t sizeFieldMask = (1u << widthField) | (1u << heightField);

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

std::array<std::optional<double>*, 8> valueSlots(TweenValues& v) {
    return {&v.x, &v.y, &v.xScale, &v.yScale, &v.rotation, &v.alpha, &v.width, &v.height};
}

// The fields values names, as a mask, and their values by field number.
std::uint8_t unpackValues(TweenValues values, std::array<double, 8>& byField) {
    std::uint8_t mask = 0;
    auto fields = valueSlots(values);
    for (std::size_t field = 0; field < fields.size(); ++field) {
        if (!*fields[field]) continue;
        mask |= static_cast<std::uint8_t>(1u << field);
        byField[field] = **fields[field];
    }
    return mask;
}

// Calls visit(field, member) for each plain field in mask, in field order; unrolled, as it runs for every
// tween on every frame.
template <class Visit>
void visitPlainFields(DisplayObject& object, unsigned mask, Visit visit) {
    if (mask & 1u) visit(0, object.x);
    if (mask & 2u) visit(1, object.y);
    if (mask & 4u) visit(2, object.xScale);
    if (mask & 8u) visit(3, object.yScale);
    if (mask & 16u) visit(4, object.rotation);
    if (mask & 32u) visit(5, object.alpha);
}

void setTweenedSize(DisplayObject& object, unsigned mask, double w, double h) {
    object.setSize(mask & (1u << widthField) ? w : object.width(), mask & (1u << heightField) ? h : object.height());
}

// Sets the masked fields to valueOf(field), asked in field order; width and height together, the one not
// masked kept.
template <class ValueOf>
void writeFields(DisplayObject& object, unsigned mask, ValueOf valueOf) {
    visitPlainFields(object, mask, [&](int field, double& member) { member = valueOf(field); });
    if ((mask & sizeFieldMask) == 0) [[likely]] return;
    double w = mask & (1u << widthField) ? valueOf(widthField) : 0;
    double h = mask & (1u << heightField) ? valueOf(heightField) : 0;
    setTweenedSize(object, mask, w, h);
}

}  // namespace

Tweens::Tween Tweens::record(std::uint64_t id, const Ref<DisplayObject>& object, TweenSpec motion, double now) {
    Tween tween;
    tween.object = object;
    tween.createdAt = now;
    tween.startAt = now + motion.delay;
    tween.duration = motion.time;
    tween.id = id;
    tween.easing = motion.easing;
    FieldValues to{};
    tween.fields = unpackValues(motion.values, to);
    auto count = static_cast<std::size_t>(std::popcount(tween.fields));
    if (count > inlineSpans) tween.manySpans = std::make_unique<Span[]>(count);
    Span* span = tween.firstSpan();
    for (unsigned rest = tween.fields; rest != 0; rest &= rest - 1) (span++)->to = to[static_cast<std::size_t>(std::countr_zero(rest))];
    if (motion.onComplete) {
        if (freeCompletions_.empty()) {
            tween.completion = static_cast<std::uint32_t>(completions_.size());
            completions_.push_back(std::move(motion.onComplete));
        } else {
            tween.completion = freeCompletions_.back();
            freeCompletions_.pop_back();
            completions_[tween.completion] = std::move(motion.onComplete);
        }
    }
    return tween;
}

TweenHandle Tweens::to(const Ref<DisplayObject>& object, TweenSpec motion, double now) {
    std::uint64_t id = nextId_++;
    Tween tween = record(id, object, std::move(motion), now);
    (advancing_ ? joining_ : active_).push_back(std::move(tween));
    return {id};
}

TweenHandle Tweens::from(const Ref<DisplayObject>& object, TweenSpec motion, double now) {
    if (!object) return {};
    // The wanted values are set at once; the tween then goes back to what the object had.
    FieldValues wanted{};
    FieldMask mask = unpackValues(motion.values, wanted);
    auto back = valueSlots(motion.values);
    for (unsigned rest = mask; rest != 0; rest &= rest - 1) {
        int field = std::countr_zero(rest);
        *back[static_cast<std::size_t>(field)] = readField(*object, field);
    }
    writeFields(*object, mask, [&](int field) { return wanted[static_cast<std::size_t>(field)]; });
    return to(object, std::move(motion), now);
}

void Tweens::readStart(Tween& tween, const DisplayObject& object) {
    Span* span = tween.firstSpan();
    for (unsigned rest = tween.fields; rest != 0; rest &= rest - 1) (span++)->from = readField(object, std::countr_zero(rest));
    tween.started = true;
}

void Tweens::apply(Tween& tween, DisplayObject& object, double eased) {
    const Span* span = tween.firstSpan();
    writeFields(object, tween.fields, [&](int) {
        double value = mix(span->from, span->to, eased);
        ++span;
        return value;
    });
}

std::function<void()> Tweens::takeCompletion(Tween& tween) {
    if (tween.completion == noCompletion) return {};
    auto fn = std::move(completions_[tween.completion]);
    completions_[tween.completion] = nullptr;
    freeCompletions_.push_back(tween.completion);
    tween.completion = noCompletion;
    return fn;
}

void Tweens::finish(Tween& tween, bool inJoining) {
    if (tween.finished) return;
    tween.finished = true;
    ++(inJoining ? finishedInJoining_ : finishedInActive_);
    // A finished tween's completion never runs: let go of what it holds now.
    takeCompletion(tween);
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
    if (tween.finished || tween.createdAt + timeEpsilon >= now) return;
    if (!tween.object) {
        finish(tween, false);
        return;
    }
    if (now + timeEpsilon < tween.startAt) return;
    DisplayObject& object = *tween.object.get();
    if (!tween.started) readStart(tween, object);
    double elapsed = now - tween.startAt;
    bool done = elapsed + timeEpsilon >= tween.duration;
    double progress = done || tween.duration <= 0 ? 1.0 : elapsed / tween.duration;
    apply(tween, object, ease(tween.easing, progress));
    if (!done) return;
    if (auto fn = takeCompletion(tween)) completing_.push_back({tween.id, tween.object, std::move(fn)});
    finish(tween, false);
}

void Tweens::compactIfWorthIt() {
    if (finishedInActive_ == 0 || finishedInActive_ * 4 < active_.size()) return;
    std::erase_if(active_, [](const Tween& tween) { return tween.finished; });
    finishedInActive_ = 0;
}

void Tweens::advance(double now) {
    advancing_ = true;
    // The objects lie scattered in memory and, after drawing, out of the caches: asking for those a few
    // tweens ahead lets their loads overlap instead of waiting for each in turn.
    constexpr std::size_t lookAhead = 8;
    for (std::size_t i = 0; i < active_.size(); ++i) {
        if (i + lookAhead < active_.size()) {
            if (const DisplayObject* ahead = active_[i + lookAhead].object.get()) ahead->prefetchTweenedFields();
        }
        advanceOne(active_[i], now);
    }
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

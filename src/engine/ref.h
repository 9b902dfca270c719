#pragma once

#include <concepts>
#include <memory>
#include <stdexcept>

namespace engine {

// A reference to a display object that never dangles. The parent group owns its children; a Ref keeps the
// memory of a removed object alive but reports it as gone, so a late tween, timer or handler that still
// holds one touches nothing on screen.
//
// Reaching through a Ref (-> or *) that is empty or whose object was removed throws std::logic_error:
// such a slip never passes silently. Thrown inside a game callback, it is caught at the runtime's
// callback boundary, logged with its source and counted (Runtime::callbackFailures), and the game goes
// on. Test a Ref first (if (ref) ...) when its object may be gone; get() and == compare without reaching.
template <class T>
class Ref {
public:
    Ref() = default;
    explicit Ref(std::shared_ptr<T> object) : object_(std::move(object)) {}
    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(const Ref<U>& other) : object_(other.shared()) {}

    bool alive() const { return object_ && !object_->isRemoved(); }
    explicit operator bool() const { return alive(); }
    T* operator->() const { return &reach(); }
    T& operator*() const { return reach(); }
    // The object's address (null when empty), for comparing and identifying, never for reaching it.
    T* get() const { return object_.get(); }
    const std::shared_ptr<T>& shared() const { return object_; }
    void reset() { object_.reset(); }

    template <class U>
    bool operator==(const Ref<U>& other) const { return object_.get() == other.get(); }

private:
    T& reach() const {
        if (!object_) throw std::logic_error("an empty display-object reference was used");
        if (object_->isRemoved()) throw std::logic_error("a removed display object was used");
        return *object_;
    }

    std::shared_ptr<T> object_;
};

}  // namespace engine

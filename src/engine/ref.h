#pragma once

#include <memory>

namespace engine {

// A reference to a display object that never dangles. The parent group owns its children; a Ref keeps the
// memory of a removed object alive but reports it as gone, so a late tween, timer or handler that still
// holds one touches nothing on screen.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::shared_ptr<T> object) : object_(std::move(object)) {}
    template <class U>
    Ref(const Ref<U>& other) : object_(other.shared()) {}

    bool alive() const { return object_ && !object_->isRemoved(); }
    explicit operator bool() const { return alive(); }
    T* operator->() const { return object_.get(); }
    T& operator*() const { return *object_; }
    T* get() const { return object_.get(); }
    const std::shared_ptr<T>& shared() const { return object_; }
    void reset() { object_.reset(); }

    template <class U>
    bool operator==(const Ref<U>& other) const { return object_.get() == other.get(); }

private:
    std::shared_ptr<T> object_;
};

}  // namespace engine

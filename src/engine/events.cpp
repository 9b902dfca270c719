/*
 * Carries queued touches, keys and typed text, and the events the game posts itself, to the
 * listeners that want them. A touch goes to its focused object, or else down the list of hits from
 * hitTest and then to the screen-wide listeners; a key passes the translator, the capture, the
 * text receiver and the key listeners in turn. The three listener lists share one id counter and
 * one delivery routine, deliverTo. Listeners may add or remove listeners and change the scene
 * while they run, so the code works on copies and checks again before each call.
 */
#include "engine/events.h"

#include <algorithm>

namespace engine {

namespace {

bool takesTouches(const DisplayObject& object) {
    return (object.isVisible && object.alpha > 0) || object.isHitTestable;
}

// The local transforms of the groups above the objects being tested, outermost first. Each is worked out
// once per test rather than once for every object below it, and they are folded onto an object's own in
// the order contentTransform folds them, so that a hit is decided on exactly the same numbers.
using AncestorTransforms = std::vector<Affine>;

bool boxContains(const DisplayObject& object, const AncestorTransforms& ancestors, Point content) {
    Affine toContent = object.localTransform();
    // The nearest group is applied first and the stage last, hence the reverse walk over a list
    // that starts at the outermost. Another order would give wrong positions as soon as a group is
    // turned or scaled.
    for (auto ancestor = ancestors.rbegin(); ancestor != ancestors.rend(); ++ancestor) toContent = toContent.then(*ancestor);
    Point local = toContent.inverse().apply(content);
    double left = -object.anchorX * object.width();
    double top = -object.anchorY * object.height();
    return local.x >= left && local.x <= left + object.width() && local.y >= top && local.y <= top + object.height();
}

// Collects hits below object, topmost first; a group counts as hit right after its hit children. Nothing
// here calls into the game, so the scene cannot change during the walk.
bool collectHits(const std::shared_ptr<DisplayObject>& object, Point point, AncestorTransforms& ancestors,
                 std::vector<Ref<DisplayObject>>& hits) {
    // A group that fails here hides its whole subtree from touches, including children that have
    // isHitTestable set.
    if (!takesTouches(*object)) return false;
    if (const Group* group = object->asGroup()) {
        bool any = false;
        ancestors.push_back(group->localTransform());
        const auto& children = group->children();
        for (auto child = children.rbegin(); child != children.rend(); ++child) {
            // The recursive call must stand before "|| any". The other way round, the first hit
            // would short-circuit the rest and the siblings below it would be missing from the
            // list.
            any = collectHits(*child, point, ancestors, hits) || any;
        }
        // Each push is matched by this pop before any return, so siblings of this group see only
        // their own ancestors.
        ancestors.pop_back();
        if (any) hits.emplace_back(object);
        return any;
    }
    if (!boxContains(*object, ancestors, point)) return false;
    hits.emplace_back(object);
    return true;
}

template <class List>
void eraseId(List& list, std::uint64_t id) {
    std::erase_if(list, [id](const auto& entry) { return entry.id == id; });
}

}  // namespace

void Events::queueTouch(TouchPhase phase, double x, double y, int id) { queue_.push_back(QueuedTouch{phase, x, y, id}); }

void Events::queueKey(KeyEvent event) { queue_.push_back(std::move(event)); }

void Events::queueText(TextEvent event) { queue_.push_back(std::move(event)); }

void Events::deliverQueued(double now) {
    // Most frames have no input; moving an empty queue would still allocate.
    if (queue_.empty()) return;
    // Input queued by a listener during delivery lands in the emptied queue_ and waits for the
    // next call. It also cannot disturb the loop, which runs over pending.
    auto pending = std::move(queue_);
    // A moved-from deque may hold anything, so it is emptied explicitly.
    queue_.clear();
    for (auto& item : pending) {
        if (auto* touch = std::get_if<QueuedTouch>(&item)) {
            deliverTouch(*touch, now);
        } else if (auto* key = std::get_if<KeyEvent>(&item)) {
            deliverKey(std::move(*key), now);
        } else {
            deliverText(std::get<TextEvent>(std::move(item)), now);
        }
    }
}

std::vector<Ref<DisplayObject>> Events::hitTest(Point point) const {
    std::vector<Ref<DisplayObject>> hits;
    // The stage only supplies the outermost transform. It is not tested itself and does not appear
    // among the hits.
    AncestorTransforms ancestors{stage_.localTransform()};
    const auto& children = stage_.children();
    for (auto child = children.rbegin(); child != children.rend(); ++child) collectHits(*child, point, ancestors, hits);
    return hits;
}

void Events::setFocus(int touchId, const Ref<DisplayObject>& object) { touches_[touchId].focus = object; }

void Events::deliverTouch(const QueuedTouch& touch, double now) {
    if (pointerWatcher_) guard_.run("pointer watcher", [&] { pointerWatcher_(touch.id); });
    // A new press replaces whatever was stored for this id, so a focus left from an earlier touch
    // does not carry over.
    if (touch.phase == TouchPhase::began) touches_[touch.id] = TouchState{touch.x, touch.y, {}};
    auto stateIt = touches_.find(touch.id);
    if (stateIt == touches_.end()) return;  // a move or release without a press
    TouchEvent event{touch.phase, touch.x, touch.y, stateIt->second.xStart, stateIt->second.yStart, touch.id, now};
    bool ending = touch.phase == TouchPhase::ended || touch.phase == TouchPhase::cancelled;

    TouchDelivery delivery{touch.phase, touch.x, touch.y, touch.id, now};
    // The focus is copied before any listener runs, so a setFocus call made by a listener takes
    // effect from the next event of this touch.
    Ref<DisplayObject> focus = stateIt->second.focus;
    // This test tells a focused touch from a free one; the inner test asks whether the focused
    // object is still there. Merging them would let a touch whose object is gone fall through to
    // whatever lies beneath.
    if (focus.get()) {
        // A focused touch goes to its object alone; if that object is gone the touch is simply over.
        if (focus) {
            if (TouchListener listener = focus->touchListener()) {
                event.target = focus;
                delivery.taker = focus;
                delivery.consumed = guard_.run("touch handler", [&] { return listener(event); });
            }
        }
    } else {
        // The hits are gathered in full before the first listener runs. A listener may then remove
        // objects further down the list, which is why each one is checked again.
        for (const auto& hit : hitTest({touch.x, touch.y})) {
            if (!hit) continue;
            // Held as a copy, since the listener may replace itself on its object while it runs.
            TouchListener listener = hit->touchListener();
            if (!listener) continue;
            event.target = hit;
            if (guard_.run("touch handler", [&] { return listener(event); })) {
                delivery.taker = hit;
                delivery.consumed = true;
                break;
            }
        }
        if (!delivery.consumed) {
            // The last object that declined the touch is still set as target, and screen-wide
            // listeners must see none.
            event.target.reset();
            delivery.consumed = deliverTo(screenListeners_, [&](auto& listener) {
                return guard_.run("screen touch listener", [&] { return listener(event); });
            });
        }
    }
    // Forgotten only after delivery, so the release itself still reaches the focused object. Later
    // moves with this id are dropped until a new press.
    if (ending) touches_.erase(touch.id);
    if (touchObserver_) touchObserver_(delivery);
}

void Events::deliverKey(KeyEvent event, double now) {
    event.time = now;
    // Translation happens before every other step, so the capture, the text receiver, the
    // listeners and the observer all see the rewritten key.
    if (keyTranslator_) guard_.run("key translator", [&] { keyTranslator_(event); });
    bool consumed = false;
    if (keyCapture_) {
        KeyListener capture = keyCapture_;  // it may end the capture while it runs
        consumed = guard_.run("key capture", [&] { return capture(event); });
    }
    if (!consumed && textReceiver_.keys) {
        auto keys = textReceiver_.keys;  // it may stop text input while it runs
        consumed = guard_.run("text input keys", [&] { return keys(event); });
    }
    if (!consumed) {
        consumed = deliverTo(keyListeners_, [&](auto& listener) { return guard_.run("key listener", [&] { return listener(event); }); });
    }
    if (keyObserver_) keyObserver_(KeyDelivery{std::move(event), consumed});
}

void Events::deliverText(TextEvent event, double now) {
    if (!textReceiver_.text) return;
    event.time = now;
    auto receive = textReceiver_.text;
    guard_.run("text input", [&] { receive(event); });
}

template <class Fn, class Call>
bool Events::deliverTo(std::vector<Registered<Fn>>& listeners, Call call) {
    // An entry without an owner stays until it is removed by handle. One whose owner is gone is
    // dropped here, at the next delivery to its list.
    std::erase_if(listeners, [](const auto& entry) { return entry.owner && !*entry.owner; });
    // Callbacks may add to or erase from the real list, which would invalidate a loop over it. A
    // listener added during delivery is not in the copy and first hears the next event.
    auto registered = listeners;
    for (auto& listener : registered) {
        // If listener 4 removes listener 5, the copy still holds 5, but the search by id in the
        // real list no longer finds it and it is skipped.
        bool stillThere = std::any_of(listeners.begin(), listeners.end(), [&](const auto& entry) {
            return entry.id == listener.id && !(entry.owner && !*entry.owner);
        });
        if (stillThere && call(listener.fn)) return true;
    }
    return false;
}

TouchListenerHandle Events::addScreenTouchListener(ScreenTouchListener listener, Owner owner) {
    // The id is stored first and the counter raised in the return, so entry and handle carry the
    // same number. No id is used twice, whichever list it goes to.
    screenListeners_.push_back({nextId_, std::move(listener), std::move(owner)});
    return {nextId_++};
}

KeyListenerHandle Events::addKeyListener(KeyListener listener, Owner owner) {
    keyListeners_.push_back({nextId_, std::move(listener), std::move(owner)});
    return {nextId_++};
}

EventListenerHandle Events::addListener(const std::string& eventName, NamedListener listener, Owner owner) {
    namedListeners_[eventName].push_back({nextId_, std::move(listener), std::move(owner)});
    return {nextId_++};
}

std::size_t Events::listenerCount() const {
    auto live = [](const auto& list) {
        // Entries of removed owners can linger until their list is next delivered to, so they are
        // left out of the count rather than erased.
        return static_cast<std::size_t>(
            std::count_if(list.begin(), list.end(), [](const auto& entry) { return !(entry.owner && !*entry.owner); }));
    };
    std::size_t count = live(screenListeners_) + live(keyListeners_);
    for (const auto& [name, list] : namedListeners_) count += live(list);
    return count;
}

bool Events::isListening(const AnyListenerHandle& handle) const {
    auto in = [](const auto& list, std::uint64_t id) {
        return std::any_of(list.begin(), list.end(),
                           [id](const auto& entry) { return entry.id == id && !(entry.owner && !*entry.owner); });
    };
    if (auto* touch = std::get_if<TouchListenerHandle>(&handle)) return in(screenListeners_, touch->id);
    if (auto* key = std::get_if<KeyListenerHandle>(&handle)) return in(keyListeners_, key->id);
    auto id = std::get<EventListenerHandle>(handle).id;
    return std::any_of(namedListeners_.begin(), namedListeners_.end(), [&](const auto& named) { return in(named.second, id); });
}

void Events::removeListener(TouchListenerHandle handle) { eraseId(screenListeners_, handle.id); }

void Events::removeListener(KeyListenerHandle handle) { eraseId(keyListeners_, handle.id); }

void Events::removeListener(EventListenerHandle handle) {
    // The handle carries no event name, so each list is searched; as ids are unique, at most one
    // entry goes.
    for (auto& [name, list] : namedListeners_) eraseId(list, handle.id);
}

void Events::removeListener(const AnyListenerHandle& handle) {
    std::visit([this](auto kind) { removeListener(kind); }, handle);
}

void Events::post(const NamedEvent& event) {
    if (postObserver_) postObserver_(event);
    // The reference to this list stays good while listeners run: a map does not move its entries
    // when a listener registers for another name.
    auto found = namedListeners_.find(event.name);
    if (found == namedListeners_.end()) return;
    deliverTo(found->second, [&](auto& listener) {
        guard_.run("named-event listener", [&] { listener(event); });
        return false;  // every listener hears a named event
    });
}

}  // namespace engine

#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "engine/callback_guard.h"
#include "engine/display.h"
#include "engine/handles.h"

namespace engine {

enum class TouchPhase { began, moved, ended, cancelled };

struct TouchEvent {
    TouchPhase phase = TouchPhase::began;
    double x = 0, y = 0;            // canvas units
    double xStart = 0, yStart = 0;  // where the touch began
    int id = 0;
    double time = 0;
    // The object whose listener receives the event; empty for screen-wide listeners.
    Ref<DisplayObject> target;
};

// The id of a mouse moving with no button held: it is queued as a move of a touch that never began, so
// it reaches no listener, only the pointer watcher.
inline constexpr int hoverTouchId = -1;

enum class KeyPhase { down, up };

struct KeyEvent {
    std::string keyName;
    int nativeKeyCode = 0;
    KeyPhase phase = KeyPhase::down;
    double time = 0;
};

// Text typed while text input is on: text that is typed for good, or what an input method shows while it
// composes a character (replaced by each later one, and gone once the character is typed).
enum class TextPhase { typed, composing };

struct TextEvent {
    TextPhase phase = TextPhase::typed;
    std::string text;  // UTF-8
    double time = 0;
};

// Who reads typing while text input is on: the text, and the keys first (before any key listener, after an
// alert's capture), so that Backspace deletes a letter rather than going back.
struct TextReceiver {
    std::function<void(const TextEvent&)> text;
    std::function<bool(const KeyEvent&)> keys;
};

// An event the game posts itself; fields are carried as text and numbers.
struct NamedEvent {
    std::string name;
    std::map<std::string, std::string> text;
    std::map<std::string, double> numbers;
};

// What became of one delivered input event, for tools that watch a run (the test harness, traces).
struct TouchDelivery {
    TouchPhase phase = TouchPhase::began;
    double x = 0, y = 0;
    int id = 0;
    double time = 0;
    Ref<DisplayObject> taker;  // the object whose listener took the touch (or held its focus); empty if none did
    bool consumed = false;     // by an object or by a screen-wide listener
};

struct KeyDelivery {
    KeyEvent event;  // as the listeners saw it, after any translation
    bool consumed = false;
};

// A listener whose kind is chosen at run time (game keys come from a key listener or from a relayed
// named event): it carries its kind, so it too removes only a listener of that kind.
using AnyListenerHandle = std::variant<TouchListenerHandle, KeyListenerHandle, EventListenerHandle>;

// Touch, key and named-event delivery of one game. Input arrives in a queue and is delivered at the start
// of a frame; named events are delivered at once.
class Events {
public:
    using ScreenTouchListener = std::function<bool(const TouchEvent&)>;
    using KeyListener = std::function<bool(const KeyEvent&)>;
    using NamedListener = std::function<void(const NamedEvent&)>;

    Events(Group& stage, CallbackGuard& guard) : stage_(stage), guard_(guard) {}

    void queueTouch(TouchPhase phase, double x, double y, int id = 0);
    void queueKey(KeyEvent event);
    // Typed text reaches the receiver in its place among the keys; with no receiver it is dropped.
    void queueText(TextEvent event);
    void setTextReceiver(TextReceiver receiver) { textReceiver_ = std::move(receiver); }
    bool hasTextReceiver() const { return static_cast<bool>(textReceiver_.text); }
    void deliverQueued(double now);

    // Keeps every later event of this touch on the object until the touch ends; null releases it.
    void setFocus(int touchId, const Ref<DisplayObject>& object);
    // A listener given an owner stops (and is dropped) once the owner is removed.
    using Owner = std::optional<Ref<DisplayObject>>;
    TouchListenerHandle addScreenTouchListener(ScreenTouchListener listener, Owner owner = std::nullopt);
    KeyListenerHandle addKeyListener(KeyListener listener, Owner owner = std::nullopt);
    // Rewrites every key event before any listener sees it (a keyboard standing in for a controller).
    void setKeyTranslator(std::function<void(KeyEvent&)> translator) { keyTranslator_ = std::move(translator); }
    // While set, every key (after translation) goes to this listener first, and to the others only when
    // it does not take it: an alert on screen answers the keys, and the screen behind it hears none. An
    // empty one ends it.
    void setKeyCapture(KeyListener capture) { keyCapture_ = std::move(capture); }
    // Hears the id of every touch as it is delivered, before any listener, and of every hovering mouse move
    // (hoverTouchId): the game learns that a pointer is in use. An empty one stops it.
    void setPointerWatcher(std::function<void(int touchId)> watcher) { pointerWatcher_ = std::move(watcher); }
    EventListenerHandle addListener(const std::string& eventName, NamedListener listener, Owner owner = std::nullopt);
    void removeListener(TouchListenerHandle handle);
    void removeListener(KeyListenerHandle handle);
    void removeListener(EventListenerHandle handle);
    void removeListener(const AnyListenerHandle& handle);

    void post(const NamedEvent& event);
    // The screen-wide touch, key and named-event listeners that would still be called (those of a removed
    // owner no longer count), for tools that look for listeners left behind.
    std::size_t listenerCount() const;
    // Whether this listener would still be called.
    bool isListening(const AnyListenerHandle& handle) const;

    // One observer of each kind at a time; an empty one stops it. They only watch: nothing they do
    // changes delivery. Setting a touch observer returns the one it replaces, so that a second watcher
    // (a test's tap inside a traced run) can pass deliveries on and put it back.
    using TouchObserver = std::function<void(const TouchDelivery&)>;
    TouchObserver setTouchObserver(TouchObserver observer) { return std::exchange(touchObserver_, std::move(observer)); }
    void setKeyObserver(std::function<void(const KeyDelivery&)> observer) { keyObserver_ = std::move(observer); }
    void setPostObserver(std::function<void(const NamedEvent&)> observer) { postObserver_ = std::move(observer); }

    // The objects that would receive a touch at this canvas point, topmost first.
    std::vector<Ref<DisplayObject>> hitTest(Point point) const;

private:
    struct QueuedTouch {
        TouchPhase phase;
        double x, y;
        int id;
    };
    struct TouchState {
        double xStart = 0, yStart = 0;
        Ref<DisplayObject> focus;
    };
    template <class Fn>
    struct Registered {
        std::uint64_t id;
        Fn fn;
        Owner owner;
    };
    // Calls the listeners registered when delivery began, skipping any removed meanwhile, until one
    // reports the event consumed; true when one did.
    template <class Fn, class Call>
    static bool deliverTo(std::vector<Registered<Fn>>& listeners, Call call);

    void deliverTouch(const QueuedTouch& touch, double now);
    void deliverKey(KeyEvent event, double now);
    void deliverText(TextEvent event, double now);

    Group& stage_;
    CallbackGuard& guard_;
    std::deque<std::variant<QueuedTouch, KeyEvent, TextEvent>> queue_;
    std::map<int, TouchState> touches_;
    std::vector<Registered<ScreenTouchListener>> screenListeners_;
    std::vector<Registered<KeyListener>> keyListeners_;
    std::function<void(KeyEvent&)> keyTranslator_;
    KeyListener keyCapture_;
    std::function<void(int)> pointerWatcher_;
    TextReceiver textReceiver_;
    std::map<std::string, std::vector<Registered<NamedListener>>> namedListeners_;
    std::uint64_t nextId_ = 1;
    TouchObserver touchObserver_;
    std::function<void(const KeyDelivery&)> keyObserver_;
    std::function<void(const NamedEvent&)> postObserver_;
};

}  // namespace engine

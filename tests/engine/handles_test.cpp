#include <set>
#include <string>
#include <type_traits>

#include "engine_fixture.h"

namespace engine_tests {
namespace {

using engine::EventListenerHandle;
using engine::FrameListenerHandle;
using engine::KeyListenerHandle;
using engine::TimerHandle;
using engine::TouchListenerHandle;
using engine::TweenHandle;

template <class Handle>
concept RemovableFromEvents = requires(engine::Events& events, Handle handle) { events.removeListener(handle); };
template <class Handle>
concept RemovableFromFrames = requires(engine::Runtime& runtime, Handle handle) { runtime.removeFrameListener(handle); };
template <class Handle>
concept Cancellable = requires(engine::Runtime& runtime, Handle handle) { runtime.cancel(handle); };

// A handle of one kind cannot be handed to the remover of another: mixing them up does not compile.
static_assert(!std::is_convertible_v<FrameListenerHandle, KeyListenerHandle>);
static_assert(!std::is_convertible_v<KeyListenerHandle, TouchListenerHandle>);
static_assert(!std::is_convertible_v<TimerHandle, TweenHandle>);
static_assert(RemovableFromEvents<TouchListenerHandle> && RemovableFromEvents<KeyListenerHandle> &&
              RemovableFromEvents<EventListenerHandle>);
static_assert(!RemovableFromEvents<FrameListenerHandle> && !RemovableFromEvents<TimerHandle>);
static_assert(RemovableFromFrames<FrameListenerHandle>);
static_assert(!RemovableFromFrames<KeyListenerHandle> && !RemovableFromFrames<EventListenerHandle>);
static_assert(Cancellable<TimerHandle> && Cancellable<TweenHandle>);
static_assert(!Cancellable<FrameListenerHandle> && !Cancellable<KeyListenerHandle>);

class HandlesTest : public EngineTest {
protected:
    std::set<std::string> heardAfterOneOfEach() {
        heard.clear();
        driver->tap(10, 10);
        driver->pressKey("a");
        rt().post({"cheer"});
        return heard;
    }
    std::set<std::string> heard;
};

// Each kind counts its own handles, so handles of different kinds carry equal numbers: removing one
// must still leave every listener of the other kinds in place.
TEST_F(HandlesTest, RemovingAListenerOfOneKindLeavesEveryOtherKind) {
    auto frame = rt().addFrameListener([&] { heard.insert("frame"); });
    auto touch = rt().events().addScreenTouchListener([&](const engine::TouchEvent&) {
        heard.insert("touch");
        return true;
    });
    auto key = rt().events().addKeyListener([&](const engine::KeyEvent&) {
        heard.insert("key");
        return true;
    });
    auto named = rt().events().addListener("cheer", [&](const engine::NamedEvent&) { heard.insert("named"); });
    ASSERT_EQ(frame.id, touch.id);  // the case where one shared handle type confused them

    EXPECT_EQ(heardAfterOneOfEach(), (std::set<std::string>{"frame", "touch", "key", "named"}));
    rt().removeFrameListener(frame);
    EXPECT_EQ(heardAfterOneOfEach(), (std::set<std::string>{"touch", "key", "named"}));
    rt().events().removeListener(touch);
    EXPECT_EQ(heardAfterOneOfEach(), (std::set<std::string>{"key", "named"}));
    rt().events().removeListener(key);
    EXPECT_EQ(heardAfterOneOfEach(), (std::set<std::string>{"named"}));
    rt().events().removeListener(named);
    EXPECT_TRUE(heardAfterOneOfEach().empty());
}

}  // namespace
}  // namespace engine_tests

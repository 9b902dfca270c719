#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio.h"
#include "engine/device.h"
#include "engine/display.h"
#include "engine/events.h"
#include "engine/files.h"
#include "engine/log.h"
#include "engine/owned.h"
#include "engine/random.h"
#include "engine/screen_fit.h"
#include "engine/timers.h"
#include "engine/tweens.h"
#include "engine/user_documents.h"

namespace engine {

class Renderer;
class FontLibrary;

struct RuntimeConfig {
    std::filesystem::path resourceDir;
    std::filesystem::path documentsDir;
    int pixelWidth = 1024;  // the screen (window) the canvas is fitted to
    int pixelHeight = 768;
    DeviceInfo device;
    bool withSoundDevice = false;  // open the real sound card (the window backend); else the journal only
    // Keep the audio journal and the list of opened links: on for headless runs and traces, which read
    // them; off in a plain window run, where they would only grow.
    bool recordJournal = true;
    std::uint32_t randomSeed = 1;
    std::int64_t wallClockStart = 0;  // wall clock in whole seconds at game time 0 (headless); 0: the real clock
    DocumentsLookup documentsLookup;  // where exports go; none: the documents folder above
    FolderLock* folderLock = nullptr;  // held on the documents folder by this run (see Files::guardWith)
    Log::Sink logSink;
    // The few messages the user must see even when the log is off (progress that cannot be kept); when
    // empty they go to the log.
    Log::Sink warningSink;
};

// One running game's platform. Everything happens on one thread, in frames of exactly 1000/60 ms of game
// time. Each frame, in this order:
//   0. bring the audio channels up to date (fades, sounds that ended, the short-sound completion);
//   1. deliver queued input events (touches, keys, alert answers);
//   2. fire due timers, in due-time order;
//   3. advance tweens, then run their completions;
//   4. run frame-tick listeners;
//   5. draw (the window backend; headless draws only when asked for a picture).
// A timer or tween of d ms started at game time t fires (completes) on the first frame whose time is at
// least t + d. Timers, tweens and listeners added during a frame take part from the next frame on.
// Every call into the game from these steps is guarded: what it throws is caught, logged once with its
// source and counted (callbackFailures), and the frame goes on.
class Runtime {
public:
    static constexpr double frameMs = 1000.0 / 60.0;

    explicit Runtime(RuntimeConfig config);
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    // --- the scene ---
    Group& stage() { return *stage_; }
    Ref<Group> newGroup(Group& parent);
    // An image from the resource folder at a size in canvas units; a missing file shows a placeholder.
    Ref<Image> newImage(Group& parent, const std::string& path, double width, double height);
    Ref<Text> newText(Group& parent, const std::string& text, const std::string& font, double size,
                      double wrapWidth = 0);
    Ref<Rect> newRect(Group& parent, double x, double y, double width, double height);
    // A picture of the screen as it is now, as an image the size of the screen, centred at the origin.
    Ref<Image> snapshot(Group& parent);
    void registerFont(const std::string& name, const std::string& resourcePath);
    // The font for the letters a registered font lacks.
    void registerFallbackFont(const std::string& resourcePath);

    // --- time ---
    double now() const { return static_cast<double>(frame_) * frameMs; }
    std::uint64_t frameNumber() const { return frame_; }
    std::int64_t wallClockSeconds() const;
    // Seconds east of UTC of local time now. A run on a set wall clock keeps UTC, so that what it shows of
    // dates is the same on every machine.
    std::int64_t utcOffsetSeconds() const;
    // The one way to schedule a timer: iterations 0 repeats until cancelled.
    TimerHandle after(double ms, std::function<void()> action, int iterations = 1) {
        return timers_.after(ms, std::move(action), now(), iterations);
    }
    // A timer that does nothing once owner is removed.
    TimerHandle afterFor(const Ref<DisplayObject>& owner, double ms, std::function<void()> action, int iterations = 1) {
        return timers_.after(ms, std::move(action), now(), iterations, owner);
    }
    void cancel(TimerHandle handle) { timers_.cancel(handle); }
    TweenHandle tweenTo(const Ref<DisplayObject>& object, TweenSpec motion) { return tweens_.to(object, std::move(motion), now()); }
    TweenHandle tweenFrom(const Ref<DisplayObject>& object, TweenSpec motion) { return tweens_.from(object, std::move(motion), now()); }
    void cancel(TweenHandle handle) { tweens_.cancel(handle); }
    void cancelTweensOf(const Ref<DisplayObject>& object) { tweens_.cancelAllOf(object.get()); }
    // Hands a handle to its holder, who then ends it by resetting or dropping it (see Owned).
    template <class H>
    Owned<H> own(H handle) {
        return Owned<H>(*this, std::move(handle));
    }
    template <class H>
    Owned<H> own(std::optional<H> handle) {
        return handle ? own(std::move(*handle)) : Owned<H>();
    }
    const Timers& timers() const { return timers_; }
    const Tweens& tweens() const { return tweens_; }

    FrameListenerHandle addFrameListener(std::function<void()> listener);
    // A frame listener that leaves the tick by itself once owner is removed.
    FrameListenerHandle addFrameListenerFor(const Ref<DisplayObject>& owner, std::function<void()> listener);
    void removeFrameListener(FrameListenerHandle handle);
    std::size_t frameListenerCount() const { return frameListeners_.size(); }
    bool isListening(FrameListenerHandle handle) const;

    // --- input and events ---
    Events& events() { return events_; }
    const Events& events() const { return events_; }
    void post(const NamedEvent& event) { events_.post(event); }
    // Turns the platform's text input on (an input method may show its window) and sends what is typed,
    // and the keys, to the receiver until stopped; a second start hands typing to its receiver.
    void startTextInput(TextReceiver receiver);
    void stopTextInput();
    bool textInputOn() const { return events_.hasTextReceiver(); }
    // How the platform turns its text input on and off (the window's); none headless.
    void setTextInputSwitch(std::function<void(bool on)> onOff) { textInputSwitch_ = std::move(onOff); }

    // --- services ---
    Audio& audio() { return *audio_; }
    Files& files() { return files_; }
    Log& log() { return log_; }
    void print(const std::string& line) const { log_.print(line); }
    void warn(const std::string& line) const;
    Random& random() { return random_; }
    const DeviceInfo& device() const { return config_.device; }
    // The folder where the user keeps documents of their own, for files made for them to open.
    DocumentsFolder userDocumentsFolder() const { return documentsFolder(config_.documentsLookup, config_.documentsDir); }
    const ScreenFit& fit() const { return fit_; }
    void setScreenSize(int pixelWidth, int pixelHeight);
    // Called after a new screen size changed how the canvas fits (a resize, full screen on or off).
    void setScreenChangeListener(std::function<void()> listener) { screenChanged_ = std::move(listener); }

    void showAlert(AlertRequest request);
    // Answers the alert on screen (1-based button index); the choice is delivered at the next frame.
    void answerAlert(int button);
    const std::optional<AlertRequest>& pendingAlert() const { return pendingAlert_; }
    // Told of every alert shown (no choice yet) and of the choice that answers it, for tools that watch
    // a run (traces). One observer at a time.
    using AlertObserver = std::function<void(const AlertRequest&, std::optional<int> choice)>;
    void setAlertObserver(AlertObserver observer) { alertObserver_ = std::move(observer); }
    void setAlertPresenter(std::function<void(const AlertRequest&)> presenter) { alertPresenter_ = std::move(presenter); }
    void openUrl(const std::string& url);
    // The links opened so far, when the journal is recorded.
    const std::vector<std::string>& openedUrls() const { return openedUrls_; }
    void setUrlOpener(std::function<void(const std::string&)> opener) { urlOpener_ = std::move(opener); }

    // What game callbacks threw, as logged, and how many times; a healthy run has none.
    const std::vector<std::string>& callbackFailures() const { return guard_.failures(); }
    std::size_t callbackFailureCount() const { return guard_.failureCount(); }

    // --- frames ---
    // Runs one frame (steps 1 to 4); the caller draws.
    void step();
    // The renderer that draws this game: the window's, or an offscreen one made on first use (null if
    // SDL cannot make one).
    Renderer* renderer();
    void attachRenderer(std::unique_ptr<Renderer> renderer);
    FontLibrary& fonts() { return *fonts_; }
    // Draws the current frame offscreen and writes it as a PNG; false when that fails, with the reason in
    // failure when given.
    bool saveScreenshot(const std::filesystem::path& file, std::string* failure = nullptr);

private:
    struct FrameListener {
        std::uint64_t id;
        std::uint64_t addedInFrame;
        std::function<void()> fn;
        std::optional<Ref<DisplayObject>> owner;
        bool removed = false;
    };
    void runFrameListeners();

    RuntimeConfig config_;
    Log log_;
    CallbackGuard guard_{log_};
    Files files_;
    ScreenFit fit_;
    std::shared_ptr<Group> stage_;
    Tweens tweens_;
    Timers timers_;
    Events events_;
    Random random_;
    std::unique_ptr<Audio> audio_;
    std::shared_ptr<FontLibrary> fonts_;
    std::unique_ptr<Renderer> renderer_;
    bool rendererIsOffscreen_ = false;
    std::vector<FrameListener> frameListeners_;
    bool inFrameListeners_ = false;
    std::uint64_t nextListenerId_ = 1;
    std::uint64_t frame_ = 0;
    std::optional<AlertRequest> pendingAlert_;
    std::optional<int> alertAnswer_;
    std::function<void(const AlertRequest&)> alertPresenter_;
    AlertObserver alertObserver_;
    std::function<void(const std::string&)> urlOpener_;
    std::function<void()> screenChanged_;
    std::function<void(bool)> textInputSwitch_;
    std::vector<std::string> openedUrls_;
};

}  // namespace engine

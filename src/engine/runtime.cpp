/*
 * Runs one game in fixed steps and gives it a scene, time, input, alerts and pictures. Each step
 * moves the frame count on and passes one game time through audio, input, alert answers, timers,
 * tweens and frame listeners, leaving drawing to the caller. Calls made between steps or from
 * callbacks mostly leave state behind, such as an alert answer or a new listener, for a step to
 * pick up. The renderer is either attached from outside or made offscreen on demand, and that
 * choice decides when snapshots are drawn and what a resize discards.
 */
#include "engine/runtime.h"

#include <algorithm>
#include <ctime>

#include "engine/fonts.h"
#include "engine/local_time.h"
#include "engine/renderer.h"
#include "engine/scene_picture.h"

namespace engine {

// Members are built in the order the class declares them, so config_ must stay ahead of files_ and
// fit_, which read it, and stage_ ahead of events_. The parameter has been moved from, so the body
// reads config_ only.
Runtime::Runtime(RuntimeConfig config)
    : config_(std::move(config)),
      files_(config_.resourceDir, config_.documentsDir),
      fit_(fitCanvas(config_.pixelWidth, config_.pixelHeight)),
      stage_(std::make_shared<Group>()),
      tweens_(guard_),
      timers_(guard_),
      events_(*stage_, guard_),
      random_(config_.randomSeed, &log_) {
    files_.guardWith(config_.folderLock);
    log_.setSink(config_.logSink);
    log_.setWarningSink(config_.warningSink);
    auto device = config_.withSoundDevice ? openMixerDevice(files_, log_, Audio::channelCount) : nullptr;
    audio_ = std::make_unique<Audio>(files_, log_, guard_, std::move(device), config_.recordJournal);
    fonts_ = std::make_shared<FontLibrary>(files_, log_);
}

Runtime::~Runtime() {
    // Listeners and callbacks may hold references into the scene: drop them before the scene goes.
    frameListeners_.clear();
    stage_->removeAll();
    // The renderer holds references to the files, log and fonts, so it has to go while they still
    // exist.
    renderer_.reset();
}

Ref<Group> Runtime::newGroup(Group& parent) { return parent.insert(Ref<Group>(std::make_shared<Group>())); }

Ref<Image> Runtime::newImage(Group& parent, const std::string& path, double width, double height) {
    if (!files_.resourceExists(path)) log_.printOnce("image:" + path, "missing image " + path + ": a placeholder is shown");
    return parent.insert(Ref<Image>(std::make_shared<Image>(path, width, height)));
}

Ref<Text> Runtime::newText(Group& parent, const std::string& text, const std::string& font, double size, double wrapWidth) {
    auto object = std::make_shared<Text>(fonts_, font, size, wrapWidth);
    object->setText(text);
    return parent.insert(Ref<Text>(std::move(object)));
}

Ref<Rect> Runtime::newRect(Group& parent, double x, double y, double width, double height) {
    auto rect = parent.insert(Ref<Rect>(std::make_shared<Rect>(width, height)));
    rect->x = x;
    rect->y = y;
    return rect;
}

Ref<Image> Runtime::snapshot(Group& parent) {
    // Taken before the picture joins the scene, so that it does not show itself. A window draws it on
    // the next frame anyway; without one it is drawn only if a picture of the screen is asked for.
    std::shared_ptr<ScenePicture> picture;
    if (renderer_ && !rendererIsOffscreen_) {
        picture = std::make_shared<ScenePicture>(renderer_->capture(*stage_, fit_));
    } else {
        // The fit is copied along with the scene, so a resize before the picture is drawn does not
        // change it.
        picture = std::make_shared<ScenePicture>(std::static_pointer_cast<const Group>(stage_->lookalike()), fit_);
    }
    auto image = parent.insert(Ref<Image>(std::make_shared<Image>("", fit_.screenWidth, fit_.screenHeight)));
    image->adoptPicture(std::move(picture));
    return image;
}

void Runtime::registerFont(const std::string& name, const std::string& resourcePath) {
    fonts_->registerFont(name, resourcePath);
}

void Runtime::registerFallbackFont(const std::string& resourcePath) { fonts_->registerFallback(resourcePath); }

void Runtime::warn(const std::string& line) const { log_.warn(line); }

std::int64_t Runtime::wallClockSeconds() const {
    if (config_.wallClockStart == 0) return static_cast<std::int64_t>(std::time(nullptr));
    // Game time is cut to whole seconds: at frame 90, 1500 ms have passed and the clock reads the
    // start plus 1.
    return config_.wallClockStart + static_cast<std::int64_t>(now() / 1000.0);
}

std::int64_t Runtime::utcOffsetSeconds() const {
    return config_.wallClockStart == 0 ? utcOffsetAt(wallClockSeconds()) : 0;
}

FrameListenerHandle Runtime::addFrameListener(std::function<void()> listener) {
    // The frame number keeps the listener out of the tick of the frame that adds it: one added in
    // frame 5 first runs in frame 6. Ids are not reused, so an old handle cannot match a newer
    // listener.
    frameListeners_.push_back(FrameListener{nextListenerId_++, frame_, std::move(listener)});
    return {nextListenerId_ - 1};
}

FrameListenerHandle Runtime::addFrameListenerFor(const Ref<DisplayObject>& owner, std::function<void()> listener) {
    frameListeners_.push_back(FrameListener{nextListenerId_++, frame_, std::move(listener), owner});
    return {nextListenerId_ - 1};
}

bool Runtime::isListening(FrameListenerHandle handle) const {
    return std::any_of(frameListeners_.begin(), frameListeners_.end(), [&](const FrameListener& listener) {
        // A listener whose owner is gone counts as ended at once, though its entry stays until the
        // next tick clears it.
        return listener.id == handle.id && !listener.removed && !(listener.owner && !*listener.owner);
    });
}

void Runtime::removeFrameListener(FrameListenerHandle handle) {
    for (auto& listener : frameListeners_) {
        if (listener.id == handle.id) listener.removed = true;
    }
    // During the tick entries are only marked, since erasing would shift the indices the loop is
    // walking; the loop's end erases them.
    if (!inFrameListeners_) std::erase_if(frameListeners_, [](const FrameListener& l) { return l.removed; });
}

void Runtime::runFrameListeners() {
    inFrameListeners_ = true;
    // Index loop: a listener may add others or remove any, itself included. Listeners added during this
    // frame (in any of its steps) wait for the next one.
    for (std::size_t i = 0; i < frameListeners_.size(); ++i) {
        FrameListener& entry = frameListeners_[i];
        if (entry.owner && !*entry.owner) entry.removed = true;
        if (entry.removed || entry.addedInFrame == frame_) continue;
        // Moved out and back rather than copied each frame: a listener that adds others may move the list.
        auto listener = std::move(entry.fn);
        guard_.run("frame listener", listener);
        // Looked up by index again because entry dangles if the call made the vector grow. A
        // listener that removed itself is put back too, and erased below.
        frameListeners_[i].fn = std::move(listener);
    }
    inFrameListeners_ = false;
    std::erase_if(frameListeners_, [](const FrameListener& l) { return l.removed; });
}

void Runtime::showAlert(AlertRequest request) {
    pendingAlert_ = std::move(request);
    // A new alert replaces one still waiting, whose choice is then never delivered; clearing the
    // answer keeps it from being applied to the new alert.
    alertAnswer_.reset();
    if (alertObserver_) alertObserver_(*pendingAlert_, std::nullopt);
    if (alertPresenter_) alertPresenter_(*pendingAlert_);
}

void Runtime::answerAlert(int button) {
    if (pendingAlert_) alertAnswer_ = button;
}

void Runtime::openUrl(const std::string& url) {
    if (config_.recordJournal) openedUrls_.push_back(url);
    if (urlOpener_) urlOpener_(url);
}

void Runtime::startTextInput(TextReceiver receiver) {
    // Read before the receiver is set, which is what textInputOn looks at. Replacing a receiver
    // leaves the platform's input on without switching it again.
    bool wasOn = textInputOn();
    events_.setTextReceiver(std::move(receiver));
    if (!wasOn && textInputSwitch_) textInputSwitch_(true);
}

void Runtime::stopTextInput() {
    if (!textInputOn()) return;
    events_.setTextReceiver({});
    if (textInputSwitch_) textInputSwitch_(false);
}

void Runtime::setScreenSize(int pixelWidth, int pixelHeight) {
    ScreenFit before = fit_;
    fit_ = fitCanvas(pixelWidth, pixelHeight);
    // Only a shifted origin counts: going from 1024x768 to 2048x1536 doubles the pixels per unit
    // but keeps the origin, so the listener is not called.
    bool moved = before.originX != fit_.originX || before.originY != fit_.originY;
    // An offscreen picture has the size of the screen it was made for: the next one is made anew.
    if (rendererIsOffscreen_) {
        renderer_.reset();
        rendererIsOffscreen_ = false;
    }
    if (moved && screenChanged_) guard_.run("screen change listener", screenChanged_);
}

void Runtime::step() {
    // Counted first, so the first step runs at about 16.67 ms, not at 0.
    ++frame_;
    double time = now();
    audio_->advance(time);
    events_.deliverQueued(time);
    // Checked after input is delivered, so an answer given by an input event takes effect in this
    // same step, while one given by a timer or listener waits for the next.
    if (pendingAlert_ && alertAnswer_) {
        auto alert = std::move(*pendingAlert_);
        int choice = *alertAnswer_;
        // Cleared before the callbacks run, so that onChoice can show another alert without having
        // it wiped here.
        pendingAlert_.reset();
        alertAnswer_.reset();
        if (alertObserver_) alertObserver_(alert, choice);
        if (alert.onChoice) guard_.run("alert answer", [&] { alert.onChoice(choice); });
    }
    timers_.fireDue(time);
    tweens_.advance(time);
    runFrameListeners();
}

Renderer* Runtime::renderer() {
    if (!renderer_) {
        // Multiplying back can land just under a whole pixel count, say 1023.9999; adding a half
        // before the cut gives 1024. When no renderer can be made, the pointer stays null and the
        // next call tries again.
        renderer_ = Renderer::offscreen(static_cast<int>(fit_.screenWidth * fit_.pixelsPerUnit + 0.5),
                                        static_cast<int>(fit_.screenHeight * fit_.pixelsPerUnit + 0.5), files_, log_, *fonts_);
        rendererIsOffscreen_ = renderer_ != nullptr;
    }
    return renderer_.get();
}

void Runtime::attachRenderer(std::unique_ptr<Renderer> renderer) {
    renderer_ = std::move(renderer);
    // Marks the renderer as one to keep through a resize, and makes snapshots capture their pixels
    // at once.
    rendererIsOffscreen_ = false;
}

bool Runtime::saveScreenshot(const std::filesystem::path& file, std::string* failure) {
    // Stands as the reason when there is no renderer to ask; failure is written only when saving
    // fails.
    std::string reason = "no renderer can be made";
    Renderer* drawer = renderer();
    bool saved = drawer && drawer->savePng(*stage_, fit_, file, reason);
    if (!saved && failure) *failure = reason;
    return saved;
}

}  // namespace engine

/*
 * Fills a runtime with moving sprites, timers and frame listeners as a repeatable load to measure.
 * The constructor builds it all, after which the tweens renew themselves through moveOn.
 * beforeFrame, called once ahead of each frame, advances the frame count that both churn and touch
 * take their place from. The callbacks hold the scene's address, so it must outlive their last
 * call.
 */
#include "support/synthetic_scene.h"

#include <algorithm>
#include <cmath>

namespace bench {

namespace {
constexpr double spriteSize = 32;
constexpr int touchEveryNth = 10;  // every tenth sprite listens for touches
}  // namespace

std::vector<std::string> scenePictures(const std::filesystem::path& resources) {
    std::vector<std::string> names;
    std::error_code error;
    // With the error code a missing folder gives an empty list instead of throwing.
    for (const auto& entry : std::filesystem::directory_iterator(resources / "Images", error)) {
        std::string name = entry.path().filename().string();
        if (entry.path().extension() == ".png" && name.find("@2x") == std::string::npos) names.push_back("Images/" + name);
    }
    // Directory order is unspecified, so sorting must come before the cut for the same pictures to
    // be kept each time.
    std::sort(names.begin(), names.end());
    if (names.size() > static_cast<std::size_t>(pictureCount)) names.resize(pictureCount);
    return names;
}

SyntheticScene::SyntheticScene(engine::Runtime& rt, SceneShape shape)
    : rt_(rt), shape_(shape), pictures_(scenePictures(rt.files().resourceDir())), churned_(churnLifeFrames) {
    rt.registerFont("Big Sky", "fonts/BigSky.ttf");
    layer_ = rt.newGroup(rt.stage());
    churnLayer_ = rt.newGroup(rt.stage());
    for (int i = 0; i < shape.sprites; ++i) {
        // Pictures are dealt out in turn, so 1000 sprites over 40 pictures use each one 25 times.
        // The list must not be empty.
        auto sprite = rt.newImage(*layer_, pictures_[static_cast<std::size_t>(i) % pictures_.size()], spriteSize, spriteSize);
        sprite->x = rt.random().range(0, 512);
        sprite->y = rt.random().range(0, 384);
        if (shape.touches && i % touchEveryNth == 0) {
            sprite->setTouchListener([this](const engine::TouchEvent&) {
                ++touchesTaken_;
                return true;
            });
        }
        sprites_.push_back(sprite);
        moveOn(sprite);
    }
    for (int t = 0; t < shape.timers; ++t) {
        // Steps of five spread the timers out: 200 of them over 1000 sprites land on 0, 5, up to
        // 995, one each.
        auto sprite = sprites_[static_cast<std::size_t>(t * 5) % sprites_.size()];
        rt.after(rt.random().range(100, 2000), [this, sprite] {
            sprite->tint = engine::Color::fromRgb255(rt_.random().range(0, 255), 200, 200);
        }, 0);
    }
    for (int l = 0; l < shape.listeners; ++l) {
        rt.addFrameListener([this, l] {
            double phase = rt_.now() / 300.0 + l;
            for (int k = 0; k < 10; ++k) {
                // Listener l swings ten sprites from index l * 50, so 20 listeners over 1000
                // sprites share none. The height stays between 0.95 and 1.05.
                sprites_[static_cast<std::size_t>(l * 50 + k) % sprites_.size()]->yScale = 1 + 0.05 * std::sin(phase + k);
            }
        });
    }
    counter_ = rt.newText(rt.stage(), "0", "Big Sky", 24);
    counter_->x = 480;
    counter_->y = 20;
    rt.addFrameListener([this] { counter_->setText(std::to_string(rt_.frameNumber())); });
}

void SyntheticScene::moveOn(const engine::Ref<engine::DisplayObject>& sprite) {
    engine::TweenSpec motion;
    motion.values.x = rt_.random().range(0, 512);
    motion.values.y = rt_.random().range(0, 384);
    motion.values.rotation = rt_.random().range(-30, 30);
    motion.values.alpha = 0.4 + 0.6 * rt_.random().unit();
    motion.time = rt_.random().range(300, 1500);
    motion.easing = rt_.random().range(0, 1) ? engine::Easing::outExpo : engine::Easing::inOutQuad;
    // The end of one tween starts the next, which keeps the number of running tweens level for the
    // whole round.
    motion.onComplete = [this, sprite] { moveOn(sprite); };
    rt_.tweenTo(sprite, std::move(motion));
}

void SyntheticScene::beforeFrame() {
    ++frame_;
    if (shape_.churnPerFrame > 0) churn();
    if (shape_.touches) touch();
}

// Each frame the oldest batch goes and a new one comes, each object with a fade and a timer bound to it.
void SyntheticScene::churn() {
    // The batches form a ring with one slot per frame of life. Frame 31 comes back to slot 1,
    // filled at frame 1, so once the ring is full churnPerFrame * 30 objects are alive.
    auto& batch = churned_[frame_ % churned_.size()];
    for (auto& rect : batch) {
        if (rect) rect->removeSelf();
    }
    batch.clear();
    for (int i = 0; i < shape_.churnPerFrame; ++i) {
        auto rect = rt_.newRect(*churnLayer_, rt_.random().range(0, 512), rt_.random().range(0, 384), 12, 12);
        rect->tint = engine::Color::fromRgb255(255, rt_.random().range(0, 255), 64);
        rt_.tweenTo(rect, {.values = {.yScale = 2, .alpha = 0}, .time = 400, .easing = engine::Easing::inQuad});
        rt_.afterFor(rect, 200, [rect] { rect->rotation = 45; });
        batch.push_back(rect);
    }
}

// A finger that presses, drags over four frames and lifts, again and again, somewhere new each time.
void SyntheticScene::touch() {
    static constexpr engine::TouchPhase phases[] = {engine::TouchPhase::began, engine::TouchPhase::moved,
                                                    engine::TouchPhase::moved, engine::TouchPhase::moved,
                                                    engine::TouchPhase::ended};
    std::size_t step = frame_ % std::size(phases);
    // Each five-frame gesture has its own start, and the finger moves 3 to the right per frame.
    // Frame 7 is step 2 of gesture 1: x = 40 + 37 + 6 = 83, y = 40 + 53 = 93. The remainders keep
    // x within 40 to 491 and y within 40 to 339.
    double x = 40 + static_cast<double>((frame_ / std::size(phases)) * 37 % 440) + static_cast<double>(step) * 3;
    double y = 40 + static_cast<double>((frame_ / std::size(phases)) * 53 % 300);
    rt_.events().queueTouch(phases[step], x, y);
}

std::size_t SyntheticScene::objectCount() const {
    // The extra one is the frame counter's text; the two groups themselves are not counted.
    return layer_->numChildren() + churnLayer_->numChildren() + 1;
}

}  // namespace bench

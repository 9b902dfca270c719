/*
 * Plays recorded walks on display objects, one path point a frame. animateCharacter prepares the
 * path once, adds a Playback to game.walks and makes sure that a single frame listener serves all
 * walks. On each frame playWalks advances the playbacks, drops those that are over, and lets the
 * listener go when none is left. The frame code only reads the prepared path, so a repeat starts
 * from the same points.
 */
#include "level/path_player.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace level {

namespace {

engine::Point toward(engine::Point from, engine::Point to, double share) {
    return {from.x + (to.x - from.x) * share, from.y + (to.y - from.y) * share};
}

double roundHalfUp(double value) { return std::floor(value + 0.5); }

core::WalkMotion motionOf(const std::string& animType) {
    if (animType == "hop") return core::WalkMotion::hop;
    if (animType == "wobble") return core::WalkMotion::wobble;
    if (animType == "follow") return core::WalkMotion::follow;
    return core::WalkMotion::none;
}

std::vector<engine::Point> preparePath(const content::WalkRecord& walk) {
    std::vector<engine::Point> path = walk.origpath;
    if (path.empty()) return path;
    if (walk.snapto == 1) path = stretchOnto(path, walk.start.value_or(path.front()), walk.finish.value_or(path.back()));
    if (walk.smoothing > 0) path = smoothPath(path, walk.smoothing);
    // Resampling comes last, so it settles the number of frames; without a time each prepared
    // point lasts one frame.
    if (walk.time > 0) path = resamplePath(path, walk.time);
    return path;
}

// The direction of travel in degrees from 0 to 360, measured from +x towards +y.
double heading(engine::Point from, engine::Point to) {
    double degrees = std::atan2(to.y - from.y, to.x - from.x) * 180.0 / std::numbers::pi;
    return degrees < 0 ? degrees + 360 : degrees;
}

// Turns the object part of the way towards the path's direction, the short way round.
void followPath(core::Playback& walk) {
    if (walk.path.size() < 2) return;
    // Frame 1 has no earlier point, so it borrows frame 2's direction.
    std::size_t i = static_cast<std::size_t>(std::max(walk.frame, 2));
    double target = heading(walk.path[i - 2], walk.path[i - 1]);
    double current = std::fmod(walk.object->rotation, 360.0);
    if (current < 0) current += 360;
    // From 350 towards 10, current becomes -10, and the turn is 20 degrees forward instead of 340
    // back. With smoothing 3 half of it is taken, giving 0; with smoothing 1 the object faces the
    // target at once.
    if (target - current > 180) current += 360;
    if (current - target > 180) current -= 360;
    walk.object->rotation = (target - current) * 2 / (1 + walk.smoothing) + current;
}

// One frame of one walk.
void advance(core::Playback& walk) {
    int n = static_cast<int>(walk.path.size());
    // An empty path never reaches onDone; isOver drops the playback once its object is gone.
    if (n == 0) return;
    if (walk.frame > n) {
        walk.loopCount += 1;
        // The pass just ended is already counted: repeats 3 gives three passes, while 0 and 1 both
        // give one. This frame moves nothing, so the last point is held a frame longer.
        if (walk.repeats == -1 || walk.loopCount < walk.repeats) {
            walk.frame = 1;
        } else if (walk.playing) {
            walk.playing = false;
            // Set before the callback, so isWalking no longer counts this walk inside onDone,
            // though it stays listed until the loop is over.
            walk.release = true;
            if (walk.onDone) walk.onDone(walk.object);
        }
        return;
    }
    // A walk whose object is gone keeps its time (a finite one still calls back) but moves nothing.
    if (walk.object) {
        engine::Point point = walk.path[static_cast<std::size_t>(walk.frame - 1)];
        // In radians, so frequency is radians a second at 60 frames a second; the phase starts
        // afresh with each pass.
        double phase = walk.frame * walk.frequency / 60;
        switch (walk.motion) {
            case core::WalkMotion::wobble: walk.object->rotation = walk.degrees * std::sin(phase); break;
            case core::WalkMotion::hop: point.y += walk.height * std::sin(phase); break;
            case core::WalkMotion::follow: followPath(walk); break;
            case core::WalkMotion::none: break;
        }
        walk.object->x = point.x;
        walk.object->y = point.y;
    }
    walk.frame += 1;
}

// A walk that would never end by itself ends with its object.
bool isOver(const core::Playback& walk) {
    return !walk.playing || (!walk.object && (walk.repeats == -1 || walk.path.empty()));
}

void playWalks(core::Game& game) {
    auto& walks = game.walks;
    // Walks started by a callback of this frame begin on the next one.
    std::size_t count = walks.playbacks.size();
    // onDone may start a walk, and that push can move the vector's storage, hence the index and
    // the copied pointer. Callbacks must not remove entries, as count is fixed.
    for (std::size_t i = 0; i < count; ++i) {
        auto walk = walks.playbacks[i];
        advance(*walk);
    }
    std::erase_if(walks.playbacks, [](const auto& walk) { return isOver(*walk); });
    if (walks.playbacks.empty()) walks.frameHandler.reset();
}

}  // namespace

std::vector<engine::Point> stretchOnto(const std::vector<engine::Point>& points, engine::Point start, engine::Point finish) {
    engine::Point first = points.front();
    engine::Point last = points.back();
    // Each axis scales on its own: x from 10 to 30 laid onto 100 to 140 gives sx 2, so 15 becomes
    // 110. The first and last points must differ in both x and y, as their differences are
    // divisors.
    double sx = (finish.x - start.x) / (last.x - first.x);
    double sy = (finish.y - start.y) / (last.y - first.y);
    std::vector<engine::Point> out;
    out.reserve(points.size());
    for (const auto& p : points) out.push_back({start.x + sx * (p.x - first.x), start.y + sy * (p.y - first.y)});
    return out;
}

std::vector<engine::Point> smoothPath(const std::vector<engine::Point>& points, double strength) {
    std::vector<engine::Point> out;
    out.reserve(points.size());
    // Strength 3 goes half the way each time: 0, 10, 10 becomes 0, 5, 7.5. The result trails the
    // recorded path and can stop short of its end.
    for (const auto& p : points) out.push_back(out.empty() ? p : toward(out.back(), p, 2 / (strength + 1)));
    return out;
}

std::vector<engine::Point> resamplePath(const std::vector<engine::Point>& points, double seconds) {
    const auto n = static_cast<double>(points.size());
    const double frames = seconds * 60;
    const double r = n / frames;
    auto at = [&](std::size_t oneBased) { return points[oneBased - 1]; };
    std::vector<engine::Point> out{points.front()};
    if (n < frames) {
        // Stretching: interpolate between recorded points and smooth over about three of them.
        const double k = std::ceil(3 / r);
        for (int i = 2; i <= frames; ++i) {
            // 60 points over 2 seconds make r 0.5, so frame 2 falls at 1.5, midway between points
            // 1 and 2. The loop breaks once hi reaches 60, which leaves 117 points.
            double p = 1 + (i - 1) * r;
            double lo = std::floor(p), hi = std::ceil(p);
            if (hi >= n) break;
            double share = p - lo;
            engine::Point a = at(static_cast<std::size_t>(lo)), b = at(static_cast<std::size_t>(hi));
            engine::Point q{roundHalfUp(a.x * (1 - share) + b.x * share), roundHalfUp(a.y * (1 - share) + b.y * share)};
            out.push_back(toward(out.back(), q, 2 / (k + 1)));
        }
    } else {
        // Shrinking: every r-th recorded point, halfway from the last point shown.
        for (int i = 2; i <= n; ++i) {
            // Here r is at least 1, so j never falls below the first point. 120 points over 1
            // second give j 2, 4 and so on to 120, 61 points with the first.
            double j = std::floor((i - 1) * r);
            if (j > n) break;
            out.push_back(toward(out.back(), at(static_cast<std::size_t>(j)), 0.5));
        }
    }
    return out;
}

void animateCharacter(core::Game& game, engine::Ref<engine::DisplayObject> object, const content::WalkRecord& animInfo,
                      std::function<void(engine::Ref<engine::DisplayObject>)> onDone) {
    auto walk = std::make_shared<core::Playback>();
    walk->object = std::move(object);
    walk->onDone = std::move(onDone);
    walk->path = preparePath(animInfo);
    walk->repeats = animInfo.repeats.value_or(0);
    content::CharAnim anim = animInfo.charAnim.value_or(content::CharAnim{});
    walk->motion = motionOf(anim.animType);
    walk->height = anim.height;
    walk->frequency = anim.frequency;
    walk->degrees = anim.degrees;
    // This smoothing sets how quickly followPath turns the object; animInfo.smoothing was used up
    // on the path itself.
    walk->smoothing = anim.smoothing;
    game.walks.playbacks.push_back(std::move(walk));
    // A second listener would advance each walk twice a frame.
    if (!game.walks.frameHandler) game.walks.frameHandler = game.rt.own(game.rt.addFrameListener([&game] { playWalks(game); }));
}

bool isWalking(const core::Game& game, const engine::DisplayObject& object) {
    return std::any_of(game.walks.playbacks.begin(), game.walks.playbacks.end(),
                       [&](const auto& walk) { return !walk->release && walk->object.get() == &object; });
}

}  // namespace level

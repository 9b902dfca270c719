#include <gtest/gtest.h>

#include <map>

#include "menus/menu_fixture.h"

namespace {

using menu_tests::Menus;

constexpr double frameMs = 1000.0 / 60;

struct Crossing {
    double startedAt;
    double startY;
};

// Over ten minutes every cloud's two images stay on top of each other, a crossing drifts at most 20 units
// in height, and a cloud that reaches its end comes back beyond the right edge within its band after 200
// to 300 s. The three later clouds enter from the right edge at one fixed interval of 60 to 80 s.
TEST(Sky, CloudsDriftTogetherWrapAndStayInTheirBands) {
    Menus menus;
    auto& game = menus.game();
    const auto& s = game.screen;
    auto& clouds = game.sky.cir1;
    ASSERT_EQ(clouds.size(), 4u);
    EXPECT_GE(clouds[0]->x, s.screenOriginX + 40);
    EXPECT_LE(clouds[0]->x, s.halfW);
    EXPECT_GE(clouds[2]->x, s.halfW + 10);
    EXPECT_LE(clouds[2]->x, s.screenEdgeX - 60);

    std::map<std::size_t, Crossing> crossings;
    std::vector<double> cloudMadeAt;
    std::vector<double> crossingTimes;
    for (double end = menus.now() + 620000; menus.now() < end;) {
        std::vector<double> before;
        for (std::size_t k = 0; k < clouds.size(); k += 2) before.push_back(clouds[k]->x);
        menus.scenario().stepFrames(1);
        for (std::size_t k = 0; k < clouds.size(); k += 2) {
            const auto& first = clouds[k];
            const auto& second = clouds[k + 1];
            ASSERT_EQ(first->x, second->x) << "cloud " << k / 2;
            ASSERT_EQ(first->y, second->y) << "cloud " << k / 2;
            ASSERT_EQ(first->xScale, second->xScale) << "cloud " << k / 2;
            ASSERT_GE(first->xScale, 0.7);
            ASSERT_LE(first->xScale, 1.0);
            const std::size_t cloud = k / 2;
            const bool made = cloud >= before.size();
            if (made) {
                cloudMadeAt.push_back(menus.now());
                EXPECT_NEAR(first->x, s.screenEdgeX + 80, 1);
                crossings[cloud] = {menus.now(), first->y};
                continue;
            }
            if (!made && first->x > before[cloud]) {  // wrapped round
                if (crossings.count(cloud)) crossingTimes.push_back(menus.now() - crossings[cloud].startedAt);
                EXPECT_GE(first->x, s.screenEdgeX + 80 - 1);
                EXPECT_LE(first->x, s.screenEdgeX + 180);
                EXPECT_GE(first->y, s.screenOriginY + 30);
                EXPECT_LE(first->y, s.screenEdgeY - 130);
                crossings[cloud] = {menus.now(), first->y};
            } else if (crossings.count(cloud)) {
                ASSERT_LE(std::abs(first->y - crossings[cloud].startY), 20 + 1e-9) << "cloud " << cloud;
            }
        }
    }
    ASSERT_EQ(clouds.size(), 10u);
    ASSERT_EQ(cloudMadeAt.size(), 3u);
    double interval = cloudMadeAt[1] - cloudMadeAt[0];
    EXPECT_GE(interval, 60000 - frameMs);
    EXPECT_LE(interval, 80000 + frameMs);
    EXPECT_NEAR(cloudMadeAt[2] - cloudMadeAt[1], interval, frameMs + 1e-9);
    ASSERT_FALSE(crossingTimes.empty());
    for (double ms : crossingTimes) {
        EXPECT_GE(ms, 200000 - frameMs);
        EXPECT_LE(ms, 300000 + frameMs);
    }
}

struct Flight {
    double from, to;
};

// Watches the bird's layer: its flights, checking that it never bobs while it waits off screen and that
// its bobbing handler is on the frame tick only while it flies (from the frame its flight is started on,
// one frame before the layer first moves).
std::vector<Flight> watchFlights(Menus& menus, double ms) {
    auto& game = menus.game();
    auto& bird = game.layers.birdGroup;
    const double parked = game.screen.screenEdgeX + 30;
    auto& rt = menus.scenario().rt();
    struct Sample {
        double x, y;
        std::size_t listeners;
    };
    std::vector<Flight> flights;
    std::optional<Sample> previous;
    std::optional<std::size_t> waitingListeners;
    std::optional<double> waitingY;
    for (double end = menus.now() + ms; menus.now() < end;) {
        menus.scenario().stepFrames(1);
        const Sample now{bird->x, bird->y, rt.frameListenerCount()};
        const bool away = now.x != parked;
        if (previous) {
            const bool wasAway = previous->x != parked;
            if (away && !wasAway) flights.push_back({menus.now(), 0});
            if (!away && wasAway) flights.back().to = menus.now();
            if (!away && !wasAway) {
                if (!waitingY) waitingY = previous->y;
                if (!waitingListeners) waitingListeners = previous->listeners;
                EXPECT_EQ(previous->y, *waitingY) << "bobbing while it waits at " << menus.now();
                EXPECT_EQ(previous->listeners, *waitingListeners) << menus.now();
            } else if (away && waitingListeners) {
                EXPECT_EQ(now.listeners, *waitingListeners + 1) << menus.now();
            }
            if (!away && wasAway) waitingY = now.y;
        }
        previous = now;
    }
    return flights;
}

// The bird crosses in 2.5 to 3 s at one fixed interval of 15 to 20 s; in the third world the UFO takes
// its place on the same schedule.
TEST(Sky, TheBirdOrTheUfoCrossesInItsTime) {
    for (bool thirdWorld : {false, true}) {
        SCOPED_TRACE(thirdWorld ? "ufo" : "bird");
        Menus menus;
        if (thirdWorld) {
            menus.toCarousel();
            menus.carousel().itemIndex = 10;
            menus.scenario().stepMs(1500);
        }
        auto flights = watchFlights(menus, 60000);
        if (!flights.empty() && flights.back().to == 0) flights.pop_back();
        ASSERT_GE(flights.size(), 2u);
        for (const auto& flight : flights) {
            EXPECT_GE(flight.to - flight.from, 2500 - frameMs);
            EXPECT_LE(flight.to - flight.from, 3000 + frameMs);
        }
        double interval = flights[1].from - flights[0].from;
        EXPECT_GE(interval, 15000 - frameMs);
        EXPECT_LE(interval, 20000 + frameMs);
        const auto& sky = menus.game().sky;
        EXPECT_EQ(sky.ufo->alpha, thirdWorld ? 1 : 0);
        EXPECT_EQ(sky.bird->alpha, thirdWorld ? 0 : 1);
    }
}

}  // namespace

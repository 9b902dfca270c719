/*
 * Checks two decisions made from the device: whether it is a Fire TV or is used with a remote,
 * judged by store and model, and which part of the 512 by 384 canvas its screen shows.
 */
#include <gtest/gtest.h>

#include "core/device_profile.h"
#include "app/startup.h"
#include "engine/screen_fit.h"

namespace {

struct ProfileCase {
    core::Store store;
    const char* model;
    bool fireTv;
    bool remote;
};

TEST(DeviceProfile, FireTvFlagAndRemoteDevices) {
    // In the amazon store the model decides, and its case matters: "AFTB" counts but "aftb" does
    // not. The amazonFireTV store counts whatever the model, and ouya has a remote without being a
    // Fire TV.
    const ProfileCase cases[] = {
        {core::Store::amazon, "AFTB", true, true},       {core::Store::amazon, "AFTMM", true, true},
        {core::Store::amazon, "KFTHWI", false, false},   {core::Store::amazon, "aftb", false, false},
        {core::Store::amazonFireTV, "Pixel 7", true, true}, {core::Store::ouya, "AFTB", false, true},
        {core::Store::googlePlay, "AFTB", false, false}, {core::Store::iTunes, "iPad", false, false},
        {core::Store::samsung, "SM-T510", false, false},
    };
    for (const auto& c : cases) {
        core::BuildRecord version{c.store};
        core::MyData myData{core::fireTvFlag(version, c.model)};
        EXPECT_EQ(myData.isFireTV, c.fireTv) << c.store << " / " << c.model;
        EXPECT_EQ(core::isRemoteDevice(myData, version), c.remote) << c.store << " / " << c.model;
    }
}

TEST(ScreenMetrics, WideScreensFitAndOthersFill) {
    // The height sets the scale, 1080 / 384 = 2.8125, so 1920 pixels show 682.667 units. The
    // 170.667 beyond 512 are split in two, giving -85.333 and 597.333.
    auto wide = app::computeScreenMetrics(engine::fitCanvas(1920, 1080));
    EXPECT_NEAR(wide.screenOriginX, -85.333, 0.01);
    EXPECT_NEAR(wide.screenOriginY, 0, 1e-9);
    EXPECT_NEAR(wide.screenEdgeX, 597.333, 0.01);
    EXPECT_NEAR(wide.screenEdgeY, 384, 1e-9);
    EXPECT_TRUE(engine::fitCanvas(1920, 1080).fitMode);

    // Here the width sets the scale, 1536 / 512 = 3, so just 341.333 of the 384 units fit in
    // height and 21.333 are cut at each end.
    auto threeByTwo = engine::fitCanvas(1536, 1024);
    EXPECT_FALSE(threeByTwo.fitMode);
    auto cropped = app::computeScreenMetrics(threeByTwo);
    EXPECT_NEAR(cropped.screenOriginX, 0, 1e-9);
    EXPECT_NEAR(cropped.screenOriginY, 21.333, 0.01);
    // The bottom edge is where the screen really ends: the crop is the same at top and bottom.
    EXPECT_NEAR(cropped.screenEdgeY, 362.667, 0.01);

    auto fourByThree = app::computeScreenMetrics(engine::fitCanvas(1024, 768));
    EXPECT_EQ(fourByThree.halfW, 256);
    EXPECT_EQ(fourByThree.halfH, 192);
    EXPECT_EQ(fourByThree.center, 256);
    EXPECT_NEAR(fourByThree.screenOriginX, 0, 1e-9);
    EXPECT_NEAR(fourByThree.screenEdgeX, 512, 1e-9);
}

}  // namespace

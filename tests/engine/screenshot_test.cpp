/*
 * Draws small scenes, saves them as PNG files and checks chosen pixels of the files read back. The
 * base fixture holds the path that nearly all tests take: build a scene on the stage, call
 * shoot(), then compare colours at positions worked out from the canvas units and the pixels per
 * unit. Later tests also read the renderer's count of picture bytes, which tells whether a file
 * has been read without looking at the screen. Those tests set the picture and warm-up budgets
 * before drawing, since the budgets decide what is read and what is let go.
 */
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>

#include "engine/picture_file.h"
#include "engine/renderer.h"
#include "engine/scene_picture.h"
#include "engine_fixture.h"
#include "support/reference_image.h"

namespace engine_tests {
namespace {

namespace fs = std::filesystem;

struct Rgb {
    int r, g, b;
};

using SurfacePtr = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// Gives an empty pointer when the file cannot be read, so callers assert on the result before
// using it. The picture is converted to 32-bit ARGB whatever the file's layout, because pixelAt
// reads whole 32-bit pixels.
SurfacePtr loadPng(const std::filesystem::path& file) {
    SDL_Surface* loaded = IMG_Load(file.string().c_str());
    if (!loaded) return {nullptr, SDL_FreeSurface};
    SurfacePtr converted(SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0), SDL_FreeSurface);
    SDL_FreeSurface(loaded);
    return converted;
}

// The surface must have 32-bit pixels and the position must lie inside it, as nothing is checked
// here. Rows are found through the pitch, in bytes, because a row may be longer than its visible
// pixels.
Rgb pixelAt(const SDL_Surface& surface, int x, int y) {
    auto* row = static_cast<const Uint8*>(surface.pixels) + static_cast<std::ptrdiff_t>(y) * surface.pitch;
    Uint32 pixel = reinterpret_cast<const Uint32*>(row)[x];
    Uint8 r, g, b;
    SDL_GetRGB(pixel, surface.format, &r, &g, &b);
    return {r, g, b};
}

// Each channel may be off by two, which leaves room for rounding when colours are blended and
// stored as bytes.
void expectColour(const SDL_Surface& surface, int x, int y, Rgb expected) {
    Rgb actual = pixelAt(surface, x, y);
    EXPECT_TRUE(std::abs(actual.r - expected.r) <= 2 && std::abs(actual.g - expected.g) <= 2 &&
                std::abs(actual.b - expected.b) <= 2)
        << "pixel " << x << "," << y << " is " << actual.r << "," << actual.g << "," << actual.b << ", expected "
        << expected.r << "," << expected.g << "," << expected.b;
}

// A one-colour PNG in the resource folder.
void writeSolidPng(const std::filesystem::path& file, int size, Rgb colour) {
    std::filesystem::create_directories(file.parent_path());
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, size, size, 32, SDL_PIXELFORMAT_ARGB8888), SDL_FreeSurface);
    // SDL_MapRGB sets full alpha in a format that has alpha, so the picture is opaque.
    SDL_FillRect(surface.get(), nullptr, SDL_MapRGB(surface->format, colour.r, colour.g, colour.b));
    IMG_SavePNG(surface.get(), file.string().c_str());
}

class ScreenshotTest : public EngineTest {
protected:
    explicit ScreenshotTest(int width = 1024, int height = 768) : EngineTest(width, height) {}
    // Each call overwrites the same file. A caller that needs two pictures keeps the returned
    // surfaces, while reading shot.png directly gives the latest.
    SurfacePtr shoot() {
        auto file = documents.path() / "shot.png";
        EXPECT_TRUE(rt().saveScreenshot(file));
        return loadPng(file);
    }
};

TEST_F(ScreenshotTest, DrawsTheSceneAtTheScreensPixelSize) {
    auto red = rt().newRect(stage(), 100, 100, 50, 50);
    red->tint = engine::Color::fromRgb255(255, 0, 0);
    auto group = rt().newGroup(stage());
    group->alpha = 0.5;
    auto white = rt().newRect(*group, 300, 100, 50, 50);
    white->alpha = 0.5;  // group opacity multiplies
    auto hidden = rt().newRect(stage(), 100, 300, 50, 50);
    hidden->isVisible = false;

    auto shot = shoot();
    ASSERT_TRUE(shot);
    EXPECT_EQ(shot->w, 1024);
    EXPECT_EQ(shot->h, 768);
    expectColour(*shot, 200, 200, {255, 0, 0});
    // Half of the group times half of the rectangle leaves a quarter of white: 255 / 4 is 63.75,
    // stored as 64.
    expectColour(*shot, 600, 200, {64, 64, 64});
    expectColour(*shot, 200, 600, {0, 0, 0});
    expectColour(*shot, 10, 10, {0, 0, 0});
}

// The screen is drawn at two pixels a unit: each box below is 160 by 80 pixels, its ends half circles.
TEST_F(ScreenshotTest, RoundedCornersShowWhatLiesUnderThemUprightAndTurned) {
    const engine::Color red = engine::Color::fromRgb255(255, 0, 0);
    auto upright = rt().newRect(stage(), 150, 100, 80, 40);
    // The radius is half the 40-unit height, so the two rounded corners at an end meet in a half
    // circle.
    upright->cornerRadius = 20;
    upright->tint = red;
    auto turned = rt().newRect(stage(), 380, 190, 80, 40);
    turned->cornerRadius = 20;
    turned->tint = red;
    // Turned by a quarter, the box stands 80 pixels wide and 160 tall around pixel (760, 380):
    // from 720 to 800 across and from 300 to 460 down. The pixels checked at the end lie two or
    // three inside those limits.
    turned->rotation = 90;

    auto shot = shoot();
    ASSERT_TRUE(shot);
    expectColour(*shot, 300, 200, {255, 0, 0});
    expectColour(*shot, 300, 163, {255, 0, 0});  // just inside the straight top
    expectColour(*shot, 223, 200, {255, 0, 0});  // just inside the round left end
    expectColour(*shot, 222, 162, {0, 0, 0});    // the box's corner, outside the curve
    expectColour(*shot, 377, 237, {0, 0, 0});
    // Across the curve the box fades rather than stepping from red to black.
    const int onTheCurve = pixelAt(*shot, 231, 171).r;
    // The left half circle is centred on pixel (260, 200) with a radius of 40. The middle of pixel
    // (231, 171) is about 40.3 from there, so the edge crosses it, and its red must be neither
    // full nor absent.
    EXPECT_GT(onTheCurve, 20);
    EXPECT_LT(onTheCurve, 235);

    expectColour(*shot, 760, 380, {255, 0, 0});
    expectColour(*shot, 760, 303, {255, 0, 0});  // just inside the round top end
    expectColour(*shot, 723, 380, {255, 0, 0});  // just inside the straight left side
    expectColour(*shot, 722, 302, {0, 0, 0});
    expectColour(*shot, 797, 457, {0, 0, 0});
}

TEST_F(ScreenshotTest, MissingImageShowsAPlaceholderOfItsSizeAndIsLoggedOnce) {
    auto image = rt().newImage(stage(), "Images/absent.png", 100, 50);
    image->x = 300;
    image->y = 200;
    // A second image with the same missing path lies off the screen; it must not add a line to the
    // log.
    rt().newImage(stage(), "Images/absent.png", 10, 10)->x = -100;

    auto shot = shoot();
    ASSERT_TRUE(shot);
    // The red channel shows the blend: 0.6 of 255 is 153.
    const Rgb placeholder{153, 61, 122};  // pink at 60 % over black
    expectColour(*shot, 600, 400, placeholder);
    // The image is 100 by 50 around (300, 200), so it spans 250 to 350 across and 175 to 225 down.
    // The positions are written in units times two pixels.
    expectColour(*shot, 2 * 251, 2 * 176, placeholder);  // just inside the top-left corner
    expectColour(*shot, 2 * 249, 2 * 200, {0, 0, 0});    // just outside the left edge
    expectColour(*shot, 2 * 300, 2 * 226, {0, 0, 0});    // just below
    EXPECT_EQ(logCount("missing image Images/absent.png"), 1);
}

TEST_F(ScreenshotTest, SnapshotKeepsThePictureOfTheScreenAfterTheSceneChanges) {
    auto red = rt().newRect(stage(), 100, 100, 50, 50);
    red->tint = engine::Color::fromRgb255(255, 0, 0);
    auto picture = rt().snapshot(stage());
    // With the rectangle gone, red in the final shot can come only from the snapshot.
    red->removeSelf();
    // An image is placed by its centre, so the snapshot covers the screen again when it is put at
    // the screen's middle: the origin plus half the screen's size, in canvas units.
    picture->x = rt().fit().originX + rt().fit().screenWidth / 2;
    picture->y = rt().fit().originY + rt().fit().screenHeight / 2;
    EXPECT_DOUBLE_EQ(picture->width(), rt().fit().screenWidth);

    auto shot = shoot();
    ASSERT_TRUE(shot);
    expectColour(*shot, 200, 200, {255, 0, 0});
    expectColour(*shot, 400, 400, {0, 0, 0});
}

// One way to disturb the scene after the snapshot. It gets the group and the rectangle in it,
// since some changes act on the parent alone.
struct SceneChange {
    const char* name;
    std::function<void(engine::Group& holder, engine::Rect& red)> apply;
};

void PrintTo(const SceneChange& change, std::ostream* out) { *out << change.name; }

class SnapshotAfterChangeTest : public ScreenshotTest, public ::testing::WithParamInterface<SceneChange> {};

// Whatever happens to the scene after the snapshot, the picture shows it as it was.
TEST_P(SnapshotAfterChangeTest, ShowsTheSceneAsItWasWhenTaken) {
    auto holder = rt().newGroup(stage());
    auto red = rt().newRect(*holder, 100, 100, 50, 50);
    red->tint = engine::Color::fromRgb255(255, 0, 0);
    auto picture = rt().snapshot(stage());
    // No frame is drawn between the snapshot and this change, so a snapshot that put off its
    // drawing until the next frame would show the changed scene.
    GetParam().apply(*holder, *red);
    picture->x = rt().fit().originX + rt().fit().screenWidth / 2;
    picture->y = rt().fit().originY + rt().fit().screenHeight / 2;

    auto shot = shoot();
    ASSERT_TRUE(shot);
    expectColour(*shot, 200, 200, {255, 0, 0});
    expectColour(*shot, 400, 400, {0, 0, 0});
}

INSTANTIATE_TEST_SUITE_P(
    Changes, SnapshotAfterChangeTest,
    ::testing::Values(SceneChange{"moved", [](engine::Group&, engine::Rect& red) { red.x = 300; }},
                      SceneChange{"recoloured", [](engine::Group&, engine::Rect& red) { red.tint = {0, 0, 1}; }},
                      SceneChange{"resized", [](engine::Group&, engine::Rect& red) { red.setSize(200, 200); }},
                      SceneChange{"hidden", [](engine::Group&, engine::Rect& red) { red.isVisible = false; }},
                      SceneChange{"group faded", [](engine::Group& holder, engine::Rect&) { holder.alpha = 0; }},
                      SceneChange{"group moved", [](engine::Group& holder, engine::Rect&) { holder.x = 100; }},
                      SceneChange{"group emptied", [](engine::Group& holder, engine::Rect&) { holder.removeAll(); }}),
    [](const auto& info) {
        // GoogleTest allows no spaces in a test's name, so "group faded" becomes "group_faded".
        std::string name = info.param.name;
        std::replace(name.begin(), name.end(), ' ', '_');
        return name;
    });

// A snapshot of a screen that shows an earlier snapshot holds that one's picture too.
TEST_F(ScreenshotTest, SnapshotOfASnapshotShowsBoth) {
    auto red = rt().newRect(stage(), 100, 100, 50, 50);
    red->tint = engine::Color::fromRgb255(255, 0, 0);
    auto first = rt().snapshot(stage());
    first->x = rt().fit().originX + rt().fit().screenWidth / 2;
    first->y = rt().fit().originY + rt().fit().screenHeight / 2;
    // Red leaves the stage before the second snapshot, so the second can hold it only by way of
    // the first.
    red->removeSelf();
    auto blue = rt().newRect(stage(), 300, 100, 50, 50);
    blue->tint = engine::Color::fromRgb255(0, 0, 255);
    auto second = rt().snapshot(stage());
    second->x = first->x;
    second->y = first->y;
    // Both the first snapshot and the blue rectangle go, which leaves the second snapshot as the
    // source of both colours.
    first->removeSelf();
    blue->removeSelf();

    auto shot = shoot();
    ASSERT_TRUE(shot);
    expectColour(*shot, 200, 200, {255, 0, 0});
    expectColour(*shot, 600, 200, {0, 0, 255});
    expectColour(*shot, 400, 400, {0, 0, 0});
}

TEST_F(ScreenshotTest, SnapshotKeepsItsPictureThroughANewScreenSize) {
    auto red = rt().newRect(stage(), 100, 100, 50, 50);
    red->tint = engine::Color::fromRgb255(255, 0, 0);
    auto picture = rt().snapshot(stage());
    red->removeSelf();
    rt().setScreenSize(640, 480);  // the renderer that took the snapshot is gone
    // The middle is taken from the fit after the resize, since the new size brings a new fit.
    picture->x = rt().fit().originX + rt().fit().screenWidth / 2;
    picture->y = rt().fit().originY + rt().fit().screenHeight / 2;

    auto shot = shoot();
    ASSERT_TRUE(shot);
    ASSERT_EQ(shot->w, 640);
    expectColour(*shot, 125, 125, {255, 0, 0});  // canvas (100, 100) at 1.25 pixels per unit
    expectColour(*shot, 300, 300, {0, 0, 0});
}

TEST_F(ScreenshotTest, ANewScreenSizeGivesPicturesOfTheNewSize) {
    // Drawing once at the old size makes sure that the resize has to replace something already in
    // use.
    ASSERT_TRUE(shoot());
    rt().setScreenSize(640, 480);
    auto shot = shoot();
    ASSERT_TRUE(shot);
    EXPECT_EQ(shot->w, 640);
    EXPECT_EQ(shot->h, 480);
}

TEST_F(ScreenshotTest, ASnapshotKeptLongerThanItsRuntimeIsReleasedSafely) {
    engine::Ref<engine::Image> kept = rt().snapshot(stage());
    // A frame is drawn with the snapshot on the stage, and the next line makes sure it really
    // holds pixels. The runtime then goes first and the handle after it: the handle must notice
    // that its object is gone, and letting go of it must not reach into the destroyed runtime.
    ASSERT_TRUE(shoot());
    ASSERT_TRUE(kept->ownPicture()->pixels());
    runtime.reset();
    EXPECT_FALSE(kept.alive());
    kept.reset();
}

// Counts pixels whose red lies between 17 and 239. In a scene of white on black these are the
// blended edge pixels. Red stands for all three channels, so the count means nothing for coloured
// scenes.
int greyPixels(const SDL_Surface& surface) {
    int count = 0;
    for (int y = 0; y < surface.h; ++y) {
        for (int x = 0; x < surface.w; ++x) count += pixelAt(surface, x, y).r > 16 && pixelAt(surface, x, y).r < 240;
    }
    return count;
}

class SmallScreenshotTest : public ScreenshotTest {
protected:
    // 128 pixels across 512 units is a quarter pixel per unit, small enough for a smoothed edge to
    // touch a large share of the picture.
    SmallScreenshotTest() : ScreenshotTest(128, 96) {}
};

// A turned rectangle's edges fade over a pixel instead of stepping; an upright one stays crisp.
TEST_F(SmallScreenshotTest, TurnedEdgesAreSmoothAndUprightEdgesCrisp) {
    auto box = rt().newRect(stage(), 256, 192, 240, 120);  // 60 x 30 pixels at a quarter pixel per unit
    auto upright = shoot();
    ASSERT_TRUE(upright);
    // The box spans 34 to 94 across and 33 to 63 down in pixels. Its edges fall on pixel borders,
    // so nothing needs blending.
    EXPECT_EQ(greyPixels(*upright), 0);
    expectColour(*upright, 64, 48, {255, 255, 255});

    box->rotation = 30;
    auto turned = shoot();
    ASSERT_TRUE(turned);
    EXPECT_GT(greyPixels(*turned), 100);  // nearly every pixel the edges cross
    // The second shoot() has overwritten the file, so this reads the turned box.
    auto picture = engine::readPng(documents.path() / "shot.png");
    ASSERT_TRUE(picture);
    EXPECT_TRUE(testing_support::matchesReferenceFile(*picture, fs::path(HAYLOFT_TEST_DIR) / "reference" / "turned_rect.png",
                                                      HAYLOFT_TEST_OUTPUT_DIR, {8, 0.01}, false));
}

struct SharpCase {
    int width, height;
    Rgb expected;
};

void PrintTo(const SharpCase& c, std::ostream* out) { *out << c.width << "x" << c.height; }

class SharpImageTest : public ScreenshotTest, public ::testing::WithParamInterface<SharpCase> {
protected:
    // The parameter is read while the fixture is built, so the runtime starts with the screen size
    // of the case.
    SharpImageTest() : ScreenshotTest(GetParam().width, GetParam().height) {}
};

// 512 x 384 shows one pixel per unit, 1024 x 768 two: from 1.5 pixels per unit the "@2x" file is drawn.
TEST_P(SharpImageTest, ChoosesTheDoubleResolutionFileOnDenseScreens) {
    // The two files differ in colour as well as size, so the colour on the screen tells which one
    // was drawn.
    writeSolidPng(resources.path() / "Images" / "dot.png", 8, {0, 255, 0});
    writeSolidPng(resources.path() / "Images" / "dot@2x.png", 16, {0, 0, 255});
    auto dot = rt().newImage(stage(), "Images/dot.png", 40, 40);
    dot->x = 256;
    dot->y = 192;
    auto shot = shoot();
    ASSERT_TRUE(shot);
    double ppu = rt().fit().pixelsPerUnit;
    // The middle of the canvas is pixel (256, 192) at one pixel per unit and (512, 384) at two.
    expectColour(*shot, static_cast<int>(256 * ppu), static_cast<int>(192 * ppu), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Screens, SharpImageTest,
                         ::testing::Values(SharpCase{512, 384, {0, 255, 0}}, SharpCase{1024, 768, {0, 0, 255}}));

class WideScreenshotTest : public ScreenshotTest {
protected:
    WideScreenshotTest() : ScreenshotTest(1920, 1080) {}
};

TEST_F(WideScreenshotTest, FitModeShowsTheMarginsBesideTheCanvas) {
    auto margin = rt().newRect(stage(), -50, 192, 20, 20);  // left of the canvas, inside the screen
    margin->tint = engine::Color::fromRgb255(0, 255, 0);
    auto shot = shoot();
    ASSERT_TRUE(shot);
    EXPECT_EQ(shot->w, 1920);
    EXPECT_EQ(shot->h, 1080);
    // The screen starts 85.333 units left of the canvas, so the rectangle's centre is 35.333 units
    // in; times 2.8125 that is pixel 99. Its height of 192 units comes to pixel 540.
    expectColour(*shot, static_cast<int>((-50 + 85.333) * 2.8125), 540, {0, 255, 0});
}

TEST_F(ScreenshotTest, PicturesStayWithinTheirBudgetAndALetGoOneIsReadAgain) {
    constexpr int side = 64;  // 1024 x 768 draws the 32-unit pictures at 64 pixels
    // Four bytes for each of 64 by 64 pixels: 16,384 bytes a picture, so the budget below holds
    // 49,152.
    constexpr std::size_t oneTexture = side * side * 4;
    for (int i = 0; i < 8; ++i) writeSolidPng(resources.path() / ("Images/p" + std::to_string(i) + ".png"), side, {0, 40 * i, 255});
    engine::Renderer* renderer = rt().renderer();
    ASSERT_NE(renderer, nullptr);
    renderer->setPictureBudget(3 * oneTexture);
    auto two = rt().newImage(stage(), "Images/p0.png", 32, 32);
    two->x = two->y = 100;
    // Each round shows one new picture beside p0, draws, and takes it away again. The two in sight
    // leave room for one older picture, so from the third round on something has to be let go.
    for (int i = 1; i < 8; ++i) {
        auto picture = rt().newImage(stage(), "Images/p" + std::to_string(i) + ".png", 32, 32);
        picture->x = picture->y = 200;
        shoot();
        EXPECT_LE(renderer->pictureBytes(), 3 * oneTexture) << "after picture " << i;
        picture->removeSelf();
    }
    // p0 stayed on screen all along, so it was never let go; p1 went long ago and comes back from its file.
    auto again = rt().newImage(stage(), "Images/p1.png", 32, 32);
    again->x = again->y = 300;
    auto shot = shoot();
    ASSERT_NE(shot, nullptr);
    // The passing pictures all stood here, and none may still show after its removal.
    expectColour(*shot, 2 * 200, 2 * 200, {0, 0, 0});
    expectColour(*shot, 2 * 100, 2 * 100, {0, 0, 255});
    // The green of 40 belongs to p1 and shows that the right file came back.
    expectColour(*shot, 2 * 300, 2 * 300, {0, 40, 255});
}

// Pictures share texture pages; each, drawn many times its size, shows its own colour right up to its edges.
TEST_F(ScreenshotTest, PicturesSharingAPageEachShowTheirOwn) {
    const std::vector<Rgb> colours{{255, 0, 0}, {0, 0, 255}, {0, 255, 0}};
    for (std::size_t i = 0; i < colours.size(); ++i) {
        writeSolidPng(resources.path() / ("Images/s" + std::to_string(i) + ".png"), 4, colours[i]);
    }
    for (std::size_t i = 0; i < colours.size(); ++i) {
        // A picture of 4 pixels is drawn 200 pixels wide, fifty times its size. At that scale,
        // sampling even slightly past its share of the page would show a neighbour's colour along
        // the edge.
        auto picture = rt().newImage(stage(), "Images/s" + std::to_string(i) + ".png", 100, 100);
        // With the anchors at zero, x and y give the top-left corner, which makes the edge pixels
        // below easy to name.
        picture->anchorX = picture->anchorY = 0;
        picture->x = 20 + 160 * static_cast<double>(i);
        picture->y = 100;
    }
    auto shot = shoot();
    ASSERT_TRUE(shot);
    ASSERT_GT(rt().renderer()->pictureBytes(), 0u);
    for (std::size_t i = 0; i < colours.size(); ++i) {
        // The left edges come to pixels 40, 360 and 680. The last pixel covered is at left + side
        // - 1, so the corners test the outermost pixels of each picture and the fifth point the
        // middle of its top edge.
        int left = 2 * (20 + 160 * static_cast<int>(i)), top = 2 * 100, side = 2 * 100;
        for (auto [x, y] : {std::pair{left, top}, std::pair{left + side - 1, top}, std::pair{left, top + side - 1},
                            std::pair{left + side - 1, top + side - 1}, std::pair{left + side / 2, top}}) {
            expectColour(*shot, x, y, colours[i]);
        }
    }
}

TEST_F(ScreenshotTest, APictureWhollyBeyondAnEdgeIsNotReadAndOneOverAnEdgeShows) {
    engine::Renderer* renderer = rt().renderer();
    ASSERT_NE(renderer, nullptr);
    struct Case {
        double x, y;  // the centre of a 32-unit picture on the 512 x 384 canvas (64 pixels a side here)
        bool shows;
        int pixelX, pixelY;  // a screen pixel it covers when it shows
    };
    // Half a picture is 16 units. Centred at -17 it ends one unit left of the canvas; at -15 one
    // unit, or two pixels, reaches in. On the far sides 529 and 401 begin one unit beyond 512 and
    // 384, while 527 and 399 begin one unit before them.
    const std::vector<Case> cases{
        {-17, 192, false, 0, 0},  {529, 192, false, 0, 0},  {256, -17, false, 0, 0},  {256, 401, false, 0, 0},
        {-15, 192, true, 0, 384}, {527, 192, true, 1023, 384}, {256, -15, true, 512, 0}, {256, 399, true, 512, 767},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        // Each case has a file of its own, so a picture read earlier cannot pass for this one.
        std::string name = "Images/edge" + std::to_string(i) + ".png";
        writeSolidPng(resources.path() / name, 64, {255, 0, 0});
        auto picture = rt().newImage(stage(), name, 32, 32);
        picture->x = c.x;
        picture->y = c.y;
        auto shot = shoot();
        ASSERT_TRUE(shot);
        // The byte count starts each case at zero, so anything above zero means that the file was
        // read.
        EXPECT_EQ(renderer->pictureBytes() > 0, c.shows) << "the picture at " << c.x << "," << c.y;
        if (c.shows) expectColour(*shot, c.pixelX, c.pixelY, {255, 0, 0});
        // Nothing kept into the next case: a frame without the picture and with no room lets it go.
        picture->removeSelf();
        // The default budget comes back after one frame without room; otherwise the next case
        // would also run with none.
        renderer->setPictureBudget(0);
        shoot();
        renderer->setPictureBudget(engine::Renderer::defaultPictureBudgetBytes);
        ASSERT_EQ(renderer->pictureBytes(), 0u);
    }
}

// Where a picture waits out of sight until it is shown.
enum class OutOfSight { hidden, transparent, inHiddenGroup, offScreen };

struct OutOfSightCase {
    const char* name;
    OutOfSight how;
};

void PrintTo(const OutOfSightCase& c, std::ostream* out) { *out << c.name; }

class OutOfSightTest : public ScreenshotTest, public ::testing::WithParamInterface<OutOfSightCase> {
protected:
    static constexpr int side = 64;  // 32 units at two pixels per unit
    static constexpr std::size_t oneTexture = side * side * 4;

    // A picture at 100, 100 put out of sight; show() brings it into sight. The budget makes atlas pages too
    // small for it, so that the bytes held count its own texture.
    void place() {
        rt().renderer()->setPictureBudget(8 * oneTexture);
        writeSolidPng(resources.path() / "Images/waiting.png", side, {0, 200, 0});
        group = rt().newGroup(stage());
        picture = rt().newImage(*group, "Images/waiting.png", 32, 32);
        picture->x = picture->y = 100;
        // One way is applied per case while the rest of the picture stays visible, so a failure
        // points to the check that misses it.
        switch (GetParam().how) {
            case OutOfSight::hidden: picture->isVisible = false; break;
            case OutOfSight::transparent: picture->alpha = 0; break;
            case OutOfSight::inHiddenGroup: group->isVisible = false; break;
            case OutOfSight::offScreen: picture->x = -400; break;
        }
    }
    // Undoes all four ways at once, so the tests need not know which one place() used.
    void show() {
        picture->isVisible = group->isVisible = true;
        picture->alpha = 1;
        picture->x = 100;
    }

    engine::Ref<engine::Group> group;
    engine::Ref<engine::Image> picture;
};

TEST_P(OutOfSightTest, IsNotReadWithoutAWarmUpBudget) {
    place();
    shoot();
    EXPECT_EQ(rt().renderer()->pictureBytes(), 0u);
    // Nothing was read while the picture was out of sight, so this next frame has to read and draw
    // it in one go.
    show();
    auto shot = shoot();
    ASSERT_TRUE(shot);
    expectColour(*shot, 200, 200, {0, 200, 0});
}

TEST_P(OutOfSightTest, IsReadAheadWithinTheBudgetAndDrawnUnchangedWhenShown) {
    engine::Renderer* renderer = rt().renderer();
    renderer->setWarmUpBudget(1e-9);  // spent before anything is read
    place();
    shoot();
    // The budget is tiny but not zero, so reading ahead is switched on and still must not begin.
    EXPECT_EQ(renderer->pictureBytes(), 0u) << "read past a spent budget";
    // The allowance is now ample, and one frame is enough to read the single picture that waits.
    renderer->setWarmUpBudget(60'000);
    shoot();
    EXPECT_EQ(renderer->pictureBytes(), oneTexture) << "not read ahead";
    show();
    auto shot = shoot();
    ASSERT_TRUE(shot);
    expectColour(*shot, 200, 200, {0, 200, 0});
    // The count has not grown, so the frame that shows the picture drew from the texture read
    // ahead.
    EXPECT_EQ(renderer->pictureBytes(), oneTexture) << "read twice";
}

INSTANTIATE_TEST_SUITE_P(Ways, OutOfSightTest,
                         ::testing::Values(OutOfSightCase{"hidden", OutOfSight::hidden},
                                           OutOfSightCase{"transparent", OutOfSight::transparent},
                                           OutOfSightCase{"inHiddenGroup", OutOfSight::inHiddenGroup},
                                           OutOfSightCase{"offScreen", OutOfSight::offScreen}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ScreenshotTest, ReadingAheadStopsShortOfThePictureBudgetAndLetsNothingGo) {
    constexpr int side = 64;
    constexpr std::size_t oneTexture = side * side * 4;
    for (int i = 0; i < 6; ++i) writeSolidPng(resources.path() / ("Images/q" + std::to_string(i) + ".png"), side, {0, 100, 40 * i});
    engine::Renderer* renderer = rt().renderer();
    // Room for four pictures, while six are on the stage: one in sight and five fully transparent.
    renderer->setPictureBudget(4 * oneTexture);
    renderer->setWarmUpBudget(60'000);
    auto shown = rt().newImage(stage(), "Images/q0.png", 32, 32);
    shown->x = shown->y = 100;
    for (int i = 1; i < 6; ++i) rt().newImage(stage(), "Images/q" + std::to_string(i) + ".png", 32, 32)->alpha = 0;
    shoot();
    // The second frame has warm-up budget again, so a limit that held for one frame only would be
    // seen in the count.
    shoot();
    // Three quarters of four pictures: the shown one and two read ahead, after which reading stops.
    EXPECT_EQ(renderer->pictureBytes(), 3 * oneTexture);
    auto shot = shoot();
    ASSERT_TRUE(shot);
    // Reading ahead must not have pushed out the picture on the screen.
    expectColour(*shot, 200, 200, {0, 100, 0});
}

// A picture is decoded, converted to the layout pictures are kept in, and placed on a texture: its own, or
// a share of an atlas page for a small one.
struct ReadyCase {
    // The steps are the calls that report "not ready yet", one each for decoding, converting and
    // placing. They are three for every kind of file here, with or without alpha and with or
    // without a page.
    const char* name;
    bool opaqueFile;
    bool onAPage;
    int steps;
};

void PrintTo(const ReadyCase& c, std::ostream* out) { *out << c.name; }

class GettingReadyTest : public ScreenshotTest, public ::testing::WithParamInterface<ReadyCase> {};

TEST_P(GettingReadyTest, ReadsOnlyThePicturesInSightOneStepAtATime) {
    // A 16-pixel picture is small enough for an atlas page; one of 64 gets its own texture under
    // the budget set below.
    int side = GetParam().onAPage ? 16 : 64;
    std::size_t oneTexture = static_cast<std::size_t>(side * side * 4);
    engine::Renderer* renderer = rt().renderer();
    if (!GetParam().onAPage) renderer->setPictureBudget(8 * oneTexture);  // pages too small for these pictures
    // These two are put out of sight in different ways, one hidden and one far to the left.
    // Reading either would raise the number of steps.
    for (const char* name : {"hidden", "away"}) {
        writeSolidPng(resources.path() / "Images" / (std::string(name) + ".png"), side, {200, 0, 0});
    }
    // RGB24 has no alpha channel, so the saved file has none and the renderer must convert from
    // another layout than its usual one.
    Uint32 layout = GetParam().opaqueFile ? SDL_PIXELFORMAT_RGB24 : SDL_PIXELFORMAT_ARGB8888;
    SurfacePtr shownPixels(SDL_CreateRGBSurfaceWithFormat(0, side, side, 32, layout), SDL_FreeSurface);
    SDL_FillRect(shownPixels.get(), nullptr, SDL_MapRGB(shownPixels->format, 200, 0, 0));
    ASSERT_EQ(IMG_SavePNG(shownPixels.get(), (resources.path() / "Images/shown.png").string().c_str()), 0);
    auto shown = rt().newImage(stage(), "Images/shown.png", 32, 32);
    shown->x = shown->y = 100;
    rt().newImage(stage(), "Images/hidden.png", 32, 32)->isVisible = false;
    rt().newImage(stage(), "Images/away.png", 32, 32)->x = -400;
    // The limit of ten ends the loop if the renderer never reports that it is ready; the count
    // then fails the check instead of hanging the test.
    int steps = 0;
    while (!renderer->readyStep(stage(), rt().fit()) && steps < 10) ++steps;
    EXPECT_EQ(steps, GetParam().steps) << "a step too many reads a picture out of sight";
    std::size_t bytesWhenReady = renderer->pictureBytes();
    EXPECT_GT(bytesWhenReady, 0u);
    if (!GetParam().onAPage) {
        // The exact size is checked only for a texture of its own, since on a shared page the
        // bytes need not match one picture.
        EXPECT_EQ(bytesWhenReady, oneTexture) << "read a picture out of sight";
    }
    auto shot = shoot();
    ASSERT_TRUE(shot);
    // The steps above drew nothing to a file, so this confirms that the picture made ready is also
    // the one that appears.
    expectColour(*shot, 200, 200, {200, 0, 0});
}

INSTANTIATE_TEST_SUITE_P(Files, GettingReadyTest,
                         ::testing::Values(ReadyCase{"withAlpha", false, false, 3}, ReadyCase{"opaque", true, false, 3},
                                           ReadyCase{"onAPage", false, true, 3}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace engine_tests

/*
 * Draws a tree of display objects through SDL. Each frame is first recorded: a walk down the tree
 * works out opacity, finds or makes the texture of each object in sight and adds its triangles to
 * a recording. The recording is then replayed, either whole or, in drawChanges, just within the
 * boxes that differ from the frame shown before. Textures are cached and stamped with the number
 * of the frame that used them. After the drawing, spare time goes to reading hidden pictures and
 * texts ahead, and then what was not used may be let go. That order matters, since the trimming
 * trusts the stamps the walk has set.
 */
#include "engine/renderer.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <array>
#include <cmath>

#include "engine/edge_feather.h"
#include "engine/frame_recording.h"
#include "engine/geometry_batch.h"
#include "engine/picture_atlas.h"
#include "engine/picture_file.h"
#include "engine/rounded_box.h"
#include "engine/scene_picture.h"

namespace engine {

namespace {

using SurfacePtr = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

std::string doubleResolutionName(const std::string& path) {
    auto dot = path.rfind('.');
    if (dot == std::string::npos) return path + "@2x";
    return path.substr(0, dot) + "@2x" + path.substr(dot);
}

// Adding a half rounds to the nearest step: 0.5 gives 128. Values outside 0 to 1 are clamped
// first, so the cast cannot overflow.
Uint8 channel(double value) { return static_cast<Uint8>(std::clamp(value, 0.0, 1.0) * 255.0 + 0.5); }

// The scale is part of the key because it decides which file is read. Scales 2 and 3 share one
// entry, while 1 and 2 have one each. The threshold must stay the same as in chosenFile.
std::string pictureKey(const std::string& path, double pixelsPerUnit) {
    return (pixelsPerUnit >= 1.5 ? "2x:" : "1x:") + path;
}

// Takes over the surface, which is freed when its last holder lets go.
std::shared_ptr<SDL_Surface> sharedSurface(SDL_Surface* pixels) {
    if (!pixels) return nullptr;
    return {pixels, SDL_FreeSurface};
}

const Color placeholderColor{1.0, 0.4, 0.8};
constexpr double placeholderAlpha = 0.6;

// Takes over the texture and sets it to blend and to filter linearly. Null comes back as an empty
// pointer, so a failed SDL_Create call can be passed straight in.
std::shared_ptr<SDL_Texture> linearTexture(SDL_Texture* texture) {
    if (!texture) return nullptr;
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    return {texture, SDL_DestroyTexture};
}

// One axis of a turned box as three bands: a rim on each edge, one screen pixel wide and centred on it,
// where the object fades out, and the inside. at holds the four band edges in local units, uv the texture
// coordinate at each (held at the picture's edge across the outer half of the rim), opacity the share of
// the object's opacity there.
struct Axis {
    std::array<double, 4> at;
    std::array<float, 4> uv;
    std::array<double, 4> opacity;
};

// For a start of 0, a length of 10 and one unit a pixel, the edges lie at -0.5, 0.5, 9.5 and 10.5,
// with texture coordinates 0, 0.05, 0.95 and 1.
Axis featheredAxis(double start, double length, double unitsPerPixel) {
    double half = 0.5 * unitsPerPixel;
    Axis axis{{start - half, start + half, start + length - half, start + length + half}, {}, {0, 1, 1, 0}};
    if (length < unitsPerPixel) {
        // Thinner than a pixel: no inside band, and only as opaque as the pixel it covers.
        axis.at[1] = axis.at[2] = start + length / 2;
        // A box a quarter of a pixel thick peaks at opacity 0.25 in its middle, so a thin line
        // gets fainter as it shrinks and does not flicker between pixels.
        axis.opacity[1] = axis.opacity[2] = length / unitsPerPixel;
    }
    for (std::size_t i = 0; i < 4; ++i) {
        // A box without length has no share to work out, and 0.5 avoids dividing by zero.
        axis.uv[i] = length > 0 ? static_cast<float>(std::clamp((axis.at[i] - start) / length, 0.0, 1.0)) : 0.5f;
    }
    return axis;
}

// True for quarter turns as well: either the axes stay where they are (b and c near zero) or they
// swap (a and d near zero). In both cases the edges run along the pixel grid.
bool isAxisAligned(const Affine& transform) {
    constexpr double tolerance = 1e-9;
    return (std::abs(transform.b) < tolerance && std::abs(transform.c) < tolerance) ||
           (std::abs(transform.a) < tolerance && std::abs(transform.d) < tolerance);
}

// Local units become canvas units, then pixels counted from the fit's origin. A canvas x of 30
// with the origin at -10 and 2 pixels a unit lands on pixel 80. PointerInput::queue goes the
// opposite way, so the two must change together.
SDL_FPoint screenPoint(const Affine& toContent, Point local, const ScreenFit& fit) {
    Point canvas = toContent.apply(local);
    return {static_cast<float>((canvas.x - fit.originX) * fit.pixelsPerUnit),
            static_cast<float>((canvas.y - fit.originY) * fit.pixelsPerUnit)};
}

SDL_FPoint regionPoint(const SDL_FRect& uv, float u, float v) { return {uv.x + u * uv.w, uv.y + v * uv.h}; }

// Whether the object's box, its one-pixel feathered rim included, lies wholly beyond an edge of the screen.
bool missesScreen(const DisplayObject& object, const Affine& toContent, const ScreenFit& fit) {
    constexpr float rim = 1;
    // The anchor is a share of the size and sits at the local zero point: with an anchor of 0.5
    // and a width of 100 the box starts at -50.
    Point origin{-object.anchorX * object.width(), -object.anchorY * object.height()};
    std::array<Point, 4> corners{origin, Point{origin.x + object.width(), origin.y},
                                 Point{origin.x + object.width(), origin.y + object.height()},
                                 Point{origin.x, origin.y + object.height()}};
    // Compares the upright bounds of the four transformed corners. A turned object near a corner
    // of the screen may count as in sight without touching it, but one that shows is not missed.
    SDL_FPoint low = screenPoint(toContent, corners[0], fit), high = low;
    for (const Point& corner : corners) {
        SDL_FPoint at = screenPoint(toContent, corner, fit);
        low = {std::min(low.x, at.x), std::min(low.y, at.y)};
        high = {std::max(high.x, at.x), std::max(high.y, at.y)};
    }
    auto right = static_cast<float>(fit.screenWidth * fit.pixelsPerUnit);
    auto bottom = static_cast<float>(fit.screenHeight * fit.pixelsPerUnit);
    return high.x < -rim || high.y < -rim || low.x > right + rim || low.y > bottom + rim;
}

// An upright box: its edges lie along the pixel grid already, so it is one quad.
void drawUpright(FrameRecording& batch, const TextureRegion& region, const Affine& toContent, Point origin, double width,
                 double height, SDL_Color colour, const ScreenFit& fit) {
    std::array<Point, 4> corners{origin, Point{origin.x + width, origin.y}, Point{origin.x + width, origin.y + height},
                                 Point{origin.x, origin.y + height}};
    static constexpr std::array<SDL_FPoint, 4> uv{SDL_FPoint{0, 0}, SDL_FPoint{1, 0}, SDL_FPoint{1, 1}, SDL_FPoint{0, 1}};
    std::array<SDL_Vertex, 4> vertices{};
    for (std::size_t i = 0; i < 4; ++i) {
        vertices[i] = {screenPoint(toContent, corners[i], fit), colour, regionPoint(region.uv, uv[i].x, uv[i].y)};
    }
    static constexpr std::array<int, 6> indices{0, 1, 2, 0, 2, 3};
    // Where the quad hides all that lies beneath it, blending is switched off. That needs full
    // opacity and either a plain colour, which has no texture, or a picture without transparent
    // pixels.
    bool covers = (region.texture == nullptr || region.opaque) && colour.a == 255;
    batch.add(region.texture, covers ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND, vertices, indices);
}

// A turned box: a four-by-four grid of vertices whose outer ring is transparent, so that the edges fade.
void drawTurned(FrameRecording& batch, const TextureRegion& region, const Affine& toContent, Point origin, double width,
                double height, SDL_Color colour, const ScreenFit& fit) {
    // How many pixels one local unit covers along each of the object's own axes, so the rim stays
    // one pixel wide on screen when the object is scaled.
    double pixelsPerUnitAcross = std::hypot(toContent.a, toContent.b) * fit.pixelsPerUnit;
    double pixelsPerUnitDown = std::hypot(toContent.c, toContent.d) * fit.pixelsPerUnit;
    // An object squeezed to nothing along an axis draws nothing, and the divisions below would
    // fail.
    if (pixelsPerUnitAcross < 1e-9 || pixelsPerUnitDown < 1e-9) return;
    Axis across = featheredAxis(origin.x, width, 1 / pixelsPerUnitAcross);
    Axis down = featheredAxis(origin.y, height, 1 / pixelsPerUnitDown);
    std::array<SDL_Vertex, 16> vertices{};
    for (std::size_t row = 0; row < 4; ++row) {
        for (std::size_t column = 0; column < 4; ++column) {
            SDL_Color faded = colour;
            // The two axes multiply, so the rim fades towards the corners as well. A colour alpha
            // of 200 with shares of 0.25 and 1 gives 50.
            faded.a = static_cast<Uint8>(std::lround(colour.a * across.opacity[column] * down.opacity[row]));
            vertices[row * 4 + column] = {screenPoint(toContent, {across.at[column], down.at[row]}, fit), faded,
                                          regionPoint(region.uv, across.uv[column], down.uv[row])};
        }
    }
    // Built once at compile time: nine cells of two triangles, so 54 indices. The cell in row 1,
    // column 2 starts at vertex 6 and gives 6, 7, 11 and 6, 11, 10.
    static constexpr std::array<int, 54> indices = [] {
        std::array<int, 54> grid{};
        std::size_t next = 0;
        for (int row = 0; row < 3; ++row) {
            for (int column = 0; column < 3; ++column) {
                int topLeft = row * 4 + column;
                for (int corner : {topLeft, topLeft + 1, topLeft + 5, topLeft, topLeft + 5, topLeft + 4}) grid[next++] = corner;
            }
        }
        return grid;
    }();
    batch.add(region.texture, SDL_BLENDMODE_BLEND, vertices, indices);
}

// A turned atlas picture as one quad reaching to the middle of the transparent ring around it: filtering
// between its repeated edge and the ring fades the edge out across the texel beyond the box, and inside
// the box it is drawn texel for texel as upright.
void drawTurnedRinged(FrameRecording& batch, const TextureRegion& region, const Affine& toContent, Point origin, double width,
                      double height, SDL_Color colour, const ScreenFit& fit) {
    // In texels beyond the picture's edge: the middle of the transparent ring.
    constexpr double ringMiddle = 1.5;
    // Stretches one axis by the same distance in local units and in texture coordinates, so the
    // picture inside does not shift. A picture of 64 texels drawn 128 units wide reaches 1.5 * 128
    // / 64 = 3 units past each edge. The texel count cannot be zero here, as the atlas refuses
    // empty pictures.
    auto axis = [](double start, double length, int texels, float uvStart, float uvLength) {
        double reach = ringMiddle * length / texels;
        float outside = static_cast<float>(ringMiddle / texels) * uvLength;
        return std::array<std::pair<double, float>, 2>{{{start - reach, uvStart - outside},
                                                        {start + length + reach, uvStart + uvLength + outside}}};
    };
    auto across = axis(origin.x, width, region.texels[0], region.uv.x, region.uv.w);
    auto down = axis(origin.y, height, region.texels[1], region.uv.y, region.uv.h);
    std::array<SDL_Vertex, 4> vertices{};
    static constexpr std::array<std::array<std::size_t, 2>, 4> corners{{{0, 0}, {1, 0}, {1, 1}, {0, 1}}};
    for (std::size_t i = 0; i < 4; ++i) {
        const auto& [x, u] = across[corners[i][0]];
        const auto& [y, v] = down[corners[i][1]];
        vertices[i] = {screenPoint(toContent, {x, y}, fit), colour, {u, v}};
    }
    static constexpr std::array<int, 6> indices{0, 1, 2, 0, 2, 3};
    batch.add(region.texture, SDL_BLENDMODE_BLEND, vertices, indices);
}

// A box with rounded corners: a fan from its middle out to half a pixel inside its edge, then a rim one
// pixel wide that fades out, so the curves are as smooth at any scale as a picture's edges.
void drawRounded(FrameRecording& batch, const Affine& toContent, Point origin, double width, double height, double radius,
                 SDL_Color colour, const ScreenFit& fit) {
    // One scale for both directions, the square root of the factor by which areas grow: stretching
    // by 2 across and 8 down counts as 4.
    const double pixelsPerUnit = std::sqrt(std::abs(toContent.a * toContent.d - toContent.b * toContent.c)) * fit.pixelsPerUnit;
    if (pixelsPerUnit < 1e-9) return;
    const double halfPixel = 0.5 / pixelsPerUnit;
    // Larger corners get more steps: a radius of 20 pixels asks for 10. The bounds keep a tiny
    // corner at 2 and stop a huge one at 16.
    const int steps = std::clamp(static_cast<int>(std::ceil(radius * pixelsPerUnit / 2)), 2, 16);
    // Both outlines are made with the same number of steps, because the loop below joins point i
    // of the inner one to point i of the outer one.
    const std::vector<Point> inner = roundedEdge(origin, width, height, radius, -halfPixel, steps);
    const std::vector<Point> outer = roundedEdge(origin, width, height, radius, halfPixel, steps);
    const int ring = static_cast<int>(inner.size());
    SDL_Color faded = colour;
    faded.a = 0;
    // Vertex 0 is the middle, then comes the inner ring at full colour, then the outer ring at
    // zero alpha. The index sums below depend on this order.
    std::vector<SDL_Vertex> vertices{{screenPoint(toContent, {origin.x + width / 2, origin.y + height / 2}, fit), colour, {0, 0}}};
    for (const Point& at : inner) vertices.push_back({screenPoint(toContent, at, fit), colour, {0, 0}});
    for (const Point& at : outer) vertices.push_back({screenPoint(toContent, at, fit), faded, {0, 0}});
    std::vector<int> indices;
    for (int i = 0; i < ring; ++i) {
        // The last point joins the first to close the ring. With 12 points, i = 11 gives inner
        // vertices 12 and 1 and outer vertices 24 and 13.
        const int next = (i + 1) % ring;
        const int in = 1 + i, inNext = 1 + next, out = 1 + ring + i, outNext = 1 + ring + next;
        indices.insert(indices.end(), {0, in, inNext, in, out, outNext, in, outNext, inNext});
    }
    batch.add(nullptr, SDL_BLENDMODE_BLEND, vertices, indices);
}

// A picture's quad on screen: its box in local units and the part of its texture it shows.
struct Quad {
    Point origin;
    double width, height;
    TextureRegion region;
};

// Leaves out the transparent margin a quad need not cover, keeping enough to hide a turned object's rim.
void trimClearMargins(Quad& quad, double pixelsAcross, double pixelsDown) {
    TextureRegion& region = quad.region;
    int across = trimmableTexels(region.clearTexels[0], region.texels[0], pixelsAcross);
    int down = trimmableTexels(region.clearTexels[1], region.texels[1], pixelsDown);
    // Without a trim there is nothing to change, and returning here also keeps a region that
    // states no texel count out of the divisions below when both results are zero.
    if (across == 0 && down == 0) return;
    double shareAcross = static_cast<double>(across) / region.texels[0];
    double shareDown = static_cast<double>(down) / region.texels[1];
    // The origin must move before the size shrinks, since both steps use the full size. Trimming
    // 10 of 100 texels from each side of a quad 200 units wide moves its origin by 20 and leaves
    // 160 units, showing the texture from 0.1 to 0.9.
    quad.origin.x += shareAcross * quad.width;
    quad.origin.y += shareDown * quad.height;
    quad.width -= 2 * shareAcross * quad.width;
    quad.height -= 2 * shareDown * quad.height;
    region.uv = {region.uv.x + static_cast<float>(shareAcross) * region.uv.w, region.uv.y + static_cast<float>(shareDown) * region.uv.h,
                 region.uv.w * static_cast<float>(1 - 2 * shareAcross), region.uv.h * static_cast<float>(1 - 2 * shareDown)};
    // The counts follow the trimmed quad, because marginHidesRim later measures what margin is
    // left against them.
    region.texels = {region.texels[0] - 2 * across, region.texels[1] - 2 * down};
    region.clearTexels = {region.clearTexels[0] - across, region.clearTexels[1] - down};
}

}  // namespace

Renderer::Renderer(SDL_Renderer* renderer, SDL_Surface* surface, Files& files, Log& log, FontLibrary& fonts)
    : renderer_(renderer),
      surface_(surface),
      files_(files),
      log_(log),
      fonts_(fonts),
      batch_(std::make_unique<GeometryBatch>(renderer)),
      atlas_(std::make_unique<PictureAtlas>(renderer)),
      shown_(std::make_unique<FrameRecording>()),
      next_(std::make_unique<FrameRecording>()) {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_RendererInfo info{};
    // Set for SDL's software renderer, and also when SDL cannot say what the renderer is. drawQuad
    // then keeps to whole, untrimmed quads.
    snapsCorners_ = SDL_GetRendererInfo(renderer_, &info) != 0 || (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

Renderer::~Renderer() {
    images_.clear();
    atlas_.reset();
    texts_.clear();
    pixels_.clear();
    SDL_DestroyRenderer(renderer_);
    // Freed after the renderer that draws on it. It is null when the renderer was made without a
    // surface of its own.
    if (surface_) SDL_FreeSurface(surface_);
}

// Makes a renderer that draws into memory. On success the new object owns both the surface and the
// SDL renderer; when the second step fails, the surface has to be freed here.
std::unique_ptr<Renderer> Renderer::offscreen(int pixelWidth, int pixelHeight, Files& files, Log& log, FontLibrary& fonts) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, pixelWidth, pixelHeight, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) {
        log.print(std::string("cannot make an offscreen picture: ") + SDL_GetError());
        return nullptr;
    }
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    if (!renderer) {
        log.print(std::string("cannot make an offscreen renderer: ") + SDL_GetError());
        SDL_FreeSurface(surface);
        return nullptr;
    }
    return std::make_unique<Renderer>(renderer, surface, files, log, fonts);
}

// Finds images whose snapshot has not been drawn yet and draws it now. Hidden or wholly
// transparent branches are skipped, so a snapshot there waits until it is shown.
void Renderer::drawWaitingPictures(const DisplayObject& object) {
    if (!object.isVisible || object.alpha <= 0) return;
    if (auto* group = dynamic_cast<const Group*>(&object)) {
        for (const auto& child : group->children()) drawWaitingPictures(*child);
    } else if (auto* image = dynamic_cast<const Image*>(&object)) {
        const auto& picture = image->ownPicture();
        // capture runs a complete draw of its own, with its own frame number and with next_ as its
        // recording.
        if (picture && picture->awaitsDrawing()) picture->setDrawn(capture(*picture->scene(), picture->fit()));
    }
}

void Renderer::record(const Group& stage, const ScreenFit& fit, FrameRecording& into) {
    // Before this frame's drawing starts: drawing a picture switches the target it draws on.
    drawWaitingPictures(stage);
    // The number goes up after the snapshots, which use up numbers themselves. Textures found
    // during the walk are thus stamped with the number that finishFrame compares against.
    ++frame_;
    // Cleared at this point because a snapshot may just have filled the same recording.
    into.clear();
    // The drawing methods write through this pointer, so it is set for the length of the walk and
    // null outside it.
    recording_ = &into;
    for (const auto& child : stage.children()) drawObject(*child, 1.0, fit);
    recording_ = nullptr;
}

void Renderer::finishFrame(const ScreenFit& fit, std::uint64_t drawStartedAt) {
    // Reading ahead comes first because it stamps hidden texts that are ready. Were forgetUnused
    // to run before it, those texts would be thrown away and drawn again on every frame.
    warmUp(fit, drawStartedAt);
    forgetUnused();
    keepPicturesWithinBudget();
}

// Draws the whole frame on whatever target is set. It leaves shown_ and the kept screen alone, so
// a snapshot or a saved picture does not upset what drawChanges compares with.
void Renderer::draw(const Group& stage, const ScreenFit& fit) {
    std::uint64_t startedAt = SDL_GetPerformanceCounter();
    // A snapshot drawn before the walk draws a frame of its own with the same recording, done by then.
    record(stage, fit, *next_);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    next_->replay(*batch_);
    batch_->flush();
    finishFrame(fit, startedAt);
}

// Draws a frame by repainting only what differs from the last one where that costs less, and
// returns whether anything was drawn. When it returns false the target has not been touched.
bool Renderer::drawChanges(const Group& stage, const ScreenFit& fit) {
    std::uint64_t startedAt = SDL_GetPerformanceCounter();
    record(stage, fit, *next_);
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(renderer_, &width, &height);
    const SDL_Rect screen{0, 0, width, height};
    // The kept screen is missing on the first call and after redrawWhole. Both cases count as a
    // new size, which forces a draw.
    bool resized = !kept_ || keptWidth_ != width || keptHeight_ != height;
    if (resized) {
        kept_ = linearTexture(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height));
        keptWidth_ = width;
        keptHeight_ = height;
        keptStale_ = true;
    }
    // A texture let go since may come back at the same address with other pixels: the kept screen is
    // then drawn whole before it serves again.
    if (texturesLost_ != keptLost_) keptStale_ = true;
    // Must run before the swap below, while shown_ still holds the previous frame.
    std::vector<SDL_Rect> boxes = next_->changesSince(*shown_, width, height);
    bool changed = resized || !boxes.empty();
    // The kept screen costs its boxes and a copy of itself to the window; where most of the screen
    // changes, drawing the whole frame on the window's screen fills fewer pixels.
    long whole = next_->pixelsWithin({screen});
    // On a screen of 1000 by 500, the copy costs 500,000 pixels. If the boxes fill 200,000 and the
    // whole frame 1,500,000, then 700,000 is less and the kept screen is used; if the whole frame
    // fills 600,000, it is drawn directly. Without a kept texture the direct way is the one left.
    bool keepPays = kept_ && next_->pixelsWithin(boxes) + static_cast<long>(width) * height < whole;
    if (changed && !keepPays) {
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderClear(renderer_);
        next_->replay(*batch_);
        batch_->flush();
        // The kept screen did not receive this frame, so its next use has to repaint all of it,
        // not just the boxes of that later frame.
        keptStale_ = true;
    } else if (changed) {
        // A stale kept screen is repainted as a single box of the full size.
        redrawKept(keptStale_ ? std::vector<SDL_Rect>{screen} : boxes);
        keptStale_ = false;
    }
    // This frame becomes the one to compare with, and the older recording is cleared and filled
    // again by the next record.
    std::swap(shown_, next_);
    finishFrame(fit, startedAt);
    // Taken after finishFrame on purpose. What that lets go was not drawn in this frame, so the
    // recording now in shown_ does not refer to it; losses from here on are the ones that matter.
    keptLost_ = texturesLost_;
    return changed;
}

// Draws the boxes anew on the kept screen, each cleared and clipped, and puts the kept screen on the window's.
void Renderer::redrawKept(const std::vector<SDL_Rect>& boxes) {
    // While this target is set, replayed geometry lands on the kept texture. Setting it back to
    // null below returns to the window before the copy.
    SDL_SetRenderTarget(renderer_, kept_.get());
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    for (const SDL_Rect& box : boxes) {
        // The clip keeps objects that reach out of the box from being blended a second time onto
        // pixels that are already right.
        SDL_RenderSetClipRect(renderer_, &box);
        // The black fill replaces the old pixels outright, and blending is turned on again before
        // the objects are replayed.
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
        SDL_RenderFillRect(renderer_, &box);
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
        next_->replay(*batch_, box);
        // Flushed box by box, so that geometry batched for this box is drawn before the clip moves
        // on to the next.
        batch_->flush();
    }
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderTarget(renderer_, nullptr);
    // The kept screen is a finished picture, so it is copied over the window without blending.
    SDL_SetTextureBlendMode(kept_.get(), SDL_BLENDMODE_NONE);
    SDL_RenderCopy(renderer_, kept_.get(), nullptr, nullptr);
}

// Without a kept texture the next drawChanges takes its new-size path, so it draws and reports a
// change even when the objects are the same.
void Renderer::redrawWhole() { kept_.reset(); }

void Renderer::present() { SDL_RenderPresent(renderer_); }

// Walks the tree in drawing order, so later children lie on top. Objects that cannot show are
// queued for reading ahead instead of being drawn.
void Renderer::drawObject(const DisplayObject& object, double parentAlpha, const ScreenFit& fit) {
    if (!object.isVisible || object.alpha <= 0) {
        queueWarmUp(object);
        return;
    }
    // Opacity multiplies down the tree: an object at 0.5 in a group at 0.5 is drawn at 0.25. An
    // object's own value above 1 counts as 1, so it cannot undo its parent's fading.
    double alpha = parentAlpha * std::min(1.0, object.alpha);
    if (auto* group = dynamic_cast<const Group*>(&object)) {
        for (const auto& child : group->children()) drawObject(*child, alpha, fit);
        return;
    }
    // Nothing of an object beyond the screen's edges shows, so its picture is not kept for it (only read
    // ahead, and let go first): the carousel's characters off to the sides would otherwise hold their
    // textures all the time.
    Affine toContent = object.contentTransform();
    if (missesScreen(object, toContent, fit)) {
        queueWarmUp(object);
        return;
    }
    if (auto* image = dynamic_cast<const Image*>(&object)) {
        const auto& picture = image->ownPicture();
        // There are three cases: a file's picture, a snapshot that has pixels, and a snapshot
        // without any. The last gives no region and so shows the placeholder.
        std::optional<TextureRegion> region = !picture           ? imageRegion(image->path(), fit.pixelsPerUnit)
                                              : picture->pixels() ? std::optional{TextureRegion{pixelsTexture(picture->pixels())}}
                                                                  : std::nullopt;
        // A picture that failed to load is drawn as a plain box in the placeholder's colour, still
        // following the object's opacity: at 0.5 it is drawn at 0.3.
        if (region && region->texture) {
            drawQuad(object, toContent, *region, object.tint, alpha, fit);
        } else {
            drawQuad(object, toContent, {}, placeholderColor, alpha * placeholderAlpha, fit);
        }
    } else if (auto* text = dynamic_cast<const Text*>(&object)) {
        // A text without a texture, such as an empty one, draws nothing; the placeholder is for
        // pictures.
        if (SDL_Texture* texture = textTexture(*text, fit.pixelsPerUnit)) {
            drawQuad(object, toContent, {texture}, object.tint, alpha, fit, textOverhang(*text, texture, fit.pixelsPerUnit));
        }
    } else if (auto* rect = dynamic_cast<const Rect*>(&object); rect && rect->cornerRadius > 0) {
        SDL_Color colour{channel(object.tint.r), channel(object.tint.g), channel(object.tint.b), channel(alpha)};
        drawRounded(*recording_, toContent, {-object.anchorX * object.width(), -object.anchorY * object.height()}, object.width(),
                    object.height(), rect->cornerRadius, colour, fit);
    } else {
        // What is left, including a rectangle with square corners, is drawn as a plain box. The
        // empty region has no texture, so the tint is its colour.
        drawQuad(object, toContent, {}, object.tint, alpha, fit);
    }
}

void Renderer::drawQuad(const DisplayObject& object, const Affine& toContent, const TextureRegion& region, const Color& color,
                        double alpha, const ScreenFit& fit, Overhang overhang) {
    // The anchor refers to the object's own box, and the overhang is added outside it. With a
    // width of 100, an anchor of 0.5 and an overhang of 3 on the left and 2 on the right, the quad
    // starts at -53 and is 105 wide.
    const Quad whole{{-object.anchorX * object.width() - overhang.left, -object.anchorY * object.height()},
                     object.width() + overhang.left + overhang.right, object.height(), region};
    SDL_Color colour{channel(color.r), channel(color.g), channel(color.b), channel(alpha)};
    bool upright = isAxisAligned(toContent);
    if (snapsCorners_) {
        (upright ? drawUpright : drawTurned)(*recording_, region, toContent, whole.origin, whole.width, whole.height, colour, fit);
        return;
    }
    // Texels that are wholly transparent draw nothing: the quad leaves out what it need not cover, and a
    // turned picture whose margin is deeper than the fading rim reaches needs no rim.
    Quad quad = whole;
    double scaleAcross = std::hypot(toContent.a, toContent.b) * fit.pixelsPerUnit;
    double scaleDown = std::hypot(toContent.c, toContent.d) * fit.pixelsPerUnit;
    trimClearMargins(quad, quad.width * scaleAcross, quad.height * scaleDown);
    // Measured on the trimmed quad. Both axes must have enough margin, since a single edge without
    // it would show as a hard step; then one plain quad will do even for a turned picture.
    upright = upright || (marginHidesRim(quad.region.clearTexels[0], quad.region.texels[0], quad.width * scaleAcross) &&
                          marginHidesRim(quad.region.clearTexels[1], quad.region.texels[1], quad.height * scaleDown));
    if (!upright && region.ringed) {
        // Uses the untrimmed quad, because the transparent ring lies around the full picture on
        // its page and not around the trimmed part.
        drawTurnedRinged(*recording_, region, toContent, whole.origin, whole.width, whole.height, colour, fit);
        return;
    }
    (upright ? drawUpright : drawTurned)(*recording_, quad.region, toContent, quad.origin, quad.width, quad.height, colour, fit);
}

// Collects the pictures and texts below an object that is not drawn. Children are queued whether
// or not they are visible themselves. The list holds plain pointers, which is sound because warmUp
// empties it in the same frame, before the tree can change.
void Renderer::queueWarmUp(const DisplayObject& object) {
    // A budget of zero switches reading ahead off.
    if (warmUpBudgetMs_ <= 0) return;
    if (auto* group = dynamic_cast<const Group*>(&object)) {
        // Snapshots are left out: they have no file to read.
        for (const auto& child : group->children()) queueWarmUp(*child);
    } else if (auto* image = dynamic_cast<const Image*>(&object); image && !image->ownPicture()) {
        warmUps_.push_back(&object);
    } else if (dynamic_cast<const Text*>(&object)) {
        warmUps_.push_back(&object);
    }
}

void Renderer::warmUp(const ScreenFit& fit, std::uint64_t drawStartedAt) {
    // Time is counted from the start of the drawing, so a slow frame leaves less for reading
    // ahead. With a budget of 4 ms and 3 ms spent on drawing, 1 ms is left. The check comes before
    // a step, and a step once begun runs to its end.
    auto budgetLeft = [&] {
        double spentMs = static_cast<double>(SDL_GetPerformanceCounter() - drawStartedAt) * 1000.0 /
                         static_cast<double>(SDL_GetPerformanceFrequency());
        return spentMs < warmUpBudgetMs_;
    };
    // A picture is read in steps, each on a later frame when the last left no time: decoding its file,
    // converting its pixels when they are not in the layout pictures are kept in, placing it on a texture.
    while (decoded_ && budgetLeft()) stepDecoded();
    for (const DisplayObject* object : warmUps_) {
        if (auto* image = dynamic_cast<const Image*>(object)) {
            // One read already keeps the frame it was last drawn or read on.
            if (images_.contains(pictureKey(image->path(), fit.pixelsPerUnit))) continue;
            // Starts a new picture only when none is half read, and only below three quarters of
            // the picture budget. With a budget of 64 MB it stops at 48 MB, which leaves room for
            // pictures that have to be drawn.
            if (!decoded_ && pictureBytes() < pictureBudgetBytes_ / 4 * 3 && budgetLeft()) {
                decodeAhead(image->path(), fit.pixelsPerUnit);
                while (decoded_ && budgetLeft()) stepDecoded();
            }
        } else if (auto* text = dynamic_cast<const Text*>(object)) {
            // A text kept ready is marked as used, so that it is not let go at the end of the frame.
            auto found = texts_.find(text);
            // A text that is ready costs next to nothing to stamp, so that happens even with no
            // time left; making a new one has to wait for time.
            bool ready = found != texts_.end() && found->second.signature == textSignature(*text, fit.pixelsPerUnit);
            if (ready || budgetLeft()) textTexture(*text, fit.pixelsPerUnit);
        }
    }
    warmUps_.clear();
}

// Does one piece of loading for the pictures in sight and returns false, or returns true when
// there is nothing left to load. Called until true, it takes two calls for a picture already in
// ARGB (decode, place) and three for one that needs converting. A picture that cannot be read gets
// an empty entry, so it does not hold up the rest for ever.
bool Renderer::readyStep(const Group& stage, const ScreenFit& fit) {
    std::vector<const Image*> inSight;
    collectInSight(stage, fit, inSight);
    for (const Image* image : inSight) {
        std::string key = pictureKey(image->path(), fit.pixelsPerUnit);
        if (images_.contains(key)) continue;
        if (decoded_ && decoded_->key == key) {
            stepDecoded();
        } else {
            // Starting this picture replaces a half-read one of another key, which is then decoded
            // again if it is needed.
            decodeAhead(image->path(), fit.pixelsPerUnit);
        }
        return false;
    }
    return true;
}

// Applies the same tests of visibility and position as drawObject, so readyStep waits for the
// pictures a draw would ask for. Snapshots are skipped, as they do not come from files.
void Renderer::collectInSight(const DisplayObject& object, const ScreenFit& fit, std::vector<const Image*>& found) const {
    if (!object.isVisible || object.alpha <= 0) return;
    if (auto* group = dynamic_cast<const Group*>(&object)) {
        for (const auto& child : group->children()) collectInSight(*child, fit, found);
    } else if (auto* image = dynamic_cast<const Image*>(&object); image && !image->ownPicture() &&
                                                                   !missesScreen(object, object.contentTransform(), fit)) {
        found.push_back(image);
    }
}

// Falls back to the plain file where there is no double-resolution one. The entry still goes under
// the "2x:" key, so the check is not repeated while it is cached.
std::string Renderer::chosenFile(const std::string& path, double pixelsPerUnit) const {
    bool sharp = pixelsPerUnit >= 1.5;
    return sharp && files_.resourceExists(doubleResolutionName(path)) ? doubleResolutionName(path) : path;
}

void Renderer::decodeAhead(const std::string& path, double pixelsPerUnit) {
    std::string chosen = chosenFile(path, pixelsPerUnit);
    auto pixels = files_.resourceExists(chosen) ? sharedSurface(IMG_Load(files_.resourceFile(chosen).c_str())) : nullptr;
    // A file that is missing or cannot be read is left to imageRegion, which says so once.
    if (!pixels) {
        // Leaves an entry under this key even on failure, so warmUp and readyStep do not try the
        // same file again.
        imageRegion(path, pixelsPerUnit);
        return;
    }
    decoded_ = DecodedPicture{pictureKey(path, pixelsPerUnit), chosen, std::move(pixels)};
}

// Does the next step for the half-read picture, which must exist. Converting uses up one call and
// placing it another, so that the caller can look at the clock in between. If the conversion
// fails, the picture goes on to loadPicture, which tries again and reports it.
void Renderer::stepDecoded() {
    if (decoded_->pixels->format->format != SDL_PIXELFORMAT_ARGB8888) {
        if (auto converted = sharedSurface(SDL_ConvertSurfaceFormat(decoded_->pixels.get(), SDL_PIXELFORMAT_ARGB8888, 0))) {
            decoded_->pixels = std::move(converted);
            return;
        }
    }
    DecodedPicture picture = std::move(*decoded_);
    decoded_.reset();
    // Stamped with the current frame, so the trimming at the end of this frame does not throw away
    // what was just read.
    images_.emplace(picture.key, loadPicture(picture.file, std::move(picture.pixels))).first->second.lastUsed = frame_;
}

// Returns the texture and the part of it that holds the picture, loading it on the spot if it was
// not read ahead. This is the path that can hold up a frame.
std::optional<TextureRegion> Renderer::imageRegion(const std::string& path, double pixelsPerUnit) {
    std::string key = pictureKey(path, pixelsPerUnit);
    auto found = images_.find(key);
    if (found == images_.end()) {
        std::shared_ptr<SDL_Surface> decoded;
        // Takes over pixels that were already decoded ahead, so the file is not read twice.
        if (decoded_ && decoded_->key == key) {
            decoded = std::move(decoded_->pixels);
            decoded_.reset();
        }
        found = images_.emplace(key, loadPicture(chosenFile(path, pixelsPerUnit), std::move(decoded))).first;
    }
    PictureTexture& picture = found->second;
    picture.lastUsed = frame_;
    if (picture.page) {
        // The page needs a stamp of its own, because pages are let go by the page's stamp and not
        // by those of the pictures on it.
        atlas_->markUsed(*picture.page, frame_);
        return TextureRegion{atlas_->texture(*picture.page),
                             {picture.uv[0], picture.uv[1], picture.uv[2], picture.uv[3]},
                             {picture.texels[0], picture.texels[1]},
                             {picture.clearTexels[0], picture.clearTexels[1]},
                             picture.opaque,
                             true};
    }
    // The entry of a picture that failed to load: the caller draws the placeholder, and no new
    // attempt is made.
    if (!picture.texture) return std::nullopt;
    return TextureRegion{picture.texture.get(),
                         {0, 0, 1, 1},
                         {picture.texels[0], picture.texels[1]},
                         {picture.clearTexels[0], picture.clearTexels[1]},
                         picture.opaque};
}

// Turns a file, or pixels already decoded from it, into a place on an atlas page or a texture of
// its own. On failure the result has neither, and callers cache it all the same, so a broken file
// is not decoded on every frame.
Renderer::PictureTexture Renderer::loadPicture(const std::string& file, std::shared_ptr<SDL_Surface> decoded) {
    PictureTexture picture;
    if (!files_.resourceExists(file)) return picture;
    if (!decoded) decoded = sharedSurface(IMG_Load(files_.resourceFile(file).c_str()));
    std::shared_ptr<SDL_Surface> pixels = decoded;
    // The scans below read the pixels as 32-bit ARGB words, so any other layout has to be
    // converted first.
    if (pixels && pixels->format->format != SDL_PIXELFORMAT_ARGB8888) {
        pixels = sharedSurface(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_ARGB8888, 0));
    }
    if (!pixels) {
        log_.warnOnce("image:" + file, "cannot decode the picture " + file + " (" + IMG_GetError() +
                                           "): it shows as a pink box; reinstalling the game mends it");
        return picture;
    }
    // The pitch is in bytes and the scan counts in words of four bytes, hence the division.
    auto clear = transparentMargins(static_cast<const std::uint32_t*>(pixels->pixels), pixels->w, pixels->h,
                                    pixels->pitch / 4);
    picture.texels[0] = pixels->w;
    picture.texels[1] = pixels->h;
    picture.clearTexels[0] = clear[0];
    picture.clearTexels[1] = clear[1];
    picture.opaque = isOpaque(static_cast<const std::uint32_t*>(pixels->pixels), pixels->w, pixels->h, pixels->pitch / 4);
    // The atlas turns away pictures too large for a quarter of a page; those go on to a texture of
    // their own.
    if (auto placed = atlas_->place(*pixels, atlasPageSide())) {
        picture.page = placed->page;
        picture.uv[0] = placed->uv.x;
        picture.uv[1] = placed->uv.y;
        picture.uv[2] = placed->uv.w;
        picture.uv[3] = placed->uv.h;
        return picture;
    }
    picture.texture = linearTexture(SDL_CreateTextureFromSurface(renderer_, pixels.get()));
    if (!picture.texture) {
        log_.printOnce("image:" + file, "cannot make a texture of " + file + ": " + SDL_GetError());
        return picture;
    }
    // Counted just for a texture of its own. A picture on a page keeps 0 here, as the atlas counts
    // the page, and keepPicturesWithinBudget knows by that 0 to pass over it.
    picture.bytes = static_cast<std::size_t>(pixels->w) * static_cast<std::size_t>(pixels->h) * 4;
    pictureBytes_ += picture.bytes;
    return picture;
}

// The largest power of two (up to 2048, and what the renderer allows) whose page takes at most half the
// budget; a power of two keeps texture coordinates exact.
int Renderer::atlasPageSide() const {
    SDL_RendererInfo info{};
    int limit = 2048;
    if (SDL_GetRendererInfo(renderer_, &info) == 0 && info.max_texture_width > 0 && info.max_texture_height > 0) {
        limit = std::min({limit, info.max_texture_width, info.max_texture_height});
    }
    int side = 0;
    for (int candidate = 1; candidate <= limit; candidate *= 2) {
        // Four bytes a pixel, and twice that must fit the budget. With 32 MiB a side of 2048 just
        // fits (16 MiB a page); with 20 MiB the result is 1024. If not even one pixel fits, the
        // side stays 0, the atlas refuses every picture and each gets its own texture.
        if (static_cast<std::size_t>(candidate) * static_cast<std::size_t>(candidate) * 4 * 2 > pictureBudgetBytes_) break;
        side = candidate;
    }
    return side;
}

std::size_t Renderer::pictureBytes() const { return pictureBytes_ + atlas_->bytes(); }

// Lets go of one thing at a time, the least recently used first, until the total fits. Pictures
// with their own textures compete with whole pages by their stamps. What was used in this frame
// stays, even if the budget is then exceeded.
void Renderer::keepPicturesWithinBudget() {
    while (pictureBytes() > pictureBudgetBytes_) {
        auto oldest = images_.end();
        for (auto it = images_.begin(); it != images_.end(); ++it) {
            if (it->second.lastUsed == frame_ || it->second.bytes == 0) continue;
            if (oldest == images_.end() || it->second.lastUsed < oldest->second.lastUsed) oldest = it;
        }
        std::optional<int> page = atlas_->leastRecentlyUsed(frame_);
        // On equal stamps the single texture goes, since dropping a page loses all the pictures on
        // it.
        if (page && (oldest == images_.end() || atlas_->lastUsed(*page) < oldest->second.lastUsed)) {
            dropPage(*page);
        } else if (oldest != images_.end()) {
            pictureBytes_ -= oldest->second.bytes;
            images_.erase(oldest);
            ++texturesLost_;
        } else {
            return;  // everything left is on screen now
        }
    }
}

void Renderer::dropPage(int page) {
    // The entries go together with their page; one left behind would name a page that no longer
    // has a texture and would show as the placeholder until loaded again.
    std::erase_if(images_, [page](const auto& entry) { return entry.second.page == page; });
    atlas_->drop(page);
    ++texturesLost_;
}

// How far a text's picture reaches past its box on each side, in local units; zero when it fits.
Overhang Renderer::textOverhang(const Text& text, SDL_Texture* texture, double pixelsPerUnit) {
    int width = 0, height = 0;
    if (SDL_QueryTexture(texture, nullptr, nullptr, &width, &height) != 0) return {};
    const int boxWidth = static_cast<int>(std::ceil(text.width() * pixelsPerUnit));
    if (width <= boxWidth) return {};
    // Whole pixels, as a line that did not fit was placed: its letters stay where they always stood.
    const int beyond = width - boxWidth;
    // Splits the surplus by alignment. A texture 105 pixels wide over a box of 100 has 5 to spare:
    // centred, 2 go left and 3 right, which at 2 pixels a unit is 1 and 1.5 units.
    int left = text.align == TextAlign::left ? 0 : text.align == TextAlign::right ? beyond : beyond / 2;
    return {left / pixelsPerUnit, (beyond - left) / pixelsPerUnit};
}

// Joins what the letters' picture depends on, so any change to it makes a new texture. The tint is
// missing on purpose: it is applied when the quad is drawn, so a change of colour needs no new
// texture.
std::string Renderer::textSignature(const Text& text, double pixelsPerUnit) const {
    int pixelSize = static_cast<int>(std::lround(text.fontSize() * pixelsPerUnit));
    return text.font() + "|" + std::to_string(pixelSize) + "|" + std::to_string(text.wrapWidth()) + "|" +
           std::to_string(static_cast<int>(text.align)) + "|" + text.text();
}

SDL_Texture* Renderer::textTexture(const Text& text, double pixelsPerUnit) {
    const TextLayout& layout = text.layout();
    int pixelSize = static_cast<int>(std::lround(text.fontSize() * pixelsPerUnit));
    std::string signature = textSignature(text, pixelsPerUnit);
    // Keyed by the object's address. Should another text come to stand at that address, the
    // signature tells them apart unless their pictures would be the same.
    TextTexture& cached = texts_[&text];
    cached.lastUsed = frame_;
    // Also returns a remembered null, so a text that could not be drawn is not tried again until
    // something about it changes.
    if (cached.signature == signature) return cached.texture.get();
    cached.signature = signature;
    if (cached.texture) ++texturesLost_;
    cached.texture.reset();

    TTF_Font* font = fonts_.open(text.font(), pixelSize);
    int width = static_cast<int>(std::ceil(layout.width * pixelsPerUnit));
    int height = static_cast<int>(std::ceil(layout.height * pixelsPerUnit));
    if (!font || width <= 0 || height <= 0) return nullptr;
    // The layout is measured at the size in canvas units; at a screen's pixel size a line can come out a
    // little wider. The picture then grows to hold it whole, and is drawn past its box (textOverhang).
    for (const auto& line : layout.lines) {
        if (!line.empty()) width = std::max(width, fonts_.linePixels(text.font(), pixelSize, line));
    }
    SurfacePtr canvas(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888), SDL_FreeSurface);
    if (!canvas) return nullptr;
    // Transparent, yet white: blending a letter's half-covered pixels mixes in the canvas colour,
    // and black there would darken the edges.
    SDL_FillRect(canvas.get(), nullptr, SDL_MapRGBA(canvas->format, 255, 255, 255, 0));
    SDL_SetSurfaceBlendMode(canvas.get(), SDL_BLENDMODE_NONE);
    double lineHeight = layout.lineHeight * pixelsPerUnit;
    for (std::size_t i = 0; i < layout.lines.size(); ++i) {
        if (layout.lines[i].empty()) continue;
        SurfacePtr line(fonts_.renderLine(text.font(), pixelSize, layout.lines[i]), SDL_FreeSurface);
        if (!line) continue;
        int x = 0;
        if (text.align == TextAlign::center) x = (width - line->w) / 2;
        if (text.align == TextAlign::right) x = width - line->w;
        // Each line is placed from its number, not from the line above, so rounding errors do not
        // add up. At a height of 18.4 pixels the lines start at 0, 18, 37 and 55.
        SDL_Rect where{x, static_cast<int>(std::lround(lineHeight * static_cast<double>(i))), line->w, line->h};
        SDL_SetSurfaceBlendMode(line.get(), SDL_BLENDMODE_BLEND);
        SDL_BlitSurface(line.get(), nullptr, canvas.get(), &where);
    }
    cached.texture = linearTexture(SDL_CreateTextureFromSurface(renderer_, canvas.get()));
    return cached.texture.get();
}

// Keeps one texture for each surface in use. The address alone is not enough, since a freed
// surface's address may be given to a new one; the weak pointer shows whether it is still the same
// surface.
SDL_Texture* Renderer::pixelsTexture(const std::shared_ptr<SDL_Surface>& pixels) {
    PixelsTexture& cached = pixels_[pixels.get()];
    cached.lastUsed = frame_;
    if (cached.texture && cached.pixels.lock() == pixels) return cached.texture.get();
    if (cached.texture) ++texturesLost_;
    cached.pixels = pixels;
    cached.texture = linearTexture(SDL_CreateTextureFromSurface(renderer_, pixels.get()));
    return cached.texture.get();
}

// Drops texts and pixel surfaces without this frame's stamp, with no regard to the budget. Each
// one dropped counts as a lost texture, since its address may come back with other contents.
void Renderer::forgetUnused() {
    texturesLost_ += std::erase_if(texts_, [this](const auto& entry) { return entry.second.lastUsed != frame_; });
    texturesLost_ += std::erase_if(pixels_, [this](const auto& entry) { return entry.second.lastUsed != frame_; });
}

std::shared_ptr<SDL_Surface> Renderer::readPixels() {
    int width = 0, height = 0;
    if (SDL_GetRendererOutputSize(renderer_, &width, &height) != 0) return nullptr;
    // A render target may differ in size from the window, and it is the target that is read.
    if (SDL_Texture* target = SDL_GetRenderTarget(renderer_)) SDL_QueryTexture(target, nullptr, nullptr, &width, &height);
    std::shared_ptr<SDL_Surface> pixels(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888),
                                        SDL_FreeSurface);
    if (!pixels || SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels->pixels, pixels->pitch) != 0) {
        return nullptr;
    }
    return pixels;
}

// Draws a tree into a texture of the fit's pixel size and reads it back as a surface. A fit of 320
// by 200 units at 2 pixels a unit gives 640 by 400. Returns null when the target cannot be made or
// read.
std::shared_ptr<SDL_Surface> Renderer::capture(const Group& stage, const ScreenFit& fit) {
    int width = static_cast<int>(std::lround(fit.screenWidth * fit.pixelsPerUnit));
    int height = static_cast<int>(std::lround(fit.screenHeight * fit.pixelsPerUnit));
    std::unique_ptr<SDL_Texture, decltype(&SDL_DestroyTexture)> target(
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height), SDL_DestroyTexture);
    std::shared_ptr<SDL_Surface> pixels;
    if (target) {
        SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
        SDL_SetRenderTarget(renderer_, target.get());
        draw(stage, fit);
        // Has to be read while the texture is still the target. The previous target is then
        // restored, so that a capture made within another one does not redirect its drawing.
        pixels = readPixels();
        SDL_SetRenderTarget(renderer_, previous);
    }
    if (!pixels) log_.printOnce("snapshot", std::string("cannot take a snapshot: ") + SDL_GetError());
    return pixels;
}

// Reads the pixels straight after drawing, before anything is presented. The failure text is
// emptied on success, and the result follows from that.
bool Renderer::savePng(const Group& stage, const ScreenFit& fit, const std::filesystem::path& file, std::string& failure) {
    draw(stage, fit);
    auto pixels = readPixels();
    if (!pixels) {
        failure = std::string("cannot draw it: ") + SDL_GetError();
        return false;
    }
    failure = writePngFile(pixels.get(), file);
    return failure.empty();
}

}  // namespace engine

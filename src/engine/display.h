#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/geometry.h"
#include "engine/ref.h"

namespace engine {

class Group;
class ScenePicture;
struct TouchEvent;

using TouchListener = std::function<bool(const TouchEvent&)>;

enum class TextAlign { left, center, right };

// Everything that can be drawn. Fields are plain members: the game sets them directly, tweens animate them.
class DisplayObject : public std::enable_shared_from_this<DisplayObject> {
    // Beside the fields below: every tween checks it on each frame before writing them, so both should
    // share a cache line.
    bool removed_ = false;

public:
    virtual ~DisplayObject() = default;

    double x = 0, y = 0;
    double xScale = 1, yScale = 1;
    double rotation = 0;  // degrees, clockwise on screen
    double alpha = 1;
    double anchorX = 0.5, anchorY = 0.5;
    Color tint;
    bool isVisible = true;
    // Hidden or fully transparent objects take no touches unless this is set (an invisible hit box).
    bool isHitTestable = false;
    std::string name;

    // Size in canvas units before scaling. Images and rectangles have a settable size; a text measures its
    // string; a group reports the size of its content.
    virtual double width() const { return width_; }
    virtual double height() const { return height_; }
    virtual void setSize(double w, double h) { width_ = w; height_ = h; }

    Group* parent() const { return parent_; }
    bool isRemoved() const { return removed_; }
    // This object as a group, or null: cheaper than a cast in the walks over the whole scene.
    virtual const Group* asGroup() const { return nullptr; }
    // Starts loading the removal flag and the fields tweens write into the cache, for a walk over many
    // objects that will reach this one shortly.
    void prefetchTweenedFields() const {
        __builtin_prefetch(&removed_);
        __builtin_prefetch(&alpha);
    }

    // Removes this object (and everything in it) from the scene; handlers and listeners are dropped.
    void removeSelf();
    void toFront();
    void toBack();

    void setTouchListener(TouchListener listener) { touchListener_ = std::move(listener); }
    const TouchListener& touchListener() const { return touchListener_; }

    // Transform from this object's local drawing space to its parent's space.
    virtual Affine localTransform() const;
    // Transform from local space to canvas ("content") coordinates.
    Affine contentTransform() const;
    Point localToContent(Point local) const { return contentTransform().apply(local); }
    Point contentToLocal(Point content) const { return contentTransform().inverse().apply(content); }
    // Bounds in canvas coordinates.
    virtual Bounds contentBounds() const;
    // Visible as the viewer sees it: itself and every ancestor visible, none fully transparent.
    bool isShownOnScreen() const;
    // A copy that draws the same and stands alone: in no group, without a touch listener; a group's
    // copy holds copies of its children. Nothing refers to it, so nothing moves it.
    virtual std::shared_ptr<DisplayObject> lookalike() const = 0;

protected:
    // Top-left of the local drawing box, derived from the anchor.
    Point boxOrigin() const { return {-anchorX * width(), -anchorY * height()}; }
    virtual void markRemoved();
    // Takes over every field that shapes the drawing (position, scale, opacity, size, ...).
    void copyLook(const DisplayObject& from);

    double width_ = 0, height_ = 0;

private:
    friend class Group;
    Group* parent_ = nullptr;
    TouchListener touchListener_;
};

class Group : public DisplayObject {
public:
    Group() { anchorX = anchorY = 0; }
    ~Group() override;

    // When set, the group's content is shifted so that its anchor point sits at the group's position.
    bool anchorChildren = false;
    // Anchors the children by their bounds as they are now, and keeps that shift while they move, pop or
    // come and go: a board whose one card wiggles must not drift under the others.
    void pinAnchorToContent();

    const Group* asGroup() const override { return this; }
    double width() const override { return localContentBounds().width(); }
    double height() const override { return localContentBounds().height(); }
    void setSize(double, double) override {}

    // Adds (or moves) a child to the top of this group's drawing order.
    template <class T>
    Ref<T> insert(Ref<T> child) {
        adopt(child.shared(), children_.size());
        return child;
    }
    void insertAt(const Ref<DisplayObject>& child, std::size_t index) { adopt(child.shared(), index); }

    const std::vector<std::shared_ptr<DisplayObject>>& children() const { return children_; }
    std::size_t numChildren() const { return children_.size(); }
    void removeAll();

    // Moves the children so that the centre of their bounds is at the group's origin.
    void centerOnContent();
    // Bounds of the children in this group's local space.
    Bounds localContentBounds() const;
    Affine localTransform() const override;
    Bounds contentBounds() const override;

    // The first object (depth first, topmost first) with this name, or an empty ref.
    Ref<DisplayObject> findByName(const std::string& wanted) const;
    std::shared_ptr<DisplayObject> lookalike() const override;

private:
    friend class DisplayObject;
    // True when object is this group or one of its ancestors.
    bool isThisOrAncestor(const DisplayObject& object) const;
    // The bounds the anchor is measured on: pinned ones, or the children's bounds of this moment.
    Bounds anchorContent() const;
    void adopt(std::shared_ptr<DisplayObject> child, std::size_t index);
    void detach(DisplayObject* child);
    void moveChild(DisplayObject* child, bool toTop);
    void markRemoved() override;

    std::vector<std::shared_ptr<DisplayObject>> children_;
    std::optional<Bounds> pinnedContent_;
};

// A picture from the resource folder, drawn at a given size in canvas units.
class Image : public DisplayObject {
public:
    Image(std::string resourcePath, double w, double h) : path_(std::move(resourcePath)) { setSize(w, h); }
    const std::string& path() const { return path_; }
    // Shows another picture file in the same place and size; each frame draws the file named now.
    void setPath(std::string resourcePath) { path_ = std::move(resourcePath); }

    // A snapshot shows a picture of the screen instead of a file. It belongs to the image, not to a
    // renderer, so the picture outlives any renderer (a new screen size makes a new one).
    void adoptPicture(std::shared_ptr<ScenePicture> picture) { picture_ = std::move(picture); }
    const std::shared_ptr<ScenePicture>& ownPicture() const { return picture_; }
    std::shared_ptr<DisplayObject> lookalike() const override;

private:
    std::string path_;
    std::shared_ptr<ScenePicture> picture_;
};

// A filled rectangle; its colour is the tint. With a corner radius its corners are quarter circles.
class Rect : public DisplayObject {
public:
    Rect(double w, double h) { setSize(w, h); }
    double cornerRadius = 0;
    std::shared_ptr<DisplayObject> lookalike() const override;
};

class TextMeasurer;

struct TextLayout {
    std::vector<std::string> lines;
    double lineHeight = 0;
    double width = 0;
    double height = 0;
};

// A text in a named font and size; with a wrap width it breaks into lines at spaces (and at "\n").
class Text : public DisplayObject {
public:
    Text(std::shared_ptr<TextMeasurer> measurer, std::string font, double fontSize, double wrapWidth = 0);

    const std::string& text() const { return text_; }
    void setText(std::string text);
    const std::string& font() const { return font_; }
    double fontSize() const { return fontSize_; }
    void setFontSize(double size);
    double wrapWidth() const { return wrapWidth_; }
    void setWrapWidth(double width);
    TextAlign align = TextAlign::center;

    double width() const override { return layout().width; }
    double height() const override { return layout().height; }
    void setSize(double, double) override {}
    const TextLayout& layout() const;
    std::shared_ptr<DisplayObject> lookalike() const override;

private:
    std::shared_ptr<TextMeasurer> measurer_;
    std::string text_;
    std::string font_;
    double fontSize_;
    double wrapWidth_;
    mutable bool layoutValid_ = false;
    mutable TextLayout layout_;
};

// Splits and sizes text for the Text objects; the runtime provides one backed by the real font.
class TextMeasurer {
public:
    virtual ~TextMeasurer() = default;
    // Width in canvas units of one line of text.
    virtual double lineWidth(const std::string& font, double size, const std::string& line) = 0;
    virtual double lineHeight(const std::string& font, double size) = 0;
};

TextLayout layoutText(TextMeasurer& measurer, const std::string& font, double size, double wrapWidth,
                      const std::string& text);

// Depth-first walk in drawing order; the visitor returns false to skip an object's children.
void forEachInDrawOrder(const DisplayObject& root, const std::function<bool(const DisplayObject&)>& visit);

}  // namespace engine

/*
 * Holds the scene tree's geometry, ownership and text layout. A group owns its children through
 * shared pointers while each child points back with a plain one, so adopt, detach and markRemoved
 * keep both sides in step. Transforms are composed from the object outwards to the root, and
 * bounds are found by carrying boxes through them. The order of a group's children is the drawing
 * order, with the last on top. Text lays itself out only when its layout is asked for.
 */
#include "engine/display.h"

#include <algorithm>

namespace engine {

namespace {

Bounds boxBounds(const DisplayObject& object, Point origin, const Affine& toSpace) {
    Bounds bounds;
    // All four corners are needed because a rotation can make any of them the outermost: a 10 by 4
    // box turned by 90 degrees covers 4 by 10.
    for (Point corner : {origin, Point{origin.x + object.width(), origin.y},
                         Point{origin.x, origin.y + object.height()},
                         Point{origin.x + object.width(), origin.y + object.height()}}) {
        bounds.include(toSpace.apply(corner));
    }
    return bounds;
}

// Bounds of an object in the space that toSpace maps its parent's space into.
Bounds boundsIn(const DisplayObject& object, const Affine& parentToSpace) {
    Affine toSpace = object.localTransform().then(parentToSpace);
    if (const Group* group = object.asGroup()) {
        Bounds bounds;
        for (const auto& child : group->children()) bounds.include(boundsIn(*child, toSpace));
        return bounds;
    }
    // The anchor is the box's point at local (0, 0): a width of 100 with anchorX 0.5 runs from -50
    // to 50.
    return boxBounds(object, {-object.anchorX * object.width(), -object.anchorY * object.height()}, toSpace);
}

}  // namespace

void DisplayObject::removeSelf() {
    if (removed_) return;
    // The parent may hold the last reference, and detach drops it; without this one the object
    // could be destroyed before markRemoved runs.
    auto keepAlive = shared_from_this();
    if (parent_) parent_->detach(this);
    markRemoved();
}

// Removal is final, since adopt refuses a removed object. Dropping the listener also releases
// whatever it captured.
void DisplayObject::markRemoved() {
    removed_ = true;
    parent_ = nullptr;
    touchListener_ = nullptr;
}

// The parent, the touch listener and the removed state are left out, so a copy starts unattached
// and deaf to touches.
void DisplayObject::copyLook(const DisplayObject& from) {
    x = from.x;
    y = from.y;
    xScale = from.xScale;
    yScale = from.yScale;
    rotation = from.rotation;
    alpha = from.alpha;
    anchorX = from.anchorX;
    anchorY = from.anchorY;
    tint = from.tint;
    isVisible = from.isVisible;
    isHitTestable = from.isHitTestable;
    name = from.name;
    width_ = from.width_;
    height_ = from.height_;
}

void DisplayObject::toFront() {
    if (parent_) parent_->moveChild(this, true);
}

void DisplayObject::toBack() {
    if (parent_) parent_->moveChild(this, false);
}

Affine DisplayObject::localTransform() const {
    // Scaling comes before the move so that x and y are not scaled: with xScale 2 and x 5, local
    // 10 lands on 25, not 30.
    return Affine::scale(xScale, yScale).then(Affine::rotateDegrees(rotation)).then(Affine::translate(x, y));
}

Affine DisplayObject::contentTransform() const {
    Affine transform = localTransform();
    for (const Group* ancestor = parent_; ancestor; ancestor = ancestor->parent_) {
        transform = transform.then(ancestor->localTransform());
    }
    return transform;
}

Bounds DisplayObject::contentBounds() const {
    // Only the parent's transform is passed, as boundsIn adds the object's own; contentTransform()
    // of this object would apply it twice.
    Affine parentToContent = parent_ ? parent_->contentTransform() : Affine{};
    return boundsIn(*this, parentToContent);
}

// One hidden or fully transparent ancestor is enough to hide the object. Position is not looked
// at, so an object beyond the screen's edge still counts as shown.
bool DisplayObject::isShownOnScreen() const {
    if (removed_) return false;
    for (const DisplayObject* object = this; object; object = object->parent_) {
        if (!object->isVisible || object->alpha <= 0) return false;
    }
    return true;
}

Group::~Group() {
    // A child held elsewhere can outlive the group, and its plain parent pointer would then
    // dangle.
    for (auto& child : children_) child->markRemoved();
}

bool Group::isThisOrAncestor(const DisplayObject& object) const {
    for (const Group* group = this; group; group = group->parent_) {
        if (group == &object) return true;
    }
    return false;
}

void Group::adopt(std::shared_ptr<DisplayObject> child, std::size_t index) {
    // A group cannot hold itself or one of the groups that hold it: the scene would become a loop.
    if (!child || child->isRemoved() || isThisOrAncestor(*child)) return;
    if (child->parent_) child->parent_->detach(child.get());
    // Clamped after the detach, which shortens the list when the child was already in this group:
    // moving the first of three to index 3 ends at index 2, the last place.
    index = std::min(index, children_.size());
    child->parent_ = this;
    children_.insert(children_.begin() + static_cast<std::ptrdiff_t>(index), std::move(child));
}

void Group::detach(DisplayObject* child) {
    auto found = std::find_if(children_.begin(), children_.end(),
                              [child](const auto& owned) { return owned.get() == child; });
    if (found == children_.end()) return;
    // Cleared before the erase, which may destroy the child. The child is not marked removed, so
    // another group can adopt it.
    child->parent_ = nullptr;
    children_.erase(found);
}

void Group::moveChild(DisplayObject* child, bool toTop) {
    auto found = std::find_if(children_.begin(), children_.end(),
                              [child](const auto& owned) { return owned.get() == child; });
    if (found == children_.end()) return;
    auto owned = std::move(*found);
    children_.erase(found);
    if (toTop) {
        children_.push_back(std::move(owned));
    } else {
        children_.insert(children_.begin(), std::move(owned));
    }
}

void Group::removeAll() {
    // The group is already empty when the children are marked, so nothing that runs while their
    // listeners are released meets a half-cleared list.
    auto removed = std::move(children_);
    children_.clear();
    for (auto& child : removed) child->markRemoved();
}

void Group::markRemoved() {
    DisplayObject::markRemoved();
    removeAll();
}

Bounds Group::localContentBounds() const {
    Bounds bounds;
    for (const auto& child : children_) bounds.include(boundsIn(*child, Affine{}));
    return bounds;
}

Affine Group::localTransform() const {
    Affine own = DisplayObject::localTransform();
    if (!anchorChildren) return own;
    Bounds content = anchorContent();
    if (content.empty) return own;
    // Moves the anchor point of the content to the group's origin: content from 20 to 120 with
    // anchorX 0.5 shifts by 20 + 50 = 70, which puts its middle on the group's x.
    double shiftX = content.xMin + anchorX * content.width();
    double shiftY = content.yMin + anchorY * content.height();
    return Affine::translate(-shiftX, -shiftY).then(own);
}

Bounds Group::contentBounds() const {
    Affine toContent = contentTransform();
    Bounds bounds;
    for (const auto& child : children_) bounds.include(boundsIn(*child, toContent));
    return bounds;
}

// Freezes the box the anchor is measured on. Without a pin it is measured afresh for every
// transform, so a child that moves or grows would shift the whole group.
void Group::pinAnchorToContent() {
    anchorChildren = true;
    pinnedContent_ = localContentBounds();
}

Bounds Group::anchorContent() const { return pinnedContent_ ? *pinnedContent_ : localContentBounds(); }

void Group::centerOnContent() {
    Bounds content = localContentBounds();
    if (content.empty) return;
    // Taken once before any child moves. Content from 0 to 100 shifts each child by -50, and
    // distances between children stay the same.
    Point middle = content.center();
    for (auto& child : children_) {
        child->x -= middle.x;
        child->y -= middle.y;
    }
}

// Searches from the topmost child down and goes into a group before passing to the child below it,
// so with duplicate names the one nearest the top is found first.
Ref<DisplayObject> Group::findByName(const std::string& wanted) const {
    for (auto child = children_.rbegin(); child != children_.rend(); ++child) {
        if ((*child)->name == wanted) return Ref<DisplayObject>(*child);
        if (const Group* group = (*child)->asGroup()) {
            if (auto found = group->findByName(wanted)) return found;
        }
    }
    return {};
}

std::shared_ptr<DisplayObject> Group::lookalike() const {
    auto copy = std::make_shared<Group>();
    copy->copyLook(*this);
    copy->anchorChildren = anchorChildren;
    copy->pinnedContent_ = pinnedContent_;
    for (const auto& child : children_) copy->adopt(child->lookalike(), copy->children_.size());
    return copy;
}

std::shared_ptr<DisplayObject> Image::lookalike() const {
    auto copy = std::make_shared<Image>(path_, width_, height_);
    copy->copyLook(*this);
    copy->picture_ = picture_;
    return copy;
}

std::shared_ptr<DisplayObject> Rect::lookalike() const {
    auto copy = std::make_shared<Rect>(width_, height_);
    copy->copyLook(*this);
    copy->cornerRadius = cornerRadius;
    return copy;
}

std::shared_ptr<DisplayObject> Text::lookalike() const {
    auto copy = std::make_shared<Text>(measurer_, font_, fontSize_, wrapWidth_);
    copy->copyLook(*this);
    copy->align = align;
    // Set through setText so that the copy works out its own layout when first asked.
    copy->setText(text_);
    return copy;
}

Text::Text(std::shared_ptr<TextMeasurer> measurer, std::string font, double fontSize, double wrapWidth)
    : measurer_(std::move(measurer)), font_(std::move(font)), fontSize_(fontSize), wrapWidth_(wrapWidth) {}

void Text::setText(std::string text) {
    // Setting the same words again keeps the layout, so a caller may do it every frame without a
    // new measurement.
    if (text == text_) return;
    text_ = std::move(text);
    layoutValid_ = false;
}

void Text::setFontSize(double size) {
    fontSize_ = size;
    layoutValid_ = false;
}

void Text::setWrapWidth(double width) {
    wrapWidth_ = width;
    layoutValid_ = false;
}

// Setters only mark the layout stale, so several changes in a row cost one measurement here. The
// returned reference is to the stored layout, which a later call may overwrite.
const TextLayout& Text::layout() const {
    if (!layoutValid_) {
        layout_ = layoutText(*measurer_, font_, fontSize_, wrapWidth_, text_);
        layoutValid_ = true;
    }
    return layout_;
}

namespace {

std::vector<std::string> splitParagraphs(const std::string& text) {
    // Starts with one empty paragraph, so empty text still takes up one line; a newline at the end
    // adds an empty last line.
    std::vector<std::string> paragraphs{""};
    for (char c : text) {
        if (c == '\n') {
            paragraphs.emplace_back();
        } else {
            paragraphs.back() += c;
        }
    }
    return paragraphs;
}

void wrapParagraph(TextMeasurer& measurer, const std::string& font, double size, double wrapWidth,
                   const std::string& paragraph, std::vector<std::string>& lines) {
    std::string line;
    std::size_t start = 0;
    // The <= lets an empty paragraph and a trailing space through as an empty word.
    while (start <= paragraph.size()) {
        std::size_t end = paragraph.find(' ', start);
        if (end == std::string::npos) end = paragraph.size();
        std::string word = paragraph.substr(start, end - start);
        std::string candidate = line.empty() ? word : line + " " + word;
        // Greedy: with letters and spaces 10 wide and a limit of 100, "one two three" would be
        // 130, so it breaks after "one two". A single word wider than the limit is not split and
        // gets a line of its own.
        if (!line.empty() && measurer.lineWidth(font, size, candidate) > wrapWidth) {
            lines.push_back(line);
            line = word;
        } else {
            line = candidate;
        }
        start = end + 1;
    }
    lines.push_back(line);
}

}  // namespace

TextLayout layoutText(TextMeasurer& measurer, const std::string& font, double size, double wrapWidth,
                      const std::string& text) {
    TextLayout layout;
    layout.lineHeight = measurer.lineHeight(font, size);
    for (const auto& paragraph : splitParagraphs(text)) {
        if (wrapWidth > 0) {
            wrapParagraph(measurer, font, size, wrapWidth, paragraph, layout.lines);
        } else {
            layout.lines.push_back(paragraph);
        }
    }
    double widest = 0;
    for (const auto& line : layout.lines) widest = std::max(widest, measurer.lineWidth(font, size, line));
    // Wrapped text reports the full wrap width even when its lines are shorter; unwrapped text is
    // as wide as its longest line.
    layout.width = wrapWidth > 0 ? wrapWidth : widest;
    layout.height = layout.lineHeight * static_cast<double>(layout.lines.size());
    return layout;
}

void forEachInDrawOrder(const DisplayObject& root, const std::function<bool(const DisplayObject&)>& visit) {
    // Returning false skips this object and everything inside it, but its siblings are still
    // visited.
    if (!visit(root)) return;
    if (const Group* group = root.asGroup()) {
        for (const auto& child : group->children()) forEachInDrawOrder(*child, visit);
    }
}

}  // namespace engine

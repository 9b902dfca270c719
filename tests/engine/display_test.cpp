/*
 * Checks the geometry and order of the display tree, and how text is broken into lines. Objects
 * are made on the stage or in nested groups, changed through their public fields, and then asked
 * for their points, bounds or order, with no frame stepped in between: the answers must follow the
 * fields at once. Rectangles have their anchor in the middle unless a test moves it, so a 10 by 10
 * one at 0, 0 spans -5 to 5, and the expected bounds build on that.
 */
#include <filesystem>
#include <string>
#include <vector>

#include "engine/fonts.h"
#include "engine_fixture.h"

namespace engine_tests {
namespace {

namespace fs = std::filesystem;
using engine::Bounds;
using engine::Point;

void expectPoint(Point actual, Point expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-9);
    EXPECT_NEAR(actual.y, expected.y, 1e-9);
}

// An empty box ends this helper before its coordinates are compared, but the calling test goes on,
// since ASSERT returns only from the function it stands in.
void expectBounds(const Bounds& actual, double xMin, double yMin, double xMax, double yMax) {
    ASSERT_FALSE(actual.empty);
    EXPECT_NEAR(actual.xMin, xMin, 1e-9);
    EXPECT_NEAR(actual.yMin, yMin, 1e-9);
    EXPECT_NEAR(actual.xMax, xMax, 1e-9);
    EXPECT_NEAR(actual.yMax, yMax, 1e-9);
}

// Names run from the back of the drawing order to the front.
std::vector<std::string> childNames(const engine::Group& group) {
    std::vector<std::string> names;
    for (const auto& child : group.children()) names.push_back(child->name);
    return names;
}

class DisplayTest : public EngineTest {};

// Scale comes before rotation, and position last: (10, 0) is stretched to (20, 0), turned to (0,
// 20) and moved to (100, 70). Turned first, it would miss the stretch along x and land on (100,
// 60).
TEST_F(DisplayTest, LocalToContentAppliesScaleRotationAndEveryAncestor) {
    auto box = rt().newRect(stage(), 100, 50, 10, 10);
    box->xScale = 2;
    box->rotation = 90;  // clockwise on screen: local +x points down
    expectPoint(box->localToContent({10, 0}), {100, 70});
    expectPoint(box->localToContent({0, 5}), {95, 50});

    auto group = rt().newGroup(stage());
    group->x = 10;
    group->y = 10;
    group->rotation = 180;
    auto inner = rt().newRect(*group, 5, 0, 4, 4);
    inner->anchorX = 0;  // anchors move the drawn box, not the local origin
    expectPoint(inner->localToContent({0, 0}), {5, 10});
    // The way back must undo the group's half turn as well as the object's own place.
    expectPoint(inner->contentToLocal(inner->localToContent({3, -7})), {3, -7});
}

TEST_F(DisplayTest, BoundsFollowAnchorsRotationAndGroups) {
    struct Case {
        double anchorX, anchorY, rotation;
        double xMin, yMin, xMax, yMax;
    };
    // The box is 40 by 20 at 100, 100. Anchor 0 lets it reach right and down from there, anchor 1
    // left and up; a quarter turn about the middle swaps its sides, giving 20 by 40.
    for (const Case& c : {Case{0, 0, 0, 100, 100, 140, 120}, Case{1, 1, 0, 60, 80, 100, 100},
                          Case{0.5, 0.5, 0, 80, 90, 120, 110}, Case{0.5, 0.5, 90, 90, 80, 110, 120}}) {
        auto box = rt().newRect(stage(), 100, 100, 40, 20);
        box->anchorX = c.anchorX;
        box->anchorY = c.anchorY;
        box->rotation = c.rotation;
        SCOPED_TRACE("anchor " + std::to_string(c.anchorX) + " rotation " + std::to_string(c.rotation));
        expectBounds(box->contentBounds(), c.xMin, c.yMin, c.xMax, c.yMax);
        box->removeSelf();
    }

    auto group = rt().newGroup(stage());
    group->x = group->y = 50;
    group->xScale = group->yScale = 2;
    rt().newRect(*group, 0, 0, 10, 10);
    rt().newRect(*group, 20, 0, 10, 10);
    rt().newGroup(*group);  // an empty group adds nothing
    // The children span -5 to 25, so the width is 30 in the group's own units, without its scale.
    // On screen the scale counts: 50 - 2 * 5 = 40 to 50 + 2 * 25 = 100.
    EXPECT_NEAR(group->width(), 30, 1e-9);
    EXPECT_NEAR(group->height(), 10, 1e-9);
    expectBounds(group->contentBounds(), 40, 40, 100, 60);
    EXPECT_TRUE(rt().newGroup(stage())->contentBounds().empty);
}

// The contents span -5 to 105 across, 110 wide. With anchorChildren set, the anchor picks the
// point of that box that lies on the group's position: at 0.5 it reaches 55 to either side of 256,
// from 201 to 311.
TEST_F(DisplayTest, AnchorChildrenPlacesTheContentsAnchorPointAtTheGroup) {
    auto group = rt().newGroup(stage());
    group->x = 256;
    group->y = 192;
    rt().newRect(*group, 0, 0, 10, 10);
    rt().newRect(*group, 100, 0, 10, 10);
    expectBounds(group->contentBounds(), 251, 187, 361, 197);  // without: the children sit where they are

    group->anchorChildren = true;
    expectBounds(group->contentBounds(), 256, 192, 366, 202);  // anchor 0, 0: top-left at the group
    group->anchorX = group->anchorY = 0.5;
    expectBounds(group->contentBounds(), 201, 187, 311, 197);
    group->anchorX = group->anchorY = 1;
    expectBounds(group->contentBounds(), 146, 182, 256, 192);
}

// The shift is worked out once, from the contents at the time of the call: their middle is at 50,
// so the right box is centred on 256 + 100 - 50 = 306. Worked out anew, it would move to 311 when
// the left box grows and to 256 when that box goes.
TEST_F(DisplayTest, APinnedAnchorKeepsItsShiftWhileAChildGrowsOrGoes) {
    auto group = rt().newGroup(stage());
    group->x = 256;
    group->y = 192;
    auto left = rt().newRect(*group, 0, 0, 10, 10);
    auto right = rt().newRect(*group, 100, 0, 10, 10);
    group->anchorX = group->anchorY = 0.5;
    group->pinAnchorToContent();
    expectBounds(right->contentBounds(), 301, 187, 311, 197);
    left->xScale = left->yScale = 3;
    expectBounds(right->contentBounds(), 301, 187, 311, 197);
    left->removeSelf();
    expectBounds(right->contentBounds(), 301, 187, 311, 197);
}

// The children's own positions are rewritten and the group stays at 300. The contents' middle,
// (50, 25), is taken off both, so the left box goes from (0, 0) to (-50, -25).
TEST_F(DisplayTest, CenterOnContentMovesTheChildrenAroundTheOrigin) {
    auto group = rt().newGroup(stage());
    group->x = 300;
    auto left = rt().newRect(*group, 0, 0, 10, 10);
    auto right = rt().newRect(*group, 100, 50, 10, 10);
    group->centerOnContent();
    expectPoint({left->x, left->y}, {-50, -25});
    expectPoint({right->x, right->y}, {50, 25});
    expectBounds(group->contentBounds(), 245, -30, 355, 30);
    rt().newGroup(stage())->centerOnContent();  // nothing to centre: harmless
}

TEST_F(DisplayTest, DrawingOrderMovesWithToFrontToBackAndReparenting) {
    auto group = rt().newGroup(stage());
    for (const char* name : {"a", "b", "c"}) rt().newRect(*group, 0, 0, 1, 1)->name = name;
    auto a = group->findByName("a");
    auto c = group->findByName("c");
    a->toFront();
    EXPECT_EQ(childNames(*group), (std::vector<std::string>{"b", "c", "a"}));
    c->toBack();
    EXPECT_EQ(childNames(*group), (std::vector<std::string>{"c", "b", "a"}));
    // The index counts from 0 at the back, so 1 puts it just in front of the rearmost child.
    group->insertAt(a, 1);
    EXPECT_EQ(childNames(*group), (std::vector<std::string>{"c", "a", "b"}));

    auto other = rt().newGroup(stage());
    other->insert(c);  // moves it, does not copy it
    EXPECT_EQ(childNames(*group), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(c->parent(), other.get());
    EXPECT_TRUE(c.alive());
}

TEST_F(DisplayTest, AGroupRefusesItselfAndEveryGroupThatHoldsIt) {
    auto outer = rt().newGroup(stage());
    auto inner = rt().newGroup(*outer);
    auto innermost = rt().newGroup(*inner);
    // The first holder is the group itself, the others sit one and two levels inside it.
    for (const auto& holder : {outer, inner, innermost}) {
        holder->insert(outer);  // would close a loop: refused, nothing moves
        EXPECT_EQ(outer->parent(), &stage());
    }
    innermost->insertAt(inner, 0);
    EXPECT_EQ(inner->parent(), outer.get());
    EXPECT_EQ(innermost->parent(), inner.get());

    auto sibling = rt().newGroup(stage());
    innermost->insert(sibling);  // not an ancestor: moves in
    EXPECT_EQ(sibling->parent(), innermost.get());
    rt().newRect(*sibling, 10, 20, 2, 2);
    // The rectangle is found through the whole chain of groups, so the refused moves have left the
    // tree in one piece.
    expectBounds(outer->contentBounds(), 9, 19, 11, 21);
}

// The later group is drawn over the earlier one, so its card wins although it lies a level deeper:
// drawing order decides, not depth.
TEST_F(DisplayTest, FindByNameReturnsTheTopmostMatch) {
    auto lower = rt().newGroup(stage());
    auto upper = rt().newGroup(stage());
    auto buried = rt().newRect(*lower, 0, 0, 1, 1);
    buried->name = "card";
    auto nested = rt().newRect(*rt().newGroup(*upper), 0, 0, 1, 1);
    nested->name = "card";
    EXPECT_EQ(stage().findByName("card"), nested);
    EXPECT_FALSE(stage().findByName("missing"));
}

TEST_F(DisplayTest, ShownOnScreenOnlyWhenItAndEveryAncestorAreVisible) {
    auto group = rt().newGroup(stage());
    auto card = rt().newRect(*group, 0, 0, 1, 1);
    EXPECT_TRUE(card->isShownOnScreen());
    group->alpha = 0;
    EXPECT_FALSE(card->isShownOnScreen());
    group->alpha = 1;
    group->isVisible = false;
    EXPECT_FALSE(card->isShownOnScreen());
    group->isVisible = true;
    card->removeSelf();
    // The group is visible again, so it is the removal alone that makes this false.
    EXPECT_FALSE(card.get()->isShownOnScreen());
}

class TextLayoutTest : public EngineTest {
protected:
    // Puts back one space per break, so the result equals the original only for text with single
    // spaces and no newlines.
    std::string joined(const engine::TextLayout& layout) {
        std::string text;
        for (const auto& line : layout.lines) text += (text.empty() ? "" : " ") + line;
        return text;
    }
};

// Without its font file a text is laid out with a fixed glyph width of half its size.
TEST_F(TextLayoutTest, WrapsAtSpacesKeepsLongWordsWholeAndBreaksAtNewlines) {
    struct Case {
        std::string text;
        double wrapWidth;
        std::vector<std::string> lines;
    };
    // At size 10 a glyph is 5 wide, so 50 holds ten characters. "the cat sat" has eleven and
    // breaks, "sat on the" has exactly ten and fits. The long word needs 100 and runs over the
    // width rather than being split. A wrap width of 0 turns wrapping off.
    const std::vector<Case> cases{
        {"the cat sat on the mat", 50, {"the cat", "sat on the", "mat"}},
        {"a supercalifragilistic b", 50, {"a", "supercalifragilistic", "b"}},
        {"one\ntwo three", 50, {"one", "two three"}},
        {"no wrap at all here", 0, {"no wrap at all here"}},
    };
    for (const auto& c : cases) {
        auto text = rt().newText(stage(), c.text, "Unregistered", 10, c.wrapWidth);
        EXPECT_EQ(text->layout().lines, c.lines) << c.text;
        // A line is 12.5 high, 1.25 times the size, so the height also confirms the number of
        // lines.
        EXPECT_DOUBLE_EQ(text->height(), 12.5 * static_cast<double>(c.lines.size())) << c.text;
    }
    auto unwrapped = rt().newText(stage(), "abcd", "Unregistered", 10);
    EXPECT_DOUBLE_EQ(unwrapped->width(), 20);
    // A new text or size must lay the text out again: eight glyphs of 5 make 40, and of 10 make
    // 80.
    unwrapped->setText("abcdefgh");
    EXPECT_DOUBLE_EQ(unwrapped->width(), 40);
    unwrapped->setFontSize(20);
    EXPECT_DOUBLE_EQ(unwrapped->width(), 80);
    // Five texts used the unknown font, yet it is reported once.
    EXPECT_EQ(logCount("unknown font"), 1);
}

TEST_F(TextLayoutTest, RealFontWrapsGreedilyWithinTheWidth) {
    fs::path font = fs::path(HAYLOFT_RESOURCE_DIR) / "fonts" / "BigSky.ttf";
    ASSERT_TRUE(fs::exists(font)) << "the build copies the game's font to " << font;
    // The font is registered by a path within the resource folder, which is a scratch one here, so
    // the file has to be put there first.
    fs::create_directories(resources.path() / "fonts");
    fs::copy_file(font, resources.path() / "fonts" / "BigSky.ttf");
    rt().registerFont("Big Sky", "fonts/BigSky.ttf");

    const std::string words = "Touch the card that shows how many apples are in the basket on the farm";
    auto text = rt().newText(stage(), words, "Big Sky", 24, 200);
    const auto& layout = text->layout();
    ASSERT_GE(layout.lines.size(), 3u);
    EXPECT_EQ(joined(layout), words);
    auto& fonts = rt().fonts();
    // Greedy means that a line fits, and that the first word of the next line would no longer have
    // fitted on it. The last line has no successor and is checked for its width alone.
    for (std::size_t i = 0; i < layout.lines.size(); ++i) {
        EXPECT_LE(fonts.lineWidth("Big Sky", 24, layout.lines[i]), 200) << layout.lines[i];
        if (i + 1 < layout.lines.size()) {
            std::string next = layout.lines[i + 1].substr(0, layout.lines[i + 1].find(' '));
            EXPECT_GT(fonts.lineWidth("Big Sky", 24, layout.lines[i] + " " + next), 200) << "room left on " << layout.lines[i];
        }
    }
    EXPECT_GT(layout.lineHeight, 24 * 0.9);
    // A wrapped text reports its wrap width, not that of its longest line.
    EXPECT_DOUBLE_EQ(text->width(), 200);
    // Nothing logged about fonts means that the real one was measured, not the fixed-width
    // stand-by.
    EXPECT_EQ(logCount("font"), 0);
}

}  // namespace
}  // namespace engine_tests

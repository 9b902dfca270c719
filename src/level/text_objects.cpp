/*
 * Builds the text objects that the levels share and leaves them invisible in game.texts, for other
 * code to fill, place and fade in. loadFonts stores the font name first, because each text is
 * created with it, and then builds three sets in turn. Most objects are children of a layer group,
 * so moving the group moves its whole set.
 */
#include "level/text_objects.h"
#include "core/look.h"

namespace level {

namespace {

engine::Ref<engine::Text> hiddenText(core::Game& game, engine::Group& parent, const std::string& text, double size,
                                     engine::Color colour, double wrapWidth = 0) {
    auto object = game.rt.newText(parent, text, game.texts.dynamicFont, size, wrapWidth);
    object->tint = colour;
    object->alpha = 0;
    return object;
}

void makeIntroductionLines(core::Game& game) {
    auto& texts = game.texts;
    auto& group = *game.layers.instructions;
    constexpr double wrap = 320, size = 36;
    const std::string placeholder = "placeholder";
    texts.line1 = hiddenText(game, group, placeholder, size, core::textGrey, wrap);
    // This line is a child of the stage and not of the group, so its position is in stage units
    // and the group's anchor and x leave it alone.
    texts.line3 = hiddenText(game, game.rt.stage(), placeholder, size, core::textGrey, wrap);
    texts.line5 = hiddenText(game, group, placeholder, size, core::textGrey, wrap);
    texts.line3->x = game.screen.halfW;
    texts.line3->y = game.screen.halfH;
    // Both lines are anchored and aligned left, so text of another length grows to the right and
    // their left edges stay in line.
    for (auto* line : {&texts.line1, &texts.line5}) {
        (*line)->anchorX = 0;
        (*line)->align = engine::TextAlign::left;
    }
    // With anchorChildren the group's own anchor counts: its left edge, not its middle, stands at
    // halfW.
    group.anchorChildren = true;
    group.anchorX = 0;
    group.anchorY = 0.5;
    group.x = game.screen.halfW;
}

void makeEquationRow(core::Game& game) {
    auto& texts = game.texts;
    auto& group = *game.layers.equationGroup;
    const double rowY = game.screen.halfH - 50;
    struct Place {
        engine::Ref<engine::Text>* text;
        const char* initial;
        double x;
        engine::Ref<engine::Image>* underline;
    };
    // The x values are relative to the group, 80 units apart around its origin. Each entry points
    // at the field in game.texts to fill; the two signs take no underline.
    const Place places[] = {{&texts.choiceOneText, "_", -160, &texts.underlineOneImage},
                            {&texts.signText, "+", -80, nullptr},
                            {&texts.choiceTwoText, "_", 0, &texts.underlineTwoImage},
                            {&texts.equalText, "=", 80, nullptr},
                            {&texts.answerText, "_", 160, &texts.underlineThreeImage}};
    for (const auto& place : places) {
        *place.text = hiddenText(game, group, place.initial, 75, core::textGrey);
        (*place.text)->x = place.x;
        (*place.text)->y = rowY;
        if (!place.underline) continue;
        *place.underline = game.rt.newImage(group, "Images/UI/blankCard.png", 65, 79);
        (*place.underline)->x = place.x;
        (*place.underline)->y = rowY;
        (*place.underline)->alpha = 0;
    }
    // Here the row waits to the right: its middle blank is at 900 and the answer at 160 + 900 =
    // 1060.
    group.x = 900;
}

void makeQuestionLines(core::Game& game) {
    auto& texts = game.texts;
    auto& group = *game.layers.questionGroup;
    texts.questionText = hiddenText(game, group, "", 25, core::textGrey);
    texts.questionText->x = game.screen.halfW;
    texts.questionText->y = game.screen.halfH - 100;
    texts.questionTextInitY = texts.questionText->y;
    texts.questionTextTwo = hiddenText(game, group, "", 25, core::textGrey);
    texts.questionTextTwo->x = game.screen.halfW;
    texts.questionTextTwo->y = texts.questionText->y + 20;
    texts.questionHitBox = game.rt.newImage(group, "Images/UI/underline.png", 330, 60);
    texts.questionHitBox->x = game.screen.halfW;
    texts.questionHitBox->alpha = 0;
    // An object with alpha 0 would otherwise be passed over by touches; this keeps the transparent
    // box touchable.
    texts.questionHitBox->isHitTestable = true;
}

}  // namespace

std::string fontName(const core::Game& game) { return game.isAndroid() ? "BigSky_1" : "Big Sky"; }

void loadFonts(core::Game& game) {
    game.texts.dynamicFont = fontName(game);
    makeIntroductionLines(game);
    makeEquationRow(game);
    makeQuestionLines(game);
}

}  // namespace level

#pragma once

#include <string>

#include "engine/display.h"

namespace core {

// The shared text objects of the level introduction, the equation row and the question lines.
struct TextObjects {
    std::string dynamicFont;

    engine::Ref<engine::Text> line1;
    engine::Ref<engine::Text> line3;
    engine::Ref<engine::Text> line5;

    engine::Ref<engine::Text> choiceOneText;
    engine::Ref<engine::Text> signText;
    engine::Ref<engine::Text> choiceTwoText;
    engine::Ref<engine::Text> equalText;
    engine::Ref<engine::Text> answerText;
    engine::Ref<engine::Image> underlineOneImage;
    engine::Ref<engine::Image> underlineTwoImage;
    engine::Ref<engine::Image> underlineThreeImage;

    engine::Ref<engine::Text> questionText;
    engine::Ref<engine::Text> questionTextTwo;
    double questionTextInitY = 0;  // the first question line's rest height
    engine::Ref<engine::Image> questionHitBox;
};

}  // namespace core

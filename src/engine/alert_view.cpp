/*
 * Builds a modal alert out of ordinary display objects and turns a touch or a key into an answer.
 * AlertView::show lays out the dimmed screen, the panel and the words, addButtons adds the row of
 * buttons, and the touch listeners and the key capture meet in Shown::answer, which takes the
 * alert down and passes the choice to the runtime. The key capture holds the shared state, so the
 * state lasts as long as that capture does.
 */
#include "engine/alert_view.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace engine {

namespace {

constexpr double panelWidthMax = 440;
constexpr double margin = 20;
constexpr double buttonHeight = 46;
constexpr double buttonGap = 10;
constexpr double titleSize = 24;
constexpr double messageSize = 18;
constexpr double buttonTextSize = 16;
constexpr double dimAlpha = 0.45;
const Color panelColour = Color::fromRgb255(255, 251, 240);
const Color buttonColour = Color::fromRgb255(224, 236, 214);
const Color focusedColour = Color::fromRgb255(130, 196, 92);
const Color textColour = Color::fromRgb255(59, 42, 20);

bool choosesKey(const std::string& name) {
    return name == "return" || name == "space" || name == "enter" || name == "keypad enter" || name == "buttonA";
}

// The alert's objects and where the key focus is, shared by its listeners until it is answered.
struct Shown {
    Runtime& runtime;
    Ref<Group> group;
    std::vector<Ref<Rect>> buttons;
    std::size_t focused = 0;

    void showFocus() {
        for (std::size_t i = 0; i < buttons.size(); ++i) {
            if (buttons[i]) buttons[i]->tint = i == focused ? focusedColour : buttonColour;
        }
    }
    void answer(std::size_t index) {
        // The capture and the group go before the runtime hears the choice; done afterwards,
        // clearing the capture would also take it from an alert opened by the answer. Indexes
        // count from 0 here and from 1 for the game, so the first button answers 1.
        runtime.events().setKeyCapture({});
        if (group) group->removeSelf();
        runtime.answerAlert(static_cast<int>(index) + 1);
    }
};

Ref<Text> text(Runtime& runtime, Group& parent, const std::string& words, const std::string& font, double size,
               double wrap, double x, double y) {
    Ref<Text> shown = runtime.newText(parent, words, font, size, wrap);
    shown->tint = textColour;
    shown->x = x;
    shown->y = y;
    return shown;
}

void addButtons(const std::shared_ptr<Shown>& shown, const AlertRequest& alert, double left, double width, double y) {
    const std::size_t count = alert.buttons.size();
    // The gaps are taken off first: two buttons in a width of 400 get (400 - 10) / 2 = 195 each,
    // with centres 97.5 and 302.5 from the left.
    const double each = (width - buttonGap * static_cast<double>(count - 1)) / static_cast<double>(count);
    for (std::size_t i = 0; i < count; ++i) {
        double centreX = left + each / 2 + static_cast<double>(i) * (each + buttonGap);
        Ref<Rect> button = shown->runtime.newRect(*shown->group, centreX, y, each, buttonHeight);
        // The weak pointer keeps a button from holding the state alive; once the state is gone, a
        // touch is taken but answers nothing.
        button->setTouchListener([weak = std::weak_ptr<Shown>(shown), i](const TouchEvent& event) {
            auto alive = weak.lock();
            if (alive && event.phase == TouchPhase::ended) alive->answer(i);
            return true;
        });
        text(shown->runtime, *shown->group, alert.buttons[i], alert.font, buttonTextSize, each - 8, centreX, y);
        shown->buttons.push_back(button);
    }
    shown->showFocus();
}

}  // namespace

void AlertView::show(Runtime& runtime, const AlertRequest& alert) {
    // The code below relies on at least one button: the row is divided by their number, and the
    // last index is that number less one.
    if (alert.buttons.empty()) return;
    auto shown = std::make_shared<Shown>(Shown{runtime, runtime.newGroup(runtime.stage()), {}, 0});
    Group& group = *shown->group;
    const ScreenFit& fit = runtime.fit();
    const double centreX = fit.originX + fit.visibleWidth / 2, centreY = fit.originY + fit.visibleHeight / 2;

    // The dimmed screen takes every touch that misses a button.
    Ref<Rect> dim = runtime.newRect(group, centreX, centreY, fit.visibleWidth, fit.visibleHeight);
    dim->tint = {0, 0, 0};
    dim->alpha = dimAlpha;
    dim->setTouchListener([](const TouchEvent&) { return true; });

    const double width = std::min(panelWidthMax, fit.visibleWidth - 2 * margin);
    const double inner = width - 2 * margin;
    // The height stays 0 until the wrapped words have been measured.
    Ref<Rect> panel = runtime.newRect(group, centreX, centreY, width, 0);
    panel->tint = panelColour;
    Ref<Text> title = text(runtime, group, alert.title, alert.font, titleSize, inner, centreX, 0);
    Ref<Text> message = text(runtime, group, alert.message, alert.font, messageSize, inner, centreX, 0);
    // An alert with no title gives its place to the message.
    const double titleSpace = alert.title.empty() ? 0 : title->height() + margin / 2;
    // A title 30 high and a message 24 high give 20 + 40 + 24 + 20 + 46 + 20 = 170; without the
    // title it is 130.
    const double height = margin + titleSpace + message->height() + margin + buttonHeight + margin;
    panel->setSize(width, height);
    const double top = centreY - height / 2;
    title->y = top + margin + title->height() / 2;
    message->y = top + margin + titleSpace + message->height() / 2;
    addButtons(shown, alert, centreX - inner / 2, inner, top + height - margin - buttonHeight / 2);

    runtime.events().setKeyCapture([shown](const KeyEvent& key) {
        // Taken off the stage with the rest of a screen, it hears keys no longer.
        if (!shown->group) {
            shown->runtime.events().setKeyCapture({});
            return false;
        }
        // Releases are swallowed too, so that nothing behind the alert sees half of a key press.
        if (key.phase != KeyPhase::down) return true;
        const std::size_t last = shown->buttons.size() - 1;
        // Focus stops at either end of the row and does not wrap round.
        if (key.keyName == "left" && shown->focused > 0) --shown->focused;
        if (key.keyName == "right" && shown->focused < last) ++shown->focused;
        shown->showFocus();
        if (choosesKey(key.keyName)) shown->answer(shown->focused);
        return true;
    });
}

}  // namespace engine

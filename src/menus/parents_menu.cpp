#include "menus/parents_menu.h"

#include <algorithm>
#include <array>
#include <vector>

#include "content/channels.h"
#include "level/text_objects.h"
#include "core/save_data.h"
#include "menus/carousel.h"
#include "menus/hold_gate.h"
#include "menus/loudness_control.h"
#include "menus/menu_controller.h"
#include "menus/page_button.h"
#include "menus/screens.h"
#include "menus/title_screen.h"

namespace menus {

namespace {

constexpr double parentsSpacing = 32;
constexpr double firstLayoutDrop = 16;  // the rows are laid out this much lower, then moved up
constexpr double rebuildDelayMs = 100;

// Member pointers let the same code build, show and toggle all three switches. A new switch also
// needs a place in the loop of menuToggleTouched, in the rows of updateParentsMenu and in
// buildParentsMenu.
struct Switch {
    engine::Ref<engine::Image> core::ParentsMenu::*on;
    engine::Ref<engine::Image> core::ParentsMenu::*off;
    const char* onName;
    const char* offName;
    bool core::SavedData::*setting;
};

constexpr Switch musicSwitch{&core::ParentsMenu::musicOnButton, &core::ParentsMenu::musicOffButton, "musicOn", "musicOff",
                             &core::SavedData::enableMusic};
constexpr Switch soundSwitch{&core::ParentsMenu::soundOnButton, &core::ParentsMenu::soundOffButton, "soundOn", "soundOff",
                             &core::SavedData::enableSounds};
constexpr Switch calmSwitch{&core::ParentsMenu::calmOnButton, &core::ParentsMenu::calmOffButton, "calmOn", "calmOff",
                            &core::SavedData::calmMotion};
constexpr Switch promoSwitch{&core::ParentsMenu::promoOnButton, &core::ParentsMenu::promoOffButton, "promoOn", "promoOff",
                             &core::SavedData::enablePromo};
constexpr std::array<const Switch*, 4> everySwitch{&musicSwitch, &soundSwitch, &calmSwitch, &promoSwitch};

// One line of the menu: its label and its switch. A row the build does not offer is not made at all, so
// the rows below close up and no label stands without its switch.
struct Row {
    const char* label;
    const Switch* control;      // none: the row has only its loudness
    const Loudness* loudness;   // none: the row has only its switch
    bool (*offered)(const core::Game&);
};

bool always(const core::Game&) { return true; }

// The voices read every game aloud to a child who cannot read yet: they can be made quieter, never silent.
const std::array<Row, 5>& menuRows() {
    static const std::array<Row, 5> rows{{
        {"Music", &musicSwitch, &musicLoudness, always},
        {"Sounds", &soundSwitch, &soundsLoudness, always},
        {"Voices", nullptr, &voicesLoudness, always},
        {"Calm motion", &calmSwitch, nullptr, always},
        {"Promotion", &promoSwitch, nullptr, hasPromotedApp},
    }};
    return rows;
}

// Up to three rows stand a spacing apart on the stripes as drawn; more stand closer on stripes made taller.
constexpr double stripesHeight = 108;
constexpr double stripesMargin = 12;
constexpr double closeSpacing = 28;

double rowSpacing(std::size_t rows) { return rows <= 3 ? parentsSpacing : closeSpacing; }
double stripesHalfHeight(std::size_t rows) {
    return std::max(stripesHeight, static_cast<double>(rows) * rowSpacing(rows) + stripesMargin) / 2;
}

std::size_t offeredRows(const core::Game& game) {
    return static_cast<std::size_t>(std::count_if(menuRows().begin(), menuRows().end(), [&](const Row& row) { return row.offered(game); }));
}

constexpr double labelRightOfCentre = 34;
constexpr double labelSize = 22;
constexpr double switchRightOfCentre = 130;
constexpr double rateBelowStripes = 107;
constexpr double rateClearOfStripes = 35;
constexpr double thankYouAboveStripes = 92;
constexpr double thankYouClearOfStripes = 18;
constexpr double childrenLeftOfCentre = 170;
constexpr double progressRightOfCentre = 170;
const engine::Color labelColour = engine::Color::fromRgb255(64, 64, 64);

double stripeY(const core::Game& game) { return game.screen.halfH - 25; }

engine::Ref<engine::Image> image(core::Game& game, const std::string& file, double w, double h, double x, double y) {
    auto picture = game.rt.newImage(*game.layers.parentsMenuGroup, file, w, h);
    picture->x = x;
    picture->y = y;
    return picture;
}

void show(const Switch& which, core::ParentsMenu& menu, bool on) {
    (menu.*which.on)->alpha = on ? 1 : 0;
    (menu.*which.off)->alpha = on ? 0 : 1;
}

void rebuildCarouselSoon(core::Game& game) {
    game.menus.rebuildTimer = game.rt.own(game.rt.after(rebuildDelayMs, [&game] {
        menuUnload(game);
        menuReset(game);
        loadScrollMenu(game);
    }));
}

void setMusic(core::Game& game, bool on) {
    auto& audio = game.rt.audio();
    audio.setVolume(content::channel::menuMusic, on ? game.savedData.musicVolume : 0);
    // After a level left with the music off nothing plays on the music channel: switching on starts it.
    if (on && !audio.isPlaying(content::channel::menuMusic) && game.screenState.currentState != core::Screen::game) {
        audio.play(content::channel::menuMusic, game.sounds.introMenuSound, -1);
    }
}

void toggle(core::Game& game, const Switch& which, bool on) {
    game.savedData.*which.setting = on;
    show(which, game.menus.parents, on);
    // The sound setting needs no step here: greet, for one, reads it when it is about to play.
    if (which.setting == &core::SavedData::enableMusic) setMusic(game, on);
    if (which.setting == &core::SavedData::enablePromo) rebuildCarouselSoon(game);
}

// Only a press switches; every touch that reaches a switch writes the settings file.
void menuToggleTouched(core::Game& game, const engine::TouchEvent& touch) {
    if (touch.phase == engine::TouchPhase::began && touch.target) {
        click(game);  // only while sounds are still on: switching them off clicks, switching on does not
        const std::string& name = touch.target->name;
        for (const Switch* which : everySwitch) {
            if (name == which->onName) toggle(game, *which, false);
            if (name == which->offName) toggle(game, *which, true);
        }
    }
    core::save(game);
}

void buildSwitch(core::Game& game, const Switch& which, double y) {
    auto& menu = game.menus.parents;
    double x = game.screen.halfW + switchRightOfCentre;
    for (auto [member, name] : {std::pair{which.on, which.onName}, std::pair{which.off, which.offName}}) {
        auto picture = image(game, name == which.onName ? "Images/UI/onButton.png" : "Images/UI/offButton.png", 77, 27, x, y);
        picture->name = name;
        picture->setTouchListener([&game](const engine::TouchEvent& touch) {
            menuToggleTouched(game, touch);
            return true;
        });
        menu.*member = picture;
    }
    show(which, menu, game.savedData.*which.setting);
}

// The label is hidden until the menu opens, as its switch's row slides in with the group.
void buildLabel(core::Game& game, const char* text, double y) {
    auto label = game.rt.newText(*game.layers.parentsMenuGroup, text, level::fontName(game), labelSize);
    label->anchorX = 1;
    label->x = game.screen.halfW + labelRightOfCentre;
    label->y = y;
    label->tint = labelColour;
    label->alpha = 0;
    label->name = std::string(text) + "Label";
    game.menus.parents.labels.push_back(label);
}

// The offered rows stand centred on the stripes, one spacing apart.
void buildRows(core::Game& game) {
    game.menus.parents.labels.clear();
    game.menus.parents.loudnessBars.clear();
    std::vector<const Row*> offered;
    for (const Row& row : menuRows()) {
        if (row.offered(game)) offered.push_back(&row);
    }
    const double middle = static_cast<double>(offered.size() - 1) / 2;
    for (std::size_t i = 0; i < offered.size(); ++i) {
        double y = stripeY(game) + (static_cast<double>(i) - middle) * rowSpacing(offered.size()) + firstLayoutDrop;
        if (offered[i]->control) buildSwitch(game, *offered[i]->control, y);
        if (offered[i]->loudness) buildLoudness(game, *offered[i]->loudness, y);
        buildLabel(game, offered[i]->label, y);
    }
}

// The rows stand 16 units lower at first and move up into their places.
void updateParentsMenu(core::Game& game) {
    auto& menu = game.menus.parents;
    for (const Switch* which : everySwitch) {
        for (auto member : {which->on, which->off}) {
            if (menu.*member) (menu.*member)->y -= firstLayoutDrop;
        }
    }
    for (const auto& label : menu.labels) label->y -= firstLayoutDrop;
    for (const auto& bar : menu.loudnessBars) bar->y -= firstLayoutDrop;
    const double below = std::max(rateBelowStripes, stripesHalfHeight(offeredRows(game)) + rateClearOfStripes);
    if (menu.rateAppButton) menu.rateAppButton->y = stripeY(game) + below;
}

}  // namespace

bool hasRateButton(const core::Game& game) {
    const auto& store = game.version.appStore;
    return store != core::Store::samsung && store != core::Store::desktop && !game.settings.rateURL.empty();
}

void buildParentsMenu(core::Game& game) {
    auto& menu = game.menus.parents;
    auto& group = game.layers.parentsMenuGroup;
    const double s = stripeY(game);
    const double halfW = game.screen.halfW;
    const double halfBand = stripesHalfHeight(offeredRows(game));
    menu.stripes = game.rt.newImage(game.rt.stage(), "Images/UI/stripesWide.png", 800, 2 * halfBand);
    menu.stripes->x = game.screen.center;
    menu.stripes->y = s;
    menu.stripes->alpha = 0;
    group->toFront();
    group->x = engine::canvasWidth + 200;
    group->alpha = 0;
    menu.thankYouImage = image(game, "Images/UI/thankYou.png", 400, 32, halfW,
                               s - std::max(thankYouAboveStripes, halfBand + thankYouClearOfStripes));
    buildRows(game);
    if (hasRateButton(game)) {
        menu.rateAppButton = image(game, "Images/UI/rateButton.png", 105, 60, halfW, 0);
        menu.rateAppButton->name = "rateApp";
        listenAsMenuButton(game, menu.rateAppButton);
    }
    menu.privacyPolicyButton = image(game, "Images/UI/privacyPolicy.png", 153, 43, halfW, s + 173);
    menu.privacyPolicyButton->name = "privacyPolicy";
    listenAsMenuButton(game, menu.privacyPolicyButton);
    pageButton(game, *group, {"Children", "childrenPage", {halfW - childrenLeftOfCentre, s + 173}, 120, 40, actionBlue, 19},
               [&game] { changeScreen(game, core::Screen::children); });
    menu.progressButton = image(game, "Images/UI/progressButton.png", 130, 43, halfW + progressRightOfCentre, s + 173);
    menu.progressButton->name = "progress";
    listenAsMenuButton(game, menu.progressButton);
    updateParentsMenu(game);
}

void showParentsMenuCaption(core::Game& game) {
    for (const auto& label : game.menus.parents.labels) label->alpha = 1;
}

}  // namespace menus

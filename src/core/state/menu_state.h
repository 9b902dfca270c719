#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/state/menu_key_hand.h"
#include "core/state/progress_page.h"
#include "core/state/picker_state.h"
#include "engine/audio.h"
#include "engine/display.h"
#include "engine/events.h"
#include "engine/owned.h"
#include "engine/timers.h"
#include "engine/tweens.h"
#include "core/state/parents_pages.h"

namespace core {

// The title screen's elements and the promotion panel.
struct TitleScreen {
    engine::Ref<engine::Image> forParentsButton;
    double forParentsButtonX = 0;
    engine::Ref<engine::Image> playLogoButton;
    engine::Ref<engine::Image> playArrow;
    double playArrowInitX = 0;
    int playArrowFrame = 0;
    engine::OwnedFrameListener playArrowFloat;

    std::vector<std::string> promos;      // picture files in "Images/Promo/"
    std::vector<std::string> promoLinks;  // the store link of each picture
    int randomPromo = 1;
    engine::Ref<engine::Image> promo;
    double promoY = 0;

    engine::OwnedListener keyListener;  // the controller's keys, for the whole run
    engine::Ref<engine::Image> playingChild;  // who plays, in a corner, in a family of two or more
};

// The press-and-hold protection in front of the parents menu and of every link that leaves the game.
struct HoldGate {
    engine::Ref<engine::Image> unlockMessage;
    engine::Ref<engine::Rect> unlockBar;
    engine::OwnedTween barTrans;
    engine::OwnedTween holdMessageTrans;
    engine::OwnedTween holdImageTrans;
};

// The switches and links behind the hold gate.
struct ParentsMenu {
    engine::Ref<engine::Image> stripes;
    engine::Ref<engine::Image> thankYouImage;
    std::vector<engine::Ref<engine::Text>> labels;  // one a row, beside its switch
    std::vector<engine::Ref<engine::Rect>> loudnessBars;  // three a row for the music, sounds and voices
    engine::Ref<engine::Image> musicOnButton, musicOffButton;
    engine::Ref<engine::Image> soundOnButton, soundOffButton;
    engine::Ref<engine::Image> calmOnButton, calmOffButton;
    engine::Ref<engine::Image> promoOnButton, promoOffButton;  // none where the build promotes nothing
    engine::Ref<engine::Image> rateAppButton;  // none on builds without a store to rate in
    engine::Ref<engine::Image> privacyPolicyButton;
    engine::Ref<engine::Image> progressButton;
};

// One character of the carousel: its group holds the z's, the picture and the closed eyes, back to front.
struct CarouselItem {
    engine::Ref<engine::Group> group;
    engine::Ref<engine::Image> item;
    engine::Ref<engine::Image> eyelids;
    std::array<engine::Ref<engine::Image>, 3> z;
    std::array<int, 3> zFrame{};
    std::array<double, 3> zInitX{};
    double zInitY = 0;
    int levelID = 0;
    std::string world;
    std::string text;   // the name
    std::string text2;  // the level title
    engine::SoundRef sound;
};

// The level select: the row of characters, its spring, its texts and the sleeping animations.
struct Carousel {
    static constexpr double itemSpacing = 306;
    static constexpr int selectableChar = 15;  // the promotional item's level ID

    engine::Ref<engine::Group> menuGroup;
    engine::Ref<engine::Text> nameText;
    engine::Ref<engine::Text> levelTitleText;
    engine::Ref<engine::Image> star;
    std::vector<CarouselItem> items;
    std::string selectFont = "Big Sky";

    int itemIndex = 0;      // the item the row settles on
    int centredIndex = 0;   // the item nearest the centre
    int prevItemIndex = -1;
    double dragOffset = 0;
    double scrollVelocity = 0;
    std::string currentWorld = "World1";
    int totalAvailLevels = 14;
    bool menuUnload = false;

    engine::OwnedFrameListener positionMenu;
    engine::OwnedFrameListener itemCentered;
    engine::OwnedTouchListener touchListener;
    engine::OwnedListener keyListener;

    engine::OwnedFrameListener sleepingCharAnim;
    engine::OwnedFrameListener zAnim;
    engine::OwnedTween char1Transition, char2Transition, char3Transition;

    engine::SoundRef snoreOne, snoreTwo;
};

// Everything of the front end: the screens, the hold gate and the carousel.
struct MenuState {
    TitleScreen title;
    HoldGate holdGate;
    ParentsMenu parents;
    ProgressPage progress;
    Carousel carousel;
    MenuKeyHand keyHand;
    WhosPlaying whosPlaying;
    ChildrenPage childrenPage;
    ParentsArea parentsArea;
    engine::OwnedTimer rebuildTimer;  // the carousel's rebuild after the promotion switch
    engine::Ref<engine::Group> saveSign;  // shown while a save file cannot be written
};

}  // namespace core

#include <gtest/gtest.h>

#include <SDL.h>

#include <map>
#include <memory>
#include <string>
#include <utility>

#include "autoplay/bot.h"
#include "autoplay/menu_player.h"
#include "engine/controller_input.h"
#include "input/keys_mode.h"
#include "support/scenario.h"

namespace {

using autoplay::KeySender;

// The desktop keyboard as the engine gives it: key names with their Windows codes. Picks alternate between
// Enter and Space so that both are used.
KeySender keyboard(core::Game& game) {
    // Shared so that copies of the sender, held by the menu player and the bot, continue one
    // count.
    auto picks = std::make_shared<int>(0);
    return [&game, picks](const std::string& meant, bool pressed) {
        static const std::map<std::string, std::pair<std::string, int>> keys{
            {"left", {"left", 37}}, {"right", {"right", 39}}, {"up", {"up", 38}}, {"down", {"down", 40}}};
        std::pair<std::string, int> key;
        if (meant == autoplay::pickKeyName()) {
            // The count moves on at the release, so press and release of one pick name the same
            // key: pick 0 is Enter (13) both times, pick 1 is Space (32).
            key = *picks % 2 == 0 ? std::pair<std::string, int>{"return", 13} : std::pair<std::string, int>{"space", 32};
            if (!pressed) ++*picks;
        } else {
            key = keys.at(meant);
        }
        game.rt.events().queueKey({key.first, key.second, pressed ? engine::KeyPhase::down : engine::KeyPhase::up});
    };
}

// A game controller's own SDL events, through the engine's controller input: A to pick, the d-pad for left
// and right, the left stick for up and down.
KeySender controller(engine::ControllerInput& input) {
    return [&input](const std::string& meant, bool pressed) {
        static const std::map<std::string, SDL_GameControllerButton> buttons{
            {"buttonA", SDL_CONTROLLER_BUTTON_A},
            {"left", SDL_CONTROLLER_BUTTON_DPAD_LEFT},
            {"right", SDL_CONTROLLER_BUTTON_DPAD_RIGHT}};
        SDL_Event event{};
        // A name missing from the table is taken as a stick movement: "up" pushes to -30000,
        // anything else to 30000, and a release brings the stick back to 0.
        if (auto button = buttons.find(meant); button != buttons.end()) {
            event.type = pressed ? SDL_CONTROLLERBUTTONDOWN : SDL_CONTROLLERBUTTONUP;
            event.cbutton.button = static_cast<Uint8>(button->second);
        } else {
            event.type = SDL_CONTROLLERAXISMOTION;
            event.caxis.axis = SDL_CONTROLLER_AXIS_LEFTY;
            event.caxis.value = static_cast<Sint16>(!pressed ? 0 : meant == "up" ? -30000 : 30000);
        }
        EXPECT_TRUE(input.handle(event)) << meant;
    };
}

enum class Source { keyboard, controller };

// From the title, through the carousel, into level 1 and to its won close, the menus and the level played
// by one key source alone: on a remote build as it always is, on a touch build once the first key has
// brought the hand out.
void playLevelOneByKeys(core::Store store, Source source) {
    testing_support::ScenarioOptions options;
    options.profile.store = store;
    testing_support::Scenario scenario(options);
    auto& game = scenario.game();
    int touches = 0;
    // The pick key's press on a focused button is a touch the game makes itself.
    game.rt.events().setTouchObserver([&touches](const engine::TouchDelivery& touch) { touches += touch.id != input::keyTouchId; });

    engine::ControllerInput input(game.rt);
    auto repeats = game.rt.addFrameListener([&input] { input.repeat(); });
    KeySender keys = source == Source::keyboard ? keyboard(game) : controller(input);

    autoplay::MenuPlayer menus(game, 3, keys, true);
    std::unique_ptr<autoplay::Bot> bot;
    bool reached = scenario.stepUntil([&] {
        if (!bot && game.screenState.currentState == core::Screen::game)
            bot = std::make_unique<autoplay::Bot>(game, autoplay::knownStrategies(),
                                                  autoplay::BotOptions{.seed = 4, .keys = keys, .byKeys = true});
        if (bot && bot->status() == autoplay::BotStatus::stuck) ADD_FAILURE() << bot->report();
        return game.levelRun.endOfGame || (bot && bot->status() == autoplay::BotStatus::stuck);
    }, 600000, "level 1's close");
    game.rt.removeFrameListener(repeats);
    ASSERT_TRUE(reached);
    EXPECT_EQ(game.levelRun.level, 1);
    EXPECT_TRUE(game.levelRun.levelCompleted);
    EXPECT_TRUE(game.progress.levels[1].completed);
    ASSERT_TRUE(bot);
    EXPECT_GT(bot->picks(), 0);
    EXPECT_EQ(touches, 0) << "nothing but keys reached the game";
}

TEST(KeysOnlyRun, TheKeyboardAloneTakesTheTitleToLevelOnesClose) {
    for (core::Store store : {core::Store::ouya, core::Store::amazonFireTV, core::Store::desktop, core::Store::googlePlay}) {
        SCOPED_TRACE(store);
        playLevelOneByKeys(store, Source::keyboard);
    }
}

TEST(KeysOnlyRun, AGameControllerAloneTakesTheTitleToLevelOnesClose) {
    for (core::Store store : {core::Store::ouya, core::Store::amazonFireTV, core::Store::desktop}) {
        SCOPED_TRACE(store);
        playLevelOneByKeys(store, Source::controller);
    }
}

}  // namespace

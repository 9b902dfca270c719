#pragma once

#include <memory>
#include <optional>
#include <string>

#include "core/children/children.h"
#include "core/device_profile.h"
#include "core/state/choice_game.h"
#include "core/state/content_state.h"
#include "core/state/cursor_state.h"
#include "core/state/effects_state.h"
#include "core/state/hooks.h"
#include "core/state/input_mode.h"
#include "core/state/kind_state.h"
#include "core/state/layers.h"
#include "core/state/level_stars.h"
#include "core/state/menu_state.h"
#include "core/state/particles.h"
#include "core/state/returns.h"
#include "core/state/saved_data.h"
#include "core/state/screen.h"
#include "core/state/settings.h"
#include "core/state/shared_state.h"
#include "core/state/tunables.h"
#include "core/state/walks.h"
#include "core/version.h"
#include "engine/runtime.h"

namespace content {
struct Records;
}

namespace core {

// Everything one running game holds: the platform it runs on and every record of state, grouped by the
// subsystem that owns it. Modules receive it and read or change the parts they need.
struct Game {
    explicit Game(engine::Runtime& runtime) : rt(runtime) {}
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    engine::Runtime& rt;

    BuildRecord version;
    MyData myData;
    InputMode inputMode;
    ScreenMetrics screen;
    Tunables tunables;
    Layers layers;

    ScreenState screenState;
    LevelRunState levelRun;
    GameOptions options;
    DrawMemory drawMemory;
    CardGameState cardGame;
    KindState kindState;
    ReturnsState returns;
    LevelStars levelStars;
    ChoiceGameState choices;
    CursorState cursorState;
    CelebrationState celebration;
    WalkState walks;
    ParticleState particles;
    SoundBank sounds;
    Vocabulary vocabulary;
    TextObjects texts;
    MenuState menus;
    Presenter presenter;
    Sky sky;
    Hooks hooks;

    Children children;
    std::optional<std::string> childAsked;  // the child the command line names, made when new
    bool botPlays = false;                   // the demonstration plays: the answer log marks its picks

    SettingsRecord settings;
    SavedData savedData;
    Progress progress;
    SaveFiles saveFiles;

    std::shared_ptr<const content::Records> content;

    bool isRemote() const { return isRemoteDevice(myData, version); }
    // Whether the child plays by keys now: always on a remote build, on a touch build from a key press to
    // the next touch or mouse move. Whatever the hand cursor, key listening or the spoken wording follow asks
    // this; what a build has at all (a back button, the parents button) asks isRemote.
    bool keysInUse() const { return isRemote() || inputMode.keysInUse; }
    bool isAndroid() const { return rt.device().platformName == "Android"; }
};

}  // namespace core

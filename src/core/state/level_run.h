#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/display.h"
#include "engine/events.h"
#include "engine/owned.h"
#include "engine/timers.h"
#include "engine/tweens.h"

namespace core {

// Where the level's rotations stand: the next pair of each shuffled list of small equations, and the next
// voice of the equation and sequence instructions.
struct GameTurns {
    int equationAddition3 = 1;
    int equationAddition5 = 1;
    int equationSubtraction3 = 1;
    int equationSubtraction5 = 1;
    int currentEquationVO = 1;
    int currentSequenceVO = 1;
    std::string prevSequenceVO;
};

// The level being played: its counters, the objects of its picture and path, the pending steps of its
// close, and the flags the carousel reads once the level is over.
struct LevelRunState {
    static constexpr int totalLevels = 14;

    int level = 1;
    int curGame = 1;
    // Two counters that move in step, one a won stop (side games move neither), counting different things:
    int curWaypoint = 1;      // the number marker on the path that lights when the next stop is won
    int currentWaypoint = 1;  // the leg of the path the character walks when the next stop is won
    int numGames = 0;         // stops on the path
    int numGamesLeft = 0;     // stops not yet won
    bool charWakeUp = false;

    // Read by the carousel after a level.
    bool levelCompleted = false;
    bool levelNotCompleted = false;  // a first completion's star pop is pending
    bool endOfGame = false;
    bool levelWon = false;  // the last stop is won, and the close that saves it has not come yet
    bool endZZZ = false;
    bool nextCharLocked = false;
    bool startNextLevel = false;
    bool fromMenu = false;
    bool fromGame = false;
    // The after-level sequence's pending step; a level start cancels it.
    engine::OwnedTimer endGameTimer;
    engine::OwnedTween endGameTransition;
    engine::OwnedTimer goodJobTimer;

    // The level's character beside the words of its introduction, so they read as its own.
    engine::Ref<engine::Image> introductionSpeaker;

    // The level picture and path.
    engine::Ref<engine::Image> gameBackground;
    engine::Ref<engine::Image> gameIcon;
    std::vector<engine::Ref<engine::DisplayObject>> gamePathText;
    double hopX = 0;
    engine::Ref<engine::Group> androidUnit;  // picture, star and path drawn as one on touch Android

    // The goal star and, after the last stop, the victory star in its place.
    engine::Ref<engine::Image> worldStar;
    double worldStarInitY = 0;
    int worldStarFrame = 0;
    engine::OwnedFrameListener worldStarFloat;
    engine::Ref<engine::Image> victoryStar;
    double victoryStarInitY = 0;
    int victoryStarFrame = 0;
    engine::OwnedFrameListener victoryStarFloat;

    // The praise banner of the celebration.
    engine::Ref<engine::Image> goodJobBackground;
    engine::Ref<engine::Image> goodJobImage;

    engine::Ref<engine::Image> screenSnapshot;  // the picture of the screen that dissolves or shrinks away
    engine::OwnedFrameListener countTime;
    engine::OwnedTween nextGameTween;
    std::string setUpFailure;  // why a game could not be set up; empty while all is well

    // The spoken instruction's replay and its delayed second part.
    engine::OwnedTimer instructionsTimer;  // the replay starts listening a little after the game
    engine::OwnedTimer questionAudioTimer;
    std::vector<engine::OwnedListener> instructionKeys;

    GameTurns turns;
};

}  // namespace core

/*
 * Puts the level's picture on stage while the introduction fades. startGame first freezes the
 * introduction in a snapshot, then builds the background, markers, star and icon from the level's
 * map, applies the map's offsets, and only then sorts the layers and, on a touch Android device,
 * groups them. The objects are kept in game.levelRun, where the level's close finds and removes
 * them. The set-up of the games follows on a timer started here.
 */
#include "level/level_picture.h"

#include <string>

#include "content/channels.h"
#include "content/records.h"
#include "effects/sky.h"
#include "level/cursor.h"
#include "level/introduction.h"
#include "level/game_setup.h"
#include "level/sound_player.h"
#include "level/walk_points.h"

namespace level {

namespace {

constexpr double dissolveMs = 700;
// Shorter than the dissolve, so set-up begins with 200 ms of the fade still to run.
constexpr double setUpDelayMs = 500;
constexpr double markerWidth = 20, markerHeight = 15;
constexpr double pictureBottom = 270;
constexpr double starRise = 30;

// The introduction dissolves into the picture built behind it.
void dissolveIntroduction(core::Game& game) {
    auto& layers = game.layers;
    // The snapshot has to come before hideIntroduction, or there would be no introduction in it to
    // fade.
    auto snapshot = game.rt.snapshot(game.rt.stage());
    snapshot->x = game.screen.halfW;
    snapshot->y = game.screen.halfH;
    layers.bgWhite->toFront();
    snapshot->toFront();
    hideIntroduction(game);
    layers.bgWhite->alpha = 0;
    game.rt.tweenTo(snapshot, {.values = {.alpha = 0},
                               .time = dissolveMs,
                               .easing = engine::Easing::outExpo,
                               .onComplete = [snapshot] { snapshot->removeSelf(); }});
}

struct LevelMusic {
    const char* picture;
    int channel;
    engine::SoundRef core::SoundBank::*sound;
};
// Each channel must lie between levelMusicFirst and levelMusicLast, or the stopping loops would
// miss it and its music would play on.
constexpr LevelMusic levelMusic[] = {{"worldBG1", 2, &core::SoundBank::bgOneMusic},
                                     {"worldBG5", 3, &core::SoundBank::bgFiveMusic},
                                     {"worldBG6", 4, &core::SoundBank::bgSixMusic},
                                     {"worldBG7", 5, &core::SoundBank::bgSevenMusic}};

void startLevelMusic(core::Game& game, const std::string& picture) {
    if (!game.savedData.enableMusic) return;
    auto& audio = game.rt.audio();
    for (int channel = content::channel::levelMusicFirst; channel <= content::channel::levelMusicLast; ++channel) audio.stop(channel);
    // A picture that is not in the table starts nothing, and the level channels stay silent
    // because they were just stopped.
    for (const auto& music : levelMusic) {
        if (picture != music.picture) continue;
        audio.play(music.channel, game.sounds.*music.sound, -1);
        for (int channel = content::channel::levelMusicFirst; channel <= content::channel::levelMusicLast; ++channel) {
            audio.setVolume(channel, channel == music.channel ? level::musicLoudness(game) : 0);
        }
    }
}

// Only records that lead on to a waypoint count: five records of which four have nextWaypoint give
// four stops.
int countStops(const content::LevelGames& games) {
    int stops = 0;
    for (const auto& record : games.games) stops += record.nextWaypoint ? 1 : 0;
    return stops;
}

engine::Ref<engine::Image> mapImage(core::Game& game, engine::Group& parent, const content::MapPicture& picture) {
    return game.rt.newImage(parent, "Images/UI/" + picture.image + ".png", picture.width, picture.height);
}

void placeMarkers(core::Game& game, const content::LevelMap& map) {
    auto& run = game.levelRun;
    auto& path = *game.layers.gamePathGroup;
    // With four stops, markers 1 to 3 stand at the starts of waypoints 0 to 2 and marker 4 at the
    // finish of waypoint 2, though its text offset comes from waypoint 3. A level therefore needs
    // at least two stops and as many waypoints as stops; at() throws otherwise.
    for (int i = 1; i <= run.numGames; ++i) {
        auto marker = game.rt.newImage(path, "Images/UI/" + std::to_string(i) + ".png", markerWidth, markerHeight);
        engine::Point at;
        engine::Point offset = map.waypoints.at(static_cast<std::size_t>(i - 1)).textOffset;
        if (i < run.numGames) {
            at = startOf(map.waypoints.at(static_cast<std::size_t>(i - 1)));
        } else {
            at = finishOf(map.waypoints.at(static_cast<std::size_t>(run.numGames - 2)));
            run.hopX = at.x;
        }
        marker->x = at.x + offset.x;
        marker->y = at.y + offset.y;
        run.gamePathText.push_back(marker);
    }
}

void placeGoalStar(core::Game& game, const content::LevelMap& map) {
    auto& run = game.levelRun;
    engine::Point goal = finishOf(map.waypoints.back());
    run.worldStar = game.rt.newImage(game.rt.stage(), "Images/UI/worldStar.png", 15, 14);
    run.worldStar->x = goal.x;
    run.worldStar->y = goal.y - starRise;
    run.worldStarInitY = run.worldStar->y;
    run.worldStarFrame = 0;
    run.worldStar->alpha = 1;
    run.worldStarFloat = game.rt.own(game.rt.addFrameListener([&game] { worldStarFloat(game); }));
}

// From the back: the three skies, the sun, the clouds, the level picture, the bird, then the rest.
void layerThePicture(core::Game& game) {
    auto& layers = game.layers;
    layers.gamePathGroup->toFront();
    const engine::Ref<engine::DisplayObject> backToFront[] = {
        layers.birdGroup, game.levelRun.gameBackground, layers.cloudGroup, layers.cloudGroupTwo,
        layers.sunGroup,  layers.bg,                    layers.bgTwo,      layers.bgThree};
    // Each toBack goes behind those before it, so the bird, first in the list, ends in front of
    // the others and bgThree at the very back.
    for (const auto& object : backToFront) {
        if (object) object->toBack();
    }
}

// On a touch Android device the picture, the star and the path scale as one, resting on the screen's
// bottom edge. The path group outlives the unit, so it is taken back out of the last one first.
void joinAndroidUnit(core::Game& game) {
    auto& run = game.levelRun;
    auto& stage = game.rt.stage();
    if (run.androidUnit) {
        stage.insert(game.layers.gamePathGroup);
        run.androidUnit->removeSelf();
    }
    auto unit = game.rt.newGroup(stage);
    const auto& siblings = stage.children();
    // The unit takes the background's place in the stage's order, so it stays in front of the
    // clouds and behind the bird.
    std::size_t at = 0;
    while (at < siblings.size() && siblings[at].get() != run.gameBackground.get()) ++at;
    stage.insertAt(unit, at);
    unit->insert(run.gameBackground);
    unit->insert(run.worldStar);
    unit->insert(game.layers.gamePathGroup);
    unit->xScale = unit->yScale = game.tunables.androidScale;
    // Measured after scaling. With halfW 240 and a centre at 200 the unit moves 40 right; with the
    // edge at 320 and yMax at 300 it moves 20 down.
    engine::Bounds bounds = unit->contentBounds();
    unit->x += game.screen.halfW - bounds.center().x;
    unit->y += game.screen.screenEdgeY - bounds.yMax;
    run.androidUnit = unit;
}

}  // namespace

void startGame(core::Game& game) {
    auto& run = game.levelRun;
    auto& layers = game.layers;
    const auto& map = *game.content->levelMap(run.level);
    const auto& games = *game.content->levelGames(run.level);
    // The path group is reused from level to level and pathOffset is added to it below, so without
    // this reset the offsets would add up.
    layers.gamePathGroup->x = 0;
    layers.gamePathGroup->y = 0;
    dissolveIntroduction(game);
    createCursor(game);
    effects::moveSun(game, effects::SunPlace::belowInstructions);
    startLevelMusic(game, map.background.image);
    game.rt.after(setUpDelayMs, [&game] { setUpGameTimer(game); });
    run.numGames = countStops(games);
    run.numGamesLeft = run.numGames;
    run.levelWon = false;

    run.gameBackground = mapImage(game, game.rt.stage(), map.background);
    run.gameBackground->anchorY = 1;
    run.gameBackground->x = game.screen.halfW;
    run.gameBackground->y = pictureBottom + map.background.height / 2;
    placeMarkers(game, map);
    placeGoalStar(game, map);
    // The icon joins the markers' group, so pathOffset moves them together; the goal star sits on
    // the stage and does not get that shift.
    run.gameIcon = mapImage(game, *layers.gamePathGroup, map.icon);
    engine::Point first = startOf(map.waypoints.front());
    run.gameIcon->x = first.x;
    run.gameIcon->y = first.y;

    layers.gamePathGroup->x += map.pathOffset.x;
    layers.gamePathGroup->y += map.pathOffset.y;
    run.gameBackground->x += map.offset.x;
    run.gameBackground->y += map.offset.y;
    run.gameBackground->alpha = 1;
    layerThePicture(game);
    // Comes last, since it measures bounds from the final positions.
    if (game.isAndroid() && !game.isRemote()) joinAndroidUnit(game);
}

}  // namespace level

/*
 * Counts a question's pictures aloud through a chain of timers. countPicturesAloud fixes the order
 * once and hands the list to countFrom, which lights one picture, speaks its number and sets a
 * timer that calls it again for the next. The waiting timer is kept in
 * levelRun.questionAudioTimer, so cancelling that one ends the count.
 */
#include "games/help/count_aloud.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "content/channels.h"
#include "content/sounds.h"
#include "level/sound_player.h"

namespace games {

namespace {

constexpr double betweenCountsMs = 150;
constexpr double litScale = 1.35;
constexpr double lightMs = 150;

using Pictures = std::vector<engine::Ref<engine::DisplayObject>>;

// Scattered things are counted left to right; things in two lines are made line by line, each from the left.
Pictures inCountingOrder(const core::Game& game) {
    Pictures pictures;
    for (const auto& picture : game.choices.pictures.howManyImages)
        if (picture) pictures.push_back(picture);
    if (!game.options.question().imagesScattered) return pictures;
    // Pictures with the same x go by y, and those equal in both keep the order they were made in.
    std::stable_sort(pictures.begin(), pictures.end(), [](const auto& a, const auto& b) {
        return a->x != b->x ? a->x < b->x : a->y < b->y;
    });
    return pictures;
}

void lightPicture(core::Game& game, const engine::Ref<engine::DisplayObject>& picture) {
    // The resting scale is read before the growth starts, so the picture returns to its own size.
    // Growing, holding and shrinking take 150 ms each.
    double rest = picture->xScale;
    game.rt.tweenTo(picture, {.values = {.xScale = rest * litScale, .yScale = rest * litScale},
                              .time = lightMs,
                              .easing = engine::Easing::outQuad,
                              .onComplete = [&game, picture, rest] {
                                  if (picture)
                                      game.rt.tweenTo(picture, {.values = {.xScale = rest, .yScale = rest},
                                                                .time = lightMs,
                                                                .delay = lightMs,
                                                                .easing = engine::Easing::inQuad});
                              }});
}

void countFrom(core::Game& game, std::shared_ptr<const Pictures> pictures, std::size_t index) {
    if (index >= pictures->size() || !game.layers.cardGroup) return;
    int step = std::max(1, game.options.question().groupSkip);
    // With a groupSkip of 5 the third picture, index 2, is spoken as 15. A groupSkip of 0 counts
    // by ones.
    int count = static_cast<int>(index + 1) * step;
    const auto& picture = (*pictures)[index];
    if (picture) lightPicture(game, picture);
    auto word = content::numberWord(game, count);
    level::playReservedChannel(game, word, content::channel::instruction);
    // A word of 600 ms puts the next count 750 ms away; without a word the wait is 150 ms.
    double next = (word ? word->durationMs : 0) + betweenCountsMs;
    game.levelRun.questionAudioTimer = game.rt.own(game.rt.afterFor(game.layers.cardGroup, next, [&game, pictures, index] {
        // The spent timer is cleared before the next count stores its own here; the other way
        // round the new one would be lost.
        game.levelRun.questionAudioTimer.reset();
        countFrom(game, pictures, index + 1);
    }));
}

}  // namespace

bool countsPictures(const core::Game& game) {
    if (game.options.gameplayMode() != core::GameplayMode::question) return false;
    auto ask = game.options.question().ask();
    return ask == core::Ask::howMany || ask == core::Ask::applesToMake || ask == core::Ask::applesToTakeAway;
}

void countPicturesAloud(core::Game& game) {
    if (!countsPictures(game) || !game.layers.cardGroup) return;
    countFrom(game, std::make_shared<const Pictures>(inCountingOrder(game)), 0);
}

}  // namespace games

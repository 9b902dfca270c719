#pragma once

#include <optional>

#include "core/game.h"

namespace menus {

// Loads the name voices and the breathing sounds and builds the carousel off screen.
void loadSelectScreen(core::Game& game);
// Builds (or rebuilds) the carousel in a new mainContainer, waiting off screen to the right.
void loadScrollMenu(core::Game& game);
// Stops the per-frame update, the sleeping animations and the carousel's input.
void menuUnload(core::Game& game);
void menuReset(core::Game& game);
// The carousel's key handling goes (the back action leaves it on the key's press).
void stopCarouselKeys(core::Game& game);

// The carousel comes in; 700 ms later it takes input, unless a first completion's sequence is to start
// the next level by itself.
void selectAnimation1(core::Game& game);

// Whether the 15th, promotional item is in the row on this build with the current switch.
bool offersPromotionalItem(const core::Game& game);
// The item that is level `level`, or none.
std::optional<int> itemOfLevel(const core::Game& game, int level);
bool isPromotional(const core::CarouselItem& item);
// The carousel's item at the index, or null past either end.
const core::CarouselItem* carouselItemAt(const core::Game& game, int index);
bool isAsleep(const core::Game& game, const core::CarouselItem& item);

// The carousel's share of a level's end (the level run calls these at their moments).
std::optional<int> carouselItemLevel(const core::Game& game, int offset);
void starPop(core::Game& game);
void starSettle(core::Game& game);
void stepToNext(core::Game& game);
void nextStopsSnoring(core::Game& game);
void nextWakes(core::Game& game);
void nextOpensEyes(core::Game& game);

// Per frame while the carousel is shown: the spring, the eyes, the star and name, the world, the voice.
void positionMenu(core::Game& game);
// Starts the centred character's level: from a tap (or key), or by itself after a first completion.
enum class LevelStart { tap, automatic };
void startCentredLevel(core::Game& game, LevelStart form);
// The carousel's own input: drags and taps on touch builds, keys on remote ones.
void listenToCarousel(core::Game& game);

// The click of the carousel: a short system sound on some stores.
void carouselClick(core::Game& game);

}  // namespace menus

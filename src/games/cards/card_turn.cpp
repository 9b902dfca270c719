/*
 * Turns matching cards over in two tweens with a picture swap between them, and picks which cards
 * turn when all or one must. turnCard narrows the old picture and its completion calls secondHalf,
 * which swaps in the new picture and widens it; showBack enters at that second step. The flip
 * methods walk the card list and skip picked cards through isPicked, which reads the chosen ids in
 * the matching state.
 */
#include "games/cards/card_turn.h"

#include <algorithm>

namespace games {

namespace {

// Both halves meet at this width: the old picture shrinks to it and the new one starts from it, so
// the swap happens while almost nothing shows.
constexpr double edgeScale = 0.01;

void secondHalf(core::Game& game, const core::CardRef& card, CardSide side, bool tappable,
                const std::function<void()>& turned) {
    // The card or its group may have gone while the first half ran. In that case turned is never
    // called.
    if (!card->object || !game.layers.cardGroup) return;
    auto old = card->object;
    bool face = side == CardSide::face;
    auto picture = game.rt.newImage(*game.layers.cardGroup, face ? faceImage(*card) : backImage(game), matchingCardWidth,
                                    matchingCardHeight);
    picture->x = old->x;
    picture->y = old->y;
    picture->name = old->name;
    // The old picture's place and name must be copied before this. The local old keeps it
    // reachable until card->object points to the new one.
    old->removeSelf();
    card->object = picture;
    card->frame = 0;
    // flipAll and flipAllOver choose cards by this flag, which changes at the swap and not when
    // the turn begins.
    card->face = face;
    // This comes after card->object is replaced, so the tap goes on the new picture and not the
    // removed one.
    if (tappable && game.cardGame.attachTap) game.cardGame.attachTap(card);
    picture->xScale = edgeScale;
    game.rt.tweenTo(picture, {.values = {.xScale = 1.0},
                              .time = game.tunables.timeToFlip,
                              .easing = engine::Easing::outExpo,
                              .onComplete = turned});
}

bool inPlay(const core::Game& game, const core::Card& card) {
    return card.object && card.object->alpha != 0 && !isPicked(game, card) && !card.removing;
}

}  // namespace

std::string backImage(const core::Game& game) {
    const auto& state = game.cardGame;
    int slot = state.currentBack;
    // With two listed backs, slot 2 uses the second entry's text, while slot 5 is out of range and
    // gives "Images/cardBG5.png".
    bool listed = slot >= 1 && slot <= static_cast<int>(state.cardBacks.size());
    return "Images/cardBG" + (listed ? state.cardBacks[static_cast<std::size_t>(slot - 1)] : std::to_string(slot)) +
           ".png";
}

std::string faceImage(const core::Card& card) { return "Images/" + card.name + ".png"; }

bool isPicked(const core::Game& game, const core::Card& card) {
    const auto& chosen = game.kindState.matching().chosen;
    return std::find(chosen.begin(), chosen.end(), card.id) != chosen.end();
}

core::CardRef cardInSlot(const core::Game& game, int index) {
    const auto& cards = game.cardGame.cards;
    if (index < 1 || index > static_cast<int>(cards.size())) return nullptr;
    return cards[static_cast<std::size_t>(index - 1)];
}

void turnCard(core::Game& game, const core::CardRef& card, CardSide side, bool tappable, std::function<void()> turned) {
    if (!card || !card->object) return;
    // The card takes no touch while it narrows; a listener returns with the new picture if
    // tappable is set.
    card->object->setTouchListener(nullptr);
    game.rt.tweenTo(card->object, {.values = {.xScale = edgeScale},
                                   .time = game.tunables.timeToFlip,
                                   .easing = engine::Easing::outExpo,
                                   .onComplete = [&game, card, side, tappable, turned] {
                                       secondHalf(game, card, side, tappable, turned);
                                   }});
}

void showBack(core::Game& game, const core::CardRef& card) {
    // Passing false leaves the card without a tap until it has fully widened, whereas turnCard can
    // attach one at the swap.
    secondHalf(game, card, CardSide::back, false, [&game, card] { backFlipped(game, card); });
}

void backFlipped(core::Game& game, const core::CardRef& card) {
    if (card->object && game.cardGame.attachTap) game.cardGame.attachTap(card);
}

void flipAll(core::Game& game) {
    bool tappable = game.options.gameplayMode() == core::GameplayMode::traditionalMatching;
    for (const auto& card : game.cardGame.cards) {
        if (card && inPlay(game, *card) && !card->face) turnCard(game, card, CardSide::face, tappable);
    }
}

void flipAllOver(core::Game& game) {
    game.kindState.matching().showAllCards = false;
    for (const auto& card : game.cardGame.cards) {
        if (!card || !inPlay(game, *card) || !card->face) continue;
        turnCard(game, card, CardSide::back, true);
        // Reached only when a card really turns back, so with no open card the clock runs on.
        game.cardGame.timeToComplete = 0;
    }
}

void flipOneOver(core::Game& game, int index) {
    auto& state = game.cardGame;
    state.showAgainTimer.reset();
    auto card = cardInSlot(game, index);
    if (card && !isPicked(game, *card)) turnCard(game, card, CardSide::back, true);
    // Cleared even when the slot is empty or its card was picked, so no hint card stays recorded
    // as open.
    game.kindState.matching().flipped = 0;
}

}  // namespace games

/*
 * Hands out audio channels from counters kept in the tunables: each call returns the stored
 * channel and stores the one for the next call.
 */
#include "content/channels.h"

namespace content {

namespace {

// With first at 24, a stored 24 is followed by 25, and any other value by 24.
int alternate(int& current, int first) {
    int now = current;
    current = current == first ? first + 1 : first;
    return now;
}

}  // namespace

int takeCardChannel(core::Tunables& tunables) { return alternate(tunables.currentCardChannel, channel::cardWord); }
int takeWrongChannel(core::Tunables& tunables) { return alternate(tunables.currentWrongChannel, channel::wrongPick); }
int takeCountChannel(core::Tunables& tunables) { return alternate(tunables.currentCountChannel, 24); }
int takeCharNameChannel(core::Tunables& tunables) { return alternate(tunables.currentCharNameChannel, 9); }

int takePopChannel(core::Tunables& tunables) {
    int now = tunables.currentPopChannel;
    tunables.currentPopChannel = 27;
    return now;
}

}  // namespace content

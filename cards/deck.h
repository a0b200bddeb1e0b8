#pragma once

#include "cards/tagged_value.h"

#include <array>

class RandomSource;

// 101 slots. A deal shuffles the 36 cards into slots 50..85; the player's hand
// is 50..58 and the dealer's 59..67. The other slots are never written.
inline constexpr int DECK_SLOTS = 101;
inline constexpr int DECK_BASE = 50;
inline constexpr int DEALER_BASE = 59;
inline constexpr int DECK_LAST = 85;

using Deck = std::array<TaggedValue, DECK_SLOTS>;

// Reseeds the source from the clock, then draws each slot's card from those
// not yet placed by drawing again until it differs from every earlier slot.
void shuffle_deck(Deck& deck, RandomSource& random);

#pragma once

#include "cards/tagged_value.h"

#include <cstdint>

// The dealer draws while its total is at or below this limit.
int dealer_limit(const TaggedValue& player_total);

enum class Winner { Player, Dealer };

// Settles a stood round from the two totals and the number of cards the
// dealer drew: ties go to the dealer, and so do its two aces.
Winner settle(const TaggedValue& player_total, const TaggedValue& dealer_total,
              int dealer_cards);

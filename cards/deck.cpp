#include "cards/deck.h"

#include "cards/card.h"
#include "cards/random_source.h"

#include <algorithm>
#include <bitset>
#include <cmath>

namespace {

int draw_card(RandomSource& random)
{
    // In double precision r x 36 stays below 36 for every r below 1.
    const double card = std::floor(static_cast<double>(random.next()) * CARD_COUNT);
    return static_cast<int>(std::clamp(card, 0.0, CARD_COUNT - 1.0));
}

} // namespace

void shuffle_deck(Deck& deck, RandomSource& random)
{
    random.reseed_from_clock();
    // The cards in the slots filled so far in this shuffle, never last deal's:
    // a draw equals one of those slots exactly when it is in this set, which
    // answers in one step what a scan of up to 35 slots would.
    std::bitset<CARD_COUNT> placed;
    for (int slot = DECK_BASE; slot <= DECK_LAST; ++slot) {
        int card = draw_card(random);
        while (placed.test(static_cast<std::size_t>(card)))
            card = draw_card(random);
        placed.set(static_cast<std::size_t>(card));
        deck[slot] = TaggedValue::single(static_cast<float>(card));
    }
}

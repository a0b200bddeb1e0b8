#include "cards/deck.h"

#include "cards/card.h"
#include "cards/random_source.h"

#include <algorithm>
#include <cmath>

namespace {

TaggedValue draw_card(RandomSource& random)
{
    // In double precision r x 36 stays below 36 for every r below 1.
    const double card = std::floor(static_cast<double>(random.next()) * CARD_COUNT);
    return TaggedValue::single(static_cast<float>(std::clamp(card, 0.0, CARD_COUNT - 1.0)));
}

} // namespace

void shuffle_deck(Deck& deck, RandomSource& random)
{
    random.reseed_from_clock();
    const auto first = deck.begin() + DECK_BASE;
    for (auto slot = first; slot != deck.begin() + DECK_LAST + 1; ++slot) {
        // Only slots written in this shuffle are compared, never last deal's.
        do {
            *slot = draw_card(random);
        } while (std::find(first, slot, *slot) != slot);
    }
}

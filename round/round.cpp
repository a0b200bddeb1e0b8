#include "round/round.h"

#include "cards/card.h"
#include "ui/toolkit/twips.h"

Round::Round(CardTable table, Loadable<CardStore>& kards, RandomSource& random, Reveal& reveal)
    : table_(table)
    , kards_(kards)
    , random_(random)
    , reveal_(reveal)
{
}

TaggedValue Round::hand_total(int base, int last_position) const
{
    TaggedValue total;
    for (int i = 0; i <= last_position; ++i)
        add_points(state.deck[base + i], total);
    return total;
}

void Round::size_slots(const std::array<ImageView*, HAND_SLOTS>& row)
{
    // A face makes its slot as large as the picture; the slot goes back to card size.
    for (ImageView* slot : row) {
        set_height(*slot, CARD_HEIGHT);
        set_width(*slot, CARD_WIDTH);
    }
}

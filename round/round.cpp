#include "round/round.h"

#include "round/rules.h"
#include "toolkit/offered.h"
#include "toolkit/twips.h"

#include <span>

QSize largest_table(const QWidget& window)
{
    const int frame = window.frameGeometry().width() - window.width();
    return {to_pixels(WIDEST_TABLE) - frame, window.height()};
}

Round::Round(CardTable table, Loadable<CardStore>& kards, RandomSource& random, Reveal& reveal)
    : table_(table)
    , kards_(kards)
    , random_(random)
    , reveal_(reveal)
{
}

TaggedValue Round::hand_total(int base, int last_position) const
{
    return hand_points(std::span(state.deck).subspan(static_cast<std::size_t>(base),
                                                      static_cast<std::size_t>(last_position + 1)));
}

void Round::size_slots(const std::array<ImageView*, HAND_SLOTS>& row)
{
    // A face makes its slot as large as the picture; the slot goes back to card size.
    for (ImageView* slot : row) {
        set_height(*slot, CARD_HEIGHT);
        set_width(*slot, CARD_WIDTH);
    }
}

void Round::offer_deal()
{
    // The keyboard focus would otherwise fall from the hidden button to the
    // next box; it goes to Deal, so Space deals the next round.
    const bool had_focus = table_.Command2.hasFocus() || table_.Command3.hasFocus();
    set_offered(table_.Command2, false);
    set_offered(table_.Command3, false);
    set_offered(table_.Command1, true);
    if (had_focus)
        table_.Command1.setFocus();
}

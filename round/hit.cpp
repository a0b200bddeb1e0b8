#include "round/round.h"

#include "reward/reveal.h"
#include "round/rules.h"
#include "toolkit/twips.h"

void Round::Command2_Click()
{
    // Nine cards always make more than 21, so a round never offers a Hit
    // beyond the last slot; nor does this take one.
    if (!table_.Command2.isVisible() || state.ig_last >= HAND_SLOTS - 1)
        return;
    set_outer_width(table_.window, outer_width(table_.window) + CARD_STEP);
    state.ig_last = state.ig_last + TaggedValue::integer(1);
    const int last = static_cast<int>(state.ig_last.number());
    for (int i = 2; i <= last; ++i)
        table_.ig[i]->show();

    const TaggedValue total = hand_total(DECK_BASE, last);
    table_.txt_ig_och.setText(total.text());

    if (is_bust(total)) {
        table_.txt_ig_och.setText(bust_line(total));
        reveal_.reveal_on_bust();
        table_.vr[0]->show();
        table_.vr[1]->show();
        offer_deal();
        ++state.vr_wins;
        table_.txt_vr_schet.setText(QString::number(state.vr_wins));
        table_.txt_vr_och.setText(hand_total(DEALER_BASE, 1).text());
    }

    size_slots(table_.ig);
    size_slots(table_.vr);
}

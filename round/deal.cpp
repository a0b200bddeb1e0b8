/*
 * Deals a round when Deal is visible: it clears both points boxes, narrows the window to two
 * columns, shuffles, loads every slot of both hands and hides the player's slots past the second.
 * Hit and Stand then replace Deal, unless a golden hand ends the round at once.
 */
#include "round/round.h"

#include "cards/card.h"
#include "reward/reveal.h"
#include "round/rules.h"
#include "toolkit/offered.h"
#include "toolkit/twips.h"

void Round::Command1_Click()
{
    if (!table_.Command1.isVisible())
        return;
    state.ig_last = TaggedValue::integer(1);
    table_.txt_ig_och.setText(QStringLiteral("0"));
    table_.txt_vr_och.setText(QStringLiteral("0"));
    set_outer_width(table_.window, DEAL_WIDTH);
    shuffle_deck(state.deck, random_);

    for (int i = 0; i < HAND_SLOTS; ++i) {
        table_.vr[i]->hide();
        show_card(*table_.ig[i], state.deck[DECK_BASE + i], kards_);
        show_card(*table_.vr[i], state.deck[DEALER_BASE + i], kards_);
    }
    for (int i = 2; i < HAND_SLOTS; ++i)
        table_.ig[i]->hide();

    set_offered(table_.Command2, true);
    set_offered(table_.Command3, true);
    set_offered(table_.Command1, false);

    // Last position 1 makes a span of two from DECK_BASE, so this counts just the two cards dealt.
    const TaggedValue total = hand_total(DECK_BASE, 1);
    table_.txt_ig_och.setText(total.text());

    size_slots(table_.ig);
    size_slots(table_.vr);

    const bool golden = is_golden_hand(total);
    reveal_.reveal_on_deal(golden);
    if (golden)
        offer_deal();
}

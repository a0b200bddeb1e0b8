#include "round/round.h"

#include "cards/card.h"
#include "reward/reveal.h"
#include "round/rules.h"
#include "toolkit/twips.h"

void Round::Command3_Click()
{
    if (!table_.Command3.isVisible())
        return;
    state.vr_count = TaggedValue::integer(0);
    const int last = static_cast<int>(state.ig_last.number());
    const TaggedValue player = hand_total(DECK_BASE, last);
    table_.txt_ig_och.setText(player.text());

    const int limit = dealer_limit(player);
    TaggedValue dealer;
    while (dealer_draws(dealer, limit)) {
        add_points(state.deck[DEALER_BASE + static_cast<int>(state.vr_count.number())], dealer);
        state.vr_count = state.vr_count + TaggedValue::integer(1);
    }
    table_.txt_vr_och.setText(dealer.text());

    const int drawn = static_cast<int>(state.vr_count.number());
    for (int i = 0; i < drawn; ++i)
        table_.vr[i]->show();

    // Room for the dealer's cards: one column more than they fill.
    if (state.vr_count > state.ig_last) {
        const int extra_columns = drawn - last;
        set_outer_width(table_.window,
                        outer_width(table_.window) + static_cast<float>(extra_columns) * CARD_STEP);
        // Nothing reads the count again before the next Stand; the round's
        // state still ends as the rules leave it, at 0 once spent on the width.
        state.vr_count = TaggedValue::integer(0);
    }

    offer_deal();

    const bool player_won = settle(player, dealer, drawn) == Winner::Player;
    if (player_won)
        ++state.ig_wins;
    else
        ++state.vr_wins;
    reveal_.reveal_on_settle(player_won);

    table_.txt_vr_schet.setText(QString::number(state.vr_wins));
    table_.txt_ig_schet.setText(QString::number(state.ig_wins));

    size_slots(table_.vr);
}

/*
 * Plain functions over TaggedValue totals, apart from any window: a round counts every hand with
 * hand_points, checks is_golden_hand after a deal and is_bust after a Hit, and in a Stand uses
 * dealer_limit, dealer_draws and settle.
 */
#include "round/rules.h"

#include "cards/card.h"

TaggedValue hand_points(std::span<const TaggedValue> cards)
{
    TaggedValue total;
    for (const TaggedValue& card : cards)
        add_points(card, total);
    return total;
}

bool is_golden_hand(const TaggedValue& two_card_total)
{
    return two_card_total == 22;
}

bool is_bust(const TaggedValue& total)
{
    return total > 21;
}

QString bust_line(const TaggedValue& total)
{
    return BUST_LINE.toString() + total.text();
}

int dealer_limit(const TaggedValue& player_total)
{
    return player_total == 21 ? 16 : 17;
}

bool dealer_draws(const TaggedValue& dealer_total, int limit)
{
    return !(dealer_total > limit);
}

Winner settle(const TaggedValue& player_total, const TaggedValue& dealer_total,
              int dealer_cards)
{
    const TaggedValue& p = player_total;
    const TaggedValue& d = dealer_total;
    if (p > d)
        return Winner::Player;
    // Equal totals under 22 go to the dealer; at 22 each, the dealer's card count decides below,
    // two cards giving it the round.
    if (p == d && d < 22)
        return Winner::Dealer;
    if (d == 22 && dealer_cards == 2)
        return Winner::Dealer;
    if (d > 21)
        return Winner::Player;
    return Winner::Dealer;
}

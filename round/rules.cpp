#include "round/rules.h"

int dealer_limit(const TaggedValue& player_total)
{
    return player_total == 21 ? 16 : 17;
}

Winner settle(const TaggedValue& player_total, const TaggedValue& dealer_total,
              int dealer_cards)
{
    const TaggedValue& p = player_total;
    const TaggedValue& d = dealer_total;
    if (p > d)
        return Winner::Player;
    if (p == d && d < 22)
        return Winner::Dealer;
    if (d == 22 && dealer_cards == 2)
        return Winner::Dealer;
    if (d > 21)
        return Winner::Player;
    return Winner::Dealer;
}

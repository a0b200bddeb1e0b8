#pragma once

#include "cards/tagged_value.h"

#include <QString>
#include <QStringView>

#include <span>

// The rules of a round, apart from any window: what a hand counts, when it
// ends, how the dealer draws and who wins.

// A hand's points: each card's, added in the order they were dealt to an
// empty total.
TaggedValue hand_points(std::span<const TaggedValue> cards);

// The golden hand: two aces on the first two cards, 22. The round ends at
// once and nobody scores.
bool is_golden_hand(const TaggedValue& two_card_total);

// Over 21 the player has bust: the round is the dealer's.
bool is_bust(const TaggedValue& total);
// What the player's points box says when he busts: this, then the total.
// The misspelling is the game's own.
inline constexpr QStringView BUST_LINE = u"Извни, друг, перебор - ";
QString bust_line(const TaggedValue& total);

// The dealer draws while its total is at or below its limit: 16 against a
// player's 21, otherwise 17.
int dealer_limit(const TaggedValue& player_total);
bool dealer_draws(const TaggedValue& dealer_total, int limit);

enum class Winner { Player, Dealer };

// Settles a stood round from the two totals and the number of cards the
// dealer drew: the higher total wins, ties go to the dealer, and a dealer over
// 21 loses unless it holds two aces.
Winner settle(const TaggedValue& player_total, const TaggedValue& dealer_total,
              int dealer_cards);

#pragma once

#include "cards/deck.h"
#include "cards/tagged_value.h"
#include "round/card_table.h"
#include "toolkit/loadable.h"

#include <QSize>

#include <cstdint>

class CardStore;
class RandomSource;
class Reveal;

// The main window's inside at its widest, as its frame now stands: the round
// sets the window's outer width, so a wider frame leaves less inside. Its
// height never changes.
QSize largest_table(const QWidget& window);

// What the round handlers keep between clicks: the round's state, under the
// name of the module that held it (Module1). As on the card table
// (round/card_table.h), ig is the player's and vr the dealer's.
struct Module1
{
    // Rounds won in this run, the player's and the dealer's. Wider than 16
    // bits, so they go on counting past 32767.
    std::int64_t ig_wins = 0;
    std::int64_t vr_wins = 0;
    TaggedValue ig_last;   // position in his hand of the player's last card shown: 1 after a deal
    TaggedValue vr_count;  // cards the dealer has drawn in a Stand
    Deck deck;             // the shuffled deck and both hands (cards/deck.h)
};

// A round of twenty-one on the card table: Deal, Hit and Stand, each the
// handler of its button's click, named after the button (Command1 is Deal).
class Round
{
public:
    Round(CardTable table, Loadable<CardStore>& kards, RandomSource& random, Reveal& reveal);

    // Each does nothing unless its button is visible: a hidden button cannot
    // be clicked, whoever presses it, and a closed game shows none.
    void Command1_Click();  // Deal
    void Command2_Click();  // Hit
    void Command3_Click();  // Stand

    Module1 state;

private:
    TaggedValue hand_total(int base, int last_position) const;
    void size_slots(const std::array<ImageView*, HAND_SLOTS>& row);
    void offer_deal();

    CardTable table_;
    Loadable<CardStore>& kards_;
    RandomSource& random_;
    Reveal& reveal_;
};

#pragma once

#include "cards/tagged_value.h"
#include "toolkit/loadable.h"

#include <QString>

class CardStore;
class ImageView;

// A card index 0..35 is 4 x rank + suit: ranks six, seven, eight, nine, ten,
// jack, queen, king, ace; suits spades, clubs, diamonds, hearts.
inline constexpr int CARD_COUNT = 36;

// The card a held value stands for: a whole number 0..34 is itself, and every
// other value (35, 36, -1, 2.5) is the ace of hearts. Empty counts as 0.
int card_index(const TaggedValue& card);

// Suit letter (p, k, b, c) and rank text (6..10, V, D, K, T): "p6" .. "cT".
QString face_name(int card_index);
// The other way: the card a face name names ("cT" is 35), or -1 for any
// other text.
int card_named(const QString& face_name);

// The card as a Russian player names it: rank, then suit in the genitive,
// "шестёрка пик" .. "туз червей". Screen readers speak it.
QString card_name(int card_index);

// Six to ten count their number, jack 2, queen 3, king 4, ace 11.
std::int16_t card_points(int card_index);

// Puts the face of a card into an image view, which takes the face's size and
// names the card to a screen reader while the face can be seen.
void show_card(ImageView& target, const TaggedValue& card, Loadable<CardStore>& kards);

// Adds a card's points to a running total, which may start empty.
void add_points(const TaggedValue& card, TaggedValue& total);

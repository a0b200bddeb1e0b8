#pragma once

#include "picture_generator/suit_symbols.h"

#include <QSize>
#include <QString>

#include <array>

namespace pictures {

enum class Rank { Six, Seven, Eight, Nine, Ten, Jack, Queen, King, Ace };

constexpr std::array<Suit, 4> SUITS = {Suit::Spades, Suit::Clubs, Suit::Diamonds, Suit::Hearts};
constexpr std::array<Rank, 9> RANKS = {Rank::Six,  Rank::Seven, Rank::Eight, Rank::Nine, Rank::Ten,
                                       Rank::Jack, Rank::Queen, Rank::King,  Rank::Ace};

// The file name stem the game loads: suit letter, then rank, e.g. "c10", "pT".
inline QString face_name(Suit suit, Rank rank)
{
    static const char* const suit_letters[] = {"p", "k", "b", "c"};
    static const char* const rank_names[] = {"6", "7", "8", "9", "10", "V", "D", "K", "T"};
    return QString::fromLatin1(suit_letters[int(suit)]) + QString::fromLatin1(rank_names[int(rank)]);
}

// The Russian corner index: В(алет), Д(ама), К(ороль), Т(уз).
inline QString index_text(Rank rank)
{
    static const char16_t* const texts[] = {u"6", u"7", u"8", u"9", u"10", u"В", u"Д", u"К", u"Т"};
    return QString::fromUtf16(texts[int(rank)]);
}

inline QSize face_size(Suit suit, Rank rank)
{
    // The game's club ten is two pixels taller than every other face.
    return suit == Suit::Clubs && rank == Rank::Ten ? QSize(102, 159) : QSize(102, 157);
}

} // namespace pictures

/*
 * Maps each card index to its face name, spoken name and points through lookup tables, with index
 * % 4 picking the suit and index / 4 the rank. card_index turns a held deck value into an index,
 * which show_card and add_points then pass on to those lookups.
 */
#include "cards/card.h"

#include "cards/card_store.h"
#include "toolkit/image_view.h"

#include <array>
#include <cmath>

namespace {

constexpr std::array<char, 4> suit_letters{'p', 'k', 'b', 'c'};
constexpr std::array<const char*, 9> rank_texts{"6", "7", "8", "9", "10", "V", "D", "K", "T"};
constexpr std::array<const char*, 4> suit_names{"пик", "треф", "бубен", "червей"};
constexpr std::array<const char*, 9> rank_names{"шестёрка", "семёрка", "восьмёрка",
                                                "девятка",  "десятка", "валет",
                                                "дама",     "король",  "туз"};
// By rank in table order, so card 20 (rank 5, suit 0, face "pV") scores 2.
constexpr std::array<std::int16_t, 9> rank_points{6, 7, 8, 9, 10, 2, 3, 4, 11};
constexpr int ACE_OF_HEARTS = 35;

} // namespace

int card_index(const TaggedValue& card)
{
    const double value = card.number();
    // A fraction such as 2.5 fails the floor test. The value 35 is not below the bound, so it gets
    // the ace of hearts through the fallback return.
    if (value >= 0 && value < ACE_OF_HEARTS && value == std::floor(value))
        return static_cast<int>(value);
    return ACE_OF_HEARTS;
}

QString face_name(int card_index)
{
    return QLatin1Char(suit_letters[card_index % 4])
           + QLatin1String(rank_texts[card_index / 4]);
}

int card_named(const QString& face)
{
    for (int card = 0; card < CARD_COUNT; ++card)
        if (face_name(card) == face)
            return card;
    return -1;
}

QString card_name(int card_index)
{
    return QString::fromUtf8(rank_names[card_index / 4]) + QLatin1Char(' ')
           + QString::fromUtf8(suit_names[card_index % 4]);
}

std::int16_t card_points(int card_index)
{
    return rank_points[card_index / 4];
}

void show_card(ImageView& target, const TaggedValue& card, Loadable<CardStore>& kards)
{
    const int index = card_index(card);
    target.set_picture(kards->face(face_name(index)), card_name(index));
}

void add_points(const TaggedValue& card, TaggedValue& total)
{
    total = total + TaggedValue::integer(card_points(card_index(card)));
}

/*
 * Turns chosen cards into draw values and queues them ahead of the seeded engine, which next()
 * falls back on once the queue is empty. stack_hands resolves face names, pads the player's part
 * with the lowest unchosen cards until the order is DEALER_BASE - DECK_BASE long, appends the
 * dealer's cards and passes the result to stack_deck, which checks for repeats and appends every
 * card not yet placed.
 */
#include "support/stacked_source.h"

#include "cards/card.h"
#include "cards/deck.h"

#include <algorithm>
#include <stdexcept>
#include <string>

float StackedSource::next()
{
    if (values.empty())
        return unit_interval(engine_());
    const float value = values.front();
    values.pop_front();
    return value;
}

float StackedSource::value_for(int card)
{
    // The centre of the card's band of width 1/CARD_COUNT, well clear of both edges: card 0 of 36
    // gives 0.5/36, about 0.0139.
    return (static_cast<float>(card) + 0.5f) / CARD_COUNT;
}

namespace {

std::vector<int> cards_left(const std::vector<int>& placed)
{
    std::vector<int> left;
    for (int card = 0; card < CARD_COUNT; ++card)
        if (std::find(placed.begin(), placed.end(), card) == placed.end())
            left.push_back(card);
    return left;
}

int card_of(const QString& face)
{
    const int card = card_named(face);
    if (card < 0)
        throw std::invalid_argument("no card is named " + face.toStdString());
    return card;
}

} // namespace

void StackedSource::stack_deck(const std::vector<int>& cards)
{
    // Each card is looked for among those before it, so the first repeat throws before anything is
    // queued and values stays as it was.
    for (auto card = cards.begin(); card != cards.end(); ++card)
        if (std::find(cards.begin(), card, *card) != card)
            throw std::invalid_argument("card " + std::to_string(*card) + " is stacked twice");
    std::vector<int> order = cards;
    for (int card : cards_left(cards))
        order.push_back(card);
    for (int card : order)
        values.push_back(value_for(card));
}

void StackedSource::stack_hands(const QStringList& player, const QStringList& dealer)
{
    std::vector<int> chosen;
    for (const QString& name : player + dealer)
        chosen.push_back(card_of(name));
    std::vector<int> fillers = cards_left(chosen);

    std::vector<int> order;
    for (const QString& name : player)
        order.push_back(card_of(name));
    for (auto filler = fillers.begin(); order.size() < DEALER_BASE - DECK_BASE; ++filler)
        order.push_back(*filler);
    for (const QString& name : dealer)
        order.push_back(card_of(name));
    stack_deck(order);
}

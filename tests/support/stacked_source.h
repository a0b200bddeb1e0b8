#pragma once

#include "cards/random_source.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <deque>
#include <random>
#include <vector>

// The one random source of the tests, the soak and the benchmarks: it replays
// chosen values first, so a test can stack the deck, and then carries on with
// a fixed-seed engine, so a whole game plays again the same from its seed.
// Reseeds from the clock are counted and ignored.
class StackedSource final : public RandomSource
{
public:
    explicit StackedSource(std::uint64_t seed = 12345) : engine_(seed) {}

    void reseed_from_clock() override { ++reseeds; }
    float next() override;

    // The value that draws card k: (k + 0.5) / 36.
    static float value_for(int card);
    // Queues a whole deck: these cards from slot 50 on, then every other card in index order.
    // A card named twice is refused (std::invalid_argument): the shuffle would
    // draw it over and deal another deck than the one asked for.
    void stack_deck(const std::vector<int>& cards);
    // The player's first cards from slot 50 and the dealer's from slot 59, by face
    // name ("cT"); the player's remaining slots get the lowest cards left. A
    // face named twice, or one there is not, is refused (std::invalid_argument).
    void stack_hands(const QStringList& player, const QStringList& dealer = {});

    std::deque<float> values;
    int reseeds = 0;

private:
    std::mt19937_64 engine_;
};

#pragma once

#include "cards/random_source.h"

#include <cstdint>
#include <random>

// Replays a fixed-seed engine and ignores reseeds from the clock, so that many
// shuffles, or a whole game, can be played again from the same seed.
class SeededSource final : public RandomSource
{
public:
    explicit SeededSource(std::uint64_t seed) : engine_(seed) {}
    void reseed_from_clock() override {}
    float next() override { return unit_interval(engine_()); }

private:
    std::mt19937_64 engine_;
};

#include "cards/random_source.h"

#include <chrono>

// Builds floats in [0, 1) from the engine's top 24 bits.
float unit_interval(std::uint64_t bits)
{
    constexpr float one_in_2_to_24 = 1.0f / 16777216.0f;
    // The shift leaves 0..2^24-1, so the largest result is (2^24-1)/2^24, just below 1.
    return static_cast<float>(bits >> 40) * one_in_2_to_24;
}

ClockSeededSource::ClockSeededSource()
{
    reseed_from_clock();
}

void ClockSeededSource::reseed_from_clock()
{
    const auto now = std::chrono::high_resolution_clock::now().time_since_epoch();
    engine_.seed(static_cast<std::uint64_t>(
        std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()));
}

float ClockSeededSource::next()
{
    return unit_interval(engine_());
}

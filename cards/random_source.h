#pragma once

#include <cstdint>
#include <random>

// Where the shuffle's randomness comes from; tests replay chosen values.
class RandomSource
{
public:
    virtual ~RandomSource() = default;
    virtual void reseed_from_clock() = 0;
    // A uniform value with 0 <= r < 1.
    virtual float next() = 0;
};

// 24 random bits as a float in [0, 1): every such value is exact, so the
// result can never round up to 1.
float unit_interval(std::uint64_t bits);

// The game's source: a 64-bit engine reseeded from a high-resolution clock
// reading, so two deals within the same second still differ.
class ClockSeededSource final : public RandomSource
{
public:
    ClockSeededSource();
    void reseed_from_clock() override;
    float next() override;

private:
    std::mt19937_64 engine_;
};

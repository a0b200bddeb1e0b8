#pragma once

#include <cstdint>

namespace pictures {

// SplitMix64: a tiny generator of our own, so the "random" texture in the
// pictures is the same on every run and with every standard library.
class SeededRandom {
public:
    explicit SeededRandom(std::uint64_t seed) : state_(seed) {}

    std::uint64_t next()
    {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }

    // Uniform in [0, 1), from the top 53 bits.
    double unit() { return double(next() >> 11) * (1.0 / 9007199254740992.0); }

    double between(double low, double high) { return low + (high - low) * unit(); }

    int below(int n) { return int(next() % std::uint64_t(n)); }

private:
    std::uint64_t state_;
};

} // namespace pictures

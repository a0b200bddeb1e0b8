#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

// Times one part of every iteration by hand, so the set-up between clicks stays
// out of the figure, and reports the median beside Google Benchmark's mean: a
// click now and then that meets a busy machine moves the mean, not the median.
// Benchmarks that use it are registered with UseManualTime().
class ManualTimer
{
public:
    explicit ManualTimer(benchmark::State& state)
        : state_(state)
    {
    }
    ManualTimer(const ManualTimer&) = delete;
    ManualTimer& operator=(const ManualTimer&) = delete;

    ~ManualTimer()
    {
        if (samples_.empty())
            return;
        const auto middle = samples_.begin() + static_cast<long>(samples_.size() / 2);
        std::nth_element(samples_.begin(), middle, samples_.end());
        state_.counters["median_us"] = *middle * 1e6;
    }

    template <typename Work>
    void time(Work&& work)
    {
        const auto start = std::chrono::steady_clock::now();
        work();
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state_.SetIterationTime(seconds);
        samples_.push_back(seconds);
    }

private:
    benchmark::State& state_;
    std::vector<double> samples_;
};

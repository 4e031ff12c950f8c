// Timings of one kind of step, reported as their 50th and 99th percentiles and the slowest, in
// milliseconds, because a player notices the slow tap and not the mean.
#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

namespace bench {

class Samples {
public:
    template <typename Step>
    void time(Step&& step) {
        const auto start = std::chrono::steady_clock::now();
        step();
        ms_.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }

    // Sets the counters `prefix`n, `prefix`p50_ms, `prefix`p99_ms and `prefix`max_ms.
    void report(benchmark::State& state, const std::string& prefix = "") {
        if (ms_.empty()) return;
        std::sort(ms_.begin(), ms_.end());
        const auto at = [&](double share) {
            return ms_[static_cast<std::size_t>(share * static_cast<double>(ms_.size() - 1))];
        };
        state.counters[prefix + "n"] = static_cast<double>(ms_.size());
        state.counters[prefix + "p50_ms"] = at(0.5);
        state.counters[prefix + "p99_ms"] = at(0.99);
        state.counters[prefix + "max_ms"] = ms_.back();
    }

private:
    std::vector<double> ms_;
};

}  // namespace bench

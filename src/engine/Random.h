#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>

namespace dv {

// The game's one source of chance. Its own generator (xoshiro256**, seeded
// through splitmix64) rather than the standard distributions, whose results
// differ between standard libraries: a seed must replay the same game on the
// desktop and on a phone.
class Random {
public:
    explicit Random(uint64_t seed = 0) { Seed(seed); }

    void Seed(uint64_t seed);

    // Uniform in [0, 1], both ends included.
    float Value();
    // Uniform in [lo, hi], both ends included.
    float Between(float lo, float hi) { return lo + (hi - lo) * Value(); }
    // Uniform integer in [min, max); `min` when max <= min.
    int Range(int min, int max);

    // Fisher–Yates from the end, drawing from this source, so a seed replays
    // the same order everywhere.
    template <class List>
    void Shuffle(List& list) {
        int n = static_cast<int>(list.size());
        while (n > 1) {
            const int k = Range(0, n);
            --n;
            using std::swap;
            swap(list[static_cast<size_t>(k)], list[static_cast<size_t>(n)]);
        }
    }

private:
    uint64_t Next();

    uint64_t state_[4];
};

}  // namespace dv

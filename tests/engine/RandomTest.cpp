/*
 * Checks the generator through its public draws: equal seeds repeat a sequence, integer ranges
 * include min but not max, and both integer and float draws spread evenly. Each generator gets a
 * fixed seed, so the statistical checks see the same draws on every run.
 */
#include <gtest/gtest.h>

#include <climits>
#include <map>
#include <vector>

#include "engine/Random.h"

namespace dv {
namespace {

TEST(Random, SameSeedSameDrawsOtherSeedOtherDraws) {
    Random a(42), b(42), c(43);
    std::vector<int> drawsA, drawsB, drawsC;
    for (int i = 0; i < 100; ++i) {
        drawsA.push_back(a.Range(0, 1000));
        drawsB.push_back(b.Range(0, 1000));
        drawsC.push_back(c.Range(0, 1000));
    }
    EXPECT_EQ(drawsA, drawsB);
    EXPECT_NE(drawsA, drawsC);
    // Reseeding after 100 draws has to rewind the sequence completely, so the next draw must equal
    // the first one.
    a.Seed(42);
    EXPECT_EQ(a.Range(0, 1000), drawsA[0]);
}

TEST(Random, RangeStaysInsideItsBoundsAndReachesEveryValue) {
    struct Case {
        int min, max;
        int expectedLow, expectedHigh;  // inclusive bounds every draw must meet
        bool everyValue;                // the span is small enough to expect each value
    };
    // For INT_MIN..INT_MAX the span is 4294967295, which does not fit in an int, so that row
    // catches signed arithmetic on the span.
    const Case cases[] = {
        {0, 1, 0, 0, true},
        {5, 5, 5, 5, true},    // empty range answers min
        {7, 3, 7, 7, true},    // reversed range answers min
        {-3, 3, -3, 2, true},  // max itself never comes
        {0, 10, 0, 9, true},
        {INT_MIN, INT_MAX, INT_MIN, INT_MAX - 1, false},
        {INT_MAX - 2, INT_MAX, INT_MAX - 2, INT_MAX - 1, true},
    };
    Random random(7);
    for (const auto& c : cases) {
        std::map<int, int> seen;
        // The widest span with everyValue set holds 10 values, so 5000 draws leave practically no
        // chance of missing one.
        for (int i = 0; i < 5000; ++i) {
            const int v = random.Range(c.min, c.max);
            ASSERT_GE(v, c.expectedLow) << c.min << ".." << c.max;
            ASSERT_LE(v, c.expectedHigh) << c.min << ".." << c.max;
            ++seen[v];
        }
        if (c.everyValue) {
            // Both bounds are inclusive here: -3 to 2 gives 2 + 3 + 1 = 6 distinct values.
            EXPECT_EQ(seen.size(), static_cast<size_t>(c.expectedHigh - c.expectedLow + 1))
                << c.min << ".." << c.max;
        }
    }
}

TEST(Random, DrawsAreEvenlySpread) {
    Random random(1);
    constexpr int kDraws = 100000;
    int buckets[10] = {};
    double sum = 0;
    for (int i = 0; i < kDraws; ++i) {
        // Integer and float draws alternate on one generator, so each kind must stay even while
        // the other also advances the state.
        ++buckets[random.Range(0, 10)];
        const float v = random.Value();
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
        sum += v;
    }
    // Each bucket expects 10000 hits and may be off by 1000.
    for (int b : buckets) EXPECT_NEAR(b, kDraws / 10, kDraws / 100);
    EXPECT_NEAR(sum / kDraws, 0.5, 0.01);
}

}  // namespace
}  // namespace dv

/*
 * Checks the counting behind an advert's rest: OnWatched counts views and, at the maximum, resets
 * the count and stores an end time, which Update turns into a step and the seconds left. The time
 * is passed in, so no clock is needed.
 */
#include <gtest/gtest.h>

#include "services/AdCooldown.h"

namespace dv {
namespace {

constexpr Ticks kNow = 1'000'000 * kTicksPerSecond;

TEST(AdCooldown, CountsAndRests) {
    struct Case {
        int max;
        int watched;
        int count;
        Ticks end;
    };
    const Case cases[] = {
        {2, 1, 1, 0},
        {2, 2, 0, kNow + 300 * kTicksPerSecond},
        {0, 5, 0, 0},  // no limit: nothing counted, no rest stored
    };
    for (const Case& c : cases) {
        AdCooldown cd{c.max, 300, 0, 0};
        for (int i = 0; i < c.watched; ++i) cd.OnWatched(kNow);
        EXPECT_EQ(cd.CurrentAdCount, c.count) << c.max << " " << c.watched;
        EXPECT_EQ(cd.CurrentAdEndTime, c.end) << c.max << " " << c.watched;
    }
}

TEST(AdCooldown, RestEndsOnTheFirstCheckAfterItsEnd) {
    AdCooldown cd{2, 300, kNow + 300 * kTicksPerSecond, 0};
    int64_t left = 0;
    EXPECT_EQ(cd.Update(kNow, left), AdCooldown::Step::Resting);
    EXPECT_EQ(left, 300);
    // 299.5 seconds in, half a second remains, which is zero whole seconds, so Update reports the
    // end and clears the stored time.
    EXPECT_EQ(cd.Update(kNow + 299 * kTicksPerSecond + kTicksPerSecond / 2, left),
              AdCooldown::Step::RestEnded)
        << "less than a whole second left counts as over";
    EXPECT_EQ(cd.CurrentAdEndTime, 0);
    EXPECT_EQ(cd.Update(kNow + 400 * kTicksPerSecond, left), AdCooldown::Step::Available);
}

}  // namespace
}  // namespace dv

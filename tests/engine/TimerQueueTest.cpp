/*
 * Checks that timers leave the queue by due time, then by push order, and not before the time
 * asked for reaches them.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/TimerQueue.h"

namespace dv {
namespace {

TEST(TimerQueue, PopsWhatIsDueEarliestFirstAndTiesInPushOrder) {
    TimerQueue queue;
    const double dues[] = {2.0, 1.0, 1.0, 3.0, 1.0, 0.5};
    // The index is stored as the target, so the result shows the order: 0.5 is number 5, the three
    // 1.0 entries are 1, 2 and 4, and 2.0 is number 0, due at exactly the time asked for.
    for (uint32_t i = 0; i < 6; ++i) queue.Push(dues[i], i, 0);
    std::vector<uint32_t> popped;
    while (auto e = queue.PopDue(2.0)) popped.push_back(e->target);
    EXPECT_EQ(popped, (std::vector<uint32_t>{5, 1, 2, 4, 0}));
    EXPECT_FALSE(queue.PopDue(2.999));
    EXPECT_EQ(queue.Size(), 1u);
    EXPECT_EQ(queue.PopDue(3.0)->target, 3u);
    EXPECT_TRUE(queue.Empty());
}

}  // namespace
}  // namespace dv

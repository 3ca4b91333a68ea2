// The collect bar's sums: per continent, the mine on screen left out, with and
// without the permanent doubling (which doubles the accrued part, not a bonus
// already banked).
#include "model/IdleCollect.h"

#include <gtest/gtest.h>

#include "engine/Ticks.h"

namespace dv {
namespace {

constexpr int64_t kNow = 1'000'000 * kTicksPerSecond;

MineSavegame Mine(int order, double perSecond, int64_t secondsAway, double bonus = 0) {
    MineSavegame mine;
    mine.ContinentIndex = order / MINES_PER_CONTINENT;
    mine.MineIndex = order % MINES_PER_CONTINENT;
    mine.IdleCash = perSecond;
    mine.MineLastTimeVisit = kNow - secondsAway * kTicksPerSecond;
    mine.IdleBonusCashGain = bonus;
    return mine;
}

TEST(IdleCollect, SumsPerContinentWithoutTheMineOnScreen) {
    // Five Grass mines and two Sand ones; the second Sand mine is on screen.
    std::vector<MineSavegame> mines;
    for (int order = 0; order < 7; ++order) mines.push_back(Mine(order, order + 1, 100, order == 2 ? 50 : 0));
    // Never visited: no stamp, nothing accrued.
    mines[3].MineLastTimeVisit = 0;
    struct Case {
        const char* name;
        int current;
        bool doubling;
        std::array<double, CONTINENT_COUNT> totals;
    };
    // Grass: 1·100 + 2·100 + (3·100 + 50) + 0 + 5·100; Sand: 6·100 (+ 7·100 when not on screen).
    const Case cases[] = {
        {"a Sand mine on screen", 6, false, {1150, 600, 0}},
        {"the same, doubled", 6, true, {2 * 1100 + 50, 1200, 0}},
        {"a Grass mine on screen", 0, false, {1050, 1300, 0}},
        {"the same, doubled", 0, true, {2 * 1000 + 50, 2600, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto totals = IdleCollectTotals(mines, c.current, kNow, c.doubling);
        for (int continent = 0; continent < CONTINENT_COUNT; ++continent)
            EXPECT_DOUBLE_EQ(totals[static_cast<size_t>(continent)], c.totals[static_cast<size_t>(continent)])
                << continent;
    }
}

}  // namespace
}  // namespace dv

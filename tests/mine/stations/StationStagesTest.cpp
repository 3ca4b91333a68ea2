/*
 * Table-driven checks of how numbers become what a station displays: a level picks a stage, a
 * stage picks a light, and an amount with its capacity picks a heap. Each loop tags its row with
 * SCOPED_TRACE, so a failure names the row that broke.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>

#include "data/names/DataResources.h"
#include "mine/stations/StationStages.h"

namespace dv {
namespace {

using namespace StationStages;

TEST(StationStages, TheLevelPicksOneOfSixStages) {
    struct Case {
        int level;
        int stage;
    };
    // Rows sit on both sides of each threshold, such as 24 and 25 or 699 and 700, so a comparison
    // off by one fails. INT_MIN and INT_MAX hold the ends at 0 and 5.
    const Case cases[] = {
        {INT_MIN, 0}, {0, 0},   {1, 0},   {24, 0},  {25, 1},  {99, 1},  {100, 2},
        {299, 2},     {300, 3}, {499, 3}, {500, 4}, {699, 4}, {700, 5}, {INT_MAX, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        EXPECT_EQ(LevelStage(c.level), c.stage);
    }
}

TEST(StationStages, EachStageHangsItsLights) {
    namespace IMG = DATA_RESOURCES::IMAGE;
    struct Case {
        int stage;
        std::string_view sprite;
        LightPlace place;
        bool second;
    };
    // Stages 1 and 2 expect the same torch, so reaching level 100 changes the stage but not the
    // light.
    const Case cases[] = {
        {0, IMG::MINE_LEVEL_CANDLE, LightPlace::Home, false},
        {1, IMG::MINE_LEVEL_TORCH, LightPlace::Home, false},
        {2, IMG::MINE_LEVEL_TORCH, LightPlace::Home, false},
        {3, IMG::MINE_LEVEL_LIGHT, LightPlace::Home, false},
        {4, IMG::MINE_LEVEL_LIGHT, LightPlace::LeftOfHome, true},
        {5, IMG::MINE_LEVEL_LIGHT_FINAL, LightPlace::Final, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stage);
        const LightLook look = LightAt(c.stage);
        EXPECT_EQ(look.sprite, c.sprite);
        EXPECT_EQ(look.place, c.place);
        EXPECT_EQ(look.second, c.second);
    }
}

TEST(StationStages, AHeapShowsHowFullItsHolderIsAndNeverLeavesItsStages) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        const char* name;
        double amount;
        double capacity;
        int stage;
    };
    // The stage follows amount / capacity: 0.009 of 100 is 0.00009, below the 0.0001 floor, while
    // 0.01 reaches it and gives 0. A positive amount against an unusable capacity counts as full.
    const Case cases[] = {
        {"empty", 0, 100, kNoHeap},
        {"negative", -5, 100, kNoHeap},
        {"a broken amount", nan, 100, kNoHeap},
        {"below a ten-thousandth", 0.009, 100, kNoHeap},
        {"a ten-thousandth", 0.01, 100, 0},
        {"under a third", 33, 100, 0},
        {"a third", 100.0 / 3, 100, 1},
        {"under two thirds", 66, 100, 1},
        {"two thirds", 200.0 / 3, 100, 2},
        {"full", 100, 100, 2},
        {"over-full", 500, 100, 2},
        {"an endless amount", inf, 100, 2},
        {"no capacity", 10, 0, 2},
        {"a negative capacity", 10, -1, 2},
        {"a broken capacity", 10, nan, 2},
        {"nothing against no capacity", 0, 0, kNoHeap},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int stage = HeapStage(c.amount, c.capacity);
        EXPECT_EQ(stage, c.stage);
        EXPECT_GE(stage, kNoHeap);
        EXPECT_LT(stage, kHeapStages);
    }
}

}  // namespace
}  // namespace dv

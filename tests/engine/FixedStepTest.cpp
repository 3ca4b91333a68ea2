#include <gtest/gtest.h>

#include <vector>

#include "engine/FixedStep.h"

namespace dv {
namespace {

constexpr double kStep = 1.0 / 60.0;

struct StepCase {
    const char* name;
    std::vector<double> elapsed;  // wall seconds handed in, one call each
    std::vector<int> expected;    // steps answered by each call
};

class FixedStepCases : public testing::TestWithParam<StepCase> {};

TEST_P(FixedStepCases, AnswersWholeStepsAndClampsStalls) {
    FixedStep steps(kStep, 4);
    std::vector<int> got;
    for (double e : GetParam().elapsed) got.push_back(steps.Advance(e));
    EXPECT_EQ(got, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Frames, FixedStepCases,
    testing::Values(StepCase{"OneFrameOneStep", {kStep, kStep, kStep}, {1, 1, 1}},
                    StepCase{
                        "HalfFramesCarryOver", {kStep / 2, kStep / 2, kStep / 2, kStep / 2}, {0, 1, 0, 1}},
                    StepCase{"TwoFramesAtOnce", {2 * kStep}, {2}},
                    // A ten-second stall runs four steps, and the frame after it is ordinary again.
                    StepCase{"StallIsClamped", {10.0, kStep}, {4, 1}},
                    StepCase{"NegativeAndNaNCountAsNothing",
                             {-1.0, std::numeric_limits<double>::quiet_NaN(), kStep},
                             {0, 0, 1}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FixedStep, StallDropsTheTimeItCannotRun) {
    FixedStep steps(kStep, 4);
    steps.Advance(1.0);
    EXPECT_NEAR(steps.DroppedSeconds(), 1.0 - 4 * kStep, 1e-9);
}

// 60 frames of measured wall time with jitter still make 60 steps in a second.
TEST(FixedStep, JitteryFramesAddUpToTheWallTime) {
    FixedStep steps(kStep, 4);
    int total = 0;
    for (int i = 0; i < 60; ++i) total += steps.Advance(kStep + (i % 2 ? 0.004 : -0.004));
    EXPECT_EQ(total, 60);
}

}  // namespace
}  // namespace dv

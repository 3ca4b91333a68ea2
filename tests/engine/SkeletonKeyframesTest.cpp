/*
 * Checks how a value is read from a list of keys at a given time. Sample mixes the two keys around
 * the time by the earlier key's curve, for numbers, pairs and colours alike. KeyAt picks a key
 * without mixing, as attachment names need. Outside the keys both give the nearest end.
 */
#include <gtest/gtest.h>

#include "engine/skeleton/Keyframes.h"

namespace dv {
namespace {

// Three keys: 0 → 10 over [0, 1] with the first key's curve, then a hold at 10 until 2, then 10 → -10.
std::vector<Keyframe<float>> Keys(KeyCurve first) {
    return {{0, 0, first}, {1, 10, {true, Ease::Linear}}, {2, 10, {}}, {3, -10, {}}};
}

TEST(SkeletonKeyframes, ValuesBetweenKeysFollowTheEarlierKeysCurve) {
    struct Case {
        const char* name;
        KeyCurve curve;
        float time;
        float expected;
    };
    // The flag makes a key hold its value until the next one; a default curve is a straight line.
    const KeyCurve linear{}, stepped{true, Ease::Linear}, quadIn{false, Ease::InQuad},
        quadOut{false, Ease::OutQuad}, sine{false, Ease::InOutSine};
    // Half way, quad in gives 10 × 0.5² = 2.5 and quad out 10 × (1 - 0.5²) = 7.5. At 2.5 the value
    // is midway from 10 to -10, so 0.
    const Case cases[] = {
        {"before the first key", linear, -1, 0},
        {"on the first key", linear, 0, 0},
        {"linear a quarter in", linear, 0.25f, 2.5f},
        {"linear half way", linear, 0.5f, 5},
        {"stepped holds", stepped, 0.99f, 0},
        {"stepped reaches the next key", stepped, 1, 10},
        {"quad in starts slow", quadIn, 0.5f, 2.5f},
        {"quad out starts fast", quadOut, 0.5f, 7.5f},
        {"sine in-out is half way at half time", sine, 0.5f, 5},
        {"sine in-out is slow early", sine, 0.25f, 10 * (1 - std::cos(0.25f * 3.14159265f)) / 2},
        {"a stepped middle key holds", linear, 1.7f, 10},
        {"linear after a hold", linear, 2.5f, 0},
        {"last key", linear, 3, -10},
        {"after the last key", linear, 9, -10},
    };
    for (const Case& c : cases) EXPECT_NEAR(Sample(Keys(c.curve), c.time), c.expected, 1e-4) << c.name;
}

TEST(SkeletonKeyframes, PairsAndColoursMixPerComponent) {
    const std::vector<Keyframe<Vector2>> moves{{0, {0, 10}, {}}, {2, {4, -10}, {}}};
    // 0.5 of 2 seconds is a quarter of the way: x is 4 / 4 = 1 and y is 10 - 20 / 4 = 5.
    EXPECT_FLOAT_EQ(Sample(moves, 0.5f).x, 1);
    EXPECT_FLOAT_EQ(Sample(moves, 0.5f).y, 5);
    const std::vector<Keyframe<Color>> fades{{0, {1, 0, 0, 1}, {}}, {1, {0, 0, 1, 0}, {}}};
    EXPECT_EQ(Sample(fades, 0.25f), (Color{0.75f, 0, 0.25f, 0.75f}));
}

TEST(SkeletonKeyframes, AttachmentNamesStepFromKeyToKey) {
    const std::vector<Keyframe<std::string>> swaps{{0.5f, "pick", {}}, {1, "", {}}, {1.5f, "drill", {}}};
    // Time 0 lies before the first key at 0.5, and the first key still answers.
    EXPECT_EQ(KeyAt(swaps, 0)->value, "pick");
    EXPECT_EQ(KeyAt(swaps, 0.99f)->value, "pick");
    EXPECT_EQ(KeyAt(swaps, 1)->value, "");
    EXPECT_EQ(KeyAt(swaps, 2)->value, "drill");
}

}  // namespace
}  // namespace dv

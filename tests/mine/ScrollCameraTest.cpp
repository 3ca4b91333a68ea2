#include <gtest/gtest.h>

#include <cmath>

#include "engine/GameObject.h"
#include "engine/World.h"
#include "mine/ScrollCamera.h"

namespace dv {
namespace {

class ScrollCameraTest : public ::testing::Test {
protected:
    ScrollCameraTest() {
        world.CreateScene("Mine");
        camera = world.CreateObject("Main Camera")->AddComponent<ScrollCamera>();
        camera->yLimit = -100;
        camera->InitYPosition = -0.44f;
        camera->GetTransform().SetLocalPosition({0, -10});
    }
    float Y() const { return camera->GetTransform().LocalPosition().y; }
    // A drag of `frames` frames of 1/60 s moving the pointer `step` viewport units each.
    void Drag(int frames, float step) {
        float d = 0.5f;
        camera->Press(d);
        for (int i = 0; i < frames; ++i) {
            d += step;
            now += kFrame;
            camera->Hold(d, kFrame);
            camera->Settle(now);
        }
        camera->Release(now);
    }
    void Coast(double seconds) {
        for (double t = 0; t < seconds; t += kFrame) {
            now += kFrame;
            camera->Settle(now);
        }
    }
    static constexpr double kFrame = 1.0 / 60;
    World world;
    ScrollCamera* camera = nullptr;
    double now = 10;
};

TEST_F(ScrollCameraTest, ADragMovesTheCameraAgainstThePointerAndAFlingDiesWithinHalfASecond) {
    Drag(5, 0.01f);  // the pointer goes up 0.05 of the screen: the camera goes down 0.96
    EXPECT_NEAR(Y(), -10 - 0.05f * ScrollCamera::kScrollRate, 1e-3);
    EXPECT_NEAR(camera->YVelocity(), 0.01 / kFrame, 1e-3);
    const float released = Y();
    Coast(0.25);
    const float halfway = Y();
    EXPECT_LT(halfway, released);
    Coast(0.3);
    EXPECT_EQ(camera->YVelocity(), 0);
    const float stopped = Y();
    Coast(1);
    EXPECT_EQ(Y(), stopped);
    // v falls linearly from 0.6 to 0 over 0.5 s: 0.15 viewport units in all.
    EXPECT_NEAR(released - stopped, 0.6 * 0.5 / 2 * ScrollCamera::kScrollRate, 0.1);
}

// A run no one watches settles the camera once for many frames: the glide
// must end where frame-by-frame settling ends it.
TEST_F(ScrollCameraTest, AFlingEndsInTheSamePlaceSettledOnceOrEveryFrame) {
    Drag(5, 0.01f);
    const double released = now;
    const float from = Y();
    Coast(0.6);
    const float everyFrame = Y();
    EXPECT_EQ(camera->YVelocity(), 0);
    camera->GetTransform().SetLocalPosition({0, -10});
    now = released - 5 * kFrame;
    Drag(5, 0.01f);
    ASSERT_EQ(Y(), from);
    camera->Settle(now + 0.6);
    EXPECT_EQ(Y(), everyFrame);
    EXPECT_EQ(camera->YVelocity(), 0);
}

TEST_F(ScrollCameraTest, ATapWithoutMovementLeavesNoInertia) {
    Drag(3, 0);
    EXPECT_EQ(camera->YVelocity(), 0);
    EXPECT_FLOAT_EQ(Y(), -10);
}

// A frame of no time (a paused clock) moves the camera with the pointer but
// adds no speed sample: a division by it would fling the camera to a bound.
TEST_F(ScrollCameraTest, AFrameWithoutTimeAddsNoDragSpeed) {
    camera->Press(0.5f);
    camera->Hold(0.51f, 0);
    camera->Hold(0.52f, kFrame);
    camera->Release(now);
    EXPECT_NEAR(camera->YVelocity(), 0.01 / kFrame, 1e-3);
    EXPECT_TRUE(std::isfinite(camera->YVelocity()));
}

TEST_F(ScrollCameraTest, TheHeightStaysWithinTheLimits) {
    struct Case {
        const char* name;
        float start;
        float step;  // pointer per frame
        float expected;
    };
    const Case cases[] = {
        {"flung above the surface", -1, -0.05f, -0.44f},
        {"flung below the deepest tier", -99, 0.05f, -100},
        {"set above the surface", 5, 0, -0.44f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        camera->GetTransform().SetLocalPosition({0, c.start});
        Drag(5, c.step);
        Coast(1);
        EXPECT_FLOAT_EQ(Y(), c.expected);
    }
}

TEST(ScrollCameraStart, StartHeightFollowsTheScreenShape) {
    struct Case {
        double aspect;
        float height;
    };
    const Case cases[] = {
        {0.46, -0.44f}, {9.0 / 19.5, -2.27f}, {9.0 / 19, -2.f}, {0.485, -1.856f},
        {0.5, -1.75f},  {9.0 / 16, -0.44f},   {0.75, -0.44f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.aspect);
        EXPECT_FLOAT_EQ(ScrollCamera::CameraPositionY(c.aspect), c.height);
    }
}

}  // namespace
}  // namespace dv

/*
 * Checks how positions, rotations and scales combine along a chain of parents, and how world
 * values are turned back into local ones. Each test starts with a fresh world holding a parent and
 * its child, sets local values and reads the world values that follow. Positions are compared with
 * a small tolerance, because turning a point leaves rounding errors.
 */
#include <gtest/gtest.h>

#include "engine/World.h"

namespace dv {
namespace {

void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

class Transforms : public ::testing::Test {
protected:
    Transforms() {
        world.CreateScene("Test");
        parent = world.CreateObject("Parent");
        child = world.CreateObject("Child", parent);
    }
    World world;
    GameObject* parent;
    GameObject* child;
};

TEST_F(Transforms, WorldValuesComeThroughTheParentChain) {
    struct Case {
        const char* what;
        Vector3 parentPosition;
        float parentRotation;
        Vector2 parentScale;
        Vector3 childLocal;
        Vector3 expectedWorld;
    };
    // The offset is scaled, then turned, then moved. In the fourth case (1, 0) becomes (2, 0), a
    // quarter turn makes it (0, 2), and the parent's position brings it to (10, 2).
    const Case cases[] = {
        {"translation adds", {1, 2, 3}, 0, {1, 1}, {0.5f, -1, 1}, {1.5f, 1, 4}},
        {"scale stretches the offset", {0, 0}, 0, {2, 3}, {1, 1}, {2, 3}},
        {"rotation turns it counter-clockwise", {0, 0}, 90, {1, 1}, {1, 0}, {0, 1}},
        {"scale before rotation", {10, 0}, 90, {2, 2}, {1, 0}, {10, 2}},
        {"a flip mirrors it", {0, 0}, 0, {-1, 1}, {2, 5}, {-2, 5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The objects are kept from case to case, so all the parent's values are set again each
        // time; one left out would carry over from the case before.
        parent->GetTransform().SetLocalPosition(c.parentPosition);
        parent->GetTransform().SetLocalRotation(c.parentRotation);
        parent->GetTransform().SetLocalScale(c.parentScale);
        child->GetTransform().SetLocalPosition(c.childLocal);
        ExpectNear(child->GetTransform().Position(), c.expectedWorld);
        // Setting the world position back gives the same local one.
        child->GetTransform().SetPosition(c.expectedWorld);
        ExpectNear(child->GetTransform().LocalPosition(), c.childLocal);
    }
}

TEST_F(Transforms, RotationAndScaleAccumulate) {
    GameObject* grandchild = world.CreateObject("Grandchild", child);
    parent->GetTransform().SetLocalRotation(30);
    parent->GetTransform().SetLocalScale(2);
    child->GetTransform().SetLocalRotation(15);
    child->GetTransform().SetLocalScale({0.5f, 3});
    grandchild->GetTransform().SetLocalScale(2);
    // Angles add up to 30 + 15 + 0.
    EXPECT_FLOAT_EQ(grandchild->GetTransform().Rotation(), 45);
    // Scales multiply per axis: 2 * 0.5 * 2 = 2 for x and 2 * 3 * 2 = 12 for y.
    EXPECT_EQ(grandchild->GetTransform().LossyScale(), (Vector2{2, 12}));
    grandchild->GetTransform().SetRotation(0);
    // The parents above still turn it by 45, so a world rotation of 0 needs -45 locally.
    EXPECT_FLOAT_EQ(grandchild->GetTransform().LocalRotation(), -45);
}

TEST_F(Transforms, ReparentKeepsLocalLayoutUnlessAskedToStay) {
    GameObject* other = world.CreateObject("Other");
    other->GetTransform().SetLocalPosition({5, 5});
    parent->GetTransform().SetLocalPosition({1, 0});
    child->GetTransform().SetLocalPosition({1, 1});

    // Without the second argument the local position stays at (1, 1), and the object jumps to 5 +
    // 1 = 6 on both axes.
    child->SetParent(other);
    ExpectNear(child->GetTransform().LocalPosition(), {1, 1});
    ExpectNear(child->GetTransform().Position(), {6, 6});

    // With true the world position stays at (6, 6), so under a parent at (1, 0) the local one
    // becomes (5, 6).
    child->SetParent(parent, true);
    ExpectNear(child->GetTransform().Position(), {6, 6});
    ExpectNear(child->GetTransform().LocalPosition(), {5, 6});
}

TEST_F(Transforms, TransformPointRoundTrips) {
    parent->GetTransform().SetLocalPosition({3, -2});
    parent->GetTransform().SetLocalRotation(-60);
    // The uneven scale matters: together with a turn, the order of the steps changes the result,
    // so the inverse must undo them in reverse order to get back to the start.
    parent->GetTransform().SetLocalScale({1.5f, 0.5f});
    const Vector2 local{0.25f, 4};
    const Vector2 back =
        parent->GetTransform().InverseTransformPoint(parent->GetTransform().TransformPoint(local));
    EXPECT_NEAR(back.x, local.x, 1e-4f);
    EXPECT_NEAR(back.y, local.y, 1e-4f);
}

}  // namespace
}  // namespace dv

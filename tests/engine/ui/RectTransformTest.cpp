#include <gtest/gtest.h>

#include "engine/Canvas.h"
#include "engine/World.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiLayout.h"

namespace dv {
namespace {

struct PlacementCase {
    const char* name;
    Vector2 parentSize;
    Vector2 anchorMin, anchorMax, pivot, sizeDelta, anchoredPosition;
    Vector2 wantSize;
    Vector2 wantBottomLeft;  // in the parent's box, from its bottom-left corner
};

// The parent's box runs from (0, 0) with its pivot at the bottom-left, so the
// child's box corner reads straight off its local position.
class RectPlacement : public testing::TestWithParam<PlacementCase> {};

TEST_P(RectPlacement, PlacesTheBoxInItsParent) {
    const PlacementCase& c = GetParam();
    World world;
    world.CreateScene("Test");
    GameObject* parent = world.CreateObject("Parent");
    auto* parentRect = parent->AddComponent<RectTransform>();
    parentRect->SetPivot({0, 0});
    parentRect->SetAnchors({0, 0}, {0, 0});
    parentRect->SetSizeDelta(c.parentSize);
    GameObject* child = world.CreateObject("Child", parent);
    auto* rect = child->AddComponent<RectTransform>();
    rect->SetAnchors(c.anchorMin, c.anchorMax);
    rect->SetPivot(c.pivot);
    rect->SetSizeDelta(c.sizeDelta);
    rect->SetAnchoredPosition(c.anchoredPosition);
    LayOut(*parent);

    EXPECT_FLOAT_EQ(rect->Size().x, c.wantSize.x);
    EXPECT_FLOAT_EQ(rect->Size().y, c.wantSize.y);
    const Vector3 p = child->GetTransform().LocalPosition();
    const LocalRect box = rect->Rect();
    EXPECT_FLOAT_EQ(p.x + box.x, c.wantBottomLeft.x);
    EXPECT_FLOAT_EQ(p.y + box.y, c.wantBottomLeft.y);
}

INSTANTIATE_TEST_SUITE_P(
    AtSeveralParentSizes, RectPlacement,
    testing::Values(
        // A fixed-size box centred in the parent stays centred whatever the parent's size.
        PlacementCase{"CentredSmall",
                      {400, 300},
                      {.5f, .5f},
                      {.5f, .5f},
                      {.5f, .5f},
                      {100, 50},
                      {0, 0},
                      {100, 50},
                      {150, 125}},
        PlacementCase{"CentredCanvas",
                      {1080, 1920},
                      {.5f, .5f},
                      {.5f, .5f},
                      {.5f, .5f},
                      {100, 50},
                      {0, 0},
                      {100, 50},
                      {490, 935}},
        // Stretched with 40 px margins: the margins hold, the size follows the parent.
        PlacementCase{
            "MarginsSmall", {400, 300}, {0, 0}, {1, 1}, {.5f, .5f}, {-80, -80}, {0, 0}, {320, 220}, {40, 40}},
        PlacementCase{"MarginsTall",
                      {1080, 2400},
                      {0, 0},
                      {1, 1},
                      {.5f, .5f},
                      {-80, -80},
                      {0, 0},
                      {1000, 2320},
                      {40, 40}},
        // Pinned to the top-right corner by its own top-right pivot, 20 px in.
        PlacementCase{
            "TopRight", {600, 800}, {1, 1}, {1, 1}, {1, 1}, {120, 60}, {-20, -20}, {120, 60}, {460, 720}},
        PlacementCase{"TopRightWide",
                      {1200, 800},
                      {1, 1},
                      {1, 1},
                      {1, 1},
                      {120, 60},
                      {-20, -20},
                      {120, 60},
                      {1060, 720}},
        // A bar across the bottom, 150 px tall: stretched in x only, pivot at its bottom.
        PlacementCase{
            "BottomBar", {1080, 1920}, {0, 0}, {1, 0}, {.5f, 0}, {0, 150}, {0, 10}, {1080, 150}, {0, 10}},
        // Anchors apart with a pivot off centre: the box grows around the pivot.
        PlacementCase{"PivotShare",
                      {1000, 1000},
                      {.2f, .5f},
                      {.6f, .5f},
                      {.25f, .5f},
                      {40, 100},
                      {5, 0},
                      {440, 100},
                      {195, 450}}),
    [](const auto& info) { return info.param.name; });

TEST(RectTransform, CanvasChildrenUseTheWholeCanvas) {
    World world;
    world.CreateScene("Test");
    GameObject* canvas = world.CreateObject("Canvas");
    canvas->AddComponent<Canvas>();
    GameObject* panel = world.CreateObject("Panel", canvas);
    auto* rect = panel->AddComponent<RectTransform>();
    rect->SetAnchors({0, 0}, {1, 1});
    rect->SetSizeDelta({-100, -200});
    LayOutCanvases(world);
    EXPECT_FLOAT_EQ(rect->Size().x, 980);
    EXPECT_FLOAT_EQ(rect->Size().y, 1720);
    EXPECT_FLOAT_EQ(panel->GetTransform().LocalPosition().x, 540);
    EXPECT_FLOAT_EQ(panel->GetTransform().LocalPosition().y, 960);
}

TEST(RectTransform, SetSizeKeepsAnchorsAndTakesEffectAtOnce) {
    World world;
    world.CreateScene("Test");
    GameObject* canvas = world.CreateObject("Canvas");
    canvas->AddComponent<Canvas>();
    GameObject* list = world.CreateObject("List", canvas);
    auto* rect = list->AddComponent<RectTransform>();
    rect->SetAnchors({0, 0}, {1, 0});
    rect->SetPivot({0.5f, 0});
    rect->SetSizeDelta({0, 600});
    LayOutCanvases(world);
    rect->SetHeight(450);  // a filter panel took 150 px of the list
    EXPECT_FLOAT_EQ(rect->Size().x, 1080);
    EXPECT_FLOAT_EQ(rect->Size().y, 450);
    EXPECT_FLOAT_EQ(rect->SizeDelta().y, 450);
    LayOutCanvases(world);
    EXPECT_FLOAT_EQ(rect->Size().y, 450);
}

}  // namespace
}  // namespace dv

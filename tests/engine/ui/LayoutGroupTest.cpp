/*
 * Checks where layout groups put their children and how a fitter sizes a list to its rows. Each
 * test builds a small tree of RectTransforms in a fresh world, sets the group up, calls LayOut()
 * on the root itself instead of running frames, and reads back the resulting boxes. Positions are
 * worked out from the group's bottom-left corner with y going up, so a vertical group fills from
 * the top with falling y values.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/World.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiLayout.h"

namespace dv {
namespace {

struct GroupCase {
    const char* name;
    bool vertical;
    // In the order left, right, top, bottom, unlike the slice borders of images, which go left,
    // top, right, bottom.
    LayoutGroup::Padding padding;
    float spacing;
    ChildAlignment alignment;
    // Along the group's direction, expanding shares the spare room among the children; across it,
    // each child takes the full inner size.
    bool expandWidth, expandHeight;
    // Sizes before layout. Without expansion the children keep them, and the group only moves the
    // children.
    std::vector<Vector2> childSizes;
    std::vector<LocalRect> want;  // each child's box in the group's box, from its bottom-left
};

// The group is 500 × 400 with its pivot at the bottom-left.
class GroupPositions : public testing::TestWithParam<GroupCase> {};

TEST_P(GroupPositions, PlacesChildrenInOrder) {
    const GroupCase& c = GetParam();
    World world;
    world.CreateScene("Test");
    GameObject* group = world.CreateObject("Group");
    auto* rect = group->AddComponent<RectTransform>();
    // Puts the group's local origin at its bottom-left corner, so that child positions can be
    // compared with `want` directly.
    rect->SetPivot({0, 0});
    rect->SetSizeDelta({500, 400});
    // The cast gives both branches one pointer type: the conditional operator finds no common type
    // for two sibling classes, but converts the second branch to the base.
    LayoutGroup* layout = c.vertical ? static_cast<LayoutGroup*>(group->AddComponent<VerticalLayoutGroup>())
                                     : group->AddComponent<HorizontalLayoutGroup>();
    layout->SetPadding(c.padding);
    layout->SetSpacing(c.spacing);
    layout->SetAlignment(c.alignment);
    layout->SetForceExpand(c.expandWidth, c.expandHeight);
    std::vector<RectTransform*> children;
    for (Vector2 size : c.childSizes) {
        auto* child = world.CreateObject("Child", group)->AddComponent<RectTransform>();
        child->SetSizeDelta(size);
        children.push_back(child);
    }
    // An inactive child takes no room.
    world.CreateObject("Hidden", group)->AddComponent<RectTransform>()->GetGameObject().SetActive(false);
    LayOut(*group);

    // Guards the loop, which uses the same index for both lists.
    ASSERT_EQ(children.size(), c.want.size());
    for (size_t i = 0; i < children.size(); ++i) {
        // The local position is that of the child's pivot. Adding the rect's own offset from the
        // pivot gives its bottom-left corner, whatever pivot the child has.
        const Vector3 p = children[i]->GetTransform().LocalPosition();
        const LocalRect box = children[i]->Rect();
        EXPECT_FLOAT_EQ(p.x + box.x, c.want[i].x) << "child " << i;
        EXPECT_FLOAT_EQ(p.y + box.y, c.want[i].y) << "child " << i;
        EXPECT_FLOAT_EQ(box.width, c.want[i].width) << "child " << i;
        EXPECT_FLOAT_EQ(box.height, c.want[i].height) << "child " << i;
    }
}

using A = ChildAlignment;
// VerticalTopLeft starts at 400 - 20 - 50 = 330, and the next child is at 330 - 5 - 60 = 265.
// VerticalCentred stacks 110 px, leaves 145 above and below, and centres each child across by its
// own width. In VerticalExpandHeightShares 400 - 140 - 20 leaves 240 spare, split evenly: 100 +
// 120 = 220 and 40 + 120 = 160. HorizontalExpandBoth does the same with 200 px of width, giving
// 200 and 300, and stretches both children to the full height of 400.
INSTANTIATE_TEST_SUITE_P(Groups, GroupPositions,
                         testing::Values(GroupCase{"VerticalTopLeft",
                                                   true,
                                                   {10, 0, 20, 0},
                                                   5,
                                                   A::UpperLeft,
                                                   false,
                                                   false,
                                                   {{100, 50}, {200, 60}},
                                                   {{10, 330, 100, 50}, {10, 265, 200, 60}}},
                                         GroupCase{"VerticalCentred",
                                                   true,
                                                   {0, 0, 0, 0},
                                                   10,
                                                   A::MiddleCenter,
                                                   false,
                                                   false,
                                                   {{100, 50}, {200, 50}},
                                                   {{200, 205, 100, 50}, {150, 145, 200, 50}}},
                                         GroupCase{"VerticalLowerRightPadded",
                                                   true,
                                                   {0, 30, 0, 40},
                                                   0,
                                                   A::LowerRight,
                                                   false,
                                                   false,
                                                   {{100, 50}, {100, 50}},
                                                   {{370, 90, 100, 50}, {370, 40, 100, 50}}},
                                         GroupCase{"VerticalExpandWidth",
                                                   true,
                                                   {20, 20, 0, 0},
                                                   0,
                                                   A::UpperLeft,
                                                   true,
                                                   false,
                                                   {{100, 50}},
                                                   {{20, 350, 460, 50}}},
                                         GroupCase{"VerticalExpandHeightShares",
                                                   true,
                                                   {0, 0, 0, 0},
                                                   20,
                                                   A::UpperLeft,
                                                   false,
                                                   true,
                                                   {{100, 100}, {100, 40}},
                                                   {{0, 180, 100, 220}, {0, 0, 100, 160}}},
                                         GroupCase{
                                             "HorizontalLeft",
                                             false,
                                             {10, 0, 10, 0},
                                             15,
                                             A::UpperLeft,
                                             false,
                                             false,
                                             {{100, 50}, {80, 60}, {60, 70}},
                                             {{10, 340, 100, 50}, {125, 330, 80, 60}, {220, 320, 60, 70}}},
                                         GroupCase{"HorizontalCentredRow",
                                                   false,
                                                   {0, 0, 0, 0},
                                                   0,
                                                   A::MiddleCenter,
                                                   false,
                                                   false,
                                                   {{100, 100}, {100, 50}},
                                                   {{150, 150, 100, 100}, {250, 175, 100, 50}}},
                                         GroupCase{"HorizontalExpandBoth",
                                                   false,
                                                   {0, 0, 0, 0},
                                                   0,
                                                   A::UpperLeft,
                                                   true,
                                                   true,
                                                   {{100, 100}, {200, 50}},
                                                   {{0, 0, 200, 400}, {200, 0, 300, 400}}}),
                         [](const auto& info) { return info.param.name; });

// The fitter and the group sit on the same object: the group knows how much room its rows need,
// and the fitter makes the rect that size on the axes it is told to.
TEST(ContentSizeFitter, ListGrowsWithItsRows) {
    World world;
    world.CreateScene("Test");
    GameObject* list = world.CreateObject("List");
    auto* rect = list->AddComponent<RectTransform>();
    auto* layout = list->AddComponent<VerticalLayoutGroup>();
    // The top and bottom paddings differ, but the height only shows their sum.
    layout->SetPadding({0, 0, 10, 30});
    layout->SetSpacing(8);
    // The first mode is for the width, the second for the height, so only the height follows the
    // content.
    list->AddComponent<ContentSizeFitter>()->SetFit(FitMode::Unconstrained, FitMode::PreferredSize);
    for (int i = 0; i < 4; ++i)
        world.CreateObject("Row", list)->AddComponent<RectTransform>()->SetSizeDelta({300, 120});
    LayOut(*list);
    // Spacing goes between rows only, so four rows have three gaps: 10 + 480 + 24 + 30 = 544.
    EXPECT_FLOAT_EQ(rect->Size().y, 10 + 4 * 120 + 3 * 8 + 30);
    // No size was set on the list, so 100 is the width a new rect starts with; the 300 px wide
    // rows do not widen it.
    EXPECT_FLOAT_EQ(rect->Size().x, 100);  // width left alone
}

}  // namespace
}  // namespace dv

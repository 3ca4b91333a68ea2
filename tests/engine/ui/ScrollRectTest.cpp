#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include "UiStage.h"

#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Toggle.h"

namespace dv {
namespace {

// A 400 × 600 viewport at x 340..740, y 660..1260, over 2000 px of content.
class ScrollView : public testing::Test {
protected:
    void SetUp() override {
        viewport = ui.Box("Viewport", {540, 960}, {400, 600});
        GameObject* content = ui.stage.world.CreateObject("Content", viewport);
        contentRect = content->AddComponent<RectTransform>();
        contentRect->SetAnchors({0, 1}, {1, 1});
        contentRect->SetPivot({0.5f, 1});
        contentRect->SetSizeDelta({0, 2000});
        scroll = viewport->AddComponent<ScrollRect>();
        scroll->SetContent(contentRect);
        ui.Frame();
    }

    // Drags from the viewport's middle by `by` px over `frames` frames, then lets go.
    void Fling(float by, int frames) {
        Vector2 at{540, 960};
        ui.Press(at);
        ui.Frame();
        for (int i = 0; i < frames; ++i) {
            at.y += by / static_cast<float>(frames);
            ui.MoveTo(at);
            ui.Frame();
        }
        ui.Release(at);
        ui.Frame();
    }

    float ContentTop() const {
        return contentRect->GetTransform().LocalPosition().y;  // pivot at its top
    }

    test::UiStage ui;
    GameObject* viewport = nullptr;
    RectTransform* contentRect = nullptr;
    ScrollRect* scroll = nullptr;
};

TEST_F(ScrollView, StartsAtTheTop) {
    EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 1.f);
    EXPECT_FLOAT_EQ(ContentTop(), 300);  // the viewport's top edge, from its centre
}

TEST_F(ScrollView, InertiaCarriesOnAndDecays) {
    Fling(300, 10);  // 30 px a frame upwards: the list scrolls down
    const float released = ContentTop();
    float speed = scroll->Velocity().y;
    ASSERT_GT(speed, 0);
    for (int i = 0; i < 30; ++i) {
        ui.Frame();
        EXPECT_LE(scroll->Velocity().y, speed);
        speed = scroll->Velocity().y;
    }
    EXPECT_GT(ContentTop(), released);
    for (int i = 0; i < 600; ++i) ui.Frame();
    EXPECT_EQ(scroll->Velocity().y, 0);
}

TEST_F(ScrollView, ElasticDragPastTheEndSpringsBack) {
    Fling(-300, 5);  // pulls the top of the list down, past its start
    EXPECT_LT(ContentTop(), 300);
    EXPECT_GT(ContentTop(), 0);  // stretched less than dragged
    for (int i = 0; i < 120; ++i) ui.Frame();
    EXPECT_FLOAT_EQ(ContentTop(), 300);
}

TEST_F(ScrollView, ClampedStopsAtTheEnds) {
    scroll->SetMovementType(ScrollRect::MovementType::Clamped);
    Fling(-300, 5);
    EXPECT_FLOAT_EQ(ContentTop(), 300);
    Fling(3000, 5);  // far past the bottom
    for (int i = 0; i < 120; ++i) ui.Frame();
    EXPECT_FLOAT_EQ(ContentTop(), 300 + 1400);
    EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 0.f);
}

TEST_F(ScrollView, NormalizedPositionMovesTheContent) {
    scroll->SetVerticalNormalizedPosition(0.5f);
    EXPECT_FLOAT_EQ(ContentTop(), 300 + 700);
    EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 0.5f);
}

TEST_F(ScrollView, ChildrenOutsideTheViewportAreNotHit) {
    // Ten rows 200 px tall fill the content; at the top the viewport shows rows 0..2.
    std::vector<GameObject*> rows;
    for (int i = 0; i < 10; ++i) {
        GameObject* row = ui.Box("Row", {200, -100.f - 200.f * i}, {400, 200}, &contentRect->GetGameObject());
        row->GetComponent<RectTransform>()->SetAnchors({0, 1}, {0, 1});
        row->AddComponent<Button>();
        rows.push_back(row);
    }
    ui.Frame();
    EXPECT_EQ(ui.HitAt({540, 1160}), rows[0]);
    EXPECT_EQ(ui.HitAt({540, 760}), rows[2]);
    // Row 3 reaches 60 px below the viewport: there it is not drawn, so not hit.
    EXPECT_EQ(ui.HitAt({540, 640}), nullptr);
    scroll->SetVerticalNormalizedPosition(0);
    ui.Frame();
    EXPECT_EQ(ui.HitAt({540, 1160}), rows[7]);
    EXPECT_EQ(ui.HitAt({540, 760}), rows[9]);
    EXPECT_EQ(ui.HitAt({540, 1300}), nullptr);  // row 6 is above the viewport
}

// A widget that fills the viewport, and whether it reacted (clicked, flipped, took the focus).
struct Widget {
    const char* name;
    std::function<std::function<bool()>(GameObject&)> make;
};

class DragOverWidget : public ScrollView, public testing::WithParamInterface<Widget> {};

TEST_P(DragOverWidget, ScrollsInsteadOfReacting) {
    GameObject* row = ui.Box("Row", {200, -300}, {400, 600}, &contentRect->GetGameObject());
    row->GetComponent<RectTransform>()->SetAnchors({0, 1}, {0, 1});
    const auto reacted = GetParam().make(*row);
    ui.Frame();
    Fling(200, 5);
    EXPECT_FALSE(reacted());
    EXPECT_GT(ContentTop(), 300);
    // A tap without moving still reaches it.
    ui.Press({540, 960});
    ui.Release({540, 960});
    ui.Frame();
    EXPECT_TRUE(reacted());
}

INSTANTIATE_TEST_SUITE_P(Widgets, DragOverWidget,
                         testing::Values(Widget{"Button",
                                                [](GameObject& o) -> std::function<bool()> {
                                                    auto clicks = std::make_shared<int>(0);
                                                    o.AddComponent<Button>()->AddListener(
                                                        &o, [clicks] { ++*clicks; });
                                                    return [clicks] { return *clicks > 0; };
                                                }},
                                         Widget{"Toggle",
                                                [](GameObject& o) -> std::function<bool()> {
                                                    auto* toggle = o.AddComponent<Toggle>();
                                                    return [toggle] { return toggle->IsOn(); };
                                                }},
                                         Widget{"InputField",
                                                [](GameObject& o) -> std::function<bool()> {
                                                    auto* field = o.AddComponent<InputField>();
                                                    return [field] { return field->Focused(); };
                                                }}),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace dv

/*
 * Builds small scenes on a headless stage and checks which object a canvas point hits and which
 * pointer calls reach it. Some tests ask the draw list directly through Hit, which collects the
 * list afresh at each call, so a change to the scene counts from the next check on. The others
 * queue pointer actions into an Input and run them with BeginFrame. Where such a test reads the
 * log of a Probe, it steps the world before BeginFrame so that the probe has started. The sorting
 * layers live outside the stage, so the fixture sets and resets them around each test.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "HeadlessStage.h"
#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/Input.h"
#include "engine/PointerTarget.h"
#include "engine/SortingLayers.h"
#include "engine/SpriteRenderer.h"
#include "engine/ui/Image.h"

namespace dv {
namespace {

// Records every pointer call it gets.
class Probe : public Behaviour, public PointerTarget {
public:
    std::string log;
    // Runs inside OnPointerUp, after the log entry, so a test can change the scene between the
    // release and the click that would follow it.
    std::function<void()> onUp;
    void OnPointerDown(const PointerEvent&) override { log += "down "; }
    void OnPointerDrag(const PointerEvent& e) override {
        // The delta is rounded to whole units so that the log compares as plain text: a move of
        // 300 px in the world is logged as drag(3).
        log += "drag(" + std::to_string(std::lround(e.delta.x)) + ") ";
    }
    void OnPointerUp(const PointerEvent&) override {
        log += "up ";
        if (onUp) onUp();
    }
    void OnPointerClick(const PointerEvent&) override { log += "click "; }
};

// A square target one world unit (or 100 canvas pixels) wide centred on the object.
Probe* AddTarget(GameObject& o, float size) {
    auto* probe = o.AddComponent<Probe>();
    // LocalRect takes a corner and a size, so half the size is subtracted to centre the box: size
    // 1 gives -0.5, -0.5, 1, 1. Without this call a probe takes the bounds of the picture on its
    // object, which some tests rely on.
    probe->SetHitBox(LocalRect{-size / 2, -size / 2, size, size});
    return probe;
}

SpriteRenderer* AddSprite(GameObject& o, int order, const char* layer = "Default") {
    auto* sprite = o.AddComponent<SpriteRenderer>();
    sprite->SetSprite("Images/Demo/Gem");  // 140 × 140 px: 1.4 units in the world
    sprite->SetSortingOrder(order);
    sprite->SetSortingLayerName(layer);
    return sprite;
}

class HitTest : public testing::Test {
protected:
    // The layers are listed back to front. Sprites name their layer as text, so the names passed
    // to AddSprite must be among these.
    void SetUp() override { SortingLayers::Set({"Back", "Default", "Front"}); }
    void TearDown() override { SortingLayers::Set({"Default"}); }

    GameObject* Make(const char* name, GameObject* parent = nullptr) {
        return stage.world.CreateObject(name, parent);
    }
    // Every hit test here is asked of the whole list and of the targets-only
    // one the input and the bot use: they must agree.
    DrawList::Hit Hit(PixelPoint p) {
        const DrawList::Hit all = stage.List().HitTest(p);
        // Collected separately from the same scene, with no step in between, so a difference can
        // only come from how the two lists are built.
        const DrawList::Hit targets = DrawList::CollectTargets(stage.world, stage.textures).HitTest(p);
        EXPECT_EQ(targets.target, all.target);
        EXPECT_EQ(targets.object, all.object);
        EXPECT_EQ(targets.overUi, all.overUi);
        return all;
    }
    // Null when no target takes the point, which is also the answer where a picture without a
    // target blocks it.
    GameObject* HitObject(PixelPoint p) { return Hit(p).object; }

    test::HeadlessStage stage;
    // Hit points are canvas pixels with y down, while world and canvas positions have y up. At 100
    // px per unit, world (2, 3) lies at 540 + 200, 960 - 300, that is (740, 660).
    static constexpr PixelPoint kCentre{540, 960};  // the world origin under the default view
};

// The names follow the sibling order, not the sorting order: "Low" comes first but has order 5.
// Going by siblings alone would pick "High", so the test fails if the order is ignored.
TEST_F(HitTest, HigherOrderWinsOverEarlierSibling) {
    GameObject* low = Make("Low");
    GameObject* high = Make("High");
    AddSprite(*low, 5);
    AddSprite(*high, 1);
    AddTarget(*low, 1);
    AddTarget(*high, 1);
    // Drawn back to front: "High" (order 1) first, then "Low" (order 5) on top.
    EXPECT_EQ(HitObject(kCentre), low);
}

TEST_F(HitTest, OnEqualOrderTheLaterSiblingIsOnTop) {
    GameObject* first = Make("First");
    GameObject* second = Make("Second");
    AddSprite(*first, 0);
    AddSprite(*second, 0);
    AddTarget(*first, 1);
    AddTarget(*second, 1);
    EXPECT_EQ(HitObject(kCentre), second);
    // Only the sibling index changes here. Both sprites keep order 0, so the swapped answer comes
    // from the hierarchy alone.
    second->SetSiblingIndex(0);
    EXPECT_EQ(HitObject(kCentre), first);
}

TEST_F(HitTest, SortingLayerBeatsOrder) {
    GameObject* front = Make("Front");
    GameObject* back = Make("Back");
    AddSprite(*front, -100, "Front");
    AddSprite(*back, 100, "Back");
    AddTarget(*front, 1);
    AddTarget(*back, 1);
    EXPECT_EQ(HitObject(kCentre), front);
}

TEST_F(HitTest, OnlyTheTopmostTargetGetsThePress) {
    GameObject* under = Make("Under");
    GameObject* over = Make("Over");
    Probe* a = AddTarget(*under, 1);
    Probe* b = AddTarget(*over, 1);
    AddSprite(*over, 1);
    // Input gets a callback rather than a finished list, so it can ask for the scene as it stands
    // when the actions are run.
    Input input([this] { return stage.List(); });
    input.Enqueue({PointerAction::Kind::Down, kCentre});
    input.Enqueue({PointerAction::Kind::Up, kCentre});
    stage.world.Step(1.0 / 60);  // starts the behaviours, so they listen
    input.BeginFrame();
    EXPECT_EQ(a->log, "");
    EXPECT_EQ(b->log, "down up click ");
}

TEST_F(HitTest, UiComesBeforeTheWorldEvenWithALowerOrder) {
    GameObject* world = Make("WorldThing");
    AddSprite(*world, 1000);
    AddTarget(*world, 5);
    GameObject* canvas = Make("Canvas");
    canvas->AddComponent<Canvas>();
    GameObject* button = Make("Button", canvas);
    button->GetTransform().SetLocalPosition({540, 960});  // canvas pixels, y up: the middle
    // The box covers x 490 to 590, so the second point at x 640 misses it but still lies in the
    // world target, which spans 290 to 790.
    AddTarget(*button, 100);
    EXPECT_EQ(HitObject(kCentre), button);
    // Beside the button the world is reachable.
    EXPECT_EQ(HitObject({540 + 100, 960}), world);
}

TEST_F(HitTest, UiPictureWithoutTargetBlocksTheWorldAndReportsOverUi) {
    GameObject* world = Make("WorldThing");
    AddTarget(*world, 5);
    GameObject* canvas = Make("Canvas");
    canvas->AddComponent<Canvas>();
    GameObject* panel = Make("Panel", canvas);
    panel->GetTransform().SetLocalPosition({540, 960});
    auto* sprite = AddSprite(*panel, 0);
    // The world target covers this point too. The null target therefore shows that the panel stops
    // the tap, not that nothing lies below.
    const DrawList::Hit blocked = Hit(kCentre);
    EXPECT_EQ(blocked.target, nullptr);
    EXPECT_TRUE(blocked.overUi);
    // A picture that is not a raycast target lets the tap through.
    sprite->SetRaycastTarget(false);
    const DrawList::Hit through = Hit(kCentre);
    EXPECT_EQ(through.object, world);
    EXPECT_FALSE(through.overUi);
}

TEST_F(HitTest, APictureWithAnAlphaThresholdTakesTapsOnItsOpaquePixelsOnly) {
    GameObject* canvas = Make("Canvas");
    canvas->AddComponent<Canvas>();
    GameObject* behind = Make("Behind", canvas);
    behind->GetTransform().SetLocalPosition({540, 960});
    AddTarget(*behind, 400);
    GameObject* gem = Make("Gem", canvas);
    gem->GetTransform().SetLocalPosition({540, 960});
    auto* image = gem->AddComponent<Image>();
    image->SetSprite("Images/Demo/Gem");  // 140 × 140, a cut gem: its lower corners are clear
    // The probe shares the picture's object, so the alpha threshold decides for it as well.
    // "Behind" has a box of its own and no picture, and the threshold never affects it.
    gem->AddComponent<Probe>();           // no box of its own: it takes the picture's
    const PixelPoint facet{540, 930};
    // The picture spans x 470 to 610 and y 890 to 1030, so this point is inside its box, 10 px
    // from the left and bottom edges. Only the pixel's alpha can turn the tap away.
    const PixelPoint clearCorner{480, 1020};
    struct Case {
        float threshold;
        GameObject* atFacet;
        GameObject* atCorner;
    };
    const Case cases[] = {
        {0, gem, gem},        // the whole box, as every other picture
        {0.5f, gem, behind},  // past its outline the tap reaches what lies under it
        {1.01f, behind, behind},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.threshold);
        image->SetAlphaHitThreshold(c.threshold);
        EXPECT_EQ(HitObject(facet), c.atFacet);
        EXPECT_EQ(HitObject(clearCorner), c.atCorner);
    }
}

TEST_F(HitTest, LabelOnAButtonHandsTheTapToTheButton) {
    GameObject* canvas = Make("Canvas");
    canvas->AddComponent<Canvas>();
    GameObject* button = Make("Button", canvas);
    button->GetTransform().SetLocalPosition({540, 960});
    AddTarget(*button, 300);
    GameObject* label = Make("Label", button);
    // The label has a picture but no target. Unlike the lone panel above, it has a parent with
    // one, and the tap goes up to that parent instead of being blocked.
    AddSprite(*label, 0);
    EXPECT_EQ(HitObject(kCentre), button);
}

TEST_F(HitTest, InactiveObjectsAndDisabledBehavioursAreNotHit) {
    GameObject* under = Make("Under");
    GameObject* over = Make("Over");
    AddTarget(*under, 1);
    Probe* overProbe = AddTarget(*over, 1);
    // An inactive object and a disabled behaviour are two separate switches. Each must take the
    // upper target out of the way by itself, so the object is made active again before the probe
    // is disabled.
    over->SetActive(false);
    EXPECT_EQ(HitObject(kCentre), under);
    over->SetActive(true);
    EXPECT_EQ(HitObject(kCentre), over);
    overProbe->SetEnabled(false);
    EXPECT_EQ(HitObject(kCentre), under);
}

TEST_F(HitTest, SpriteBoundsFollowPositionScaleAndPivotAndTheCamera) {
    GameObject* gem = Make("Gem");
    gem->GetTransform().SetLocalPosition({2, 3});
    gem->GetTransform().SetLocalScale(2);
    auto* sprite = AddSprite(*gem, 0);
    // No hit box is set, so the target follows the sprite's bounds through every change below.
    gem->AddComponent<Probe>();
    // 1.4 units × 2 = 2.8 units wide, centred on (2, 3): screen x 600..880, y 520..800.
    EXPECT_EQ(HitObject({605, 525}), gem);
    EXPECT_EQ(HitObject({875, 795}), gem);
    EXPECT_EQ(HitObject({590, 660}), nullptr);
    // Pivot at the bottom-left corner: the picture now starts at the position.
    sprite->SetPivot({0, 0});
    // The picture now spans x 740 to 1020 and y 380 to 660, so the two points lie 5 px on either
    // side of its left edge.
    EXPECT_EQ(HitObject({745, 655}), gem);
    EXPECT_EQ(HitObject({735, 655}), nullptr);
    // Flipped, it mirrors about the pivot and covers the other side.
    sprite->SetFlipX(true);
    // Mirrored about x 740, the picture covers 460 to 740, and the point that missed before is now
    // inside.
    EXPECT_EQ(HitObject({735, 655}), gem);
    // A camera moved right by one unit shifts everything left by 100 px.
    sprite->SetFlipX(false);
    Make("Camera")->AddComponent<Camera>()->GetTransform().SetLocalPosition({1, 0});
    // The left edge moves from 740 to 640 and the right edge from 1020 to 920, so 915 hits and 925
    // misses.
    EXPECT_EQ(HitObject({645, 655}), gem);
    EXPECT_EQ(HitObject({915, 655}), gem);
    EXPECT_EQ(HitObject({925, 655}), nullptr);
}

TEST_F(HitTest, DragAndReleaseGoToThePressedTargetAndClickNeedsTheReleaseOverIt) {
    GameObject* o = Make("Target");
    Probe* probe = AddTarget(*o, 1);
    stage.world.Step(1.0 / 60);
    Input input([this] { return stage.List(); });
    using K = PointerAction::Kind;
    input.Enqueue({K::Down, kCentre});
    // The target reaches only 50 px from the centre, so this move leaves it. The drag is still
    // delivered, because the press decides who gets it.
    input.Enqueue({K::Move, {kCentre.x + 300, kCentre.y}});
    input.Enqueue({K::Up, {kCentre.x + 300, kCentre.y}});
    input.BeginFrame();
    // Three world units to the right, then released off the target: no click.
    EXPECT_EQ(probe->log, "down drag(3) up ");
    EXPECT_FALSE(input.PointerHeld());
}

TEST_F(HitTest, TargetDestroyedWhilePressedGetsNothingMore) {
    GameObject* o = Make("Target");
    Probe* probe = AddTarget(*o, 1);
    stage.world.Step(1.0 / 60);
    Input input([this] { return stage.List(); });
    using K = PointerAction::Kind;
    input.Enqueue({K::Down, kCentre});
    input.BeginFrame();
    EXPECT_EQ(probe->log, "down ");
    // The probe goes with its object, so its log must not be read from here on. The test can only
    // check that Input lets go of the press.
    stage.world.Destroy(o);
    stage.world.Step(1.0 / 60);
    input.Enqueue({K::Move, kCentre});
    input.Enqueue({K::Up, kCentre});
    input.BeginFrame();  // must not touch the destroyed probe
    EXPECT_FALSE(input.PointerHeld());
}

TEST_F(HitTest, TargetDisabledWhilePressedGetsNoDragNorRelease) {
    GameObject* o = Make("Target");
    Probe* probe = AddTarget(*o, 1);
    stage.world.Step(1.0 / 60);
    Input input([this] { return stage.List(); });
    using K = PointerAction::Kind;
    input.Enqueue({K::Down, kCentre});
    input.BeginFrame();
    // The object stays alive, so the log can still be read, and it must end at the press although
    // a move and a release follow.
    probe->SetEnabled(false);
    input.Enqueue({K::Move, kCentre});
    input.Enqueue({K::Up, kCentre});
    input.BeginFrame();
    EXPECT_EQ(probe->log, "down ");
}

TEST_F(HitTest, ReleaseThatDisablesTheTargetGetsNoClick) {
    GameObject* o = Make("Target");
    Probe* probe = AddTarget(*o, 1);
    // Press and release are over the target, so a click would be due. It is left out only if the
    // target's state is looked at again after OnPointerUp returns.
    probe->onUp = [&] { probe->SetEnabled(false); };
    stage.world.Step(1.0 / 60);
    Input input([this] { return stage.List(); });
    input.Enqueue({PointerAction::Kind::Down, kCentre});
    input.Enqueue({PointerAction::Kind::Up, kCentre});
    input.BeginFrame();
    EXPECT_EQ(probe->log, "down up ");
}

TEST_F(HitTest, PointerOverUiFollowsThePointer) {
    GameObject* canvas = Make("Canvas");
    canvas->AddComponent<Canvas>();
    GameObject* panel = Make("Panel", canvas);
    panel->GetTransform().SetLocalPosition({540, 960});
    // The panel has no target, yet it counts as UI. No press is needed either: a move alone
    // updates the answer.
    AddSprite(*panel, 0);
    Input input([this] { return stage.List(); });
    input.Enqueue({PointerAction::Kind::Move, kCentre});
    input.BeginFrame();
    EXPECT_TRUE(input.IsPointerOverUI());
    input.Enqueue({PointerAction::Kind::Move, {10, 10}});
    input.BeginFrame();
    EXPECT_FALSE(input.IsPointerOverUI());
}

TEST_F(HitTest, BackKeyLastsOneFrame) {
    Input input([this] { return stage.List(); });
    input.Enqueue({PointerAction::Kind::Back, {}});
    input.BeginFrame();
    EXPECT_TRUE(input.BackPressed());
    // No action is queued for this frame, so the frame itself must clear the key.
    input.BeginFrame();
    EXPECT_FALSE(input.BackPressed());
}

}  // namespace
}  // namespace dv

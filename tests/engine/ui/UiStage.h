#pragma once

#include "engine/Canvas.h"
#include "devtools/fakes/FakeClock.h"
#include "engine/Clock.h"
#include "engine/HeadlessStage.h"
#include "engine/Input.h"
#include "engine/Scheduler.h"
#include "engine/TextInput.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiLayout.h"

namespace dv::test {

// A canvas on a headless stage with the frame wired as the application wires
// it: input first, layout last.
struct UiStage {
    UiStage() {
        scheduler.Attach(stage.world);
        canvas = stage.world.CreateObject("Canvas");
        canvas->AddComponent<Canvas>();
        stage.world.AddFrameHook(FramePhase::Input, [this](double) { input.BeginFrame(); });
        stage.world.AddFrameHook(FramePhase::Input, [this](double) { text.BeginFrame(); });
        stage.world.AddFrameHook(FramePhase::Render, [this](double) { LayOutCanvases(stage.world); });
    }

    // A box of the given size whose centre sits at `centre` (canvas pixels, y up)
    // in its parent's box, with an image to be hit.
    GameObject* Box(const char* name, Vector2 centre, Vector2 size, GameObject* parent = nullptr) {
        GameObject* o = stage.world.CreateObject(name, parent ? parent : canvas);
        auto* rect = o->AddComponent<RectTransform>();
        rect->SetAnchors({0, 0}, {0, 0});
        rect->SetSizeDelta(size);
        rect->SetAnchoredPosition(centre);
        o->AddComponent<Image>();
        return o;
    }

    ~UiStage() { scheduler.Detach(); }

    void Frame(double dt = 1.0 / 60) {
        clock.Advance(dt);
        stage.world.Step(clock.DeltaTime());
    }
    // Canvas pixels (y up) to the screen the pointer works in (y down).
    static PixelPoint Screen(Vector2 canvasPoint) { return {canvasPoint.x, kCanvasHeight - canvasPoint.y}; }
    void Press(Vector2 at) { input.Enqueue({PointerAction::Kind::Down, Screen(at)}); }
    void MoveTo(Vector2 at) { input.Enqueue({PointerAction::Kind::Move, Screen(at)}); }
    void Release(Vector2 at) { input.Enqueue({PointerAction::Kind::Up, Screen(at)}); }
    GameObject* HitAt(Vector2 at) {
        LayOutCanvases(stage.world);
        return stage.List().HitTest(Screen(at)).object;
    }

    // The scheduler outlives the world: widgets let go of their tweens as they die.
    FakeClock clock;
    Scheduler scheduler{clock};
    HeadlessStage stage;
    Input input{[this] { return stage.List(); }};
    TextInput text;
    GameObject* canvas = nullptr;
};

}  // namespace dv::test

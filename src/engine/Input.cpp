#include "engine/Input.h"

#include "engine/DrawList.h"
#include "engine/GameObject.h"

namespace dv {
namespace {
Input* g_current = nullptr;
}

Input::Input(DrawListSource scene) : scene_(std::move(scene)) {
    g_current = this;
}

Input::~Input() {
    if (g_current == this) g_current = nullptr;
}

Input* Input::Current() {
    return g_current;
}

void Input::BeginFrame() {
    backPressed_ = false;
    zoomSteps_ = 0;
    std::vector<PointerAction> actions;
    actions.swap(queue_);
    for (size_t i = 0; i < actions.size(); ++i) {
        // A mouse sends many moves a frame; while nothing is pressed only the last one matters.
        const bool hover = !pressed_ && actions[i].kind == PointerAction::Kind::Move;
        if (hover && i + 1 < actions.size() && actions[i + 1].kind == PointerAction::Kind::Move) continue;
        Apply(actions[i]);
    }
}

PointerEvent Input::EventAt(PixelPoint screen) {
    const Vector2 p = pressedToScreen_.Inverse().Apply({screen.x, screen.y});
    PointerEvent e{screen, pressAt_, p, p - lastPosition_};
    lastPosition_ = p;
    return e;
}

void Input::Apply(const PointerAction& action) {
    using K = PointerAction::Kind;
    if (action.kind == K::Back) {
        backPressed_ = true;
        return;
    }
    if (action.kind == K::ZoomIn || action.kind == K::ZoomOut) {
        zoomSteps_ += action.kind == K::ZoomIn ? 1 : -1;
        return;
    }
    position_ = action.screen;
    // A target disabled, hidden or destroyed since the press gets nothing more.
    const bool targetAlive = pressedComponent_.Alive() && pressedObject_.Alive() && pressedTarget_ &&
                             pressedTarget_->IsListening();
    switch (action.kind) {
        case K::Down: {
            const DrawList list = scene_();
            const DrawList::Hit hit = list.HitTest(action.screen);
            overUi_ = hit.overUi;
            pressed_ = true;
            pressAt_ = action.screen;
            pressedTarget_ = hit.target;
            pressedObject_ = hit.object;
            pressedComponent_ = dynamic_cast<Object*>(hit.target);
            // Positions are reported in the space the target moves in, so a drag can move it directly.
            pressedToScreen_ = hit.overUi ? DrawList::CanvasToScreen() : DrawList::WorldToScreen(list.View());
            if (!hit.target) return;
            lastPosition_ = pressedToScreen_.Inverse().Apply({action.screen.x, action.screen.y});
            hit.target->OnPointerDown(EventAt(action.screen));
            return;
        }
        case K::Move:
            if (!pressed_) {
                overUi_ = scene_().HitTest(action.screen).overUi;
                return;
            }
            if (targetAlive && pressedTarget_) pressedTarget_->OnPointerDrag(EventAt(action.screen));
            return;
        case K::Up: {
            if (!pressed_) return;
            pressed_ = false;
            PointerTarget* target = targetAlive ? pressedTarget_ : nullptr;
            pressedTarget_ = nullptr;
            const PointerEvent e = target ? EventAt(action.screen) : PointerEvent{};
            if (target) target->OnPointerUp(e);
            // Hit-tested after the release's own reaction: if that disabled, hid or
            // destroyed the target, there is no click.
            const DrawList::Hit hit = scene_().HitTest(action.screen);
            overUi_ = hit.overUi;
            if (target && hit.target == target && pressedComponent_.Alive() && target->IsListening())
                target->OnPointerClick(e);
            return;
        }
        case K::Back:
        case K::ZoomIn:
        case K::ZoomOut:
            return;
    }
}

}  // namespace dv

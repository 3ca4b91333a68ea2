#pragma once

#include <functional>
#include <vector>

#include "engine/Handle.h"
#include "engine/Letterbox.h"
#include "engine/PointerAction.h"
#include "engine/PointerTarget.h"

namespace dv {

class DrawList;
class GameObject;

// The pointer (mouse or touch, one at a time) and the back key. Raw actions
// are queued as they arrive and handed out at the start of the next frame,
// before any Update, so a behaviour sees a press in the frame it happened.
class Input {
public:
    // Answers the frame's draw list when there is something to hit-test.
    using DrawListSource = std::function<DrawList()>;

    explicit Input(DrawListSource scene);
    ~Input();
    Input(const Input&) = delete;
    Input& operator=(const Input&) = delete;

    // The one input of the running game, for behaviours; null when none runs.
    static Input* Current();

    void Enqueue(PointerAction action) { queue_.push_back(action); }
    // Actions wait for the next frame's input pass.
    bool HasQueued() const { return !queue_.empty(); }
    // Runs the queued actions; the main loop calls it at the start of a frame.
    void BeginFrame();

    // Whether the pointer was over the UI at its last press, release or hover
    // (a drag keeps the answer of its press).
    bool IsPointerOverUI() const { return overUi_; }
    bool PointerHeld() const { return pressed_; }
    PixelPoint PointerPosition() const { return position_; }
    bool BackPressed() const { return backPressed_; }
    // Zoom steps asked this frame: wheel notches or + / - presses, in minus out.
    int ZoomSteps() const { return zoomSteps_; }
    // The object whose target got the current press, or null.
    GameObject* PressedObject() const { return pressedObject_.Get(); }

private:
    void Apply(const PointerAction& action);
    PointerEvent EventAt(PixelPoint screen);

    DrawListSource scene_;
    std::vector<PointerAction> queue_;
    bool pressed_ = false;
    bool overUi_ = false;
    bool backPressed_ = false;
    int zoomSteps_ = 0;
    PixelPoint position_;
    PixelPoint pressAt_;
    Vector2 lastPosition_;
    // The target lives on a component of this object; the handle drops it if the object dies mid-press.
    Handle<GameObject> pressedObject_;
    Handle<Object> pressedComponent_;
    PointerTarget* pressedTarget_ = nullptr;
    Affine2 pressedToScreen_;
};

}  // namespace dv

#pragma once

#include <optional>
#include <vector>

#include "engine/Affine2.h"
#include "engine/CameraView.h"
#include "engine/Letterbox.h"
#include "engine/Painter.h"

namespace dv {

class Drawable;
class GameObject;
class Painter;
class PointerTarget;
class TextureCache;
class World;

// One frame's view of what is on screen, back to front: the world first,
// then the UI; within each, by sorting layer, then order, then place in the
// tree (depth first, parents before children, in sibling order). Drawing and
// hit-testing both read it, so what looks topmost is what a tap hits.
class DrawList {
public:
    struct Item {
        GameObject* object = nullptr;
        // The picture drawn, or — on an item that only catches the pointer —
        // the picture whose area and order it borrows (may be null).
        Drawable* drawable = nullptr;
        PointerTarget* target = nullptr;  // set on items that only catch the pointer
        Affine2 localToScreen;
        bool ui = false;
        int layer = 0;
        int order = 0;
        size_t sequence = 0;
        // Set below a ChildClip: the item is drawn and hit only inside it.
        std::optional<ClipRect> clip;
    };

    struct Hit {
        PointerTarget* target = nullptr;  // null when nothing handles the pointer there
        GameObject* object = nullptr;     // the target's object
        bool overUi = false;              // the pointer is over the UI (a target or not)
    };

    static DrawList Collect(World& world, TextureCache& textures);
    // Only the items a hit test reads (pointer targets and the UI's pictures
    // that stop the pointer), in the same order: what the input and the bot
    // ask for on every press, release and look, without the hundreds of
    // pictures of a deep mine that nothing can tap. Not for drawing.
    static DrawList CollectTargets(World& world, TextureCache& textures);

    const std::vector<Item>& Items() const { return items_; }
    CameraView View() const { return view_; }

    void Draw(Painter& painter) const;
    // UI before world, and within each only the topmost hit.
    Hit HitTest(PixelPoint screen) const;

    // Where a tap on the object should land: the centre of its picture or hit
    // box, else its position; empty for an object that is not active.
    static std::optional<PixelPoint> ScreenPointOf(GameObject& object, TextureCache& textures,
                                                   CameraView view);
    // Local units → screen canvas pixels for an object of the world or of a canvas.
    static Affine2 WorldToScreen(CameraView view);
    static Affine2 CanvasToScreen();

private:
    static DrawList Collect(World& world, TextureCache& textures, bool targetsOnly);

    std::vector<Item> items_;
    CameraView view_;
    TextureCache* textures_ = nullptr;
};

}  // namespace dv

#include "engine/DrawList.h"

#include <algorithm>

#include "engine/Behaviour.h"
#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/ChildClip.h"
#include "engine/ComponentCast.h"
#include "engine/ComponentLive.h"
#include "engine/Drawable.h"
#include "engine/PointerTarget.h"
#include "engine/SortingLayers.h"
#include "engine/World.h"

namespace dv {
namespace {

// PointerTarget::IsListening, from the component in hand rather than a cast back to it.
PointerTarget* ListeningTarget(Component& component) {
    auto* target = ComponentAs<PointerTarget>(&component);
    return target && IsComponentLive(component) ? target : nullptr;
}

PointerTarget* ListeningTarget(GameObject& object) {
    for (Component* c : object.GetComponents())
        if (PointerTarget* target = ListeningTarget(*c)) return target;
    return nullptr;
}

float PixelsPerUnit(bool ui) {
    return ui ? 1.f : CameraView::kPixelsPerUnit;
}

std::optional<LocalRect> AreaOf(const DrawList::Item& item, TextureCache& textures) {
    if (item.target && item.target->HitBox()) return item.target->HitBox();
    if (!item.drawable) return std::nullopt;
    return item.drawable->LocalBounds({textures, PixelsPerUnit(item.ui)});
}

bool Contains(const DrawList::Item& item, TextureCache& textures, PixelPoint screen) {
    if (item.clip && !item.clip->Contains(screen)) return false;
    const auto area = AreaOf(item, textures);
    const Vector2 local = item.localToScreen.Inverse().Apply({screen.x, screen.y});
    if (!area || !area->Contains(local)) return false;
    // A target with a box of its own takes all of it; one that borrows its picture's area
    // takes what the picture says it covers.
    if (!item.drawable || (item.target && item.target->HitBox())) return true;
    return item.drawable->HitsAt(local, {textures, PixelsPerUnit(item.ui)});
}

// Whether the item's picture reaches into the clip; one without bounds is drawn anyway.
bool Overlaps(const DrawList::Item& item, const DrawContext& context, const ClipRect& clip) {
    const auto area = item.drawable->LocalBounds(context);
    if (!area) return true;
    return ClipRect::Around(item.localToScreen, area->x, area->y, area->width, area->height).Overlaps(clip);
}

class Collector {
public:
    Collector(std::vector<DrawList::Item>& items, CameraView view, bool targetsOnly)
        : items_(items), view_(view), targetsOnly_(targetsOnly) {}

    // From the roots down, so an object counts when its own switch is on.
    void Visit(GameObject& object, const Affine2& parent, bool ui, std::optional<ClipRect> clip) {
        if (!object.ActiveSelf()) return;
        Affine2 m;
        if (!ui && object.GetComponent<Canvas>()) {
            ui = true;
            m = DrawList::CanvasToScreen() * object.GetTransform().LocalMatrix();
        } else {
            m = parent * object.GetTransform().LocalMatrix();
        }
        Drawable* first = nullptr;
        for (size_t i = 0; i < object.ComponentCount(); ++i) {
            auto* drawable = ComponentAs<Drawable>(object.ComponentAt(i));
            if (!drawable || !drawable->Enabled() || drawable->IsDestroying()) continue;
            if (!first) first = drawable;
            Add(object, drawable, nullptr, m, ui, clip);
        }
        // After the pictures, so that on a tie the object's own target wins.
        for (size_t i = 0; i < object.ComponentCount(); ++i)
            if (PointerTarget* target = ListeningTarget(*object.ComponentAt(i)))
                Add(object, first, target, m, ui, clip);
        const std::optional<ClipRect> inner = ChildClipOf(object, m, clip);
        for (size_t i = 0; i < object.ChildCount(); ++i) Visit(*object.Child(i), m, ui, inner);
    }

private:
    // The screen box around the object's clip area, cut by the clip it already lies in.
    static std::optional<ClipRect> ChildClipOf(GameObject& object, const Affine2& m,
                                               std::optional<ClipRect> clip) {
        for (size_t i = 0; i < object.ComponentCount(); ++i) {
            Component* c = object.ComponentAt(i);
            auto* clipper = ComponentAs<ChildClip>(c);
            if (!clipper || !IsComponentLive(*c)) continue;
            const std::optional<LocalRect> area = clipper->ClipArea();
            if (!area) continue;
            const ClipRect box = ClipRect::Around(m, area->x, area->y, area->width, area->height);
            clip = clip ? clip->Intersect(box) : box;
        }
        return clip;
    }

    void Add(GameObject& object, Drawable* drawable, PointerTarget* target, const Affine2& m, bool ui,
             const std::optional<ClipRect>& clip) {
        // Kept in step with HitTest: a picture counts there only on the canvas, as a blocker.
        if (targetsOnly_ && !target && !(ui && drawable->RaycastTarget())) {
            ++sequence_;
            return;
        }
        DrawList::Item item;
        item.object = &object;
        item.drawable = drawable;
        item.target = target;
        item.localToScreen = m;
        item.ui = ui;
        if (drawable) {
            item.layer = SortingLayers::IndexOf(drawable->SortingLayerName());
            item.order = drawable->SortingOrder();
        }
        item.sequence = sequence_++;
        item.clip = clip;
        items_.push_back(item);
    }

    std::vector<DrawList::Item>& items_;
    CameraView view_;
    bool targetsOnly_;
    size_t sequence_ = 0;
};

// The chain of local matrices from the object's canvas (or its root) down to it.
Affine2 ChainToScreen(const GameObject& object, CameraView view) {
    std::vector<const GameObject*> chain;
    bool ui = false;
    for (const GameObject* o = &object; o; o = o->Parent()) {
        chain.push_back(o);
        if (o->GetComponent<Canvas>()) {
            ui = true;
            break;
        }
    }
    Affine2 m = ui ? DrawList::CanvasToScreen() : DrawList::WorldToScreen(view);
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) m = m * (*it)->GetTransform().LocalMatrix();
    return m;
}

}  // namespace

Affine2 DrawList::WorldToScreen(CameraView view) {
    const float k = CameraView::kPixelsPerUnit;
    return {k, 0, 0, -k, kCanvasWidth / 2.f - view.x * k, kCanvasHeight / 2.f + view.y * k};
}

Affine2 DrawList::CanvasToScreen() {
    return {1, 0, 0, -1, 0, static_cast<float>(kCanvasHeight)};
}

DrawList DrawList::Collect(World& world, TextureCache& textures) {
    return Collect(world, textures, false);
}

DrawList DrawList::CollectTargets(World& world, TextureCache& textures) {
    return Collect(world, textures, true);
}

DrawList DrawList::Collect(World& world, TextureCache& textures, bool targetsOnly) {
    DrawList list;
    list.textures_ = &textures;
    if (Camera* camera = world.FindObjectOfType<Camera>()) list.view_ = camera->View();
    Collector collector(list.items_, list.view_, targetsOnly);
    const Affine2 worldToScreen = WorldToScreen(list.view_);
    for (Scene* scene : world.Scenes())
        for (GameObject* root : scene->GetRootGameObjects())
            collector.Visit(*root, worldToScreen, false, std::nullopt);
    std::stable_sort(list.items_.begin(), list.items_.end(), [](const Item& a, const Item& b) {
        if (a.ui != b.ui) return !a.ui;
        if (a.layer != b.layer) return a.layer < b.layer;
        if (a.order != b.order) return a.order < b.order;
        return a.sequence < b.sequence;
    });
    return list;
}

void DrawList::Draw(Painter& painter) const {
    std::optional<ClipRect> clip;
    // Pictures wholly off the canvas are not drawn at all: a deep mine holds hundreds below the camera,
    // and the software renderer turns a rotated picture through a whole temporary surface even when
    // none of it would show.
    const ClipRect canvas{0, 0, painter.Box().CanvasWidth(), painter.Box().CanvasHeight()};
    // Nothing reaches the bars beside a letterboxed canvas: what hangs over its edge is cut there.
    painter.SetClip(canvas);
    for (const Item& item : items_) {
        if (item.target || !item.drawable) continue;
        const DrawContext context{*textures_, PixelsPerUnit(item.ui)};
        // A scrolled list holds many rows outside its view: those are not drawn at all either.
        if (!Overlaps(item, context, item.clip ? *item.clip : canvas)) continue;
        if (item.clip != clip) {
            clip = item.clip;
            painter.SetClip(clip ? clip->Intersect(canvas) : canvas);
        }
        item.drawable->Draw(painter, context, item.localToScreen);
    }
    painter.SetClip(std::nullopt);
}

DrawList::Hit DrawList::HitTest(PixelPoint screen) const {
    for (auto it = items_.rbegin(); it != items_.rend(); ++it) {
        const Item& item = *it;
        // Collector::Add keeps the same rule for a list of targets only.
        const bool uiBlocker = item.ui && !item.target && item.drawable && item.drawable->RaycastTarget();
        if (!item.target && !uiBlocker) continue;
        if (!Contains(item, *textures_, screen)) continue;
        if (item.target) return {item.target, item.object, item.ui};
        // A picture on the canvas: the tap goes to the nearest target above it
        // in the tree (a button's label belongs to the button), and the world
        // behind never sees it.
        for (GameObject* o = item.object; o; o = o->Parent()) {
            if (PointerTarget* target = ListeningTarget(*o)) return {target, o, true};
            if (o->GetComponent<Canvas>()) break;
        }
        return {nullptr, nullptr, true};
    }
    return {};
}

std::optional<PixelPoint> DrawList::ScreenPointOf(GameObject& object, TextureCache& textures,
                                                  CameraView view) {
    if (!object.ActiveInHierarchy()) return std::nullopt;
    const bool ui = object.GetComponentInParent<Canvas>() != nullptr;
    const Affine2 m = ChainToScreen(object, view);
    Vector2 local{0, 0};
    std::optional<LocalRect> area;
    if (auto* target = ListeningTarget(object); target && target->HitBox()) area = target->HitBox();
    if (!area)
        if (auto* drawable = object.GetComponent<Drawable>())
            area = drawable->LocalBounds({textures, PixelsPerUnit(ui)});
    if (area) local = area->Centre();
    const Vector2 p = m.Apply(local);
    return PixelPoint{p.x, p.y};
}

}  // namespace dv

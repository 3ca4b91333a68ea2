#include "engine/ui/UiLayout.h"

#include "engine/Canvas.h"
#include "engine/Letterbox.h"
#include "engine/World.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace dv {
namespace {

constexpr LocalRect kCanvasBox{0, 0, static_cast<float>(kCanvasWidth), static_cast<float>(kCanvasHeight)};

// Both passes start at an object whose parents are all active, so below it each object's own
// switch decides.
void FitFromLeaves(GameObject& object) {
    if (!object.ActiveSelf()) return;
    for (size_t i = 0; i < object.ChildCount(); ++i) FitFromLeaves(*object.Child(i));
    for (ContentSizeFitter* fitter : object.GetComponents<ContentSizeFitter>())
        if (fitter->Enabled()) fitter->Fit();
}

// The box an object's children are placed in, in its local units. An object
// without a box of its own passes its parent's on, moved to its origin.
LocalRect BoxOf(GameObject& object, const LocalRect& parent) {
    if (object.GetComponent<Canvas>()) return kCanvasBox;
    if (auto* rect = object.GetComponent<RectTransform>()) return rect->Rect();
    const Vector3 p = object.GetTransform().LocalPosition();
    return {parent.x - p.x, parent.y - p.y, parent.width, parent.height};
}

void Place(GameObject& object, const LocalRect& parent) {
    if (!object.ActiveSelf()) return;
    if (!object.GetComponent<Canvas>())
        if (auto* rect = object.GetComponent<RectTransform>()) rect->Apply(parent);
    const LocalRect box = BoxOf(object, parent);
    for (LayoutGroup* group : object.GetComponents<LayoutGroup>())
        if (group->Enabled()) group->Arrange(box);
    for (size_t i = 0; i < object.ChildCount(); ++i) Place(*object.Child(i), box);
}

LocalRect ParentBox(GameObject& object) {
    GameObject* parent = object.Parent();
    if (!parent) return kCanvasBox;
    if (parent->GetComponent<Canvas>()) return kCanvasBox;
    if (auto* rect = parent->GetComponent<RectTransform>()) return rect->Rect();
    return BoxOf(*parent, ParentBox(*parent));
}

}  // namespace

void LayOut(GameObject& object) {
    const bool active = object.ActiveInHierarchy();
    if (active) FitFromLeaves(object);
    // A group above the object decides where it goes.
    if (GameObject* parent = object.Parent())
        for (LayoutGroup* group : parent->GetComponents<LayoutGroup>())
            if (group->Enabled()) group->Arrange(BoxOf(*parent, ParentBox(*parent)));
    if (active) Place(object, ParentBox(object));
}

void LayOutCanvases(World& world) {
    for (Canvas* canvas : Canvas::Of(world)) {
        GameObject& object = canvas->GetGameObject();
        if (!object.ActiveInHierarchy() || !object.GetScene()) continue;
        // A canvas inside another is laid out with the outer one.
        if (object.Parent() && object.Parent()->GetComponentInParent<Canvas>()) continue;
        FitFromLeaves(object);
        Place(object, kCanvasBox);
    }
}

}  // namespace dv

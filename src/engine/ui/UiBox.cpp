/*
 * Builds a fixed-size child box placed by its centre.
 */
#include "engine/ui/UiBox.h"

#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/ui/RectTransform.h"

namespace dv {

GameObject* CreateUiBox(GameObject& parent, const char* name, Vector2 centre, Vector2 size) {
    GameObject* o = parent.GetWorld().CreateObject(name, &parent);
    auto* rect = o->AddComponent<RectTransform>();
    // Both anchors on the bottom-left corner make the position count from there; the default pivot
    // of one half makes it the centre.
    rect->SetAnchors({0, 0}, {0, 0});
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(centre);
    return o;
}

}  // namespace dv

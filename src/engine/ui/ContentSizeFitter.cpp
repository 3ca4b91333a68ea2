/*
 * Copies the layout group's preferred size into the RectTransform beside it, on the axes set to
 * PreferredSize; with either component absent or the group disabled, the box stays as it is.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/GameObject.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace dv {

DV_REGISTER_COMPONENT(ContentSizeFitter);

void ContentSizeFitter::Describe(PropertyTable<ContentSizeFitter>& t) {
    t.Add("horizontalFit", &ContentSizeFitter::horizontal_).Add("verticalFit", &ContentSizeFitter::vertical_);
}

void ContentSizeFitter::Fit() {
    auto* rect = GetGameObject().GetComponent<RectTransform>();
    auto* group = GetGameObject().GetComponent<LayoutGroup>();
    if (!rect || !group || !group->Enabled()) return;
    const Vector2 preferred = group->PreferredSize();
    // Starts from the current size so that an unconstrained axis keeps its value.
    Vector2 size = rect->Size();
    if (horizontal_ == FitMode::PreferredSize) size.x = preferred.x;
    if (vertical_ == FitMode::PreferredSize) size.y = preferred.y;
    rect->SetSize(size);
}

}  // namespace dv

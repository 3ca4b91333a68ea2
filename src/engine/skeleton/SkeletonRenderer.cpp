/*
 * Walks the slots of the SkeletonAnimation on the same object in index order and turns each shown
 * attachment into a textured quad. ForEachPart does the walk for both Draw and LocalBounds, so
 * picture and tap area agree; only the outer map differs, ending in screen space for one and in
 * local space for the other. Nothing is kept between calls.
 */
#include "engine/skeleton/SkeletonRenderer.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Painter.h"
#include "engine/TextureCache.h"
#include "engine/skeleton/SkeletonAnimation.h"

namespace dv {

DV_REGISTER_COMPONENT(SkeletonRenderer);

void SkeletonRenderer::Describe(PropertyTable<SkeletonRenderer>& t) {
    using S = SkeletonRenderer;
    // These members are inherited, so a plain &S::enabled_ has the base class's pointer type; the
    // casts make it a member pointer of S.
    t.Add("sortingLayer", static_cast<std::string S::*>(&S::sortingLayer_))
        .Add("sortingOrder", static_cast<int S::*>(&S::sortingOrder_))
        .Add("enabled", static_cast<bool S::*>(&S::enabled_));
}

namespace {

const SkeletonAnimation* SkeletonOf(const SkeletonRenderer& r) {
    const auto* s = r.GetGameObject().GetComponent<SkeletonAnimation>();
    return s && s->HasSkeleton() ? s : nullptr;
}

// Calls fn(attachment, texture, picture → rig-local map, slot index) for every shown part.
template <class Fn>
void ForEachPart(const SkeletonAnimation& s, const DrawContext& context, const Affine2& rigToLocal, Fn fn) {
    const SkeletonPose& pose = s.CurrentPose();
    const auto& slots = s.Data().slots;
    for (size_t i = 0; i < slots.size(); ++i) {
        const Attachment* a = pose.SlotAttachment(static_cast<int>(i));
        if (!a) continue;
        const Texture* texture = context.textures.Get(a->sprite);
        if (!texture) continue;
        // Read right to left: attachment to bone, bone to rig, rig to the caller's space.
        fn(*a, *texture, rigToLocal * pose.BoneWorld(slots[i].bone) * a->local, static_cast<int>(i));
    }
}

}  // namespace

void SkeletonRenderer::Draw(Painter& painter, const DrawContext& context,
                            const Affine2& localToScreen) const {
    const SkeletonAnimation* s = SkeletonOf(*this);
    if (!s || s->GetColor().a <= 0) return;
    const SkeletonPose& pose = s->CurrentPose();
    const Color tint = s->GetColor();
    ForEachPart(*s, context, localToScreen * s->RigToLocal(context.pixelsPerUnit),
                [&](const Attachment& a, const Texture& texture, const Affine2& m, int slot) {
                    const Color c = tint * pose.SlotColor(slot);
                    // A slot faded to zero alpha is skipped here, though LocalBounds still counts
                    // it.
                    if (c.a > 0) painter.DrawMapped(texture, m, a.pivot, false, false, c);
                });
}

std::optional<LocalRect> SkeletonRenderer::LocalBounds(const DrawContext& context) const {
    const SkeletonAnimation* s = SkeletonOf(*this);
    if (!s) return std::nullopt;
    float minX = 0, minY = 0, maxX = 0, maxY = 0;
    bool any = false;
    ForEachPart(
        *s, context, s->RigToLocal(context.pixelsPerUnit),
        [&](const Attachment& a, const Texture& texture, const Affine2& m, int) {
            const float w = static_cast<float>(texture.width), h = static_cast<float>(texture.height);
            // The pivot lies at the origin: a 100 × 40 picture with pivot 0.5, 0.5 spans -50 to 50
            // and -20 to 20. All four corners are mapped because a turned part can have its
            // extremes at any of them.
            const float x0 = -a.pivot.x * w, y0 = -a.pivot.y * h;
            for (const Vector2 corner : {Vector2{x0, y0}, {x0 + w, y0}, {x0, y0 + h}, {x0 + w, y0 + h}}) {
                const Vector2 p = m.Apply(corner);
                // The first corner seeds the box; starting from the zeros would stretch it to the
                // origin.
                if (!any) minX = maxX = p.x, minY = maxY = p.y;
                minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
                minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
                any = true;
            }
        });
    if (!any) return std::nullopt;
    return LocalRect{minX, minY, maxX - minX, maxY - minY};
}

}  // namespace dv

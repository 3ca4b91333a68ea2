/*
 * Draws one texture about a pivot and reports the rectangle it covers in local units. Both paths
 * look the texture up by its path on each call and do nothing without one, so a changed sprite
 * needs no other update.
 */
#include "engine/SpriteRenderer.h"

#include "engine/Painter.h"
#include "engine/TextureCache.h"

namespace dv {

DV_REGISTER_COMPONENT(SpriteRenderer);

void SpriteRenderer::Describe(PropertyTable<SpriteRenderer>& t) {
    using S = SpriteRenderer;
    t.Add("sprite", &S::sprite_)
        .Add("color", &S::color_)
        .Add("flipX", &S::flipX_)
        .Add("flipY", &S::flipY_)
        .Add("pivot", &S::pivot_)
        .Add("sortingLayer", static_cast<std::string S::*>(&S::sortingLayer_))
        .Add("sortingOrder", static_cast<int S::*>(&S::sortingOrder_))
        .Add("enabled", static_cast<bool S::*>(&S::enabled_));
}

std::optional<LocalRect> SpriteRenderer::LocalBounds(const DrawContext& context) const {
    if (sprite_.Empty()) return std::nullopt;
    const Texture* texture = context.textures.Get(sprite_.path);
    if (!texture) return std::nullopt;
    const float w = texture->width / context.pixelsPerUnit;
    const float h = texture->height / context.pixelsPerUnit;
    // Flipping mirrors the picture about the pivot: with pivot x 0.25 and a width of 2, the bounds
    // run from -0.5 to 1.5, or from -1.5 to 0.5 when flipped.
    const float px = flipX_ ? 1 - pivot_.x : pivot_.x;
    const float py = flipY_ ? 1 - pivot_.y : pivot_.y;
    return LocalRect{-px * w, -py * h, w, h};
}

void SpriteRenderer::Draw(Painter& painter, const DrawContext& context, const Affine2& m) const {
    DrawTinted(painter, context, m, color_);
}

void SpriteRenderer::DrawTinted(Painter& painter, const DrawContext& context, const Affine2& m,
                                Color tint) const {
    if (sprite_.Empty() || tint.a <= 0) return;
    const Texture* texture = context.textures.Get(sprite_.path);
    if (!texture) return;
    const float unitsPerPixel = 1 / context.pixelsPerUnit;
    // The scale is applied before m, so DrawMapped can work in texture pixels: at 100 pixels per
    // unit, each is 0.01 local units.
    painter.DrawMapped(*texture, m * Affine2::FromTRS({}, 0, {unitsPerPixel, unitsPerPixel}), pivot_, flipX_,
                       flipY_, tint);
}

}  // namespace dv

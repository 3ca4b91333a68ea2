#include "engine/SpriteRenderer.h"

#include <cmath>
#include <numbers>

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
    const float px = flipX_ ? 1 - pivot_.x : pivot_.x;
    const float py = flipY_ ? 1 - pivot_.y : pivot_.y;
    return LocalRect{-px * w, -py * h, w, h};
}

void SpriteRenderer::Draw(Painter& painter, const DrawContext& context, const Affine2& m) const {
    if (sprite_.Empty() || color_.a <= 0) return;
    const Texture* texture = context.textures.Get(sprite_.path);
    if (!texture) return;
    // The screen images of the local axes. Texture rows run down the picture,
    // which is local -y.
    const Vector2 right = m.ApplyVector({1, 0});
    const Vector2 down = m.ApplyVector({0, -1});
    const float sx = right.Length();
    const float sy = down.Length();
    if (sx == 0 || sy == 0) return;
    // SDL turns clockwise on a y-down screen and draws texture rows along the
    // turned +y; if local "down" lands on the other side, the transform mirrors.
    const bool mirrored = right.x * down.y - right.y * down.x < 0;
    TextureDraw d;
    d.at = {m.tx, m.ty};
    d.width = texture->width / context.pixelsPerUnit * sx;
    d.height = texture->height / context.pixelsPerUnit * sy;
    d.pivot = {pivot_.x, 1 - pivot_.y};
    d.clockwiseDegrees = static_cast<float>(std::atan2(right.y, right.x) * 180 / std::numbers::pi);
    d.flipX = flipX_;
    d.flipY = flipY_ != mirrored;
    d.tint = color_;
    painter.Draw(*texture, d);
}

}  // namespace dv

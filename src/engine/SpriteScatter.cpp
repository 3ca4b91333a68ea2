/*
 * Draws a list of pieces under one transform and caches the box around them. Drawing and bounds
 * share PieceMatrix, so the box matches what is drawn. Add drops the cache, and LocalBounds
 * rebuilds it when next asked.
 */
#include "engine/SpriteScatter.h"

#include <algorithm>

#include "engine/ComponentRegistry.h"
#include "engine/Painter.h"
#include "engine/TextureCache.h"

namespace dv {

DV_REGISTER_COMPONENT(SpriteScatter);

namespace {

constexpr Vector2 kCentre{0.5f, 0.5f};

// The piece's own picture space: texture pixels, centred on the piece.
Affine2 PieceMatrix(const SpriteScatter::Piece& piece, float pixelsPerUnit) {
    // Converts texture pixels to local units: at scale 2 and 100 pixels per unit, s is 0.02 and a
    // 64 px picture is 1.28 units wide.
    const float s = piece.scale / pixelsPerUnit;
    return Affine2::FromTRS(piece.position, piece.degrees, {s, s});
}

}  // namespace

void SpriteScatter::Add(Piece piece) {
    pieces_.push_back(std::move(piece));
    bounds_.reset();
    // Zero marks the cache as stale, since it matches no real pixels-per-unit value.
    boundsPixelsPerUnit_ = 0;
}

std::optional<LocalRect> SpriteScatter::LocalBounds(const DrawContext& context) const {
    // The scale is the cache key rather than bounds_, so an empty result is remembered as well.
    if (boundsPixelsPerUnit_ == context.pixelsPerUnit) return bounds_;
    std::optional<ClipRect> box;  // in local units, y up: `top` holds the lowest y
    for (const Piece& piece : pieces_) {
        const Texture* texture = context.textures.Get(piece.sprite);
        if (!texture) continue;
        const float w = static_cast<float>(texture->width), h = static_cast<float>(texture->height);
        // The rectangle is centred on the origin, as kCentre does in Draw, and Around boxes it
        // after turning.
        const ClipRect around = ClipRect::Around(PieceMatrix(piece, context.pixelsPerUnit), -w / 2, -h / 2, w, h);
        box = box ? ClipRect{std::min(box->left, around.left), std::min(box->top, around.top),
                             std::max(box->right, around.right), std::max(box->bottom, around.bottom)}
                  : around;
    }
    bounds_.reset();
    if (box) bounds_ = LocalRect{box->left, box->top, box->right - box->left, box->bottom - box->top};
    boundsPixelsPerUnit_ = context.pixelsPerUnit;
    return bounds_;
}

void SpriteScatter::Draw(Painter& painter, const DrawContext& context, const Affine2& m) const {
    const ClipRect canvas{0, 0, painter.Box().CanvasWidth(), painter.Box().CanvasHeight()};
    for (const Piece& piece : pieces_) {
        if (piece.tint.a <= 0) continue;
        const Texture* texture = context.textures.Get(piece.sprite);
        if (!texture) continue;
        const float w = static_cast<float>(texture->width), h = static_cast<float>(texture->height);
        // Piece first, then the object's transform, so pieces move, turn and scale with the
        // object.
        const Affine2 toScreen = m * PieceMatrix(piece, context.pixelsPerUnit);
        // A deep row spans far more than the screen, and turned pictures are costly to draw even unseen.
        if (!ClipRect::Around(toScreen, -w / 2, -h / 2, w, h).Overlaps(canvas)) continue;
        painter.DrawMapped(*texture, toScreen, kCentre, false, false, piece.tint);
    }
}

}  // namespace dv

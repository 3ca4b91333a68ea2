#pragma once

#include <string>
#include <vector>

#include "engine/Color.h"
#include "engine/Drawable.h"
#include "engine/Vector.h"

namespace dv {

// Many still pictures drawn as one, in the order they were added: scenery
// that never moves on its own, like ore strewn through rock, costs the frame
// one object instead of one per picture. Each piece is centred on its
// position, turned and scaled there like a SpriteRenderer on a child would be.
class SpriteScatter : public Drawable {
public:
    struct Piece {
        std::string sprite;
        Vector2 position;
        float degrees = 0;
        float scale = 1;
        Color tint;
    };

    void Add(Piece piece);
    const std::vector<Piece>& Pieces() const { return pieces_; }

    void Draw(Painter& painter, const DrawContext& context, const Affine2& localToScreen) const override;
    // Around every piece, turned as drawn; empty while none has a picture.
    std::optional<LocalRect> LocalBounds(const DrawContext& context) const override;

private:
    std::vector<Piece> pieces_;
    // The pictures never change size, so the bounds are worked out once per scale of units.
    mutable std::optional<LocalRect> bounds_;
    mutable float boundsPixelsPerUnit_ = 0;
};

}  // namespace dv

#pragma once

#include "engine/Color.h"
#include "engine/ComponentRegistry.h"
#include "engine/Drawable.h"
#include "engine/Property.h"

namespace dv {

// A picture at its object's transform: one texture pixel is one canvas pixel
// at scale 1, so in the world a 100 px picture is one unit wide. The pivot
// (0..1 from the bottom-left corner, the centre by default) sits on the
// object's position and is the point it turns and flips about.
class SpriteRenderer : public Drawable {
public:
    static void Describe(PropertyTable<SpriteRenderer>& t);

    const std::string& Sprite() const { return sprite_.path; }
    void SetSprite(std::string resourcePath) { sprite_.path = std::move(resourcePath); }
    Color Tint() const { return color_; }
    void SetTint(Color color) { color_ = color; }
    bool FlipX() const { return flipX_; }
    void SetFlipX(bool flip) { flipX_ = flip; }
    bool FlipY() const { return flipY_; }
    void SetFlipY(bool flip) { flipY_ = flip; }
    Vector2 Pivot() const { return pivot_; }
    void SetPivot(Vector2 pivot) { pivot_ = pivot; }

    void Draw(Painter& painter, const DrawContext& context, const Affine2& localToScreen) const override;
    std::optional<LocalRect> LocalBounds(const DrawContext& context) const override;

protected:
    // Draws the picture in `tint` instead of its own colour: for pictures whose colour changes as they show.
    void DrawTinted(Painter& painter, const DrawContext& context, const Affine2& localToScreen,
                    Color tint) const;

private:
    ResourcePath sprite_;
    Color color_;
    bool flipX_ = false;
    bool flipY_ = false;
    Vector2 pivot_{0.5f, 0.5f};
};

}  // namespace dv

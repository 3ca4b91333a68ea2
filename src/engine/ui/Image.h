#pragma once

#include <optional>
#include <vector>

#include "engine/Color.h"
#include "engine/ComponentRegistry.h"
#include "engine/Drawable.h"
#include "engine/Property.h"
#include "engine/ui/ImageMesh.h"

namespace dv {

class TextureCache;

// A UI picture filling its object's RectTransform box (or, without one, shown
// at its native size about the object's origin).
//  - Simple: the picture stretched over the box.
//  - Sliced: nine-slice; the borders come from the `border` property, else from
//    a file beside the picture ("Images/UI/Panel.json": {"border": [l, t, r, b]}).
//  - Filled: the part `fillAmount` shows, horizontally, vertically or radially.
// The tint is the game's colour; a widget's state tint (a disabled button)
// multiplies it without overwriting it.
class Image : public Drawable {
public:
    enum class Type { Simple, Sliced, Filled };

    static void Describe(PropertyTable<Image>& t);

    const std::string& Sprite() const { return sprite_.path; }
    void SetSprite(std::string resourcePath) { sprite_.path = std::move(resourcePath); }
    Color GetColor() const { return color_; }
    void SetColor(Color color) { color_ = color; }
    Color StateTint() const { return stateTint_; }
    void SetStateTint(Color tint) { stateTint_ = tint; }
    Type GetType() const { return type_; }
    void SetType(Type type) { type_ = type; }
    float FillAmount() const { return fillAmount_; }
    // Clamped to 0..1 (a progress value past its end shows full, not more).
    void SetFillAmount(float amount);
    FillSettings Fill() const { return {fillMethod_, fillOrigin_, fillAmount_, fillClockwise_}; }
    void SetFill(FillMethod method, int origin = 0, bool clockwise = true) {
        fillMethod_ = method, fillOrigin_ = origin, fillClockwise_ = clockwise;
    }
    // Above 0, only the picture's pixels at least this opaque take a pointer (an island
    // on the sea, a mine on its map); 0 is the whole box.
    float AlphaHitThreshold() const { return alphaHitThreshold_; }
    void SetAlphaHitThreshold(float threshold) { alphaHitThreshold_ = threshold; }
    bool PreserveAspect() const { return preserveAspect_; }
    void SetPreserveAspect(bool on) { preserveAspect_ = on; }
    void SetBorder(SliceBorder border) { border_ = {border.left, border.top, border.right, border.bottom}; }
    // Borders in use: the property's, else the picture's own file's, else none.
    SliceBorder Border() const;

    // Sizes the object's box to the picture's pixels (the running game's textures).
    void SetNativeSize();
    void SetNativeSize(TextureCache& textures);

    // What would be drawn, in local units; empty without a picture.
    UiMesh BuildMesh(TextureCache& textures) const;

    void Draw(Painter& painter, const DrawContext& context, const Affine2& localToScreen) const override;
    std::optional<LocalRect> LocalBounds(const DrawContext& context) const override;
    bool HitsAt(Vector2 local, const DrawContext& context) const override;

private:
    std::optional<LocalRect> Box(TextureCache& textures) const;

    ResourcePath sprite_;
    Color color_;
    Color stateTint_;
    Type type_ = Type::Simple;
    FillMethod fillMethod_ = FillMethod::Horizontal;
    int fillOrigin_ = 0;
    float fillAmount_ = 1;
    bool fillClockwise_ = true;
    bool preserveAspect_ = false;
    float alphaHitThreshold_ = 0;
    std::vector<float> border_;  // left, top, right, bottom; empty: the picture's file decides
};

}  // namespace dv

DV_ENUM_NAMES(dv::Image::Type, {"Simple", dv::Image::Type::Simple}, {"Sliced", dv::Image::Type::Sliced},
              {"Filled", dv::Image::Type::Filled});
DV_ENUM_NAMES(dv::FillMethod, {"Horizontal", dv::FillMethod::Horizontal},
              {"Vertical", dv::FillMethod::Vertical}, {"Radial360", dv::FillMethod::Radial360});

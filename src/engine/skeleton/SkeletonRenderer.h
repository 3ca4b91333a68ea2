#pragma once

#include "engine/ComponentRegistry.h"
#include "engine/Drawable.h"
#include "engine/Property.h"

namespace dv {

// Draws the SkeletonAnimation of its object: every slot's attachment in draw
// order at bone chain × attachment, tinted by the skeleton's colour × the
// slot's colour, pictures from the texture cache. Its area (for taps) is the
// box around the parts of the current pose.
class SkeletonRenderer : public Drawable {
public:
    static void Describe(PropertyTable<SkeletonRenderer>& t);

    void Draw(Painter& painter, const DrawContext& context, const Affine2& localToScreen) const override;
    std::optional<LocalRect> LocalBounds(const DrawContext& context) const override;
};

}  // namespace dv

#pragma once

#include "engine/Drawable.h"
#include "engine/Handle.h"

namespace dv {

class InputField;

// The caret and the composition underline of a focused input field, drawn
// over the field's label (the field puts it on the label's object).
class InputFieldOverlay : public Drawable {
public:
    void SetField(InputField* field) { field_ = field; }

    void Draw(Painter& painter, const DrawContext& context, const Affine2& localToScreen) const override;
    // It never takes the pointer: taps go to the field.
    std::optional<LocalRect> LocalBounds(const DrawContext&) const override { return std::nullopt; }

private:
    Handle<InputField> field_;
};

}  // namespace dv

/*
 * Draws the text caret and the underline of pending IME text for a focused input field. Each Draw
 * reads the field, its label and its edit buffer afresh; buffer positions are shifted to the shown
 * part, and the label gives their boxes.
 */
#include "engine/ui/InputFieldOverlay.h"

#include <algorithm>

#include "engine/Painter.h"
#include "engine/ui/InputField.h"

namespace dv {
namespace {

// An axis-aligned local box as a screen rectangle; UI fields are not turned.
void FillLocal(Painter& painter, const Affine2& m, LocalRect r, Color color) {
    // The minimum and absolute difference keep the size positive when the matrix mirrors an axis.
    const Vector2 a = m.Apply({r.x, r.y}), b = m.Apply({r.x + r.width, r.y + r.height});
    painter.FillRect(std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y), color);
}

}  // namespace

void InputFieldOverlay::Draw(Painter& painter, const DrawContext& context, const Affine2& m) const {
    const InputField* field = field_.Get();
    if (!field || !field->Focused()) return;
    const RichTextLabel* label = field->TextComponent();
    if (!label) return;
    const TextEditBuffer& buffer = field->Buffer();
    // The label shows the buffer's text from ShownFrom() on.
    const auto shown = [field](size_t at) { return at > field->ShownFrom() ? at - field->ShownFrom() : 0; };
    // Font size 56 gives 4; below 42 the floor of 3 applies.
    const float thickness = std::max(3.f, label->FontSize() / 14);
    if (buffer.Composing()) {
        const auto from = label->CaretBox(context.textures, shown(buffer.CompositionStart()));
        const auto to =
            label->CaretBox(context.textures, shown(buffer.CompositionStart() + buffer.CompositionLength()));
        if (from && to)
            FillLocal(painter, m, {from->x, from->y - thickness, to->x - from->x, thickness},
                      label->GetColor());
    }
    // The underline is already drawn by here, so a hidden caret does not hide it.
    if (!field->CaretShown()) return;
    if (const auto caret = label->CaretBox(context.textures, shown(buffer.DisplayCaret())))
        FillLocal(painter, m, {caret->x - thickness / 2, caret->y, thickness, caret->height},
                  field->CaretColor());
}

}  // namespace dv

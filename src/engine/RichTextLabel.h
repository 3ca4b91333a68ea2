#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/Color.h"
#include "engine/ComponentRegistry.h"
#include "engine/Drawable.h"
#include "engine/Property.h"
#include "engine/RichText.h"
#include "engine/RichTextLayout.h"
#include "engine/TextKey.h"

namespace dv {

class TextCache;

enum class VerticalAlign { Top, Middle, Bottom };

// A label of rich text (see RichText.h for the tags) in the object's local
// units: on a canvas a font size of 44 is 44 canvas pixels. The text sits in
// the object's RectTransform box when it has one, else in the box `size`
// centred on the object; it wraps at the box's width when `wrap` is set and
// is aligned inside it. Without a box width or height (size 0) the label is
// as big as its text, anchored at the object's position by the alignment.
//
// Glyphs are rasterised at the size they end up on the screen, so text stays
// sharp under any scale or letterbox. Setting the same text again costs
// nothing; a label whose text changes every frame draws from cached glyphs.
class RichTextLabel : public Drawable {
public:
    static void Describe(PropertyTable<RichTextLabel>& t);

    // The text shown: the one set, or the text of the key in the language in use.
    const std::string& Text() const;
    // Sets the text as it stands; the label no longer follows a key.
    void SetText(std::string text);
    // Shows the text of `key` in the language in use, and the new language's
    // text as soon as the language changes (Languages.h).
    void SetTextKey(std::string key);
    void SetTextKey(dv::TextKey key) { SetTextKey(std::string(key.Name())); }
    const std::string& Key() const { return textKey_.key; }
    float FontSize() const { return fontSize_; }
    void SetFontSize(float size) { fontSize_ = size; }
    Color GetColor() const { return color_; }
    void SetColor(Color color) { color_ = color; }
    void SetAlpha(float alpha) { color_.a = alpha; }
    bool Bold() const { return bold_; }
    void SetBold(bool bold) { bold_ = bold; }
    TextAlign Alignment() const { return alignment_; }
    void SetAlignment(TextAlign align) { alignment_ = align; }
    VerticalAlign VerticalAlignment() const { return verticalAlignment_; }
    void SetVerticalAlignment(VerticalAlign align) { verticalAlignment_ = align; }
    Vector2 Size() const { return size_; }
    void SetSize(Vector2 size) { size_ = size; }
    bool Wrap() const { return wrap_; }
    void SetWrap(bool wrap) { wrap_ = wrap; }
    // Off: the text is shown as it stands, tags and all (a player's own text).
    bool RichTextEnabled() const { return richText_; }
    void SetRichTextEnabled(bool on) {
        richText_ = on;
        parsed_ = false;
    }
    // A zero-width box at the left edge of visible character `index` (past the
    // last one: at its right edge), as tall as its line, in local units: where
    // a caret stands. An empty label answers a line-high box where text would start.
    std::optional<LocalRect> CaretBox(TextureCache& textures, size_t index) const;
    // Outline around every glyph, in local units (0: none).
    void SetOutline(float width, Color color) { outlineWidth_ = width, outlineColor_ = color; }

    // Characters a typing reveal steps through (tags excluded, a sprite is one).
    size_t VisibleCharacterCount() const;
    // How many of them are shown; negative: all.
    int MaxVisibleCharacters() const { return maxVisible_; }
    void SetMaxVisibleCharacters(int count) { maxVisible_ = count; }

    // Where the text's letters land, in local units, laid out as they are drawn
    // at `pixelsPerUnit` (1 on a canvas, 100 in the world); and the box they
    // are meant to stay in, when the label has one on both axes. Fit checks
    // compare the two.
    std::optional<LocalRect> TextBounds(TextureCache& textures, float pixelsPerUnit) const;
    std::optional<LocalRect> Box() const;
    // The lines as laid out at `pixelsPerUnit`, in layout pixels.
    const TextLayout& Lines(TextureCache& textures, float pixelsPerUnit) const;

    void Draw(Painter& painter, const DrawContext& context, const Affine2& localToScreen) const override;
    std::optional<LocalRect> LocalBounds(const DrawContext& context) const override;

private:
    struct Block {
        const TextLayout* layout;
        float left, top;  // the layout's origin in local units
        float scale;      // layout pixels per local unit
    };
    // The box the text sits in, per axis when it has one: the object's
    // RectTransform on a canvas, else `size` centred on the object.
    struct Frame {
        std::optional<float> left, width;
        std::optional<float> bottom, height;
    };

    Frame BoxFrame() const;

    const std::vector<RichElement>& Elements() const;
    const TextLayout& LayoutAt(TextCache& text, class TextureCache& textures, float scale) const;
    TextLayout LayOutAt(TextCache& text, TextureCache& textures, int fontPx, float maxWidth) const;
    Block Place(TextCache& text, TextureCache& textures, float scale) const;

    std::string text_;
    TextKeyName textKey_;
    float fontSize_ = 44;
    Color color_;
    bool bold_ = false;
    TextAlign alignment_ = TextAlign::Center;
    VerticalAlign verticalAlignment_ = VerticalAlign::Middle;
    Vector2 size_{0, 0};
    bool wrap_ = true;
    float outlineWidth_ = 0;
    Color outlineColor_ = Color::FromBytes(0x2B, 0x1D, 0x14);
    int maxVisible_ = -1;
    bool richText_ = true;

    // Caches: the key's text follows the language; parsing follows the text;
    // layout also the size it is drawn at.
    mutable std::string keyText_;
    static constexpr std::uint64_t kNotLookedUp = ~std::uint64_t{0};
    mutable std::uint64_t keyGeneration_ = kNotLookedUp;
    mutable bool parsed_ = false;
    mutable std::vector<RichElement> elements_;
    struct LayoutKey {
        int fontPx = -1;   // as set, at the scale drawn
        int grownPx = -1;  // with the player's text size
        float maxWidth = -1;
        float boxWidth = 0, boxHeight = 0;  // 0: no box on that axis
        TextAlign align = TextAlign::Left;
        bool bold = false;
        bool operator==(const LayoutKey&) const = default;
    };
    mutable bool laidOut_ = false;
    mutable LayoutKey layoutKey_;
    mutable TextLayout layout_;
    // The text as last drawn: unchanged since then means its runs are baked.
    mutable std::optional<std::string> lastDrawn_;
};

}  // namespace dv

DV_ENUM_NAMES(dv::TextAlign, {"Left", dv::TextAlign::Left}, {"Center", dv::TextAlign::Center},
              {"Right", dv::TextAlign::Right});
DV_ENUM_NAMES(dv::VerticalAlign, {"Top", dv::VerticalAlign::Top}, {"Middle", dv::VerticalAlign::Middle},
              {"Bottom", dv::VerticalAlign::Bottom});

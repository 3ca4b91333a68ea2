/*
 * Shows plain or tagged text in a box or around the object's origin. Text() picks the words,
 * Elements() parses them, LayoutAt() breaks them into lines at a pixel size, and Place() positions
 * the block in local units for drawing, bounds and the caret. The results are cached: parsed_ and
 * laidOut_ say whether the elements and the layout still match the text, and the const methods
 * refill them on demand. Layout coordinates are pixels with y running down from the block's top;
 * local units have y running up.
 */
#include "engine/RichTextLabel.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/GameObject.h"
#include "engine/Languages.h"
#include "engine/Painter.h"
#include "engine/TextCache.h"
#include "engine/TextScale.h"
#include "engine/TextSprites.h"
#include "engine/TextureCache.h"
#include "engine/ui/RectTransform.h"

namespace dv {

DV_REGISTER_COMPONENT(RichTextLabel);

namespace {

// Layout's view of fonts plus the inline sprites' proportions.
class LabelMetrics : public FontMetrics {
public:
    LabelMetrics(const FontLibrary& fonts, TextureCache& textures) : fonts_(fonts), textures_(textures) {}
    float Advance(char32_t cp, int sizePx, bool bold) const override {
        return fonts_.Advance(cp, sizePx, bold);
    }
    float Kerning(char32_t l, char32_t r, int sizePx, bool bold) const override {
        return fonts_.Kerning(l, r, sizePx, bold);
    }
    FontLineMetrics Line(int sizePx, bool bold) const override { return fonts_.Line(sizePx, bold); }
    float SpriteAspect(std::string_view atlas, std::string_view name) const override {
        const Texture* t = textures_.Get(TextSpritePath(atlas, name));
        // A 64 by 32 picture gives 2; a missing one counts as square, so the line still has a
        // width to work with.
        return t && t->height > 0 ? static_cast<float>(t->width) / t->height : 1.f;
    }

private:
    const FontLibrary& fonts_;
    TextureCache& textures_;
};

// The share of the spare width that goes to the left of the text.
float AlignFactor(TextAlign a) {
    return a == TextAlign::Left ? 0.f : a == TextAlign::Center ? 0.5f : 1.f;
}

}  // namespace

void RichTextLabel::Describe(PropertyTable<RichTextLabel>& t) {
    using L = RichTextLabel;
    // The address of an inherited member has the base class's type, so the casts at the end of the
    // list make those members belong to L like the rest.
    t.Add("text", &L::text_)
        .Add("textKey", &L::textKey_)
        .Add("fontSize", &L::fontSize_)
        .Add("color", &L::color_)
        .Add("bold", &L::bold_)
        .Add("alignment", &L::alignment_)
        .Add("verticalAlignment", &L::verticalAlignment_)
        .Add("size", &L::size_)
        .Add("wrap", &L::wrap_)
        .Add("richText", &L::richText_)
        .Add("outlineWidth", &L::outlineWidth_)
        .Add("outlineColor", &L::outlineColor_)
        .Add("sortingLayer", static_cast<std::string L::*>(&L::sortingLayer_))
        .Add("sortingOrder", static_cast<int L::*>(&L::sortingOrder_))
        .Add("raycastTarget", static_cast<bool L::*>(&L::raycastTarget_))
        .Add("enabled", static_cast<bool L::*>(&L::enabled_));
}

const std::string& RichTextLabel::Text() const {
    if (textKey_.Empty()) return text_;
    // The table is searched again only when the language generation has changed, so calling this
    // many times a frame stays cheap.
    if (keyGeneration_ != Languages::Generation()) {
        const std::string* text = Languages::Find(textKey_.key);
        // A key without a text shows the key itself.
        std::string now = text ? *text : textKey_.key;
        keyGeneration_ = Languages::Generation();
        // Parsing and layout are dropped only if the words differ; a reload that yields the same
        // text keeps both.
        if (now != keyText_) {
            keyText_ = std::move(now);
            parsed_ = false;
            laidOut_ = false;
        }
    }
    return keyText_;
}

void RichTextLabel::SetText(std::string text) {
    // With a key set, an equal text_ is not what is on show, so the call must go on and clear the
    // key.
    if (textKey_.Empty() && text == text_) return;
    textKey_ = {};
    text_ = std::move(text);
    parsed_ = false;
    laidOut_ = false;
}

void RichTextLabel::SetTextKey(std::string key) {
    if (key == textKey_.key) return;
    textKey_.key = std::move(key);
    keyGeneration_ = kNotLookedUp;
    // Dropped here as well as in Text(), which compares with keyText_ only: going from a key to a
    // fixed text and back to that key finds keyText_ unchanged while the elements still belong to
    // the fixed text.
    parsed_ = false;
    laidOut_ = false;
}

const std::vector<RichElement>& RichTextLabel::Elements() const {
    // Text() has to run before the check, since it may clear parsed_ after a language change.
    const std::string& shown = Text();
    if (!parsed_) {
        elements_ = richText_ ? ParseRichText(shown) : PlainTextElements(shown);
        parsed_ = true;
        laidOut_ = false;
    }
    return elements_;
}

size_t RichTextLabel::VisibleCharacterCount() const {
    return dv::VisibleCharacterCount(Elements());
}

RichTextLabel::Frame RichTextLabel::BoxFrame() const {
    // A RectTransform decides the box and size_ is then ignored. Otherwise size_ is centred on the
    // origin, and a side that isn't positive stays unset: (200, 0) gives left -100, width 200 and
    // no height.
    if (const auto* rect = GetGameObject().GetComponent<RectTransform>()) {
        const LocalRect r = rect->Rect();
        return {r.x, r.width, r.y, r.height};
    }
    Frame f;
    if (size_.x > 0) f.left = -size_.x / 2, f.width = size_.x;
    if (size_.y > 0) f.bottom = -size_.y / 2, f.height = size_.y;
    return f;
}

TextLayout RichTextLabel::LayOutAt(TextCache& text, TextureCache& textures, int fontPx,
                                   float maxWidth) const {
    LabelMetrics metrics(text.Fonts(), textures);
    TextLayoutOptions options{static_cast<float>(fontPx), maxWidth, alignment_};
    if (!bold_) return LayOutRichText(Elements(), metrics, options);
    // Bold is set on a copy, so the cached elements keep the weights their tags gave them and
    // switching bold_ needs no new parse.
    auto bolded = Elements();
    for (auto& e : bolded) e.style.bold = true;
    return LayOutRichText(bolded, metrics, options);
}

const TextLayout& RichTextLabel::LayoutAt(TextCache& text, TextureCache& textures, float scale) const {
    const Frame frame = BoxFrame();
    const int fontPx = std::max(1, static_cast<int>(std::lround(fontSize_ * scale)));
    // Everything besides the text that shapes the layout belongs in this key; a value left out
    // would let an old layout survive its change. A width or height of 0 stands for no limit in
    // the fit test.
    const LayoutKey key{fontPx,
                        std::max(fontPx, static_cast<int>(std::lround(fontSize_ * scale * TextScale()))),
                        wrap_ && frame.width && *frame.width > 0 ? *frame.width * scale : 0.f,
                        frame.width ? *frame.width * scale : 0.f,
                        frame.height ? *frame.height * scale : 0.f,
                        alignment_,
                        bold_};
    if (!laidOut_ || !(key == layoutKey_)) {
        // The player's larger text where it still fits the box, else the
        // largest size between that and the label's own that does.
        const auto fits = [&](const TextLayout& layout) {
            // Half a pixel of tolerance keeps rounding from rejecting text that just fills the
            // box.
            constexpr float kSlack = 0.5f;
            return (key.boxWidth <= 0 || layout.width <= key.boxWidth + kSlack) &&
                   (key.boxHeight <= 0 || layout.height <= key.boxHeight + kSlack);
        };
        layout_ = LayOutAt(text, textures, key.grownPx, key.maxWidth);
        if (key.grownPx > key.fontPx && !fits(layout_)) {
            // The grown size has just failed, so the search covers the sizes below it. The label's
            // own size is the fallback and is accepted even if it doesn't fit.
            int low = key.fontPx, high = key.grownPx - 1;
            TextLayout best = LayOutAt(text, textures, low, key.maxWidth);
            while (low < high) {
                // Rounding up makes low = mid always advance. From 20 to 25 the first try is 23;
                // if it fits, 24 is next, and if that fails high drops to 23 and the search ends
                // there.
                const int mid = (low + high + 1) / 2;
                TextLayout tried = LayOutAt(text, textures, mid, key.maxWidth);
                if (fits(tried)) {
                    low = mid;
                    best = std::move(tried);
                } else {
                    high = mid - 1;
                }
            }
            layout_ = std::move(best);
        }
        layoutKey_ = key;
        // Set last, because Elements() clears it when it parses during the layout above.
        laidOut_ = true;
    }
    return layout_;
}

RichTextLabel::Block RichTextLabel::Place(TextCache& text, TextureCache& textures, float scale) const {
    // The block points at the cached layout, so a later call with another scale overwrites what it
    // refers to.
    const TextLayout& layout = LayoutAt(text, textures, scale);
    const Frame frame = BoxFrame();
    // The layout is in pixels at the given scale; the block's size in local units:
    const float w = layout.width / scale, h = layout.height / scale;
    const float a = AlignFactor(alignment_);
    float left;
    // A box from -100 with width 200 and centred text 80 wide starts the block at -100 + 120 * 0.5
    // = -40.
    if (frame.width) {
        // Wrapped text is aligned line by line inside the box already.
        left = *frame.left + (wrap_ ? 0.f : (*frame.width - w) * a);
    } else {
        left = -w * a;
    }
    const float v = verticalAlignment_ == VerticalAlign::Top      ? 0.f
                    : verticalAlignment_ == VerticalAlign::Middle ? 0.5f
                                                                  : 1.f;
    float top;
    if (frame.height) {
        // A box from -50 with height 100 and a block 20 high, centred, has its top at -50 + 100 -
        // 80 * 0.5 = 10, so the text spans 10 down to -10.
        top = *frame.bottom + *frame.height - (*frame.height - h) * v;
    } else {
        // Without a box height, top alignment hangs the block below the origin and bottom
        // alignment stands it on the origin.
        top = h * v;
    }
    return {&layout, left, top, scale};
}

std::optional<LocalRect> RichTextLabel::CaretBox(TextureCache& textures, size_t index) const {
    TextCache& text = textures.Text();
    // At scale 1 a layout pixel equals a local unit, so the positions below need no division.
    const Block b = Place(text, textures, 1.f);
    const TextLayout& layout = *b.layout;
    const LaidLine* line = layout.lines.empty() ? nullptr : &layout.lines.front();
    float x = line ? line->left : 0;
    for (const LaidRun& run : layout.runs) {
        if (run.text.empty()) continue;
        const size_t first = run.firstVisible;
        if (index < first) break;
        // An index just past a run gives the end of its last glyph for now, and a following run
        // that starts there takes over. With "ab" and "cd" in two runs, index 2 ends at the left
        // edge of c and index 4 at the right edge of d; larger indexes stay at that end too.
        const size_t at = index - first;
        if (at < run.glyphX.size()) {
            x = run.x + run.glyphX[at];
        } else {
            x = run.x + run.glyphX.back() + text.Fonts().Advance(run.text.back(), run.sizePx, run.bold);
        }
        // A run carries no line number, so its line is the one whose height contains the baseline.
        for (const LaidLine& l : layout.lines)
            if (run.baseline >= l.top && run.baseline <= l.top + l.height) line = &l;
        if (at < run.glyphX.size()) break;
    }
    if (!line) {  // no text yet: a caret of one line's height where the text would start
        const float h = text.Fonts().Line(std::max(1, static_cast<int>(fontSize_)), bold_).lineSkip;
        const float v = verticalAlignment_ == VerticalAlign::Top      ? 0.f
                        : verticalAlignment_ == VerticalAlign::Middle ? 0.5f
                                                                      : 1.f;
        const float top = size_.y > 0 ? size_.y / 2 - (size_.y - h) * v : h * v;
        return LocalRect{b.left, top - h, 0, h};
    }
    // A rectangle's y is its bottom edge, hence the line's height is subtracted along with its
    // top.
    return LocalRect{b.left + x, b.top - line->top - line->height, 0, line->height};
}

std::optional<LocalRect> RichTextLabel::TextBounds(TextureCache& textures, float pixelsPerUnit) const {
    if (Text().empty()) return std::nullopt;
    const Block b = Place(textures.Text(), textures, pixelsPerUnit);
    const TextLayout& layout = *b.layout;
    if (layout.lines.empty()) return std::nullopt;
    float left = layout.lines.front().left, right = left;
    for (const LaidLine& line : layout.lines) {
        left = std::min(left, line.left);
        right = std::max(right, line.left + line.width);
    }
    // Up and down, what the letters cover, not the font's line spacing: an
    // ideograph or a capital with its descender spans about 0.9 of the size
    // above the baseline and 0.2 below, in every font the game uses.
    float top = layout.height, bottom = 0;
    for (const LaidRun& run : layout.runs) {
        // A run of size 50 with its baseline at 40 covers from -6 to 51, a little beyond its line
        // if need be.
        top = std::min(top, run.baseline - 0.92f * run.sizePx);
        bottom = std::max(bottom, run.baseline + 0.22f * run.sizePx);
    }
    for (const LaidSprite& sprite : layout.sprites) {
        top = std::min(top, sprite.y);
        bottom = std::max(bottom, sprite.y + sprite.height);
    }
    if (bottom <= top) return std::nullopt;
    return LocalRect{b.left + left / b.scale, b.top - bottom / b.scale, (right - left) / b.scale,
                     (bottom - top) / b.scale};
}

const TextLayout& RichTextLabel::Lines(TextureCache& textures, float pixelsPerUnit) const {
    return *Place(textures.Text(), textures, pixelsPerUnit).layout;
}

std::optional<LocalRect> RichTextLabel::Box() const {
    const Frame frame = BoxFrame();
    if (!frame.width || !frame.height) return std::nullopt;
    return LocalRect{*frame.left, *frame.bottom, *frame.width, *frame.height};
}

std::optional<LocalRect> RichTextLabel::LocalBounds(const DrawContext& context) const {
    const Frame frame = BoxFrame();
    // A complete box answers without any layout.
    if (frame.width && frame.height)
        return LocalRect{*frame.left, *frame.bottom, *frame.width, *frame.height};
    if (Text().empty()) return std::nullopt;
    // Laid out at a picture's pixel density: 100 px a unit in the world, 1 on a canvas.
    const Block b = Place(context.textures.Text(), context.textures, context.pixelsPerUnit);
    // A box side the label has is the box's; otherwise the text's own extent.
    const float w = frame.width ? *frame.width : b.layout->width / b.scale;
    const float h = frame.height ? *frame.height : b.layout->height / b.scale;
    const float left = frame.left ? *frame.left : b.left;
    const float bottom = frame.bottom ? *frame.bottom : b.top - h;
    return LocalRect{left, bottom, w, h};
}

void RichTextLabel::Draw(Painter& painter, const DrawContext& context, const Affine2& m) const {
    // Text() also notices a language change and drops the old layout, so it comes before Place().
    if (Text().empty() || color_.a <= 0) return;
    const Vector2 right = m.ApplyVector({1, 0});
    // The length of the transformed x axis is the object's scale, and its direction gives the
    // rotation used below.
    const float sx = right.Length();
    const float boxScale = painter.Box().Scale();
    if (sx <= 0 || boxScale <= 0) return;
    TextCache& text = context.textures.Text();
    text.Trim();
    // One local unit is this many output pixels: glyphs are made at that size.
    const float scale = sx * boxScale;
    const Block block = Place(text, context.textures, scale);
    const TextLayout& layout = *block.layout;
    const float degrees = static_cast<float>(std::atan2(right.y, right.x) * 180 / std::numbers::pi);
    // A negative maxVisible_ shows everything.
    const size_t shown = maxVisible_ < 0 ? layout.visibleCount : static_cast<size_t>(maxVisible_);
    const bool partial = shown < layout.visibleCount;
    // Whole lines are used once the same text is drawn a second time in full. Text still being
    // revealed or changing at every draw goes glyph by glyph, which spares making a line texture
    // for each state. The comparison must precede the update of lastDrawn_.
    const bool bake = !partial && lastDrawn_ && *lastDrawn_ == Text();
    lastDrawn_ = Text();

    // Layout pixels (x right, y down from the block's top) to screen canvas pixels.
    auto toScreen = [&](float x, float y) {
        const Vector2 p = m.Apply({block.left + x / scale, block.top - y / scale});
        return PixelPoint{p.x, p.y};
    };
    auto draw = [&](const Texture& t, float x, float y, Color tint) {
        TextureDraw d;
        d.at = toScreen(x, y);
        // Textures are in output pixels and the painter's sizes in canvas units: at a box scale of
        // 2, a texture 40 pixels wide is drawn 20 units wide.
        d.width = t.width / boxScale;
        d.height = t.height / boxScale;
        d.pivot = {0, 0};
        d.clockwiseDegrees = degrees;
        d.tint = tint;
        painter.Draw(t, d);
    };

    // A wanted outline never rounds away: a width that comes to 0.2 pixels still gets 1.
    const int outlinePx =
        outlineWidth_ > 0 ? std::max(1, static_cast<int>(std::lround(outlineWidth_ * scale))) : 0;
    auto drawRuns = [&](int outline, bool isOutline) {
        for (const LaidRun& run : layout.runs) {
            Color tint = color_;
            // The label's alpha multiplies the tag's, so fading the label fades coloured words
            // too: 0.5 of 0.5 gives 0.25.
            if (run.color) tint = {run.color->r, run.color->g, run.color->b, run.color->a * color_.a};
            if (isOutline)
                tint = {outlineColor_.r, outlineColor_.g, outlineColor_.b, outlineColor_.a * tint.a};
            if (tint.a <= 0) continue;
            const float ascent = text.Fonts().Line(run.sizePx, run.bold).ascent;
            const float top = run.baseline - ascent;
            if (bake) {
                if (const auto* line = text.GetLine(run, outline))
                    draw(line->texture, run.x + line->offsetX, top + line->offsetY, tint);
                continue;
            }
            for (size_t i = 0; i < run.text.size(); ++i) {
                // Indexes rise within a run, so the first hidden glyph ends it; later runs make
                // the same check themselves.
                if (run.firstVisible + i >= shown) break;
                const auto* g = text.GetGlyph(run.text[i], run.sizePx, run.bold, outline);
                if (!g || !g->texture.sdl) continue;
                // Rounding puts each glyph a whole number of pixels from the start of its run.
                draw(g->texture, run.x + std::lround(run.glyphX[i]) + g->offsetX, top + g->offsetY, tint);
            }
        }
    };
    // All outlines go down before any fill, so the outline of one letter can't cover its
    // neighbour.
    if (outlinePx > 0) drawRuns(outlinePx, true);
    drawRuns(0, false);

    for (const LaidSprite& s : layout.sprites) {
        // Sprites count as characters in a reveal and wait for their turn like letters.
        if (s.visibleIndex >= shown) continue;
        const Texture* t = context.textures.Get(TextSpritePath(s.atlas, s.name));
        if (!t) continue;
        TextureDraw d;
        d.at = toScreen(s.x, s.y);
        d.width = s.width / boxScale;
        d.height = s.height / boxScale;
        d.pivot = {0, 0};
        d.clockwiseDegrees = degrees;
        // Sprites keep their own colours and take only the alpha of the label and of the tag
        // around them.
        d.tint = {1, 1, 1, color_.a * (s.color ? s.color->a : 1.f)};
        painter.Draw(*t, d);
    }
}

}  // namespace dv

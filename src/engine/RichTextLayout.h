#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/RichText.h"

namespace dv {

enum class TextAlign { Left, Center, Right };

struct FontLineMetrics {
    float ascent = 0;    // baseline to the top of the tallest glyph
    float descent = 0;   // baseline to the bottom, positive
    float lineSkip = 0;  // baseline to baseline
};

// What layout needs to know about fonts and inline sprites. The renderer
// answers from SDL_ttf; tests answer with fixed numbers.
class FontMetrics {
public:
    virtual ~FontMetrics() = default;
    virtual float Advance(char32_t cp, int sizePx, bool bold) const = 0;
    virtual float Kerning(char32_t /*left*/, char32_t /*right*/, int /*sizePx*/, bool /*bold*/) const {
        return 0;
    }
    virtual FontLineMetrics Line(int sizePx, bool bold) const = 0;
    // Width over height of an inline sprite; the sprite is drawn at text height.
    virtual float SpriteAspect(std::string_view /*atlas*/, std::string_view /*name*/) const { return 1.f; }
};

struct TextLayoutOptions {
    float fontSize = 36;  // the label's size in pixels; <size=…> tags are relative to it
    float maxWidth = 0;   // wrap width in pixels; 0 or less: break only at line breaks
    TextAlign align = TextAlign::Left;
};

// A stretch of one style on one line; glyph i sits at x + glyphX[i].
struct LaidRun {
    std::u32string text;
    std::vector<float> glyphX;
    float x = 0;
    float baseline = 0;  // from the top of the block
    int sizePx = 0;
    bool bold = false;
    std::optional<Color> color;
    size_t firstVisible = 0;  // visible index of text[0] (see VisibleCharacterCount)
};

struct LaidSprite {
    std::string atlas, name;
    float x = 0, y = 0, width = 0, height = 0;  // y: top, from the top of the block
    std::optional<Color> color;
    size_t visibleIndex = 0;
};

struct LaidLine {
    float top = 0, height = 0, baseline = 0;  // baseline from the block's top
    float left = 0, width = 0;                // after alignment; trailing spaces not counted
    std::u32string text;                      // the line's characters, sprites as U+FFFC
    bool cutsWord = false;                    // wrapped inside a word too wide for the line
};

struct TextLayout {
    std::vector<LaidLine> lines;
    std::vector<LaidRun> runs;
    std::vector<LaidSprite> sprites;
    float width = 0;   // the widest line
    float height = 0;  // top of the first line to the bottom of the last
    size_t visibleCount = 0;
};

TextLayout LayOutRichText(const std::vector<RichElement>& elements, const FontMetrics& metrics,
                          const TextLayoutOptions& options);

}  // namespace dv

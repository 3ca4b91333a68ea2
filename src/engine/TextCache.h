#pragma once

#include <cstddef>
#include <list>
#include <map>
#include <string>
#include <tuple>
#include <unordered_map>

#include "engine/FontLibrary.h"
#include "engine/TextureCache.h"

struct SDL_Renderer;
struct SDL_Surface;

namespace dv {

struct LaidRun;

// Everything text needs on one renderer: the fonts, one white texture per
// glyph (size, weight, outline) and whole runs of text baked into one
// texture each. Labels tint the white pictures with their colour.
//
// Glyphs are what a label whose text changes every frame draws from: a
// money label costs a few copies of cached digits, never a font render.
// A label whose text stays the same draws its runs baked, one copy a run.
// Both are built from the same glyph pictures at the same places, so a label
// looks the same whichever way it is drawn.
class TextCache {
public:
    struct Glyph {
        Texture texture;  // empty for a glyph with no ink (a space)
        SDL_Surface* surface = nullptr;
        int offsetX = 0;  // picture's left edge from the pen position
        int offsetY = 0;  // picture's top from (baseline − ascent)
    };
    struct Line {
        Texture texture;
        int offsetX = 0;  // picture's left edge from the run's x
        int offsetY = 0;  // picture's top from (baseline − ascent)
    };
    struct Counters {
        size_t glyphsRendered = 0;
        size_t linesBaked = 0;
    };

    // Chinese text at several sizes, with and without outline, reaches
    // thousands of glyphs; past `maxGlyphs` they are all let go and made
    // again as labels ask for them.
    static constexpr size_t kDefaultMaxGlyphs = 2048;

    explicit TextCache(SDL_Renderer* renderer, size_t maxGlyphs = kDefaultMaxGlyphs);
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    FontLibrary& Fonts() { return fonts_; }
    const FontLibrary& Fonts() const { return fonts_; }

    // Null when there is no font.
    const Glyph* GetGlyph(char32_t cp, int sizePx, bool bold, int outlinePx = 0);
    // Null when the run shows no ink or there is no font. Kept while it is
    // among the most recently used lines.
    const Line* GetLine(const LaidRun& run, int outlinePx = 0);

    // Lets go of every glyph when there are too many. Called by a label
    // before it draws, when no glyph picture is in use.
    void Trim();
    size_t GlyphCount() const { return glyphs_.size(); }

    const Counters& Stats() const { return counters_; }

private:
    using GlyphKey = std::tuple<char32_t, int, bool, int>;
    struct LineEntry {
        std::string key;
        Line line;
    };

    void Release(Texture& texture);
    void ReleaseGlyphs();

    SDL_Renderer* renderer_;
    size_t maxGlyphs_;
    FontLibrary fonts_;
    std::map<GlyphKey, Glyph> glyphs_;
    std::list<LineEntry> lines_;  // most recently used first
    std::unordered_map<std::string, std::list<LineEntry>::iterator> lineIndex_;
    Counters counters_;
};

}  // namespace dv

#include "engine/TextCache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "engine/RichTextLayout.h"
#include "engine/Utf8.h"

namespace dv {

namespace {

// Enough for every label on screen and the dialogs kept behind them; a label
// that falls out is baked again the next time it is drawn unchanged.
constexpr size_t kMaxLines = 512;

Texture MakeTexture(SDL_Renderer* renderer, SDL_Surface* surface) {
    Texture t;
    t.sdl = SDL_CreateTextureFromSurface(renderer, surface);
    if (!t.sdl) return {};
    SDL_SetTextureBlendMode(t.sdl, SDL_BLENDMODE_BLEND);
    t.width = surface->w;
    t.height = surface->h;
    return t;
}

}  // namespace

TextCache::TextCache(SDL_Renderer* renderer, size_t maxGlyphs) : renderer_(renderer), maxGlyphs_(maxGlyphs) {}

TextCache::~TextCache() {
    ReleaseGlyphs();
    for (auto& entry : lines_) Release(entry.line.texture);
}

void TextCache::Trim() {
    if (glyphs_.size() > maxGlyphs_) ReleaseGlyphs();
}

void TextCache::ReleaseGlyphs() {
    for (auto& [key, g] : glyphs_) {
        Release(g.texture);
        SDL_FreeSurface(g.surface);
    }
    glyphs_.clear();
}

void TextCache::Release(Texture& texture) {
    if (texture.sdl) SDL_DestroyTexture(texture.sdl);
    texture = {};
}

const TextCache::Glyph* TextCache::GetGlyph(char32_t cp, int sizePx, bool bold, int outlinePx) {
    const GlyphKey key{cp, sizePx, bold, outlinePx};
    if (auto it = glyphs_.find(key); it != glyphs_.end()) return &it->second;
    TTF_Font* font = fonts_.Font(sizePx, bold, outlinePx);
    TTF_Font* plain = fonts_.Font(sizePx, bold);
    if (!font || !plain) return nullptr;
    Glyph g;
    int minX = 0;
    TTF_GlyphMetrics32(plain, cp, &minX, nullptr, nullptr, nullptr, nullptr);
    // SDL_ttf starts the picture at the pen, or at the ink when it reaches
    // left of the pen; an outline widens it by the stroke on every side.
    g.offsetX = std::min(0, minX) - outlinePx;
    g.offsetY = -outlinePx;
    if (cp != U' ' && cp != U'\t' && cp != 0x3000) {
        g.surface = TTF_RenderGlyph32_Blended(font, cp, SDL_Color{255, 255, 255, 255});
        if (g.surface) g.texture = MakeTexture(renderer_, g.surface);
    }
    ++counters_.glyphsRendered;
    return &glyphs_.emplace(key, g).first->second;
}

const TextCache::Line* TextCache::GetLine(const LaidRun& run, int outlinePx) {
    std::string key = std::to_string(run.sizePx) + (run.bold ? "b" : "r") + std::to_string(outlinePx) + ":";
    key += utf8::Encode(run.text);
    if (auto it = lineIndex_.find(key); it != lineIndex_.end()) {
        lines_.splice(lines_.begin(), lines_, it->second);
        return &lines_.front().line;
    }
    // The picture spans every glyph's picture, placed where layout put it.
    int left = 0, right = 0, top = 0, bottom = 0;
    bool any = false;
    std::vector<const Glyph*> glyphs(run.text.size());
    for (size_t i = 0; i < run.text.size(); ++i) {
        glyphs[i] = GetGlyph(run.text[i], run.sizePx, run.bold, outlinePx);
        if (!glyphs[i] || !glyphs[i]->surface) continue;
        const int x = static_cast<int>(std::lround(run.glyphX[i])) + glyphs[i]->offsetX;
        const int y = glyphs[i]->offsetY;
        if (!any) left = x, right = x + glyphs[i]->surface->w, top = y, bottom = y + glyphs[i]->surface->h;
        left = std::min(left, x);
        right = std::max(right, x + glyphs[i]->surface->w);
        top = std::min(top, y);
        bottom = std::max(bottom, y + glyphs[i]->surface->h);
        any = true;
    }
    if (!any) return nullptr;
    SDL_Surface* canvas =
        SDL_CreateRGBSurfaceWithFormat(0, right - left, bottom - top, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!canvas) return nullptr;
    // Transparent white underneath, so blending a glyph's soft edge onto it
    // keeps the edge white instead of darkening it towards black.
    SDL_FillRect(canvas, nullptr, SDL_MapRGBA(canvas->format, 255, 255, 255, 0));
    for (size_t i = 0; i < run.text.size(); ++i) {
        if (!glyphs[i] || !glyphs[i]->surface) continue;
        SDL_Rect dst{static_cast<int>(std::lround(run.glyphX[i])) + glyphs[i]->offsetX - left,
                     glyphs[i]->offsetY - top, 0, 0};
        SDL_SetSurfaceBlendMode(glyphs[i]->surface, SDL_BLENDMODE_BLEND);
        SDL_BlitSurface(glyphs[i]->surface, nullptr, canvas, &dst);
    }
    Line line{MakeTexture(renderer_, canvas), left, top};
    SDL_FreeSurface(canvas);
    if (!line.texture.sdl) return nullptr;
    ++counters_.linesBaked;
    lines_.push_front({key, line});
    lineIndex_[key] = lines_.begin();
    if (lines_.size() > kMaxLines) {
        Release(lines_.back().line.texture);
        lineIndex_.erase(lines_.back().key);
        lines_.pop_back();
    }
    return &lines_.front().line;
}

}  // namespace dv

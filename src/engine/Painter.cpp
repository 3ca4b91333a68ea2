/*
 * Draws pictures, triangles and filled rectangles through SDL, turning canvas coordinates into
 * output pixels with the letterbox just before each call. DrawMapped takes a map apart into size,
 * angle and flips for Draw, or sends a turned picture through DrawTurned to DrawMesh as two
 * triangles. Tint is stored on the SDL texture and the clip on the renderer, so both outlast a
 * call: each textured draw sets the modulation again, and a clip holds until the next SetClip.
 */
#include "engine/Painter.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "engine/TextureCache.h"

namespace dv {

void Painter::Draw(const Texture& texture, const TextureDraw& d) const {
    if (!texture.sdl || d.tint.a <= 0) return;
    const float s = box_.Scale();
    const float w = d.width * s;
    const float h = d.height * s;
    // SDL flips the picture inside its rectangle, so the pivot must be mirrored too or the picture
    // would shift. At scale 1, a width of 100 with pivot.x 0.2 and flipX gives px 0.8: the
    // rectangle starts 80 left of `at`, and the picture's own 0.2 point still lands on `at`.
    const float px = d.flipX ? 1 - d.pivot.x : d.pivot.x;
    const float py = d.flipY ? 1 - d.pivot.y : d.pivot.y;
    const PixelPoint at = box_.CanvasToOutput(d.at);
    const SDL_FRect dst{at.x - px * w, at.y - py * h, w, h};
    // SDL measures the turning centre from the rectangle's top-left corner, not from the output's.
    const SDL_FPoint centre{px * w, py * h};
    const SDL_Rect src{d.srcX, d.srcY, d.srcWidth, d.srcHeight};
    const int flip = (d.flipX ? SDL_FLIP_HORIZONTAL : 0) | (d.flipY ? SDL_FLIP_VERTICAL : 0);
    SDL_SetTextureColorMod(texture.sdl, d.tint.R8(), d.tint.G8(), d.tint.B8());
    SDL_SetTextureAlphaMod(texture.sdl, d.tint.A8());
    SDL_RenderCopyExF(renderer_, texture.sdl, d.srcWidth > 0 && d.srcHeight > 0 ? &src : nullptr, &dst,
                      d.clockwiseDegrees, &centre, static_cast<SDL_RendererFlip>(flip));
}

void Painter::DrawMapped(const Texture& texture, const Affine2& m, Vector2 pivot, bool flipX, bool flipY,
                         Color tint) const {
    // The screen images of the picture's axes. Texture rows run down the
    // picture, which is its -y.
    const Vector2 right = m.ApplyVector({1, 0});
    const Vector2 down = m.ApplyVector({0, -1});
    const float sx = right.Length();
    const float sy = down.Length();
    if (sx == 0 || sy == 0) return;
    if (right.y != 0 || down.x != 0) {
        // Turned: two textured triangles. SDL's software renderer would
        // otherwise build a turned copy of the whole picture for every draw.
        DrawTurned(texture, m, pivot, flipX, flipY, tint);
        return;
    }
    // SDL turns clockwise on a y-down screen and draws texture rows along the
    // turned +y; if "down" lands on the other side, the map mirrors.
    const bool mirrored = right.x * down.y - right.y * down.x < 0;
    TextureDraw d;
    d.at = {m.tx, m.ty};
    d.width = texture.width * sx;
    d.height = texture.height * sy;
    // The caller's pivot counts up from the bottom edge, while TextureDraw counts down from the
    // top.
    d.pivot = {pivot.x, 1 - pivot.y};
    // Turned maps have left above, so this is a half turn or none. A map that mirrors left to
    // right has right (-2, 0) and down (0, 2): the angle is 180 and `mirrored` is true, and the
    // added vertical flip cancels the half turn's upside-down part, leaving only the sideways
    // mirror.
    d.clockwiseDegrees = static_cast<float>(std::atan2(right.y, right.x) * 180 / std::numbers::pi);
    d.flipX = flipX;
    d.flipY = flipY != mirrored;
    d.tint = tint;
    Draw(texture, d);
}

void Painter::DrawTurned(const Texture& texture, const Affine2& m, Vector2 pivot, bool flipX, bool flipY,
                         Color tint) const {
    const auto w = static_cast<float>(texture.width), h = static_cast<float>(texture.height);
    // Local corners with the pivot at the origin and y up: a 100 by 50 picture with pivot (0.5, 0)
    // spans x -50 to 50 and y 0 to 50, so its top row lies at bottom + h.
    const float left = -pivot.x * w, bottom = -pivot.y * h;
    const float u0 = flipX ? 1.f : 0.f, u1 = 1 - u0;
    const float v0 = flipY ? 1.f : 0.f, v1 = 1 - v0;  // v0 at the picture's top row
    const auto at = [&m](float x, float y) {
        const Vector2 p = m.Apply({x, y});
        return PixelPoint{p.x, p.y};
    };
    const MeshVertex corners[] = {
        {at(left, bottom + h), {u0, v0}},
        {at(left + w, bottom + h), {u1, v0}},
        {at(left + w, bottom), {u1, v1}},
        {at(left, bottom), {u0, v1}},
    };
    static constexpr int kQuad[] = {0, 1, 2, 0, 2, 3};
    DrawMesh(texture, corners, kQuad, tint);
}

void Painter::FillRect(float x, float y, float width, float height, Color color) const {
    const PixelPoint at = box_.CanvasToOutput({x, y});
    const SDL_FRect rect{at.x, at.y, width * box_.Scale(), height * box_.Scale()};
    // Without blending, a translucent colour would overwrite what is beneath it instead of mixing
    // with it.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, color.R8(), color.G8(), color.B8(), color.A8());
    SDL_RenderFillRectF(renderer_, &rect);
}

void Painter::DrawMesh(const Texture& texture, std::span<const MeshVertex> vertices,
                       std::span<const int> indices, Color tint) const {
    if (!texture.sdl || tint.a <= 0 || indices.empty()) return;
    std::vector<SDL_Vertex> out;
    out.reserve(vertices.size());
    const SDL_Color colour{tint.R8(), tint.G8(), tint.B8(), tint.A8()};
    for (const MeshVertex& v : vertices) {
        const PixelPoint at = box_.CanvasToOutput(v.at);
        out.push_back({{at.x, at.y}, colour, {v.uv.x, v.uv.y}});
    }
    // The tint travels in the vertex colours here, so the modulation an earlier Draw left on the
    // texture is put back to neutral.
    SDL_SetTextureColorMod(texture.sdl, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture.sdl, 255);
    SDL_RenderGeometry(renderer_, texture.sdl, out.data(), static_cast<int>(out.size()), indices.data(),
                       static_cast<int>(indices.size()));
}

ClipRect ClipRect::Intersect(const ClipRect& o) const {
    ClipRect r{std::max(left, o.left), std::max(top, o.top), std::min(right, o.right),
               std::min(bottom, o.bottom)};
    // Areas that do not meet would come out with right before left. Spans 0 to 10 and 20 to 30
    // give left 20 and right 10, and right is raised to 20, making the width zero rather than
    // negative.
    if (r.right < r.left) r.right = r.left;
    if (r.bottom < r.top) r.bottom = r.top;
    return r;
}

ClipRect ClipRect::Around(const Affine2& m, float x, float y, float width, float height) {
    const Vector2 corners[] = {m.Apply({x, y}), m.Apply({x + width, y}), m.Apply({x, y + height}),
                               m.Apply({x + width, y + height})};
    // Starts from a real corner, because a box starting at zero would always take in the canvas
    // origin. All four corners are needed, since after a turn any of them can be the outermost.
    ClipRect box{corners[0].x, corners[0].y, corners[0].x, corners[0].y};
    for (const Vector2& p : corners) {
        box.left = std::min(box.left, p.x);
        box.right = std::max(box.right, p.x);
        box.top = std::min(box.top, p.y);
        box.bottom = std::max(box.bottom, p.y);
    }
    return box;
}

void Painter::SetClip(const std::optional<ClipRect>& clip) const {
    if (!clip) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        return;
    }
    const PixelPoint a = box_.CanvasToOutput({clip->left, clip->top});
    const PixelPoint b = box_.CanvasToOutput({clip->right, clip->bottom});
    // Rounds outward so that partly covered edge pixels stay visible: output edges 10.4 and 20.2
    // become 10 and 21, a width of 11.
    const int x = static_cast<int>(std::floor(a.x));
    const int y = static_cast<int>(std::floor(a.y));
    // SDL reads an empty clip as "no clip"; a one-pixel sliver off the left edge hides all instead.
    SDL_Rect r{x, y, static_cast<int>(std::ceil(b.x)) - x, static_cast<int>(std::ceil(b.y)) - y};
    if (r.w <= 0 || r.h <= 0) r = {-2, -2, 1, 1};
    SDL_RenderSetClipRect(renderer_, &r);
}

}  // namespace dv

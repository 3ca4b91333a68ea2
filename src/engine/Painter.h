#pragma once

#include <optional>
#include <span>

#include "engine/Affine2.h"
#include "engine/Color.h"
#include "engine/Letterbox.h"
#include "engine/Vector.h"

struct SDL_Renderer;

namespace dv {

struct Texture;

// How one picture is placed on the canvas. `pivot` is the point of the
// picture (0..1 from its top-left corner) that lands on `at`, and the one it
// turns about; a flipped picture mirrors about its pivot.
struct TextureDraw {
    PixelPoint at;    // screen canvas pixels
    float width = 0;  // canvas pixels
    float height = 0;
    PixelPoint pivot{0.5f, 0.5f};
    float clockwiseDegrees = 0;
    bool flipX = false;
    bool flipY = false;
    Color tint;
    // Part of the texture to draw, in texture pixels; zero size = all of it.
    int srcX = 0, srcY = 0, srcWidth = 0, srcHeight = 0;
};

// A corner of a textured triangle: where it lands (screen canvas pixels) and
// the texture point it shows (0..1, v down the picture).
struct MeshVertex {
    PixelPoint at;
    Vector2 uv;
};

// An axis-aligned area in screen canvas pixels; drawing outside it is cut off.
struct ClipRect {
    float left = 0, top = 0, right = 0, bottom = 0;
    bool Contains(PixelPoint p) const { return p.x >= left && p.x <= right && p.y >= top && p.y <= bottom; }
    ClipRect Intersect(const ClipRect& o) const;
    bool Overlaps(const ClipRect& o) const {
        return right >= o.left && left <= o.right && bottom >= o.top && top <= o.bottom;
    }
    // The screen box around a local rectangle (corner x, y) that `m` maps to the screen, turned or not.
    static ClipRect Around(const Affine2& m, float x, float y, float width, float height);
    bool operator==(const ClipRect&) const = default;
};

// Draws in screen canvas pixels; the letterbox turns them into output pixels.
class Painter {
public:
    Painter(SDL_Renderer* renderer, Letterbox box) : renderer_(renderer), box_(box) {}

    void Draw(const Texture& texture, const TextureDraw& draw) const;
    // A whole picture placed by a map from its own pixels (y up, origin at the
    // pivot, 0..1 from its bottom-left corner) to screen canvas pixels: how
    // sprites and skeleton parts reach the screen. A map that mirrors is drawn
    // flipped; one that collapses an axis draws nothing.
    void DrawMapped(const Texture& texture, const Affine2& pictureToScreen, Vector2 pivot, bool flipX,
                    bool flipY, Color tint) const;
    void FillRect(float x, float y, float width, float height, Color color) const;
    // Triangles of the texture, three indices into `vertices` each.
    void DrawMesh(const Texture& texture, std::span<const MeshVertex> vertices, std::span<const int> indices,
                  Color tint) const;
    // Everything drawn after this is cut to the area; none lifts the cut.
    void SetClip(const std::optional<ClipRect>& clip) const;

    SDL_Renderer* Renderer() const { return renderer_; }
    const Letterbox& Box() const { return box_; }

private:
    void DrawTurned(const Texture& texture, const Affine2& pictureToScreen, Vector2 pivot, bool flipX, bool flipY,
                    Color tint) const;

    SDL_Renderer* renderer_;
    Letterbox box_;
};

}  // namespace dv

/*
 * Draws a UI picture as a mesh fitted to its box and answers whether a pointer hits it. Box gives
 * the rectangle, BuildMesh turns it into a stretched, sliced or filled mesh, and Draw sends that
 * to the painter, as plain texture copies where the transform allows it and as triangles
 * otherwise. Textures are looked up by path at each use, so a changed sprite needs no further
 * update here. Slice borders come from the property or from a JSON file whose result is kept for
 * the whole run.
 */
#include "engine/ui/Image.h"

#include <cmath>
#include <map>
#include <string>

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Painter.h"
#include "engine/Resources.h"
#include "engine/TextureCache.h"
#include "engine/ui/RectTransform.h"

namespace dv {

DV_REGISTER_COMPONENT(Image);

namespace {

// A picture's slice file is read once per run; a bad one is reported once and treated as none.
SliceBorder BorderFile(const std::string& sprite) {
    static std::map<std::string, SliceBorder, std::less<>> cache;
    if (auto it = cache.find(sprite); it != cache.end()) return it->second;
    SliceBorder border;
    if (auto text = Resources::ReadText(sprite, {".json"})) {
        // Parsing without exceptions gives a discarded value for malformed JSON; that is not an
        // object, so it ends in the error below with zero borders.
        const Json j = Json::parse(*text, nullptr, false);
        const Json* b = j.is_object() && j.contains("border") ? &j["border"] : nullptr;
        if (b && b->is_array() && b->size() == 4 &&
            std::all_of(b->begin(), b->end(), [](const Json& v) { return v.is_number(); }))
            border = {(*b)[0].get<float>(), (*b)[1].get<float>(), (*b)[2].get<float>(), (*b)[3].get<float>()};
        else
            log::Error("{}.json: expected {{\"border\": [left, top, right, bottom]}}", sprite);
    }
    // Stored even when the file is absent or bad, so the next call for this picture neither reads
    // nor reports again.
    cache.emplace(sprite, border);
    return border;
}

}  // namespace

void Image::Describe(PropertyTable<Image>& t) {
    using I = Image;
    // Inherited members need the cast: a pointer to one has the type of the base class that
    // declares it, not of Image.
    t.Add("sprite", &I::sprite_)
        .Add("color", &I::color_)
        .Add("imageType", &I::type_)
        .Add("fillMethod", &I::fillMethod_)
        .Add("fillOrigin", &I::fillOrigin_)
        .Add("fillAmount", &I::fillAmount_)
        .Add("fillClockwise", &I::fillClockwise_)
        .Add("preserveAspect", &I::preserveAspect_)
        .Add("alphaHitThreshold", &I::alphaHitThreshold_)
        .Add("border", &I::border_)
        .Add("raycastTarget", static_cast<bool I::*>(&I::raycastTarget_))
        .Add("sortingLayer", static_cast<std::string I::*>(&I::sortingLayer_))
        .Add("sortingOrder", static_cast<int I::*>(&I::sortingOrder_))
        .Add("enabled", static_cast<bool I::*>(&I::enabled_));
}

void Image::SetFillAmount(float amount) {
    // NaN would pass through clamp, so a progress of 0 / 0 shows as empty. Infinity also gives 0,
    // not a full picture.
    fillAmount_ = std::isfinite(amount) ? std::clamp(amount, 0.f, 1.f) : 0.f;
}

SliceBorder Image::Border() const {
    // A property with any other number of values counts as not set, and the picture's file
    // decides.
    if (border_.size() == 4) return {border_[0], border_[1], border_[2], border_[3]};
    if (sprite_.Empty()) return {};
    return BorderFile(sprite_.path);
}

void Image::SetNativeSize() {
    if (Application* app = Application::Current()) SetNativeSize(app->Textures());
}

void Image::SetNativeSize(TextureCache& textures) {
    const Texture* texture = sprite_.Empty() ? nullptr : textures.Get(sprite_.path);
    auto* rect = GetGameObject().GetComponent<RectTransform>();
    if (texture && rect)
        rect->SetSize({static_cast<float>(texture->width), static_cast<float>(texture->height)});
}

std::optional<LocalRect> Image::Box(TextureCache& textures) const {
    if (auto* rect = GetGameObject().GetComponent<RectTransform>()) return rect->Rect();
    const Texture* texture = sprite_.Empty() ? nullptr : textures.Get(sprite_.path);
    if (!texture) return std::nullopt;
    const float w = static_cast<float>(texture->width), h = static_cast<float>(texture->height);
    // Centred on the origin: a 100 × 40 texture spans x -50 to 50 and y -20 to 20.
    return LocalRect{-w / 2, -h / 2, w, h};
}

UiMesh Image::BuildMesh(TextureCache& textures) const {
    const Texture* texture = sprite_.Empty() ? nullptr : textures.Get(sprite_.path);
    const auto box = Box(textures);
    if (!texture || !box) return {};
    const Vector2 size{static_cast<float>(texture->width), static_cast<float>(texture->height)};
    switch (type_) {
        case Type::Sliced:
            // The scale of 1 makes one border pixel of the texture one local unit. preserveAspect_
            // plays no part for a sliced picture.
            return SlicedMesh(*box, size, Border(), 1.f);
        case Type::Filled:
            return FilledMesh(preserveAspect_ ? FitAspect(*box, size) : *box, Fill());
        case Type::Simple:
            break;
    }
    return QuadMesh(preserveAspect_ ? FitAspect(*box, size) : *box);
}

void Image::Draw(Painter& painter, const DrawContext& context, const Affine2& m) const {
    const Color tint = color_ * stateTint_;
    if (tint.a <= 0 || sprite_.Empty()) return;
    const Texture* texture = context.textures.Get(sprite_.path);
    if (!texture) return;
    const UiMesh mesh = BuildMesh(context.textures);
    if (mesh.indices.empty()) return;
    // Unturned and unmirrored (flipped scale mirrors the texture part too; leave that to triangles).
    if (!mesh.quads.empty() && m.b == 0 && m.c == 0 && m.a > 0 && m.d < 0) {
        for (const UiQuad& q : mesh.quads) {
            // Pieces of one picture meet on whole pixels: rounding each piece's
            // own origin and size apart leaves hairline seams once the button
            // is scaled by its press animation.
            const Vector2 topLeft = m.Apply({q.rect.x, q.rect.y + q.rect.height});
            // Local y runs up and screen y down, so the rectangle's upper edge is y + height and
            // its lower edge is y.
            const Vector2 bottomRight = m.Apply({q.rect.x + q.rect.width, q.rect.y});
            const float left = std::round(topLeft.x), top = std::round(topLeft.y);
            TextureDraw d;
            d.at = {left, top};
            // Size is the difference of rounded edges. Pieces spanning 0.3 to 10.4 and 10.4 to
            // 20.7 become 0 to 10 and 10 to 21, sharing the edge at 10.
            d.width = std::round(bottomRight.x) - left;
            d.height = std::round(bottomRight.y) - top;
            d.pivot = {0, 0};
            d.tint = tint;
            d.srcX = static_cast<int>(std::lround(q.u0 * texture->width));
            d.srcY = static_cast<int>(std::lround(q.v0 * texture->height));
            // The texture part is rounded by its ends in the same way, so neighbouring pieces
            // neither skip nor repeat a texel column.
            d.srcWidth = static_cast<int>(std::lround(q.u1 * texture->width)) - d.srcX;
            d.srcHeight = static_cast<int>(std::lround(q.v1 * texture->height)) - d.srcY;
            if (d.srcWidth > 0 && d.srcHeight > 0 && d.width > 0 && d.height > 0) painter.Draw(*texture, d);
        }
        return;
    }
    // Reached by radial fills, which have no quads, and by turned or mirrored images; each corner
    // goes through the full transform.
    std::vector<MeshVertex> vertices;
    vertices.reserve(mesh.vertices.size());
    for (const UiVertex& v : mesh.vertices) {
        const Vector2 p = m.Apply(v.position);
        vertices.push_back({{p.x, p.y}, v.uv});
    }
    painter.DrawMesh(*texture, vertices, mesh.indices, tint);
}

std::optional<LocalRect> Image::LocalBounds(const DrawContext& context) const {
    // The whole box, even when a fill shows only part of the picture.
    return Box(context.textures);
}

bool Image::HitsAt(Vector2 local, const DrawContext& context) const {
    // The mapping below holds only for a picture stretched whole over its box, so sliced and
    // filled ones take the pointer anywhere in it.
    if (alphaHitThreshold_ <= 0 || type_ != Type::Simple || sprite_.Empty()) return true;
    const auto box = Box(context.textures);
    if (!box || box->width <= 0 || box->height <= 0) return true;
    // The picture is stretched over the box; its rows run top down, the box's y up.
    const float u = (local.x - box->x) / box->width;
    // In a box from (-50, -20) sized 100 × 40, the point (25, 10) gives u = 0.75 and v = 1 - 30/40
    // = 0.25, a quarter of the way down.
    const float v = 1 - (local.y - box->y) / box->height;
    const std::optional<float> alpha = context.textures.AlphaAt(sprite_.path, u, v);
    // A picture whose pixels cannot be read keeps the whole box rather than none of it.
    return !alpha || *alpha >= alphaHitThreshold_;
}

}  // namespace dv

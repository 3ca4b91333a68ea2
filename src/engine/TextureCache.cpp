/*
 * Loads pictures into textures and alpha masks on demand and keeps both by resource path. The two
 * maps are filled independently: drawing needs only the texture, while a tap test reads the file
 * again for its opacity. Failures are stored as empty entries, which is what stops repeated
 * loading and logging. Pictures from memory share the texture map, so a later lookup finds them
 * like loaded files.
 */
#include "engine/TextureCache.h"

#include <algorithm>

#include <SDL.h>
#include <SDL_image.h>

#include "engine/EncodedImage.h"
#include "engine/Log.h"
#include "engine/TextCache.h"

namespace dv {

TextureCache::TextureCache(SDL_Renderer* renderer, Resolve resolve)
    : renderer_(renderer), resolve_(std::move(resolve)) {}

// The renderer must still exist here: SDL frees a renderer's textures along with it, and
// destroying them again would touch freed memory.
TextureCache::~TextureCache() {
    Clear();
}

TextCache& TextureCache::Text() {
    if (!text_) text_ = std::make_unique<TextCache>(renderer_);
    return *text_;
}

// Pointers handed out by Get dangle after this. Remembered failures go too, so a missing picture
// is tried and logged once more, and pictures added from memory have to be added again.
void TextureCache::Clear() {
    for (auto& [path, texture] : textures_)
        if (texture.sdl) SDL_DestroyTexture(texture.sdl);
    textures_.clear();
    masks_.clear();
}

std::optional<float> TextureCache::AlphaAt(std::string_view resourcePath, float u, float v) {
    auto it = masks_.find(resourcePath);
    if (it == masks_.end()) {
        AlphaMask mask;
        const std::string file = resolve_(resourcePath);
        SDL_Surface* loaded = file.empty() ? nullptr : IMG_Load(file.c_str());
        SDL_Surface* rgba = loaded ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
        if (loaded) SDL_FreeSurface(loaded);
        if (rgba && SDL_LockSurface(rgba) == 0) {
            mask.width = rgba->w;
            mask.height = rgba->h;
            // The mask is packed at one byte per pixel, while surface rows may carry padding;
            // hence width steps through the mask and pitch through the pixels.
            mask.alpha.resize(static_cast<size_t>(mask.width) * static_cast<size_t>(mask.height));
            const auto* pixels = static_cast<const unsigned char*>(rgba->pixels);
            // RGBA32 keeps the bytes in that order on every platform: alpha is the fourth.
            for (int y = 0; y < mask.height; ++y)
                for (int x = 0; x < mask.width; ++x)
                    mask.alpha[static_cast<size_t>(y) * static_cast<size_t>(mask.width) +
                               static_cast<size_t>(x)] =
                        pixels[static_cast<size_t>(y) * static_cast<size_t>(rgba->pitch) +
                               static_cast<size_t>(x) * 4 + 3];
            SDL_UnlockSurface(rgba);
        }
        if (rgba) SDL_FreeSurface(rgba);
        if (mask.alpha.empty()) log::Error("cannot read the pixels of {} ({})", resourcePath, file);
        // Stored even when reading failed; the empty mask then answers none on later calls without
        // touching the file.
        it = masks_.emplace(std::string(resourcePath), std::move(mask)).first;
    }
    const AlphaMask& mask = it->second;
    if (mask.alpha.empty()) return std::nullopt;
    // Written as a negated range test so that NaN, which fails every comparison, also counts as
    // outside.
    if (!(u >= 0 && u <= 1 && v >= 0 && v <= 1)) return 0.f;
    // At u = 1 a 100 pixel wide picture would give column 100; the clamp brings it back to 99, the
    // last one.
    const int x = std::min(static_cast<int>(u * static_cast<float>(mask.width)), mask.width - 1);
    const int y = std::min(static_cast<int>(v * static_cast<float>(mask.height)), mask.height - 1);
    return static_cast<float>(mask.alpha[static_cast<size_t>(y) * static_cast<size_t>(mask.width) +
                                         static_cast<size_t>(x)]) /
           255.f;
}

const Texture* TextureCache::Get(std::string_view resourcePath) {
    if (auto it = textures_.find(resourcePath); it != textures_.end())
        return it->second.sdl ? &it->second : nullptr;
    // The entry is made before loading, so a failure leaves a null texture that the lookup above
    // finds next time. Map nodes do not move, so the returned pointer survives later insertions.
    Texture& texture = textures_[std::string(resourcePath)];
    const std::string file = resolve_(resourcePath);
    texture.sdl = file.empty() ? nullptr : IMG_LoadTexture(renderer_, file.c_str());
    if (!texture.sdl) {
        log::Error("cannot load sprite {} ({}): {}", resourcePath, file.empty() ? "not found" : file,
                   IMG_GetError());
        return nullptr;
    }
    SDL_QueryTexture(texture.sdl, nullptr, nullptr, &texture.width, &texture.height);
    SDL_SetTextureBlendMode(texture.sdl, SDL_BLENDMODE_BLEND);
    return &texture;
}

// Never loads anything: a path that Get has not yet loaded answers false.
bool TextureCache::Has(std::string_view key) const {
    const auto it = textures_.find(key);
    return it != textures_.end() && it->second.sdl;
}

// Add a picture before its key is first asked for through Get, because a failed Get leaves an
// entry that counts as in use here.
bool TextureCache::AddEncoded(const std::string& key, std::string_view bytes, int maxSide) {
    if (textures_.count(key)) return false;
    const auto size = EncodedImageSize(bytes);
    if (!size || size->width > maxSide || size->height > maxSide) return false;
    // The stream reads `bytes` in place, so they must stay valid until decoding ends; the final 1
    // below has SDL_image close the stream, on failure too.
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    SDL_Texture* sdl = stream ? IMG_LoadTexture_RW(renderer_, stream, 1) : nullptr;
    if (!sdl) return false;
    // Unlike in Get, the entry is made only after success, so a failed key can be tried again.
    Texture& texture = textures_[key];
    texture.sdl = sdl;
    SDL_QueryTexture(sdl, nullptr, nullptr, &texture.width, &texture.height);
    SDL_SetTextureBlendMode(sdl, SDL_BLENDMODE_BLEND);
    return true;
}

}  // namespace dv

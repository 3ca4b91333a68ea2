#include "engine/TextureCache.h"

#include <SDL.h>
#include <SDL_image.h>

#include "engine/EncodedImage.h"
#include "engine/Log.h"
#include "engine/TextCache.h"

namespace dv {

TextureCache::TextureCache(SDL_Renderer* renderer, Resolve resolve)
    : renderer_(renderer), resolve_(std::move(resolve)) {}

TextureCache::~TextureCache() {
    Clear();
}

TextCache& TextureCache::Text() {
    if (!text_) text_ = std::make_unique<TextCache>(renderer_);
    return *text_;
}

void TextureCache::Clear() {
    for (auto& [path, texture] : textures_)
        if (texture.sdl) SDL_DestroyTexture(texture.sdl);
    textures_.clear();
}

const Texture* TextureCache::Get(std::string_view resourcePath) {
    if (auto it = textures_.find(resourcePath); it != textures_.end())
        return it->second.sdl ? &it->second : nullptr;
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

bool TextureCache::Has(std::string_view key) const {
    const auto it = textures_.find(key);
    return it != textures_.end() && it->second.sdl;
}

bool TextureCache::AddEncoded(const std::string& key, std::string_view bytes, int maxSide) {
    if (textures_.count(key)) return false;
    const auto size = EncodedImageSize(bytes);
    if (!size || size->width > maxSide || size->height > maxSide) return false;
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    SDL_Texture* sdl = stream ? IMG_LoadTexture_RW(renderer_, stream, 1) : nullptr;
    if (!sdl) return false;
    Texture& texture = textures_[key];
    texture.sdl = sdl;
    SDL_QueryTexture(sdl, nullptr, nullptr, &texture.width, &texture.height);
    SDL_SetTextureBlendMode(sdl, SDL_BLENDMODE_BLEND);
    return true;
}

}  // namespace dv

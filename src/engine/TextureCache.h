#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;

namespace dv {

class TextCache;

struct Texture {
    SDL_Texture* sdl = nullptr;
    int width = 0;
    int height = 0;
};

// Textures by resource path ("Images/Demo/Star"), each loaded once. A path
// that cannot be loaded is reported once and then answers null every time,
// so a missing picture costs one log line, not one per frame.
class TextureCache {
public:
    // Turns a resource path into a file to read.
    using Resolve = std::function<std::string(std::string_view resourcePath)>;

    TextureCache(SDL_Renderer* renderer, Resolve resolve);
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    const Texture* Get(std::string_view resourcePath);
    // Decodes a PNG or JPEG held in memory (a download) and keeps it under
    // `key`, which sprites then name like any resource path. A picture that
    // says it is wider or taller than `maxSide` is not decoded at all; false
    // for that, for bytes that do not decode, and for a key already in use.
    bool AddEncoded(const std::string& key, std::string_view bytes, int maxSide);
    bool Has(std::string_view key) const;
    void Clear();

    // The picture's opacity (0..1) at (u, v), both 0..1 from its top left; 0 outside it,
    // none when its file cannot be read. Its pixels are read from the file on first use
    // and kept, for the few pictures that take taps on their opaque parts only.
    std::optional<float> AlphaAt(std::string_view resourcePath, float u, float v);

    // Fonts, glyphs and baked text for this renderer: made on first use,
    // gone with the renderer's other textures.
    TextCache& Text();

private:
    SDL_Renderer* renderer_;
    Resolve resolve_;
    std::map<std::string, Texture, std::less<>> textures_;
    struct AlphaMask {
        int width = 0;
        int height = 0;
        std::vector<unsigned char> alpha;  // row by row from the top; empty: unreadable
    };
    std::map<std::string, AlphaMask, std::less<>> masks_;
    std::unique_ptr<TextCache> text_;
};

}  // namespace dv

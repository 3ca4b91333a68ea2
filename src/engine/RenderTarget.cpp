/*
 * Owns the SDL objects that frames are drawn with: a window and its renderer, or a surface and a
 * software renderer without a window. A frame starts with BeginFrame, which paints bars and
 * canvas, continues with drawing through the renderer, and ends with Present. Drawing is measured
 * in output pixels and input in window points, so each has its own letterbox.
 */
#include "engine/RenderTarget.h"

#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>
#include <stdexcept>

#include "engine/Log.h"

namespace dv {
namespace {

// The ground of the canvas and the bars around it.
constexpr SDL_Color kCanvasColor{24, 18, 14, 255};
constexpr SDL_Color kBarColor{0, 0, 0, 255};

// SDL_GetError holds the latest message only, so call this straight after the SDL call that
// failed.
[[noreturn]] void Fail(const char* what) {
    throw std::runtime_error(std::string(what) + ": " + SDL_GetError());
}

}  // namespace

std::unique_ptr<RenderTarget> RenderTarget::CreateWindowed(const std::string& title) {
    // Owned from the start, so when Fail throws further down, the destructor releases whatever
    // already exists.
    std::unique_ptr<RenderTarget> target(new RenderTarget);
    // Half the canvas fits most desktop screens; the window can be resized freely.
    target->window_ =
        SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kCanvasWidth / 2,
                         kCanvasHeight / 2, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!target->window_) Fail("SDL_CreateWindow");
    target->renderer_ =
        SDL_CreateRenderer(target->window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    // No GPU (a virtual machine, a remote session): software still works.
    if (!target->renderer_)
        target->renderer_ = SDL_CreateRenderer(target->window_, -1, SDL_RENDERER_SOFTWARE);
    if (!target->renderer_) Fail("SDL_CreateRenderer");
    // SDL reads this hint when a texture is created, so it must be set before any texture is
    // loaded.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    return target;
}

void RenderTarget::SetWindowIcon(const std::optional<std::filesystem::path>& picture) {
    if (!window_) return;
    if (!picture) {
        log::Warn("window icon: picture not found");
        return;
    }
    SDL_Surface* icon = IMG_Load(picture->string().c_str());
    if (!icon) {
        log::Warn("window icon: {}", IMG_GetError());
        return;
    }
    SDL_SetWindowIcon(window_, icon);
    // SDL has made its own copy of the icon by now, so the surface can go.
    SDL_FreeSurface(icon);
}

std::unique_ptr<RenderTarget> RenderTarget::CreateHeadless(int width, int height) {
    std::unique_ptr<RenderTarget> target(new RenderTarget);
    target->surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!target->surface_) Fail("SDL_CreateRGBSurfaceWithFormat");
    target->renderer_ = SDL_CreateSoftwareRenderer(target->surface_);
    if (!target->renderer_) Fail("SDL_CreateSoftwareRenderer");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    return target;
}

RenderTarget::~RenderTarget() {
    // The renderer goes first because it draws into the surface or window released after it.
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
    if (window_) SDL_DestroyWindow(window_);
}

Letterbox RenderTarget::DrawLetterbox() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return Letterbox::Fit(w, h);
}

PixelPoint RenderTarget::InputSize() const {
    int w = 0, h = 0;
    // On a display with two pixels to a point, a window 960 points wide has an output of 1920
    // pixels; mouse positions follow the 960.
    if (window_)
        SDL_GetWindowSize(window_, &w, &h);
    else
        SDL_GetRendererOutputSize(renderer_, &w, &h);
    return {static_cast<float>(w), static_cast<float>(h)};
}

Letterbox RenderTarget::InputLetterbox() const {
    const PixelPoint size = InputSize();
    return Letterbox::Fit(static_cast<int>(size.x), static_cast<int>(size.y));
}

void RenderTarget::BeginFrame() {
    // The clear covers the whole output in the bar colour; the canvas rectangle painted over it
    // leaves only the bars showing.
    SDL_SetRenderDrawColor(renderer_, kBarColor.r, kBarColor.g, kBarColor.b, kBarColor.a);
    SDL_RenderClear(renderer_);
    const Letterbox box = DrawLetterbox();
    const PixelPoint origin = box.CanvasToOutput({0, 0});
    const SDL_FRect canvas{origin.x, origin.y, box.CanvasWidth() * box.Scale(),
                           box.CanvasHeight() * box.Scale()};
    SDL_SetRenderDrawColor(renderer_, kCanvasColor.r, kCanvasColor.g, kCanvasColor.b, kCanvasColor.a);
    SDL_RenderFillRectF(renderer_, &canvas);
}

void RenderTarget::Present() {
    // SDL gives no promise about the back buffer after this, so the next frame has to repaint
    // everything, as BeginFrame does.
    SDL_RenderPresent(renderer_);
}

bool RenderTarget::SavePng(const std::string& path) const {
    std::error_code ignored;
    const auto parent = std::filesystem::path(path).parent_path();
    // A bare "shot.png" has no parent to create. An error here is ignored because writing the file
    // then fails and is reported below.
    if (!parent.empty()) std::filesystem::create_directories(parent, ignored);
    int result = 0;
    if (surface_) {
        result = IMG_SavePNG(surface_, path.c_str());
    } else {
        int w = 0, h = 0;
        SDL_GetRendererOutputSize(renderer_, &w, &h);
        SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
        if (!shot) return false;
        // With a window the pixels have to be read back from the renderer, so take the picture
        // after drawing and before Present.
        result = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, shot->pixels, shot->pitch);
        if (result == 0) result = IMG_SavePNG(shot, path.c_str());
        // Freed whether or not reading and writing worked.
        SDL_FreeSurface(shot);
    }
    if (result != 0) log::Error("cannot write screenshot {}: {}", path, SDL_GetError());
    return result == 0;
}

void RenderTarget::ToggleFullscreen() {
    if (!window_) return;
    const bool full = SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP;
    // Desktop full screen keeps the display's resolution; 0 returns to a window.
    SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

}  // namespace dv

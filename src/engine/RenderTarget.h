#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/Letterbox.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Window;

namespace dv {

// Where frames go: a resizable window showing the letterboxed canvas, or —
// headless — a canvas-sized RGBA surface drawn by SDL's software renderer.
class RenderTarget {
public:
    static std::unique_ptr<RenderTarget> CreateWindowed(const std::string& title);
    static std::unique_ptr<RenderTarget> CreateHeadless(int width = kCanvasWidth, int height = kCanvasHeight);
    ~RenderTarget();
    RenderTarget(const RenderTarget&) = delete;
    RenderTarget& operator=(const RenderTarget&) = delete;

    SDL_Renderer* Renderer() const { return renderer_; }
    SDL_Window* Window() const { return window_; }

    // Canvas → output pixels for drawing (a high-density display has more
    // pixels than window points).
    Letterbox DrawLetterbox() const;
    // Canvas → window points, the space mouse events arrive in.
    Letterbox InputLetterbox() const;
    // The size of that space: the window in points (the picture, headless).
    PixelPoint InputSize() const;

    // The window's icon from a picture file; a headless target has no window,
    // a missing or unreadable picture leaves the desktop's default (logged).
    void SetWindowIcon(const std::optional<std::filesystem::path>& picture);

    // Clears the bars and the canvas for a new frame.
    void BeginFrame();
    void Present();
    // Writes what was last drawn as a PNG. Answers false (and logs why) on failure.
    bool SavePng(const std::string& path) const;

    void ToggleFullscreen();

private:
    RenderTarget() = default;

    SDL_Window* window_ = nullptr;
    SDL_Surface* surface_ = nullptr;  // headless only
    SDL_Renderer* renderer_ = nullptr;
};

}  // namespace dv

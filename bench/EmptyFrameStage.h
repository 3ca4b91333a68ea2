#pragma once

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/Canvas.h"
#include "engine/DrawList.h"
#include "engine/Painter.h"
#include "engine/RenderTarget.h"
#include "engine/Resources.h"
#include "engine/SdlSystem.h"
#include "engine/TextureCache.h"
#include "engine/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiBox.h"
#include "engine/ui/UiLayout.h"

namespace dv::bench {

// Draws a world the way the headless game does: SDL's software renderer onto
// a picture of the full 1080 x 1920 canvas.
struct SoftwareCanvas {
    SdlSystem sdl{true};
    std::unique_ptr<RenderTarget> target = RenderTarget::CreateHeadless();
    TextureCache textures{target->Renderer(), [](std::string_view path) {
                              const auto file = Resources::Find(path, {".png"});
                              return file ? file->string() : std::string{};
                          }};

    void Draw(World& world) {
        target->BeginFrame();
        Painter painter(target->Renderer(), target->DrawLetterbox());
        DrawList::Collect(world, textures).Draw(painter);
    }
};

// A world stepped and drawn by the software renderer at the full canvas, as
// the headless game draws a frame: what the drawing benchmarks build on.
struct EmptyFrameStage {
    SoftwareCanvas canvas;
    World world;

    EmptyFrameStage() { world.CreateScene("Bench"); }

    void Frame() {
        world.Step(1.0 / 60.0);
        canvas.Draw(world);
    }
};

// One screen of pixels: a step of a world holding one opaque picture the size
// of the whole canvas, drawn once by the software renderer; the baseline the
// benchmarks measure their own work against in the same process. A drawn
// frame measured against it counts the screens of pixels the frame paints,
// its overdraw, which a phone's GPU pays in fill rate too.
struct ScreenOfPixelsStage {
    SoftwareCanvas canvas;
    World world;

    ScreenOfPixelsStage() {
        world.CreateScene("Bench");
        GameObject* root = world.CreateObject("Canvas");
        root->AddComponent<Canvas>();
        GameObject* screen = CreateUiBox(*root, "Screen", {540, 960}, {1080, 1920});
        screen->AddComponent<Image>()->SetSprite("Images/UI/Blank");
        LayOutCanvases(world);
    }

    void Frame() {
        world.Step(1.0 / 60.0);
        canvas.Draw(world);
    }
};

inline void ScreenOfPixels(benchmark::State& state) {
    ScreenOfPixelsStage stage;
    stage.Frame();  // the picture loaded once, as a running game has it
    for (auto _ : state) stage.Frame();
}

}  // namespace dv::bench

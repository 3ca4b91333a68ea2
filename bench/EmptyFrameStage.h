#pragma once

#include <memory>
#include <string>

#include "engine/DrawList.h"
#include "engine/Painter.h"
#include "engine/RenderTarget.h"
#include "engine/Resources.h"
#include "engine/SdlSystem.h"
#include "engine/TextureCache.h"
#include "engine/World.h"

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

// The engine's empty frame (a step of an empty world, then drawing it by the
// software renderer at the full canvas): the baseline a benchmark measures its
// own work against in the same process.
struct EmptyFrameStage {
    SoftwareCanvas canvas;
    World world;

    EmptyFrameStage() { world.CreateScene("Bench"); }

    void Frame() {
        world.Step(1.0 / 60.0);
        canvas.Draw(world);
    }
};

}  // namespace dv::bench

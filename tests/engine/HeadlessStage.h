#pragma once

#include <memory>
#include <string>

#include "engine/DrawList.h"
#include "engine/RenderTarget.h"
#include "engine/Resources.h"
#include "engine/SdlSystem.h"
#include "engine/TextureCache.h"
#include "engine/World.h"

namespace dv::test {

// A world with a headless canvas and the built assets, for tests that draw or hit-test.
struct HeadlessStage {
    HeadlessStage() {
        Resources::SetRoot(DEEPVEIN_TEST_ASSETS);
        world.CreateScene("Test");
    }

    DrawList List() { return DrawList::Collect(world, textures); }

    SdlSystem sdl{true};
    std::unique_ptr<RenderTarget> target = RenderTarget::CreateHeadless();
    TextureCache textures{target->Renderer(), [](std::string_view path) {
                              const auto file = Resources::Find(path, {".png"});
                              return file ? file->string() : std::string{};
                          }};
    World world;
};

}  // namespace dv::test

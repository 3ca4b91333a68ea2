#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/Camera.h"
#include "engine/DrawList.h"
#include "engine/Input.h"
#include "engine/RenderTarget.h"
#include "engine/Resources.h"
#include "engine/SdlSystem.h"
#include "engine/TextureCache.h"
#include "engine/ui/UiLayout.h"
#include "shell/ShellStage.h"

namespace dv::test {

// A finger on a stage's world, through the game's own input and hit test as the application wires them:
// a tap lands on whatever is drawn topmost where the object shows.
class TapInput {
public:
    explicit TapInput(ShellStage& stage) : stage_(stage) {
        stage.GetWorld().AddFrameHook(FramePhase::Input, [this](double) { input_.BeginFrame(); });
        stage.GetWorld().AddFrameHook(FramePhase::Render,
                                      [this](double) { LayOutCanvases(stage_.GetWorld()); });
    }

    // Presses on one frame and releases on the next, at the middle of the object at `path`.
    void Tap(const std::string& path) {
        GameObject* object = stage_.GetWorld().Find(path);
        ASSERT_NE(object, nullptr) << path;
        CameraView view;
        if (auto* camera = stage_.GetWorld().FindObjectOfType<Camera>()) view = camera->View();
        LayOutCanvases(stage_.GetWorld());
        const auto at = DrawList::ScreenPointOf(*object, textures_, view);
        ASSERT_TRUE(at.has_value()) << path;
        input_.Enqueue({PointerAction::Kind::Down, *at});
        stage_.Frame();
        input_.Enqueue({PointerAction::Kind::Up, *at});
        stage_.Frame();
    }

    // The back key (Escape, a phone's back button), on a frame of its own.
    void Back() {
        input_.Enqueue({PointerAction::Kind::Back, {}});
        stage_.Frame();
    }

private:
    ShellStage& stage_;
    SdlSystem sdl_{true};
    std::unique_ptr<RenderTarget> target_ = RenderTarget::CreateHeadless();
    TextureCache textures_{target_->Renderer(), [](std::string_view path) {
                               const auto file = Resources::Find(path, {".png"});
                               return file ? file->string() : std::string{};
                           }};
    Input input_{[this] { return DrawList::Collect(stage_.GetWorld(), textures_); }};
};

}  // namespace dv::test

/*
 * Builds a small scene in code and wraps it in a Game whose boot registers and then loads it.
 * Motion runs through the world's Scheduler: behaviours start tweens or routines from Start or a
 * click, and a routine awaits a tween when its next step must follow it. Each tap also makes a
 * separate star that rises and destroys itself.
 */
#include "engine/demo/DemoScene.h"

#include <cmath>
#include <numbers>

#include "engine/Application.h"
#include "engine/Camera.h"
#include "engine/CameraView.h"
#include "engine/Canvas.h"
#include "engine/PreferenceStore.h"
#include "engine/Scheduler.h"
#include "engine/SpriteRenderer.h"
#include "engine/World.h"

namespace dv {
namespace {

SpriteRenderer* AddSprite(GameObject& object, const char* sprite, int order) {
    auto* renderer = object.AddComponent<SpriteRenderer>();
    renderer->SetSprite(sprite);
    renderer->SetSortingOrder(order);
    return renderer;
}

void BuildDemo(World& world, Scene& scene) {
    world.CreateObject("Main Camera", scene)->AddComponent<Camera>();

    GameObject* ground = world.CreateObject("Ground", scene);
    ground->GetTransform().SetLocalPosition({0, -7.6f});
    AddSprite(*ground, "Images/Demo/Ground", 0);

    GameObject* gem = world.CreateObject("Gem", scene);
    gem->GetTransform().SetLocalPosition({0, 2.f});
    gem->GetTransform().SetLocalScale(1.5f);
    AddSprite(*gem, "Images/Demo/Gem", 1);
    gem->AddComponent<DemoSwing>();

    // As a child of the gem it swings along and takes on the gem's scale: it sits 1.2 * 1.5 = 1.8
    // units right of and above the gem, at size 0.6 * 1.5 = 0.9.
    GameObject* star = world.CreateObject("Star", gem);
    star->GetTransform().SetLocalPosition({1.2f, 1.2f});
    star->GetTransform().SetLocalScale(0.6f);
    AddSprite(*star, "Images/Demo/Star", 2);
    star->AddComponent<DemoSpin>();

    GameObject* canvas = world.CreateObject("Canvas", scene);
    canvas->AddComponent<Canvas>();
    canvas->AddComponent<DemoLifecycle>();
    GameObject* button = world.CreateObject("Button", canvas);
    button->GetTransform().SetLocalPosition({540.f, 240.f});
    AddSprite(*button, "Images/Demo/Button", 0);
    button->AddComponent<DemoTapButton>();
}

}  // namespace

DV_REGISTER_COMPONENT(DemoTapButton);
DV_REGISTER_COMPONENT(DemoSwing);
DV_REGISTER_COMPONENT(DemoSpin);
DV_REGISTER_COMPONENT(DemoRiser);
DV_REGISTER_COMPONENT(DemoLifecycle);

Game DemoGame() {
    Game game;
    game.title = "Engine demo";
    game.boot = [](Application& app) {
        app.GetWorld().RegisterScene(kDemoSceneName, BuildDemo);
        app.GetWorld().LoadScene(kDemoSceneName);
    };
    return game;
}

void DemoTapButton::OnPointerClick(const PointerEvent&) {
    ++taps_;
    Scheduler& scheduler = Scheduler::Of(GetWorld());
    scheduler.Start(*this, Flash());
    GameObject& self = GetGameObject();
    // Both targets are absolute, so repeated taps do not add up to an ever larger button.
    scheduler.NewSequence(this)
        .Append(scheduler.Scale(self, {1.12f, 1.12f}, 0.08))
        .Append(scheduler.Scale(self, {1.f, 1.f}, 0.15).SetEase(Ease::OutBounce));

    GameObject* star = GetWorld().CreateObject("Riser");
    // Steps through nine columns from x -4 to 4: the first tap gives -3, the eighth 4, the ninth
    // -4. Set before DemoRiser is added, as Rise starts from this position.
    star->GetTransform().SetLocalPosition({-4.f + static_cast<float>(taps_ % 9), -6.f});
    AddSprite(*star, "Images/Demo/Star", 3);
    star->AddComponent<DemoRiser>();
}

Routine DemoTapButton::Flash() {
    auto* sprite = GetGameObject().GetComponent<SpriteRenderer>();
    if (!sprite) co_return;
    sprite->SetTint({1.f, 0.85f, 0.4f, 1.f});
    co_await WaitSeconds(0.3);
    sprite->SetTint({});
}

void DemoSwing::Start() {
    Scheduler::Of(GetWorld()).Start(*this, Swing());
}

Routine DemoSwing::Swing() {
    Scheduler& scheduler = Scheduler::Of(GetWorld());
    const Vector3 home = GetTransform().LocalPosition();
    // A quarter period out to one side, so that the yoyo starts at an extreme and stays centred on
    // home. With the defaults and home x 0: 0 to 2 in 0.75 s, then 2 to -2 and back, 1.5 s each
    // way.
    co_await scheduler.LocalMove(GetGameObject(), home + Vector3{amplitude, 0}, period / 4);
    scheduler.LocalMove(GetGameObject(), home - Vector3{amplitude, 0}, period / 2)
        .SetLoops(-1, LoopType::Yoyo);
}

void DemoSpin::Start() {
    const float from = GetTransform().LocalRotation();
    // A full turn ends at the angle it began with, so the jump back on Restart does not show.
    Scheduler::Of(GetWorld()).Rotate(GetGameObject(), from - 360.f, seconds).SetLoops(-1, LoopType::Restart);
}

void DemoRiser::Start() {
    Scheduler::Of(GetWorld()).Start(*this, Rise());
}

Routine DemoRiser::Rise() {
    Scheduler& scheduler = Scheduler::Of(GetWorld());
    GameObject& self = GetGameObject();
    self.GetTransform().SetLocalScale(0.2f);
    // Not awaited, so the star grows while it rises.
    scheduler.Scale(self, {1.f, 1.f}, 0.4).SetEase(Ease::OutBounce);
    const Vector3 from = self.GetTransform().LocalPosition();
    // One unit past half the view's height, so it is not removed right at the edge.
    co_await scheduler.LocalMove(self, {from.x, CameraView::kHeightUnits / 2 + 1, from.z}, seconds);
    GetWorld().Destroy(&self);
}

void DemoLifecycle::OnApplicationPause(bool paused) {
    if (paused) ++pauses_;
}

void DemoLifecycle::OnApplicationQuit() {
    // With no current Application there is no preference store to write to, and the quit goes
    // unrecorded.
    if (Application* app = Application::Current())
        app->Preferences().SetInt(kQuitKey, static_cast<int64_t>(GetWorld().FrameCount()));
}

}  // namespace dv

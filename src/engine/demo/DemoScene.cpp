#include "engine/demo/DemoScene.h"

#include <cmath>
#include <numbers>

#include "engine/Application.h"
#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/CameraView.h"
#include "engine/PreferenceStore.h"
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
    game.title = "Deepvein (engine demo)";
    game.boot = [](Application& app) {
        app.GetWorld().RegisterScene(kDemoSceneName, BuildDemo);
        app.GetWorld().LoadScene(kDemoSceneName);
    };
    return game;
}

void DemoTapButton::OnPointerClick(const PointerEvent&) {
    ++taps_;
    flash_ = 0.3;
    World& world = GetWorld();
    GameObject* star = world.CreateObject("Riser");
    const float x = -4.f + static_cast<float>(taps_ % 9);
    star->GetTransform().SetLocalPosition({x, -6.f});
    AddSprite(*star, "Images/Demo/Star", 3);
    star->AddComponent<DemoRiser>();
}

void DemoTapButton::Update() {
    if (flash_ <= 0) return;
    flash_ -= GetWorld().DeltaTime();
    if (auto* sprite = GetGameObject().GetComponent<SpriteRenderer>())
        sprite->SetTint(flash_ > 0 ? Color{1.f, 0.85f, 0.4f, 1.f} : Color{});
}

void DemoSwing::Start() { startX_ = GetTransform().LocalPosition().x; }

void DemoSwing::Update() {
    time_ += GetWorld().DeltaTime();
    Vector3 p = GetTransform().LocalPosition();
    p.x = startX_ + amplitude * static_cast<float>(std::sin(2 * std::numbers::pi * time_ / period));
    GetTransform().SetLocalPosition(p);
}

void DemoSpin::Update() {
    GetTransform().SetLocalRotation(GetTransform().LocalRotation() +
                                    degreesPerSecond * static_cast<float>(GetWorld().DeltaTime()));
}

void DemoRiser::Update() {
    Vector3 p = GetTransform().LocalPosition();
    p.y += unitsPerSecond * static_cast<float>(GetWorld().DeltaTime());
    GetTransform().SetLocalPosition(p);
    if (p.y > CameraView::kHeightUnits / 2 + 1) GetWorld().Destroy(&GetGameObject());
}

void DemoLifecycle::OnApplicationPause(bool paused) {
    if (paused) ++pauses_;
}

void DemoLifecycle::OnApplicationQuit() {
    if (Application* app = Application::Current())
        app->Preferences().SetInt(kQuitKey, static_cast<int64_t>(GetWorld().FrameCount()));
}

}  // namespace dv

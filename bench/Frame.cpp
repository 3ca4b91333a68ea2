// Cost of one frame: an empty world, then 2,000 moving sprites updated and
// drawn by the software renderer at the full 1080 × 1920 canvas. The figure
// that matters is the ratio, printed at the end; both run in the same process.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <string>

#include "engine/Behaviour.h"
#include "engine/ComponentRegistry.h"
#include "engine/DrawList.h"
#include "engine/Painter.h"
#include "engine/RenderTarget.h"
#include "engine/Resources.h"
#include "engine/SdlSystem.h"
#include "engine/SpriteRenderer.h"
#include "engine/TextureCache.h"
#include "engine/World.h"

#include "EmptyFrameStage.h"
#include "RatioReporter.h"

namespace dv {
namespace {

constexpr double kStep = 1.0 / 60.0;

class Drifter : public Behaviour {
public:
    float phase = 0;
    bool spin = false;

protected:
    void Update() override {
        phase += static_cast<float>(kStep);
        Transform& t = GetTransform();
        const Vector3 p = t.LocalPosition();
        t.SetLocalPosition({p.x + 0.02f * std::cos(phase), p.y + 0.02f * std::sin(phase), p.z});
        if (spin) t.SetLocalRotation(t.LocalRotation() + 1.f);
    }
};

using Stage = bench::EmptyFrameStage;

using bench::ScreenOfPixels;
BENCHMARK(ScreenOfPixels)->Unit(benchmark::kMillisecond);

// 2,000 sprites, each moved by its own behaviour every frame. SDL's software
// renderer copies an unrotated picture with a plain scaled blit but turns a
// rotated one through a temporary surface, so the two cases differ a lot.
void Sprites(benchmark::State& state, bool spin) {
    Stage stage;
    const char* sprites[] = {"Images/Demo/Star", "Images/Demo/Gem"};
    for (int i = 0; i < 2000; ++i) {
        GameObject* o = stage.world.CreateObject("Sprite" + std::to_string(i));
        o->GetTransform().SetLocalPosition({-5.f + (i % 50) * 0.2f, -9.f + (i / 50) * 0.45f});
        o->GetTransform().SetLocalScale(0.5f);
        auto* sprite = o->AddComponent<SpriteRenderer>();
        sprite->SetSprite(sprites[i % 2]);
        sprite->SetSortingOrder(i % 7);
        auto* drifter = o->AddComponent<Drifter>();
        drifter->phase = static_cast<float>(i);
        drifter->spin = spin;
    }
    for (auto _ : state) stage.Frame();
}
void MovingSprites(benchmark::State& state) {
    Sprites(state, false);
}
void MovingTurningSprites(benchmark::State& state) {
    Sprites(state, true);
}
BENCHMARK(MovingSprites)->Unit(benchmark::kMillisecond);
BENCHMARK(MovingTurningSprites)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace dv

int main(int argc, char** argv) {
    dv::Resources::SetRoot(DEEPVEIN_TEST_ASSETS);
    return dv::bench::RunWithFigures(argc, argv, [](const dv::bench::RatioReporter& r) {
        dv::bench::PrintRatio(r, "2,000 moving sprites / one screen of pixels", "MovingSprites", "ScreenOfPixels");
        dv::bench::PrintRatio(r, "2,000 moving, turning sprites / one screen of pixels", "MovingTurningSprites",
                              "ScreenOfPixels");
    });
}

// Cost of characters: 300 animated diggers (each frame: their tracks advance,
// their poses are evaluated and every part is drawn by the software renderer
// at the full 1080 × 1920 canvas) against plain sprites of one part's size
// drawn the same way: 300 of them, and as many as the diggers have parts
// showing, which is what the turned parts should cost. The figures that
// matter are the ratios printed at the end; all run in the same process.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdio>
#include <string>
#include <vector>

#include "EmptyFrameStage.h"
#include "RatioReporter.h"
#include "engine/SpriteRenderer.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/SkeletonPose.h"

namespace dv {
namespace {

constexpr int kCount = 300;

Vector3 Place(int i) {
    return {-5.f + (i % 15) * 0.7f, -9.f + (i / 15) * 0.9f, 0};
}

void DrawPlainSprites(benchmark::State& state, int count) {
    bench::EmptyFrameStage stage;
    for (int i = 0; i < count; ++i) {
        GameObject* o = stage.world.CreateObject("Sprite");
        o->GetTransform().SetLocalPosition(Place(i % kCount));
        o->AddComponent<SpriteRenderer>()->SetSprite("Images/Characters/Digger/torso_common1");
    }
    for (auto _ : state) stage.Frame();
}

void PlainSprites(benchmark::State& state) {
    DrawPlainSprites(state, kCount);
}
BENCHMARK(PlainSprites)->Unit(benchmark::kMillisecond);

std::vector<SkeletonAnimation*> MakeDiggers(bench::EmptyFrameStage& stage);

// The parts the 300 diggers show, counted on their first frame.
int DiggerParts() {
    bench::EmptyFrameStage stage;
    int parts = 0;
    for (const SkeletonAnimation* digger : MakeDiggers(stage)) {
        const SkeletonPose& pose = digger->CurrentPose();
        for (int slot = 0; slot < static_cast<int>(digger->Data().slots.size()); ++slot)
            parts += pose.SlotAttachment(slot) != nullptr;
    }
    return parts;
}

void PartSprites(benchmark::State& state) {
    DrawPlainSprites(state, DiggerParts());
}
BENCHMARK(PartSprites)->Unit(benchmark::kMillisecond);

std::vector<SkeletonAnimation*> MakeDiggers(bench::EmptyFrameStage& stage) {
    std::vector<SkeletonAnimation*> diggers;
    const std::array<const char*, 4> animations{"walk", "smash", "dig", "drill"};
    const std::array<const char*, 4> skins{"common1", "common3", "rare2", "legendary"};
    for (int i = 0; i < kCount; ++i) {
        GameObject* o = stage.world.CreateObject("Digger");
        o->GetTransform().SetLocalPosition(Place(i));
        auto* s = o->AddComponent<SkeletonAnimation>();
        s->SetSkeleton("Skeletons/Digger");
        s->SetSkin(skins[i % skins.size()]);
        s->SetAnimation(animations[(i / 4) % animations.size()], true);
        s->SetFlipX(i % 2 == 1);
        s->Advance(i * 0.013);  // out of step with each other
        diggers.push_back(s);
    }
    return diggers;
}

void Skeletons(benchmark::State& state) {
    bench::EmptyFrameStage stage;
    MakeDiggers(stage);
    for (auto _ : state) stage.Frame();
}
BENCHMARK(Skeletons)->Unit(benchmark::kMillisecond);

// The same frames without drawing: what the tracks and poses cost alone.
void SkeletonsPosedNotDrawn(benchmark::State& state) {
    bench::EmptyFrameStage stage;
    const auto diggers = MakeDiggers(stage);
    for (auto _ : state) {
        stage.world.Step(1.0 / 60.0);
        for (const SkeletonAnimation* s : diggers) benchmark::DoNotOptimize(&s->CurrentPose());
    }
}
BENCHMARK(SkeletonsPosedNotDrawn)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace dv

int main(int argc, char** argv) {
    dv::Resources::SetRoot(DEEPVEIN_TEST_ASSETS);
    return dv::bench::RunWithFigures(argc, argv, [](const dv::bench::RatioReporter& r) {
        dv::bench::PrintRatio(r, "300 animated skeletons / 300 plain sprites", "Skeletons", "PlainSprites");
        dv::bench::PrintRatio(r, "300 animated skeletons / as many plain sprites as their parts (goal <= 1.5)",
                              "Skeletons", "PartSprites");
        dv::bench::PrintRatio(r, "300 skeletons posed, not drawn / 300 plain sprites",
                              "SkeletonsPosedNotDrawn", "PlainSprites");
    });
}

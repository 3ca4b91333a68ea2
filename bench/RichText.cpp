// Cost of a canvas of 40 money labels (cash icon, a number, a suffix) drawn by
// the software renderer at 1080 × 1920: once with texts that never change,
// once with every number changing every frame, as the cash and idle-income
// labels do. The figure that matters is the ratio printed at the end; the
// empty canvas shows how much of a frame is the clear alone.
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "engine/Canvas.h"
#include "engine/DrawList.h"
#include "engine/Painter.h"
#include "engine/RenderTarget.h"
#include "engine/Resources.h"
#include "engine/RichTextLabel.h"
#include "engine/SdlSystem.h"
#include "engine/TextureCache.h"
#include "engine/World.h"

#include "EmptyFrameStage.h"
#include "RatioReporter.h"

namespace dv {
namespace {

constexpr int kLabels = 40;
constexpr const char* kCash = R"(<sprite="sprites1" name="button_coin"> )";

// A drawn world holding a canvas of money labels.
struct Stage : bench::EmptyFrameStage {
    std::vector<RichTextLabel*> labels;

    explicit Stage(int count = kLabels) {
        GameObject* canvas = world.CreateObject("Canvas");
        canvas->AddComponent<Canvas>();
        for (int i = 0; i < count; ++i) {
            GameObject* o = world.CreateObject("Money" + std::to_string(i), canvas);
            o->GetTransform().SetLocalPosition({150.f + (i % 4) * 260.f, 1800.f - (i / 4) * 170.f, 0});
            auto* label = o->AddComponent<RichTextLabel>();
            label->SetFontSize(56);
            label->SetBold(true);
            label->SetOutline(4, Color::FromBytes(0x2B, 0x1D, 0x14));
            labels.push_back(label);
        }
        SetTexts(0);
    }

    void SetTexts(int frame) {
        for (size_t i = 0; i < labels.size(); ++i) {
            const double amount = 123.4 + static_cast<double>(i) * 17.3 + frame * 0.7;
            labels[i]->SetText(fmt::format("{}{:.2f}{}", kCash, amount, "KMBT"[i % 4]));
        }
    }
};

void EmptyCanvas(benchmark::State& state) {
    Stage stage(0);
    for (auto _ : state) stage.Frame();
}
BENCHMARK(EmptyCanvas)->Unit(benchmark::kMillisecond);

void StaticMoneyLabels(benchmark::State& state) {
    Stage stage;
    for (auto _ : state) stage.Frame();
}
BENCHMARK(StaticMoneyLabels)->Unit(benchmark::kMillisecond);

void ChangingMoneyLabels(benchmark::State& state) {
    Stage stage;
    int frame = 0;
    for (auto _ : state) {
        stage.SetTexts(++frame);
        stage.Frame();
    }
}
BENCHMARK(ChangingMoneyLabels)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace dv

int main(int argc, char** argv) {
    dv::Resources::SetRoot(DEEPVEIN_TEST_ASSETS);
    return dv::bench::RunWithFigures(argc, argv, [](const dv::bench::RatioReporter& r) {
        dv::bench::PrintRatio(r, "40 changing money labels / 40 static ones (goal <= 1.5)",
                              "ChangingMoneyLabels", "StaticMoneyLabels");
        const auto empty = r.Time("EmptyCanvas"), changing = r.Time("ChangingMoneyLabels"),
                   still = r.Time("StaticMoneyLabels");
        if (empty && changing && still && *still > *empty)
            dv::bench::PrintFigure("the same, without the screen clear",
                                   (*changing - *empty) / (*still - *empty), "x");
    });
}

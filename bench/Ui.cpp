// Cost of the UI per frame: a dialog with a 100-row scroll list (sliced
// panels, buttons, images; about 400 objects) laid out, stepped and drawn, and
// the layout pass alone, both against one screen of pixels drawn in the same process.
#include <benchmark/benchmark.h>

#include <cstdio>

#include "EmptyFrameStage.h"
#include "RatioReporter.h"
#include "engine/Canvas.h"
#include "engine/ui/Button.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiLayout.h"

namespace dv {
namespace {

// Both anchors sit on the parent's (0, 0) corner, so centre is an offset from that corner and size
// delta is the full size. The panel at {540, 960} is therefore centred on a 1080 x 1920 canvas.
GameObject* Box(World& world, GameObject* parent, Vector2 centre, Vector2 size, const char* sprite) {
    GameObject* o = world.CreateObject("Box", parent);
    auto* rect = o->AddComponent<RectTransform>();
    rect->SetAnchors({0, 0}, {0, 0});
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(centre);
    auto* image = o->AddComponent<Image>();
    image->SetSprite(sprite);
    image->SetType(Image::Type::Sliced);
    return o;
}

// At 160 high with gaps of 12, the 100 rows need 100 * 160 + 99 * 12 = 17,188 units inside a view
// of 1,380, so most of the list lies outside the view.
void BuildDialog(World& world) {
    GameObject* canvas = world.CreateObject("Canvas");
    canvas->AddComponent<Canvas>();
    GameObject* panel = Box(world, canvas, {540, 960}, {960, 1500}, "Images/UI/Panel");
    GameObject* view = Box(world, panel, {480, 750}, {860, 1380}, "Images/UI/InputBox");
    GameObject* content = world.CreateObject("Content", view);
    auto* rect = content->AddComponent<RectTransform>();
    // Anchored along the view's whole top edge with a top pivot: the width follows the view and
    // added height extends downwards.
    rect->SetAnchors({0, 1}, {1, 1});
    rect->SetPivot({0.5f, 1});
    rect->SetSizeDelta({0, 0});
    auto* list = content->AddComponent<VerticalLayoutGroup>();
    list->SetSpacing(12);
    list->SetForceExpand(true, false);
    // Width already comes from the anchors, so only the height is fitted to the rows.
    content->AddComponent<ContentSizeFitter>()->SetFit(FitMode::Unconstrained, FitMode::PreferredSize);
    for (int i = 0; i < 100; ++i) {
        GameObject* row = Box(world, content, {0, 0}, {800, 160}, "Images/UI/Panel");
        Box(world, row, {120, 80}, {128, 128}, "Images/UI/RadialBack");
        GameObject* button = Box(world, row, {640, 80}, {220, 124}, "Images/UI/ButtonGreen");
        button->AddComponent<Button>();
    }
    view->AddComponent<ScrollRect>()->SetContent(rect);
}

using bench::ScreenOfPixels;
BENCHMARK(ScreenOfPixels)->Unit(benchmark::kMillisecond);

// The dialog is built before the timed loop, so creating it is not counted.
void DialogFrame(benchmark::State& state) {
    bench::EmptyFrameStage stage;
    BuildDialog(stage.world);
    for (auto _ : state) {
        stage.Frame();
        LayOutCanvases(stage.world);
    }
}
// Keep the unit equal to that of ScreenOfPixels: the reporter stores times in each benchmark's own
// unit, and PrintRatio divides them unconverted.
BENCHMARK(DialogFrame)->Unit(benchmark::kMillisecond);

// Nothing changes between iterations, so this times repeated layout of an unchanged tree, without
// stepping or drawing.
void LayoutPass(benchmark::State& state) {
    bench::EmptyFrameStage stage;
    BuildDialog(stage.world);
    for (auto _ : state) LayOutCanvases(stage.world);
}
BENCHMARK(LayoutPass)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace dv

int main(int argc, char** argv) {
    dv::Resources::SetRoot(DEEPVEIN_TEST_ASSETS);
    return dv::bench::RunWithFigures(argc, argv, [](const dv::bench::RatioReporter& r) {
        // The names must match the registered functions; a ratio lacking either time is silently
        // left out.
        dv::bench::PrintRatio(r, "dialog with a 100-row list / one screen of pixels", "DialogFrame", "ScreenOfPixels");
        dv::bench::PrintRatio(r, "layout pass of that dialog / one screen of pixels", "LayoutPass", "ScreenOfPixels");
    });
}

#include "engine/RichTextLabel.h"

#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>
#include <fmt/format.h>

#include <vector>

#include "HeadlessStage.h"
#include "TempAssets.h"
#include "engine/Canvas.h"
#include "engine/Painter.h"
#include "engine/TextCache.h"

namespace dv {
namespace {

struct Pixels {
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;
    const uint8_t* At(int x, int y) const { return &rgba[(static_cast<size_t>(y) * width + x) * 4]; }
};

// Ink bounds of the pixels a predicate picks, in screen canvas pixels.
struct Box {
    int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1;
    int count = 0;
};

class LabelStage {
  public:
    LabelStage() {
        GameObject* canvas = stage.world.CreateObject("Canvas");
        canvas->AddComponent<Canvas>();
        GameObject* object = stage.world.CreateObject("Label", canvas);
        object->GetTransform().SetLocalPosition({540, 960, 0});
        label = object->AddComponent<RichTextLabel>();
        label->SetFontSize(60);
    }

    Pixels Frame() {
        stage.target->BeginFrame();
        Painter painter(stage.target->Renderer(), stage.target->DrawLetterbox());
        stage.List().Draw(painter);
        Pixels p;
        SDL_GetRendererOutputSize(stage.target->Renderer(), &p.width, &p.height);
        p.rgba.resize(static_cast<size_t>(p.width) * p.height * 4);
        SDL_RenderReadPixels(stage.target->Renderer(), nullptr, SDL_PIXELFORMAT_RGBA32, p.rgba.data(),
                             p.width * 4);
        return p;
    }

    template <class Pick>
    static Box Find(const Pixels& p, Pick pick) {
        Box b;
        for (int y = 0; y < p.height; ++y)
            for (int x = 0; x < p.width; ++x)
                if (pick(p.At(x, y))) {
                    b.left = std::min(b.left, x), b.right = std::max(b.right, x);
                    b.top = std::min(b.top, y), b.bottom = std::max(b.bottom, y);
                    ++b.count;
                }
        return b;
    }
    static bool Bright(const uint8_t* c) { return c[0] > 128 && c[1] > 128 && c[2] > 128; }

    const TextCache::Counters& Stats() { return stage.textures.Text().Stats(); }

    test::HeadlessStage stage;
    RichTextLabel* label = nullptr;
};

TEST(RichTextLabel, UnchangedTextIsBakedAndLooksTheSameAsGlyphs) {
    LabelStage s;
    s.label->SetText("金币 <color=red>12.5K</color>，<b>MAX</b>");
    s.label->SetOutline(4, Color::FromBytes(0x2B, 0x1D, 0x14));
    const Pixels glyphs = s.Frame();  // first draw: from single glyphs
    EXPECT_EQ(s.Stats().linesBaked, 0u);
    const Pixels baked = s.Frame();  // same text again: from baked runs
    const size_t bakes = s.Stats().linesBaked;
    EXPECT_GT(bakes, 0u);
    int worst = 0, differing = 0;
    for (size_t i = 0; i < glyphs.rgba.size(); ++i) {
        const int d = std::abs(int(glyphs.rgba[i]) - int(baked.rgba[i]));
        worst = std::max(worst, d);
        differing += d > 0;
    }
    // Blending glyphs one by one or baked together rounds a little
    // differently; a glyph one pixel off would differ by far more.
    EXPECT_LE(worst, 4) << differing << " differing bytes: baked runs are not where their glyphs are";
    EXPECT_GT(LabelStage::Find(baked, LabelStage::Bright).count, 100);
    // Setting the same text again is no change: nothing is made anew.
    const size_t rendered = s.Stats().glyphsRendered;
    s.label->SetText("金币 <color=red>12.5K</color>，<b>MAX</b>");
    s.Frame();
    EXPECT_EQ(s.Stats().linesBaked, bakes);
    EXPECT_EQ(s.Stats().glyphsRendered, rendered);
}

TEST(RichTextLabel, TextChangingEveryFrameDrawsFromCachedDigits) {
    LabelStage s;
    for (int frame = 0; frame < 40; ++frame) {
        s.label->SetText(
            fmt::format("<sprite=\"sprites1\" name=\"button_coin\"> {}.{}K", 100 + frame * 7, frame % 10));
        s.Frame();
    }
    EXPECT_EQ(s.Stats().linesBaked, 0u);
    // Ten digits, the point, the K and the blank: every glyph was made once.
    EXPECT_LE(s.Stats().glyphsRendered, 13u);
}

TEST(RichTextLabel, ColourTagsTintTheirRunAndTheLabelColourTheRest) {
    LabelStage s;
    s.label->SetFontSize(100);
    s.label->SetColor(Color::FromBytes(0, 0, 255));
    s.label->SetText("<color=#FF0000>红红</color>蓝蓝");
    const Pixels p = s.Frame();
    const Box red =
        LabelStage::Find(p, [](const uint8_t* c) { return c[0] > 150 && c[1] < 80 && c[2] < 80; });
    const Box blue =
        LabelStage::Find(p, [](const uint8_t* c) { return c[2] > 150 && c[0] < 80 && c[1] < 80; });
    ASSERT_GT(red.count, 200);
    ASSERT_GT(blue.count, 200);
    EXPECT_LT(red.right, blue.left);
    // Centred on x = 540: four ideographs of 100 px.
    EXPECT_NEAR((red.left + blue.right) / 2.0, 540, 12);
}

TEST(RichTextLabel, SpriteTagDrawsItsPictureAtTextHeight) {
    LabelStage s;
    test::TempAssets assets;
    {
        // A 20 × 10 green picture: drawn twice as wide as high.
        SDL_Surface* green = SDL_CreateRGBSurfaceWithFormat(0, 20, 10, 32, SDL_PIXELFORMAT_RGBA32);
        SDL_FillRect(green, nullptr, SDL_MapRGBA(green->format, 0, 255, 0, 255));
        std::filesystem::create_directories(assets.Root() / "Images/UI/TextSprites");
        IMG_SavePNG(green, (assets.Root() / "Images/UI/TextSprites/test_green.png").c_str());
        SDL_FreeSurface(green);
    }
    s.label->SetText("<sprite=\"sprites1\" name=\"test_green\">");
    const Pixels p = s.Frame();
    const Box green =
        LabelStage::Find(p, [](const uint8_t* c) { return c[1] > 200 && c[0] < 60 && c[2] < 60; });
    ASSERT_GT(green.count, 0);
    const auto line = s.stage.textures.Text().Fonts().Line(60, false);
    const int height = green.bottom - green.top + 1;
    EXPECT_NEAR(height, line.ascent + line.descent, 2);
    EXPECT_NEAR(green.right - green.left + 1, 2 * height, 3);
}

TEST(RichTextLabel, RevealShowsOnlyTheFirstCharacters) {
    LabelStage s;
    s.label->SetText("一二三四");
    const Box all = LabelStage::Find(s.Frame(), LabelStage::Bright);
    s.label->SetMaxVisibleCharacters(2);
    const Box half = LabelStage::Find(s.Frame(), LabelStage::Bright);
    EXPECT_EQ(s.label->VisibleCharacterCount(), 4u);
    EXPECT_EQ(half.left, all.left);
    EXPECT_LT(half.right, 545);  // four 60 px glyphs centred on 540: two end at 540
    s.label->SetMaxVisibleCharacters(0);
    EXPECT_EQ(LabelStage::Find(s.Frame(), LabelStage::Bright).count, 0);
}

TEST(RichTextLabel, WrapsInsideItsBox) {
    LabelStage s;
    s.label->SetSize({200, 400});
    s.label->SetAlignment(TextAlign::Left);
    s.label->SetVerticalAlignment(VerticalAlign::Top);
    s.label->SetText("重置技能树并恢复所有消耗的技能点");
    const Box ink = LabelStage::Find(s.Frame(), LabelStage::Bright);
    // Box from x 440 to 640, y 760 to 1160 on screen; three 60 px glyphs a line.
    EXPECT_GE(ink.left, 440);
    EXPECT_LE(ink.right, 640);
    EXPECT_GE(ink.top, 760);
    EXPECT_GT(ink.bottom - ink.top, 4 * 60);
}

}  // namespace
}  // namespace dv

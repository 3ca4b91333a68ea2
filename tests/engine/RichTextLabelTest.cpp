#include "engine/RichTextLabel.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <SDL.h>
#include <SDL_image.h>
#include <fmt/format.h>

#include <vector>

#include "HeadlessStage.h"
#include "TempAssets.h"
#include "engine/Canvas.h"
#include "engine/Painter.h"
#include "engine/TextCache.h"
#include "engine/TextScale.h"
#include "engine/ui/RectTransform.h"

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
    // As tall as the text, but never more than 1.25 of its size.
    const auto line = s.stage.textures.Text().Fonts().Line(60, false);
    const int height = green.bottom - green.top + 1;
    EXPECT_NEAR(height, std::min(line.ascent + line.descent, 1.25f * 60), 2);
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

// Hit-testing asks a label for its area in its own units: pixels on a canvas,
// world units (100 px each) in the world.
TEST(RichTextLabel, BoundsFollowTheTextInLocalUnits) {
    test::HeadlessStage stage;
    FontLibrary& fonts = stage.textures.Text().Fonts();
    const float skip44 = fonts.Line(44, false).lineSkip;
    struct Case {
        float pixelsPerUnit, fontSize;
        TextAlign align;
        Vector2 size;
        LocalRect expected;
    };
    const Case cases[] = {
        {1, 44, TextAlign::Center, {0, 0}, {-88, -skip44 / 2, 176, skip44}},    // four 44 px glyphs, centred
        {1, 44, TextAlign::Left, {0, 0}, {0, -skip44 / 2, 176, skip44}},        // anchored at its left
        {1, 44, TextAlign::Right, {300, 0}, {-150, -skip44 / 2, 300, skip44}},  // a set width is the box's
        {100, 0.44f, TextAlign::Center, {0, 0}, {-0.88f, -skip44 / 200, 1.76f, skip44 / 100}},  // world units
    };
    for (const auto& c : cases) {
        GameObject* o = stage.world.CreateObject("Label");
        auto* label = o->AddComponent<RichTextLabel>();
        label->SetFontSize(c.fontSize);
        label->SetAlignment(c.align);
        label->SetSize(c.size);
        label->SetText("金币金币");
        const auto r = label->LocalBounds({stage.textures, c.pixelsPerUnit});
        ASSERT_TRUE(r);
        const float tolerance = 1.5f / c.pixelsPerUnit;
        EXPECT_NEAR(r->x, c.expected.x, tolerance) << c.fontSize;
        EXPECT_NEAR(r->y, c.expected.y, tolerance) << c.fontSize;
        EXPECT_NEAR(r->width, c.expected.width, 4 * tolerance) << c.fontSize;
        EXPECT_NEAR(r->height, c.expected.height, tolerance) << c.fontSize;
    }
}

// On a canvas the object's RectTransform is the box: here its top-left
// corner is the object's position, 200 wide and 400 tall.
TEST(RichTextLabel, RectTransformIsTheBox) {
    LabelStage s;
    auto* rect = s.label->GetGameObject().AddComponent<RectTransform>();
    rect->SetPivot({0, 1});
    rect->SetSizeDelta({200, 400});
    s.label->SetAlignment(TextAlign::Left);
    s.label->SetVerticalAlignment(VerticalAlign::Top);
    s.label->SetText("重置技能树并恢复所有");
    const auto bounds = s.label->LocalBounds({s.stage.textures, 1.f});
    ASSERT_TRUE(bounds);
    EXPECT_FLOAT_EQ(bounds->x, 0);
    EXPECT_FLOAT_EQ(bounds->y, -400);
    EXPECT_FLOAT_EQ(bounds->width, 200);
    EXPECT_FLOAT_EQ(bounds->height, 400);
    const Box ink = LabelStage::Find(s.Frame(), LabelStage::Bright);
    EXPECT_GE(ink.left, 540);
    EXPECT_LE(ink.right, 740);
    EXPECT_GE(ink.top, 960);
    EXPECT_LE(ink.bottom, 1360);
    EXPECT_GT(ink.bottom - ink.top, 3 * 60);  // wrapped at 200: three glyphs a line, four lines
}

// The player's text size grows every label by its factor as far as the text
// still fits the label's box, and never below the label's own size.
TEST(RichTextLabel, TheTextSizeGrowsALabelAsFarAsItsBoxHolds) {
    LabelStage s;
    s.label->SetWrap(false);
    s.label->SetText("Coins 12.3K");
    const auto width = [&] { return s.label->TextBounds(s.stage.textures, 1.f)->width; };
    const float own = width();
    struct Case {
        const char* name;
        float boxWidth;         // 0: no box (the first case, before the label has one)
        float lowest, highest;  // the text's width at 130 %, as a factor of its own
    };
    const Case cases[] = {
        {"without a box", 0, 1.25f, 1.35f},
        {"in a roomy box", own * 2, 1.25f, 1.35f},
        {"in a box a little wider than the text", own * 1.1f, 1.0f, 1.1f},
        {"in a box the text already overflows", own * 0.8f, 1.0f, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.boxWidth > 0) {
            auto* rect = s.label->GetGameObject().GetComponent<RectTransform>();
            if (!rect) rect = s.label->GetGameObject().AddComponent<RectTransform>();
            rect->SetSizeDelta({c.boxWidth, 400});
        }
        SetTextScale(1.3f);
        const float grown = width();
        SetTextScale(1.f);
        EXPECT_GE(grown / own, c.lowest - 0.01f);
        EXPECT_LE(grown / own, c.highest + 0.01f);
        if (c.boxWidth >= own) EXPECT_LE(grown, c.boxWidth + 0.5f);
        // Back at 100 % the label is as it was.
        EXPECT_FLOAT_EQ(width(), own);
    }
}

// In the world a label's size is in world units (100 canvas pixels each) and
// its glyphs are made at the size they are drawn, like the floating amounts
// above a station.
TEST(RichTextLabel, WorldLabelIsDrawnAtWorldScale) {
    test::HeadlessStage stage;
    GameObject* o = stage.world.CreateObject("Amount");
    o->GetTransform().SetLocalPosition({1, 2, 0});
    auto* label = o->AddComponent<RichTextLabel>();
    label->SetFontSize(0.6f);
    label->SetText("一二");
    stage.target->BeginFrame();
    Painter painter(stage.target->Renderer(), stage.target->DrawLetterbox());
    stage.List().Draw(painter);
    Pixels p;
    p.width = 1080, p.height = 1920;
    p.rgba.resize(1080 * 1920 * 4);
    SDL_RenderReadPixels(stage.target->Renderer(), nullptr, SDL_PIXELFORMAT_RGBA32, p.rgba.data(), 1080 * 4);
    const Box ink = LabelStage::Find(p, LabelStage::Bright);
    ASSERT_GT(ink.count, 100);
    // Centred on world (1, 2): canvas (640, 760); two 60 px ideographs.
    EXPECT_NEAR((ink.left + ink.right) / 2.0, 640, 6);
    EXPECT_NEAR((ink.top + ink.bottom) / 2.0, 760, 12);
    EXPECT_NEAR(ink.right - ink.left, 120, 14);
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

namespace dv {
namespace {

// The labels the game's screens are made of, side by side on one canvas:
// each must put ink inside its own box. The picture is kept as
// richtext-labels.png in the test's working folder for a person to look at.
TEST(RichTextLabel, GalleryOfGameLabels) {
    test::HeadlessStage stage;
    GameObject* canvas = stage.world.CreateObject("Canvas");
    canvas->AddComponent<Canvas>();
    GameObject* panel = stage.world.CreateObject("Panel", canvas);
    panel->GetTransform().SetLocalPosition({540, 960, 0});
    struct Sample {
        const char* text;
        float x, y, size;
        float width;
        bool outline;
        Color color;
    };
    const Color cream = Color::FromBytes(0xFF, 0xF4, 0xDC);
    const Color dark = Color::FromBytes(0x3A, 0x2A, 0x1E);
    // Outlined light labels over wood in the top half, dark ones on cream below.
    const Sample samples[] = {
        {R"(<sprite="sprites1" name="button_coin"> 1.25M)", 540, 1800, 56, 0, true, cream},
        {R"(<sprite="sprites1" name="button_cash"> 2,400   <sprite="sprites1" name="bolt"> x2)", 540, 1680,
         48, 0, true, cream},
        {"<size=60><color=\"yellow\">=</color></size> <sprite=\"sprites1\" name=\"sakura_cash\"> 35.6K", 540,
         1540, 44, 0, true, cream},
        {"在矿井中获得<color=yellow>1.5x</color>的加成，「升级」后提高产量。最多可以升级到第八百级！", 540,
         1330, 40, 520, true, cream},
        {"升级<color=red>\n5.2K <sprite=\"sprites1\" name=\"skillpoint1\">", 540, 1110, 44, 0, true, cream},
        {"<size=40><sprite=\"resource\" name=\"gold\"></size>\n黄金矿", 270, 820, 44, 0, false, dark},
        {"<size=40><sprite=\"resource\" name=\"sakura\"></size>\n樱花矿", 810, 820, 44, 0, false, dark},
        {"<color=#FFB52EFF>传说</color> <color=#A5A5A5FF>等级 3</color>", 540, 640, 48, 0, false, dark},
        {"重置技能树<size=35><sprite=\"sprites1\" name=\"button_cash\"> 400</size>并恢复所有消耗的技能点?",
         540, 450, 44, 560, false, dark},
        {"<b>MAX</b> 达到最高等级!  <i>not a tag</i>", 540, 230, 40, 0, false, dark},
    };
    // A warm backdrop in the art's panel colours so light and dark text both show.
    std::vector<RichTextLabel*> labels;
    for (const auto& sample : samples) {
        GameObject* o = stage.world.CreateObject("Label", canvas);
        o->GetTransform().SetLocalPosition({sample.x, sample.y, 0});
        auto* label = o->AddComponent<RichTextLabel>();
        label->SetFontSize(sample.size);
        label->SetColor(sample.color);
        if (sample.width > 0) label->SetSize({sample.width, 0});
        if (sample.outline) label->SetOutline(4, Color::FromBytes(0x2B, 0x1D, 0x14));
        label->SetText(sample.text);
        labels.push_back(label);
    }
    stage.target->BeginFrame();
    Painter painter(stage.target->Renderer(), stage.target->DrawLetterbox());
    painter.FillRect(0, 0, 1080, 960, Color::FromBytes(0xB9, 0x77, 0x3E));
    painter.FillRect(0, 960, 1080, 960, cream);
    stage.List().Draw(painter);

    std::vector<uint8_t> rgba(1080 * 1920 * 4);
    SDL_RenderReadPixels(stage.target->Renderer(), nullptr, SDL_PIXELFORMAT_RGBA32, rgba.data(), 1080 * 4);
    for (size_t i = 0; i < labels.size(); ++i) {
        const auto bounds = labels[i]->LocalBounds({stage.textures, 1.f});
        ASSERT_TRUE(bounds) << samples[i].text;
        // Local rect (y up, around the label) to screen rows (y down).
        const int left = static_cast<int>(samples[i].x + bounds->x);
        const int right = static_cast<int>(samples[i].x + bounds->x + bounds->width);
        const int top = static_cast<int>(1920 - (samples[i].y + bounds->y + bounds->height));
        const int bottom = static_cast<int>(1920 - (samples[i].y + bounds->y));
        const uint8_t* backdrop = &rgba[(static_cast<size_t>(top) * 1080 + std::max(0, left - 5)) * 4];
        int ink = 0;
        for (int y = std::max(0, top); y < std::min(1920, bottom); ++y)
            for (int x = std::max(0, left); x < std::min(1080, right); ++x) {
                const uint8_t* c = &rgba[(static_cast<size_t>(y) * 1080 + x) * 4];
                ink += std::abs(c[0] - backdrop[0]) + std::abs(c[1] - backdrop[1]) +
                           std::abs(c[2] - backdrop[2]) >
                       90;
            }
        EXPECT_GT(ink, 300) << samples[i].text;
    }
    EXPECT_TRUE(stage.target->SavePng("richtext-labels.png"));
}

}  // namespace
}  // namespace dv

namespace dv {
namespace {

// Past its limit the cache lets every glyph go between two labels' draws and
// makes them again on demand: what is drawn stays right, memory stays bounded.
TEST(TextCache, LetsGlyphsGoPastItsLimit) {
    test::HeadlessStage stage;
    TextCache cache(stage.target->Renderer(), 8);
    for (char32_t cp : std::u32string(U"一二三四五六七八九十"))
        ASSERT_NE(cache.GetGlyph(cp, 40, false), nullptr);
    EXPECT_EQ(cache.GlyphCount(), 10u);
    cache.Trim();
    EXPECT_EQ(cache.GlyphCount(), 0u);
    const auto* again = cache.GetGlyph(U'一', 40, false);
    ASSERT_NE(again, nullptr);
    EXPECT_NE(again->texture.sdl, nullptr);
    EXPECT_EQ(cache.Stats().glyphsRendered, 11u);
    cache.Trim();  // under the limit: kept
    EXPECT_EQ(cache.GlyphCount(), 1u);
}

}  // namespace
}  // namespace dv

/*
 * Checks that FontLibrary finds a usable font, gives way to an environment variable, and still
 * supports text layout when the font file is missing. The tests change DEEPVEIN_FONT for the whole
 * process, so they set or clear it before constructing the library.
 */
#include "engine/FontLibrary.h"

#include <gtest/gtest.h>

#include <SDL_ttf.h>

#include <cstdlib>
#include <filesystem>

namespace dv {
namespace {

TEST(FontLibrary, FindsAChineseFontThroughFontconfig) {
    // A value inherited from the shell would take the place of the lookup under test.
    unsetenv("DEEPVEIN_FONT");
    FontLibrary fonts;
    ASSERT_TRUE(fonts.Available()) << "no CJK font: scripts/setup installs fonts-wqy-microhei";
    EXPECT_TRUE(std::filesystem::exists(fonts.FontFile()));
    TTF_Font* font = fonts.Font(40, false);
    ASSERT_NE(font, nullptr);
    // An ideograph, a Chinese full stop and a Latin letter must all come from this one font.
    EXPECT_TRUE(TTF_GlyphIsProvided32(font, U'金'));
    EXPECT_TRUE(TTF_GlyphIsProvided32(font, U'。'));
    EXPECT_TRUE(TTF_GlyphIsProvided32(font, U'K'));
    // Ideographs are square; Latin digits narrower; bold is wider still.
    EXPECT_NEAR(fonts.Advance(U'金', 40, false), 40, 2);
    EXPECT_LT(fonts.Advance(U'1', 40, false), 30);
    EXPECT_GT(fonts.Advance(U'A', 40, true), fonts.Advance(U'A', 40, false));
    const auto line = fonts.Line(40, false);
    EXPECT_GT(line.ascent, 20);
    EXPECT_GT(line.descent, 0);
    // Descent is a positive distance here, so ascent plus descent is the full height of a line,
    // and a skip at least that large keeps lines from overlapping.
    EXPECT_GE(line.lineSkip, line.ascent + line.descent);
}

TEST(FontLibrary, EnvironmentOverridesTheFont) {
    const char* dejavu = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    if (!std::filesystem::exists(dejavu)) GTEST_SKIP() << "fonts-dejavu-core not installed";
    setenv("DEEPVEIN_FONT", dejavu, 1);
    FontLibrary fonts;
    EXPECT_EQ(fonts.FontFile(), dejavu);
    EXPECT_TRUE(fonts.Available());
    // The checks above are EXPECTs, which do not return on failure, so the variable is still
    // cleared for later tests.
    unsetenv("DEEPVEIN_FONT");
}

TEST(FontLibrary, MissingFontLeavesLayoutWorking) {
    FontLibrary fonts;
    testing::internal::CaptureStderr();
    fonts.SetFontFile("/nonexistent/font.ttf");
    EXPECT_FALSE(fonts.Available());
    EXPECT_EQ(fonts.Font(20, false), nullptr);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("/nonexistent/font.ttf"), std::string::npos) << err;
    // With no font to measure, the layout must still give the text a size above zero.
    const auto layout = LayOutRichText(ParseRichText("金币 12"), fonts, {20, 0, TextAlign::Left});
    EXPECT_GT(layout.width, 0);
    EXPECT_GT(layout.height, 0);
}

}  // namespace
}  // namespace dv

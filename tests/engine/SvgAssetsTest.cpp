/*
 * Checks that the source tree's SVG pictures state a usable size and that the build tree holds a
 * PNG of the same size for each. One reader takes the size from the SVG's root element, the other
 * from the PNG's header, and both return nothing when the input can't be used. The last test walks
 * the source folder, runs both readers on each picture and compares the results. The test before
 * it pins down what the SVG reader accepts, using text written in place.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace dv {
namespace {

namespace fs = std::filesystem;

struct Size {
    long width = 0;
    long height = 0;
};

// A file that can't be opened gives empty text, which SvgSize then reports as having no size.
std::string ReadAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The picture's size as its root element states it, in whole pixels. A size
// given in units or left out makes the rasteriser guess, so it counts as none.
std::optional<Size> SvgSize(const std::string& text) {
    const size_t open = text.find("<svg");
    if (open == std::string::npos) return std::nullopt;
    // The text is cut at the first '>' after the opening, so attributes of child elements can't be
    // taken for the root's.
    const size_t close = text.find('>', open);
    if (close == std::string::npos) return std::nullopt;
    const std::string root = text.substr(open, close - open);
    auto attribute = [&](const char* name) -> long {
        // The leading white space keeps stroke-width from matching as width. The closing quote
        // must follow the digits directly, so "10mm" and "10.5" don't match. The raw string needs
        // its own delimiter because the pattern itself contains a bracket followed by a quote.
        const std::regex re(std::string(R"(\s)") + name + R"re(="([0-9]+)")re");
        std::smatch m;
        return std::regex_search(root, m, re) ? std::stol(m[1].str()) : 0;
    };
    Size size{attribute("width"), attribute("height")};
    if (size.width <= 0 || size.height <= 0) return std::nullopt;
    return size;
}

// Width and height from a PNG's header chunk.
std::optional<Size> PngSize(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    // Holds the 8 signature bytes, the chunk's 4 length bytes and 4 type bytes, then width at 16
    // and height at 20. A missing file or one shorter than this fails the read.
    std::array<unsigned char, 24> head{};
    if (!in.read(reinterpret_cast<char*>(head.data()), head.size())) return std::nullopt;
    constexpr std::array<unsigned char, 8> signature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (!std::equal(signature.begin(), signature.end(), head.begin())) return std::nullopt;
    if (std::string(head.begin() + 12, head.begin() + 16) != "IHDR") return std::nullopt;
    // PNG stores numbers with the highest byte first, so the bytes 0, 0, 1, 0 give 256. Each byte
    // is widened to unsigned 32 bits before the shift, because a shift by 24 could otherwise reach
    // the sign bit of an int.
    auto be32 = [&](size_t at) {
        return static_cast<long>((uint32_t{head[at]} << 24) | (uint32_t{head[at + 1]} << 16) |
                                 (uint32_t{head[at + 2]} << 8) | uint32_t{head[at + 3]});
    };
    return Size{be32(16), be32(20)};
}

TEST(SvgAssets, SizeIsReadFromTheRootElementOnly) {
    EXPECT_FALSE(SvgSize(R"(<svg viewBox="0 0 10 10"><rect stroke-width="4" width="3" height="3"/></svg>)"));
    EXPECT_FALSE(SvgSize(R"(<svg width="10mm" height="10mm">)"));
    EXPECT_FALSE(SvgSize(R"(<svg width="0" height="12">)"));
    const auto size =
        SvgSize(R"(<?xml version="1.0"?><svg xmlns="x" width="128" height="64" viewBox="0 0 1 1">)");
    ASSERT_TRUE(size);
    EXPECT_EQ(size->width, 128);
    EXPECT_EQ(size->height, 64);
}

// Every picture states its canvas size, and the build tree holds a PNG of that
// size for it, so a sprite never shows up missing or at a guessed size.
TEST(SvgAssets, EveryPictureHasASizeAndARasterOfThatSize) {
    const fs::path sources = fs::path(DEEPVEIN_SOURCE_ASSETS) / "Images";
    const fs::path built = fs::path(DEEPVEIN_TEST_ASSETS) / "Images";
    std::vector<fs::path> pictures;
    for (const auto& entry : fs::recursive_directory_iterator(sources))
        if (entry.is_regular_file() && entry.path().extension() == ".svg") pictures.push_back(entry.path());
    // An empty list would let the loop below pass without checking a single picture.
    ASSERT_FALSE(pictures.empty()) << "no pictures under " << sources;
    // Directory order is unspecified; sorting keeps the failures in the same order from run to
    // run.
    std::sort(pictures.begin(), pictures.end());

    for (const fs::path& svg : pictures) {
        const fs::path rel = fs::relative(svg, sources);
        const auto size = SvgSize(ReadAll(svg));
        if (!size) {
            // A bad picture is recorded and skipped, so one run lists all of them.
            ADD_FAILURE() << rel << " has no width and height in whole pixels";
            continue;
        }
        // The folders below Images are the same in both trees: UI/a.svg is looked up as UI/a.png.
        fs::path png = built / rel;
        png.replace_extension(".png");
        const auto raster = PngSize(png);
        if (!raster) {
            ADD_FAILURE() << rel << " has no rasterised PNG at " << png;
            continue;
        }
        EXPECT_EQ(raster->width, size->width) << rel;
        EXPECT_EQ(raster->height, size->height) << rel;
    }
}

}  // namespace
}  // namespace dv

// Pictures that arrive as bytes (downloads): their size read from the header
// before anything is decoded, and kept for drawing only when they decode.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "HeadlessStage.h"
#include "engine/EncodedImage.h"

namespace dv {
namespace {

// Gives the whole file as raw bytes, or an empty string if the picture is not found, which callers
// must check.
std::string ShippedPng(std::string_view path) {
    const auto file = Resources::Find(path, {".png"});
    if (!file) return {};
    std::ifstream in(*file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// A PNG signature and IHDR chunk saying w x h, and nothing a decoder could use after it.
std::string PngHeader(uint32_t w, uint32_t h) {
    // The length is given because the literal holds zero bytes and would otherwise end at the
    // first. The 16 bytes are the signature (8), the chunk length (4) and the chunk type (4).
    std::string b("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16);
    // PNG stores sizes with the high byte first: 256 becomes 00 00 01 00.
    for (uint32_t v : {w, h})
        for (int shift = 24; shift >= 0; shift -= 8) b += char((v >> shift) & 0xFF);
    return b + std::string(13, '\0');
}

// A JPEG's start and a baseline frame header saying w x h, after an APP0 segment.
std::string JpegHeader(uint16_t w, uint16_t h) {
    // The segment length of 6 counts its own two bytes and "JFIF". A reader must skip by it to
    // reach the frame header.
    std::string b("\xFF\xD8\xFF\xE0\x00\x06JFIF", 10);
    b += std::string("\xFF\xC0\x00\x11\x08", 5);
    // JPEG puts the height before the width, so 640 x 480 is written 01 E0 02 80.
    b += char(h >> 8), b += char(h & 0xFF), b += char(w >> 8), b += char(w & 0xFF);
    return b + std::string(12, '\0');
}

TEST(DownloadedPicture, TheHeaderTellsTheSizeOrNothing) {
    struct Case {
        const char* name;
        std::string bytes;
        int width, height;  // 0: no size
    };
    // The cuts fall at telling places: 20 bytes of PNG hold the width but not the height, and 12
    // bytes of JPEG end just after the frame marker.
    const Case cases[] = {
        {"png", PngHeader(256, 128), 256, 128},
        {"jpeg", JpegHeader(640, 480), 640, 480},
        {"png cut inside IHDR", PngHeader(256, 128).substr(0, 20), 0, 0},
        {"jpeg cut before its frame", JpegHeader(640, 480).substr(0, 12), 0, 0},
        {"png of width 0", PngHeader(0, 10), 0, 0},
        {"gif", "GIF89a\x10\x00\x10\x00", 0, 0},
        {"html", "<html><body>not found</body></html>", 0, 0},
        {"empty", "", 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto size = EncodedImageSize(c.bytes);
        ASSERT_EQ(size.has_value(), c.width > 0);
        if (size) EXPECT_EQ((std::pair{size->width, size->height}), (std::pair{c.width, c.height}));
    }
}

TEST(DownloadedPicture, KeptForDrawingOnlyWhenItDecodesWithinTheSizeAllowed) {
    test::HeadlessStage stage;
    const std::string png = ShippedPng("Images/UI/Friends/placeholder");
    ASSERT_FALSE(png.empty());
    ASSERT_TRUE(EncodedImageSize(png));
    // One less than this width serves below as a limit the picture just exceeds.
    const int side = EncodedImageSize(png)->width;

    struct Case {
        const char* name;
        std::string bytes;
        int maxSide;
        bool kept;
    };
    std::string cut = png.substr(0, png.size() / 2);
    std::string garbled = png;
    // Starts past byte 33, where a PNG's header chunk ends, so the size still reads correctly and
    // only decoding can reveal the damage.
    for (size_t i = 40; i < garbled.size(); i += 7) garbled[i] = char(~garbled[i]);
    const Case cases[] = {
        {"a real picture", png, 512, true},
        {"larger than allowed", png, side - 1, false},
        {"a header claiming 100000 px", PngHeader(100000, 100000) + png.substr(33), 512, false},
        {"cut in half", cut, 512, false},
        {"garbled after its header", garbled, 512, false},
        {"not a picture", "<html>502 Bad Gateway</html>", 512, false},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh key for each case, so that a refusal comes from the bytes and not from a key
        // already in use.
        const std::string key = "Downloaded/test-" + std::to_string(n++);
        EXPECT_EQ(stage.textures.AddEncoded(key, c.bytes, c.maxSide), c.kept);
        // A refused picture must leave no entry behind under its key.
        EXPECT_EQ(stage.textures.Has(key), c.kept);
        if (c.kept) {
            const Texture* texture = stage.textures.Get(key);
            ASSERT_NE(texture, nullptr);
            EXPECT_EQ(texture->width, side);
            // The same good bytes are refused the second time, so only the taken key can be the
            // reason.
            EXPECT_FALSE(stage.textures.AddEncoded(key, png, 512)) << "a key is taken once";
        }
    }
}

}  // namespace
}  // namespace dv

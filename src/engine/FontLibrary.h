#pragma once

#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/RichTextLayout.h"

typedef struct _TTF_Font TTF_Font;

namespace dv {

// The game's one typeface (a CJK family with its own Latin glyphs), opened at
// every pixel size and weight the labels ask for. The files are read once and
// each size is opened from memory.
//
// Where the font comes from, first match wins: SetFontFile (a setting),
// the DEEPVEIN_FONT environment variable, then fontconfig's pick for
// "Noto Sans CJK SC" (regular and its real bold), "WenQuanYi Micro Hei", or
// any font that covers Simplified Chinese. Bold is the family's bold face
// where it has one, else the regular face emboldened.
// With no font at all, layout still works on estimated sizes and nothing
// is drawn: the game runs, it just shows no text.
class FontLibrary : public FontMetrics {
public:
    FontLibrary();
    ~FontLibrary() override;
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    // Replaces the font; fonts already opened are closed.
    void SetFontFile(std::string path, int faceIndex = 0);
    const std::string& FontFile();
    bool Available();

    // Null when no font could be opened. Bold is the bold face (see above);
    // an outline font draws each glyph's stroke `outlinePx` wide instead.
    TTF_Font* Font(int sizePx, bool bold, int outlinePx = 0) const;

    float Advance(char32_t cp, int sizePx, bool bold) const override;
    float Kerning(char32_t left, char32_t right, int sizePx, bool bold) const override;
    FontLineMetrics Line(int sizePx, bool bold) const override;

    // The file fontconfig would give for Chinese text; empty when none.
    static std::pair<std::string, int> LocateCjkFont();

private:
    // The regular or the bold face of the first family installed; a bold
    // face is found only where the family has one.
    static std::pair<std::string, int> LocateFace(bool bold);
    static bool SameFamily(const std::string& file, int index, const char* family);
    void EnsureLoaded() const;

    // Filled on first use, so layout (which only reads) can open sizes lazily.
    mutable bool located_ = false;
    mutable std::string file_;
    mutable int faceIndex_ = 0;
    mutable std::vector<unsigned char> data_;
    mutable std::string boldFile_;
    mutable int boldFaceIndex_ = 0;
    mutable std::vector<unsigned char> boldData_;
    mutable bool ttfStarted_ = false;
    mutable std::map<std::tuple<int, bool, int>, TTF_Font*> fonts_;
};

}  // namespace dv

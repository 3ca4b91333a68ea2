#include "engine/FontLibrary.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <cstdlib>
#include <fstream>
#include <iterator>

#include "engine/Log.h"

#if defined(__SANITIZE_ADDRESS__)
#define DV_LEAK_CHECKED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define DV_LEAK_CHECKED 1
#endif
#endif

#ifdef DV_LEAK_CHECKED
// fontconfig loses a few hundred bytes while it parses its XML configuration
// (inside FcInit); nothing of ours holds or frees them. Every binary reaches
// fontconfig through this file, so the leak checker learns about it here
// instead of from an options file that every runner would have to pass on.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }
#endif

namespace dv {

namespace {

// Asks fontconfig for a pattern and keeps the answer only if it really has
// Han glyphs (fontconfig always answers something, often a Latin font) and,
// when `boldOnly`, a real bold weight rather than the regular face.
std::pair<std::string, int> Match(FcConfig* config, FcPattern* pattern, bool boldOnly = false) {
    FcConfigSubstitute(config, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(config, pattern, &result);
    std::pair<std::string, int> out;
    if (match) {
        FcChar8* file = nullptr;
        FcCharSet* chars = nullptr;
        int index = 0;
        int weight = 0;
        FcPatternGetInteger(match, FC_WEIGHT, 0, &weight);
        if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch &&
            FcPatternGetCharSet(match, FC_CHARSET, 0, &chars) == FcResultMatch &&
            FcCharSetHasChar(chars, 0x91D1) && FcCharSetHasChar(chars, U'A') &&
            (!boldOnly || weight >= FC_WEIGHT_BOLD)) {
            FcPatternGetInteger(match, FC_INDEX, 0, &index);
            out = {reinterpret_cast<const char*>(file), index};
        }
        FcPatternDestroy(match);
    }
    FcPatternDestroy(pattern);
    return out;
}

}  // namespace

namespace {

// One family drawn for both scripts, so Latin and Chinese on a line look alike:
// Noto Sans CJK SC has a real bold weight for titles and buttons; WenQuanYi
// Micro Hei, the older choice, is emboldened.
constexpr const char* kFamilies[] = {"Noto Sans CJK SC", "WenQuanYi Micro Hei"};

}  // namespace

std::pair<std::string, int> FontLibrary::LocateCjkFont() {
    return LocateFace(false);
}

std::pair<std::string, int> FontLibrary::LocateFace(bool bold) {
    if (!FcInit()) return {};
    FcConfig* config = FcConfigGetCurrent();
    for (const char* family : kFamilies) {
        const std::string name = std::string(family) + (bold ? ":weight=bold" : ":weight=regular");
        FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(name.c_str()));
        // Only the family asked for: a fallback of fontconfig's would mix two looks.
        FcPatternAddBool(pattern, FC_SCALABLE, FcTrue);
        auto found = Match(config, pattern, bold);
        if (!found.first.empty() && SameFamily(found.first, found.second, family)) return found;
    }
    if (bold) return {};
    FcPattern* byLang = FcPatternCreate();
    FcPatternAddString(byLang, FC_LANG, reinterpret_cast<const FcChar8*>("zh-cn"));
    return Match(config, byLang);
}

bool FontLibrary::SameFamily(const std::string& file, int index, const char* family) {
    FcPattern* face = FcFreeTypeQuery(reinterpret_cast<const FcChar8*>(file.c_str()), index, nullptr, nullptr);
    if (!face) return false;
    bool same = false;
    FcChar8* name = nullptr;
    for (int i = 0; FcPatternGetString(face, FC_FAMILY, i, &name) == FcResultMatch; ++i)
        same = same || std::string(reinterpret_cast<const char*>(name)) == family;
    FcPatternDestroy(face);
    return same;
}

FontLibrary::FontLibrary() = default;

FontLibrary::~FontLibrary() {
    // Fonts are closed while SDL_ttf is still running and data_ still exists.
    for (auto& [key, font] : fonts_) TTF_CloseFont(font);
    fonts_.clear();
    if (ttfStarted_) TTF_Quit();
}

void FontLibrary::SetFontFile(std::string path, int faceIndex) {
    for (auto& [key, font] : fonts_) TTF_CloseFont(font);
    fonts_.clear();
    data_.clear();
    boldData_.clear();
    boldFile_.clear();
    file_ = std::move(path);
    faceIndex_ = faceIndex;
    located_ = true;
}

void FontLibrary::EnsureLoaded() const {
    if (!located_) {
        located_ = true;
        if (const char* env = std::getenv("DEEPVEIN_FONT"); env && *env) {
            file_ = env;
        } else {
            std::tie(file_, faceIndex_) = LocateFace(false);
            std::tie(boldFile_, boldFaceIndex_) = LocateFace(true);
        }
        if (file_.empty()) log::Error("text: no font with Chinese glyphs found (install fonts-wqy-microhei)");
    }
    if (data_.empty() && !file_.empty()) {
        std::ifstream f(file_, std::ios::binary);
        data_.assign(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
        if (data_.empty()) {
            log::Error("text: cannot read font {}", file_);
            file_.clear();
        }
    }
    if (boldData_.empty() && !boldFile_.empty()) {
        std::ifstream f(boldFile_, std::ios::binary);
        boldData_.assign(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
        // Without its bold file the regular face is emboldened instead.
        if (boldData_.empty()) boldFile_.clear();
    }
    if (!ttfStarted_ && TTF_Init() == 0) ttfStarted_ = true;
}

const std::string& FontLibrary::FontFile() {
    EnsureLoaded();
    return file_;
}

bool FontLibrary::Available() {
    return Font(32, false) != nullptr;
}

TTF_Font* FontLibrary::Font(int sizePx, bool bold, int outlinePx) const {
    const auto key = std::make_tuple(sizePx, bold, outlinePx);
    if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
    EnsureLoaded();
    TTF_Font* font = nullptr;
    if (!data_.empty() && ttfStarted_ && sizePx > 0) {
        const bool boldFace = bold && !boldData_.empty();
        const auto& data = boldFace ? boldData_ : data_;
        SDL_RWops* rw = SDL_RWFromConstMem(data.data(), static_cast<int>(data.size()));
        font = TTF_OpenFontIndexRW(rw, 1, sizePx, boldFace ? boldFaceIndex_ : faceIndex_);
        if (font) {
            TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
            if (bold && !boldFace) TTF_SetFontStyle(font, TTF_STYLE_BOLD);
            if (outlinePx > 0) TTF_SetFontOutline(font, outlinePx);
        } else {
            log::Error("text: cannot open {} at {} px: {}", file_, sizePx, TTF_GetError());
        }
    }
    fonts_[key] = font;  // a failure is kept too: one message, not one per frame
    return font;
}

// Without a font or glyph metrics the width is estimated: at 20 px a Latin letter counts as 11 and
// a character from U+2E80 up as 20.
float FontLibrary::Advance(char32_t cp, int sizePx, bool bold) const {
    TTF_Font* font = Font(sizePx, bold);
    int advance = 0;
    if (!font || TTF_GlyphMetrics32(font, cp, nullptr, nullptr, nullptr, nullptr, &advance) != 0)
        return sizePx * (cp < 0x2E80 ? 0.55f : 1.f);
    return static_cast<float>(advance);
}

float FontLibrary::Kerning(char32_t left, char32_t right, int sizePx, bool bold) const {
    TTF_Font* font = Font(sizePx, bold);
    return font ? static_cast<float>(TTF_GetFontKerningSizeGlyphs32(font, left, right)) : 0.f;
}

FontLineMetrics FontLibrary::Line(int sizePx, bool bold) const {
    TTF_Font* font = Font(sizePx, bold);
    // At 20 px this estimates 16 above the baseline, 4 below and 24 from line to line.
    if (!font) return {sizePx * 0.8f, sizePx * 0.2f, sizePx * 1.2f};
    // SDL_ttf reports the descent as a negative number; the metrics carry it as a positive depth.
    return {static_cast<float>(TTF_FontAscent(font)), static_cast<float>(-TTF_FontDescent(font)),
            static_cast<float>(TTF_FontLineSkip(font))};
}

}  // namespace dv

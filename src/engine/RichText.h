#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Color.h"

namespace dv {

// A <size=…> value: absolute pixels, or a fraction of the label's own size.
struct TextSize {
    float value = 1.f;
    bool relative = true;  // value multiplies the label's size (1 = the label's size)

    float Resolve(float labelSize) const { return relative ? labelSize * value : value; }
    bool operator==(const TextSize&) const = default;
};

struct TextStyle {
    std::optional<Color> color;  // none: the label's colour
    TextSize size;
    bool bold = false;
    bool operator==(const TextStyle&) const = default;
};

// One piece of parsed rich text. Consecutive characters of one style share
// a Text element; a sprite tag and a line break are elements of their own.
struct RichElement {
    enum class Kind { Text, Sprite, LineBreak };
    Kind kind = Kind::Text;
    TextStyle style;
    std::u32string text;  // Text: the characters, tags removed
    std::string atlas;    // Sprite: "sprites1", "resource", …
    std::string name;     // Sprite: the sprite's name in that atlas

    bool operator==(const RichElement&) const = default;
};

// Tags: <color=…> with a quoted or bare name or #RGB[A] / #RRGGBB[AA],
// <size=N> (pixels) and <size=N%>, <b>, <br>, <sprite="atlas" name="x"> and
// the closing forms. A tag left open runs to the end of the text; a closing
// tag with nothing open is dropped. Anything else in angle brackets, and any
// tag whose value does not parse, is shown as the literal text it is.
std::vector<RichElement> ParseRichText(std::string_view text);
// Text shown as it stands, angle brackets and all (what a player typed); only
// "\n" breaks the line.
std::vector<RichElement> PlainTextElements(std::string_view text);

// What a player counts as characters: code points and sprites, no tags and
// no line breaks. A typing reveal shows this many steps.
size_t VisibleCharacterCount(const std::vector<RichElement>& elements);
size_t VisibleCharacterCount(std::string_view richText);

// Colour values the game writes in tags: names and hex forms.
std::optional<Color> ParseColorValue(std::string_view value);

}  // namespace dv

/*
 * Turns label text into a list of styled elements: runs of characters, inline sprites and line
 * breaks. A single left-to-right pass cuts the text at '<' and line ends and hands what stands
 * between angle brackets to a tag handler, which changes the open styles, adds an element or
 * refuses. A refused tag loses only its '<' to ordinary text, and scanning goes on right behind
 * it. Each element stores the style in force when it was added, so later tags leave it alone.
 * Plain text takes a separate path that knows only line breaks.
 */
#include "engine/RichText.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <utility>

#include "engine/Utf8.h"

namespace dv {

namespace {

// A tag longer than this is taken for text: nothing the game writes comes close.
constexpr size_t kMaxTagLength = 160;

// The lambda takes unsigned char because std::tolower is undefined for negative values other than
// EOF, which UTF-8 bytes above 127 become where char is signed. The length stays the same, so
// offsets found in the lowered copy also hold in the original; ApplyTag relies on that.
std::string Lower(std::string_view s) {
    std::string out(s);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

bool IsSpace(char c) {
    return c == ' ' || c == '\t';
}

std::string_view Trim(std::string_view s) {
    while (!s.empty() && IsSpace(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsSpace(s.back())) s.remove_suffix(1);
    return s;
}

// Drops one pair of matching quotes after trimming outside them; spaces inside the quotes stay.
// The result is a view into the caller's text, not a copy.
std::string_view Unquote(std::string_view s) {
    s = Trim(s);
    // The size check keeps a lone quote character from counting as both its opening and closing
    // quote.
    if (s.size() >= 2 && (s.front() == '"' || s.front() == '\'') && s.back() == s.front())
        return s.substr(1, s.size() - 2);
    return s;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Takes the digits without the '#'. One bad digit or any other length refuses the whole value.
std::optional<Color> ParseHex(std::string_view hex) {
    if (hex.size() != 3 && hex.size() != 4 && hex.size() != 6 && hex.size() != 8) return std::nullopt;
    // Eight slots are enough because the length check above has already run.
    std::array<int, 8> d{};
    for (size_t i = 0; i < hex.size(); ++i) {
        d[i] = HexDigit(hex[i]);
        if (d[i] < 0) return std::nullopt;
    }
    auto byte = [&](int hi, int lo) { return static_cast<uint8_t>(hi * 16 + lo); };
    switch (hex.size()) {
        // "F80" gives 255, 136, 0: F becomes 15 * 16 + 15 and 8 becomes 8 * 16 + 8. Without a
        // fourth digit alpha is 255.
        case 3:  // #RGB: each digit doubled
        case 4:
            return Color::FromBytes(byte(d[0], d[0]), byte(d[1], d[1]), byte(d[2], d[2]),
                                    hex.size() == 4 ? byte(d[3], d[3]) : 255);
        // "FF8000" pairs its digits into 255, 128, 0; digits seven and eight, when present, are
        // the alpha.
        case 6:
        case 8:
            return Color::FromBytes(byte(d[0], d[1]), byte(d[2], d[3]), byte(d[4], d[5]),
                                    hex.size() == 8 ? byte(d[6], d[7]) : 255);
        default:
            return std::nullopt;
    }
}

// Names must be lower case here, since ParseColorValue lowers the value before comparing.
struct NamedColor {
    std::string_view name;
    Color color;
};
// "yellow" is the game's standard yellow, so a tag and a label coloured
// yellow by code look the same.
constexpr std::array kNamedColors{
    NamedColor{"yellow", {1.f, 0.92f, 0.016f, 1.f}}, NamedColor{"red", {1.f, 0.f, 0.f, 1.f}},
    NamedColor{"green", {0.f, 1.f, 0.f, 1.f}},       NamedColor{"blue", {0.f, 0.f, 1.f, 1.f}},
    NamedColor{"white", {1.f, 1.f, 1.f, 1.f}},       NamedColor{"black", {0.f, 0.f, 0.f, 1.f}},
    NamedColor{"orange", {1.f, 0.5f, 0.f, 1.f}},     NamedColor{"purple", {0.63f, 0.125f, 0.94f, 1.f}},
    NamedColor{"grey", {0.5f, 0.5f, 0.5f, 1.f}},     NamedColor{"gray", {0.5f, 0.5f, 0.5f, 1.f}},
};

// "150%" becomes {1.5, relative} and "30" becomes {30, absolute}. The limit of 1000 applies before
// the division, so a percentage reaches at most ten times the label's size.
std::optional<TextSize> ParseSize(std::string_view value) {
    value = Trim(Unquote(value));
    bool percent = false;
    if (!value.empty() && value.back() == '%') {
        percent = true;
        value.remove_suffix(1);
    }
    float v = 0;
    auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), v);
    // The number must use up the whole value, so "12px" and "50 %" are refused. from_chars also
    // accepts "inf" and "nan", hence the finite check.
    if (ec != std::errc() || end != value.data() + value.size() || !std::isfinite(v) || v <= 0 || v > 1000)
        return std::nullopt;
    return percent ? TextSize{v / 100.f, true} : TextSize{v, false};
}

// Reads `key=value` pairs of a sprite tag: <sprite="atlas" name="x">.
struct SpriteTag {
    std::string atlas, name;
};
// Walks the body with one shared index that the two lambdas move forward. The atlas must come
// first, directly after the word "sprite"; the name follows as a key.
std::optional<SpriteTag> ParseSprite(std::string_view body) {
    // body starts right after "sprite"
    SpriteTag tag;
    bool haveAtlas = false, haveName = false;
    size_t i = 0;
    auto skipSpaces = [&] {
        while (i < body.size() && IsSpace(body[i])) ++i;
    };
    // A quoted value may hold spaces and ends at the same quote character; an unclosed quote gives
    // nullopt. A bare value ends at the next space, and the index is left just behind the value.
    auto readValue = [&]() -> std::optional<std::string> {
        skipSpaces();
        if (i >= body.size()) return std::nullopt;
        if (body[i] == '"' || body[i] == '\'') {
            const char q = body[i++];
            const size_t close = body.find(q, i);
            if (close == std::string_view::npos) return std::nullopt;
            std::string v(body.substr(i, close - i));
            i = close + 1;
            return v;
        }
        const size_t start = i;
        while (i < body.size() && !IsSpace(body[i])) ++i;
        return std::string(body.substr(start, i - start));
    };
    if (i < body.size() && body[i] == '=') {
        ++i;
        auto v = readValue();
        if (!v || v->empty()) return std::nullopt;
        tag.atlas = *v;
        haveAtlas = true;
    }
    while (true) {
        skipSpaces();
        if (i >= body.size()) break;
        const size_t keyStart = i;
        while (i < body.size() && body[i] != '=' && !IsSpace(body[i])) ++i;
        const std::string key = Lower(body.substr(keyStart, i - keyStart));
        skipSpaces();
        if (i >= body.size() || body[i] != '=') return std::nullopt;
        ++i;
        auto v = readValue();
        if (!v) return std::nullopt;
        // Any other key, or a second name, refuses the tag, so it shows up as text instead of
        // being half understood.
        if (key == "name" && !haveName) {
            tag.name = *v;
            haveName = true;
        } else {
            return std::nullopt;
        }
    }
    if (!haveAtlas || !haveName || tag.name.empty()) return std::nullopt;
    return tag;
}

// Holds a view of the text and moves its result out at the end, so an instance is good for one Run
// while the text is alive.
class Parser {
public:
    explicit Parser(std::string_view text) : text_(text) {}

    // Every pass moves the index forward by at least one byte, so the loop ends on any input.
    std::vector<RichElement> Run() {
        size_t i = 0;
        while (i < text_.size()) {
            const char c = text_[i];
            if (c == '<') {
                // A tag ends at the nearest '>'. If another '<' lies between, this one is text: in
                // "a < b <b>c" the first '<' is literal and <b> still works. ApplyTag comes last
                // in the condition because it changes the parser's state.
                const size_t close = text_.find('>', i + 1);
                if (close != std::string_view::npos && close - i <= kMaxTagLength &&
                    text_.substr(i + 1, close - i - 1).find('<') == std::string_view::npos &&
                    ApplyTag(text_.substr(i + 1, close - i - 1))) {
                    i = close + 1;
                    continue;
                }
                Literal(text_.substr(i, 1));
                ++i;
                continue;
            }
            if (c == '\n') {
                Break();
                ++i;
                continue;
            }
            // Carriage returns are dropped, so "\r\n" gives a single line break.
            if (c == '\r') {
                ++i;
                continue;
            }
            // The stop characters are ASCII and never occur inside a multi-byte UTF-8 sequence, so
            // each slice handed to Literal holds whole characters.
            size_t end = i;
            while (end < text_.size() && text_[end] != '<' && text_[end] != '\n' && text_[end] != '\r') ++end;
            Literal(text_.substr(i, end - i));
            i = end;
        }
        return std::move(out_);
    }

private:
    // The innermost open tag wins. In "<color=red>a<color=blue>b</color>c" the closing tag
    // uncovers red again for c.
    TextStyle Current() const {
        TextStyle s;
        if (!colors_.empty()) s.color = colors_.back();
        if (!sizes_.empty()) s.size = sizes_.back();
        s.bold = bold_ > 0;
        return s;
    }

    // Appends to the last element when it is text of the same style, so a literal '<' does not
    // split a run.
    void Literal(std::string_view bytes) {
        const TextStyle style = Current();
        if (out_.empty() || out_.back().kind != RichElement::Kind::Text || out_.back().style != style) {
            out_.push_back({RichElement::Kind::Text, style, {}, {}, {}});
        }
        out_.back().text += utf8::Decode(bytes);
    }

    void Break() { out_.push_back({RichElement::Kind::LineBreak, Current(), {}, {}, {}}); }

    // True when the tag was understood and consumed.
    bool ApplyTag(std::string_view body) {
        const std::string lower = Lower(Trim(body));
        if (lower == "b") return ++bold_, true;
        // Bold is a depth, so nested <b> tags need as many closings. Stopping at 0 keeps a stray
        // </b> from cancelling a later <b>.
        if (lower == "/b") return bold_ = std::max(0, bold_ - 1), true;
        if (lower == "br" || lower == "br/" || lower == "br /") return Break(), true;
        if (lower == "/color") return Pop(colors_), true;
        if (lower == "/size") return Pop(sizes_), true;
        // Matching uses the lowered copy, but values are cut from the original body so that sprite
        // and atlas names keep their case. Returning false must leave the stacks and the output
        // untouched, because Run then shows the tag as text.
        if (lower.starts_with("color=")) {
            auto c = ParseColorValue(Trim(body).substr(6));
            if (!c) return false;
            colors_.push_back(*c);
            return true;
        }
        if (lower.starts_with("size=")) {
            auto s = ParseSize(Trim(body).substr(5));
            if (!s) return false;
            sizes_.push_back(*s);
            return true;
        }
        if (lower.starts_with("sprite=") || lower.starts_with("sprite ")) {
            auto tag = ParseSprite(Trim(body).substr(6));
            if (!tag) return false;
            out_.push_back({RichElement::Kind::Sprite, Current(), {}, tag->atlas, tag->name});
            return true;
        }
        return false;
    }

    template <class T>
    static void Pop(std::vector<T>& stack) {
        if (!stack.empty()) stack.pop_back();
    }

    std::string_view text_;
    std::vector<RichElement> out_;
    std::vector<Color> colors_;
    std::vector<TextSize> sizes_;
    int bold_ = 0;
};

}  // namespace

// Quotes come off before the '#' test, so a quoted hex value works like a bare one.
std::optional<Color> ParseColorValue(std::string_view value) {
    value = Unquote(value);
    if (!value.empty() && value.front() == '#') return ParseHex(value.substr(1));
    const std::string name = Lower(value);
    for (const auto& n : kNamedColors)
        if (n.name == name) return n.color;
    return std::nullopt;
}

// Elements keep the default style, which means the label's own colour and size. "a\n\nb" gives
// text, two line breaks and text; an empty line adds no empty run.
std::vector<RichElement> PlainTextElements(std::string_view text) {
    std::vector<RichElement> out;
    size_t start = 0;
    while (start <= text.size()) {
        // find returns npos when no newline is left, and min turns that into the end of the text.
        const size_t end = std::min(text.find('\n', start), text.size());
        if (end > start) {
            RichElement run;
            run.text = utf8::Decode(text.substr(start, end - start));
            out.push_back(std::move(run));
        }
        if (end == text.size()) break;
        RichElement lineBreak;
        lineBreak.kind = RichElement::Kind::LineBreak;
        out.push_back(std::move(lineBreak));
        start = end + 1;
    }
    return out;
}

std::vector<RichElement> ParseRichText(std::string_view text) {
    return Parser(text).Run();
}

// Text is stored as UTF-32, so its size is the number of code points. "Hi<br>yo" counts 4.
size_t VisibleCharacterCount(const std::vector<RichElement>& elements) {
    size_t n = 0;
    for (const auto& e : elements) {
        if (e.kind == RichElement::Kind::Text) n += e.text.size();
        if (e.kind == RichElement::Kind::Sprite) n += 1;
    }
    return n;
}

// Parses on each call and reads tags in any case; text shown without tag handling must be counted
// through its elements.
size_t VisibleCharacterCount(std::string_view richText) {
    return VisibleCharacterCount(ParseRichText(richText));
}

}  // namespace dv

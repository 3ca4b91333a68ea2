/*
 * Checks how marked-up text is split into a flat list of styled elements, and how many visible
 * characters it holds. The parse tests run a table of inputs through ParseRichText and turn the
 * result into one line with Describe, so each expected value is a plain string. The count test
 * works directly on VisibleCharacterCount. Malformed markup matters as much as valid markup here:
 * it must come out as literal text.
 */
#include "engine/RichText.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include "engine/Utf8.h"

namespace dv {
namespace {

// One line per element, so a failing case shows what was parsed:
//   text "…" [color RRGGBBAA] [size N|N%] [bold]   sprite atlas/name   break
std::string Describe(const std::vector<RichElement>& elements) {
    // The style suffix follows a fixed order: colour, size, bold. Expected strings must keep that
    // order, as in "b" #FF0000FF size 50% bold.
    std::string out;
    for (const auto& e : elements) {
        if (!out.empty()) out += " | ";
        switch (e.kind) {
            case RichElement::Kind::Text:
                out += fmt::format("\"{}\"", utf8::Encode(e.text));
                break;
            case RichElement::Kind::Sprite:
                out += fmt::format("sprite {}/{}", e.atlas, e.name);
                break;
            case RichElement::Kind::LineBreak:
                out += "break";
                break;
        }
        // Style is written for sprites and breaks too, not only for text. A newline inside an open
        // red tag therefore reads as: break #FF0000FF.
        if (e.style.color)
            out += fmt::format(" #{:02X}{:02X}{:02X}{:02X}", e.style.color->R8(), e.style.color->G8(),
                               e.style.color->B8(), e.style.color->A8());
        // An absolute size is printed even when it is 1. A relative size of 1 is the unstyled
        // default and stays silent, so plain text has no suffix; 0.5 prints as size 50%.
        if (!e.style.size.relative) out += fmt::format(" size {}", e.style.size.value);
        if (e.style.size.relative && e.style.size.value != 1.f)
            out += fmt::format(" size {}%", e.style.size.value * 100);
        if (e.style.bold) out += " bold";
    }
    return out;
}

// The name becomes part of the generated test name, so it must be unique and may hold only
// letters, digits and underscores.
struct ParseCase {
    const char* name;
    const char* input;
    const char* expected;
};

class ParseRichTextTest : public testing::TestWithParam<ParseCase> {};

// The raw input is added to the failure message because the description alone doesn't show which
// markup produced it.
TEST_P(ParseRichTextTest, Parses) {
    EXPECT_EQ(Describe(ParseRichText(GetParam().input)), GetParam().expected) << GetParam().input;
}

// Closing tags act on their own kind of style, not on the last tag opened. In CrossedClosings,
// closing the colour before the size leaves "b" with size 35 alone. A tag that can't be parsed
// stays in the text and merges with its neighbours into a single element. BrokenUtf8Replaced has
// three bad bytes, one stray and two from a cut-off sequence, and expects three replacement
// characters.
INSTANTIATE_TEST_SUITE_P(
    Tags, ParseRichTextTest,
    testing::Values(
        ParseCase{"CashSprite", "<sprite=\"sprites1\" name=\"button_coin\"> 1.2K",
                  "sprite sprites1/button_coin | \" 1.2K\""},
        ParseCase{"ResourceSprite", "<sprite=\"resource\" name=\"coal\">煤矿",
                  "sprite resource/coal | \"煤矿\""},
        ParseCase{"SpriteNameWithSpace", "<sprite=\"sprites1\" name=\"skill bar\">",
                  "sprite sprites1/skill bar"},
        ParseCase{"QuotedColourUnclosed", "1.2K\n            <color=\"yellow\">x 2",
                  "\"1.2K\" | break | \"            \" | \"x 2\" #FFEB04FF"},
        ParseCase{"BareColourUnclosed", "升级<color=red>\n5", "\"升级\" | break #FF0000FF | \"5\" #FF0000FF"},
        ParseCase{"HexWithAlpha", "<color=#A5A5A5FF>等级 3</color>!", "\"等级 3\" #A5A5A5FF | \"!\""},
        ParseCase{"HexSixDigits", "<color=#1a2B3c>x", "\"x\" #1A2B3CFF"},
        ParseCase{"HexShortForms", "<color=#f00>a<color=#0f08>b", "\"a\" #FF0000FF | \"b\" #00FF0088"},
        ParseCase{"QuotedHex", "<color=\"#00ff00\">g", "\"g\" #00FF00FF"},
        ParseCase{"NameCaseInsensitive", "<COLOR=Green>g</Color>", "\"g\" #00FF00FF"},
        ParseCase{"SizeAroundSprite", "<size=40><sprite=\"resource\" name=\"gold\"></size>\n黄金矿",
                  "sprite resource/gold size 40 | break | \"黄金矿\""},
        ParseCase{"SizeAndColourNested", "<size=60><color=\"yellow\">=</color></size> 5",
                  "\"=\" #FFEB04FF size 60 | \" 5\""},
        ParseCase{"PercentSize", "<size=50%>s</size>", "\"s\" size 50%"},
        ParseCase{
            "NestedStacks", "<b>a<color=red>b<size=50%>c</size>d</color>e</b>f",
            "\"a\" bold | \"b\" #FF0000FF bold | \"c\" #FF0000FF size 50% bold | \"d\" #FF0000FF bold | "
            "\"e\" bold | \"f\""},
        ParseCase{"InnerColourWinsThenOuterReturns", "<color=red>a<color=green>b</color>c",
                  "\"a\" #FF0000FF | \"b\" #00FF00FF | \"c\" #FF0000FF"},
        ParseCase{"CrossedClosings", "<color=red><size=35>a</color>b</size>c",
                  "\"a\" #FF0000FF size 35 | \"b\" size 35 | \"c\""},
        ParseCase{"StrayClosingDropped", "</color></b>x</size>", "\"x\""},
        ParseCase{"LineBreakTag", "a<br>b", "\"a\" | break | \"b\""},
        ParseCase{"CarriageReturnDropped", "a\r\nb", "\"a\" | break | \"b\""},
        ParseCase{"UnknownTagLiteral", "<i>x</i>", "\"<i>x</i>\""},
        ParseCase{"BadColourLiteral", "<color=notacolour>x", "\"<color=notacolour>x\""},
        ParseCase{"BadHexLiteral", "<color=#12345>x", "\"<color=#12345>x\""},
        ParseCase{"OverlongHexLiteral", "<color=#A5A5A5FF00>x", "\"<color=#A5A5A5FF00>x\""},
        ParseCase{"BadSizeLiteral", "<size=big>x<size=-3>", "\"<size=big>x<size=-3>\""},
        ParseCase{"SpriteWithoutNameLiteral", "<sprite=\"sprites1\">", "\"<sprite=\"sprites1\">\""},
        ParseCase{"SpriteUnterminatedQuoteLiteral", "<sprite=\"sprites1\" name=\"coin>",
                  "\"<sprite=\"sprites1\" name=\"coin>\""},
        ParseCase{"UnclosedAngleLiteral", "<color=red", "\"<color=red\""},
        ParseCase{"AngleBracketsInProse", "a < b <color=red>c", "\"a < b \" | \"c\" #FF0000FF"},
        ParseCase{"EmptyTag", "<>", "\"<>\""},
        ParseCase{"BrokenUtf8Replaced", "a\xff\xe4\xb8z", "\"a\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBDz\""}),
    [](const auto& info) { return std::string(info.param.name); });

struct CountCase {
    const char* input;
    size_t count;
};

// A sprite counts as one character, while line breaks and recognised tags count as none. The coin
// case gives 1 for the sprite plus 5 for " 1.2K", so 6. An unknown tag such as <i> is literal text
// and counts as 3. Code points are counted, not bytes, so a four-byte character is still 1.
TEST(VisibleCharacterCount, CountsCodePointsAndSprites) {
    const CountCase cases[] = {
        {"", 0},
        {"重置技能树", 5},
        {"等级 3", 4},
        {"<color=yellow>x</color> 2", 3},
        {"<sprite=\"sprites1\" name=\"button_coin\"> 1.2K", 6},
        {"<size=40><sprite=\"resource\" name=\"coal\"></size>\n煤矿", 3},
        {"a\n\nb", 2},
        {"<i>", 3},
        {"\xF0\x9F\x98\x80", 1},  // one code point outside the BMP, four bytes
    };
    for (const auto& c : cases) EXPECT_EQ(VisibleCharacterCount(c.input), c.count) << c.input;
}

}  // namespace
}  // namespace dv

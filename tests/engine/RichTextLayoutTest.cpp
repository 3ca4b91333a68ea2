/*
 * Checks the text layout engine by laying out short rich-text strings under made-up font metrics
 * and comparing lines, runs and sprites with positions worked out by hand. Most tests go through
 * Lay, which parses the markup, lays it out in a box and returns a TextLayout; Lines reduces that
 * to the text of its lines for the table of wrapping cases. A box width of 0 turns wrapping off.
 * The last test drops fixed expectations and checks general rules on random text, calling the
 * parser and the layout separately because it also needs the parsed elements.
 */
#include "engine/RichTextLayout.h"

#include <gtest/gtest.h>

#include <random>

#include "engine/LineBreak.h"
#include "engine/Utf8.h"

namespace dv {
namespace {

// Round numbers so expected positions can be worked out by hand: Latin
// glyphs are half the size wide, ideographs the full size, lines 1.25 × size.
class FixedMetrics : public FontMetrics {
public:
    // At size 10 an ideograph is 10 wide and a Latin glyph 5, or 11 and 6 in bold. Nearly every
    // expected width and position below rests on these numbers.
    float Advance(char32_t cp, int sizePx, bool bold) const override {
        const float w = linebreak::IsIdeographic(cp) ? sizePx : sizePx * 0.5f;
        return bold ? w + 1 : w;
    }
    FontLineMetrics Line(int sizePx, bool) const override {
        // Baseline offset, descent and line height in that order: size 20 gives 16, 4 and 25. The
        // first two add up to the size itself, which is why a sprite comes out as tall as the font
        // size.
        return {sizePx * 0.8f, sizePx * 0.2f, sizePx * 1.25f};
    }
    float SpriteAspect(std::string_view, std::string_view name) const override {
        // Two shapes are enough: a sprite named "wide" is twice as wide as it is high, and other
        // names are square, so they take the room of one ideograph.
        return name == "wide" ? 2.f : 1.f;
    }
};

std::vector<std::string> Lines(const TextLayout& layout) {
    std::vector<std::string> out;
    // Line text is held as UTF-32. Encoding it as UTF-8 lets the tables use plain string literals
    // and keeps failure messages readable.
    for (const auto& l : layout.lines) out.push_back(utf8::Encode(l.text));
    return out;
}

TextLayout Lay(std::string_view text, float width, TextAlign align = TextAlign::Left, float size = 10) {
    static const FixedMetrics metrics;
    return LayOutRichText(ParseRichText(text), metrics, {size, width, align});
}

// One row of the wrapping table. Rows are laid out at size 10, so a width of 40 holds four
// ideographs or eight Latin glyphs.
struct WrapCase {
    // Becomes the suffix of the test's name, so it has to be unique in the table and made of
    // letters and digits, as GoogleTest requires.
    const char* name;
    // Goes through the rich-text parser, so tags in it are markup and take no width of their own.
    const char* input;
    float width;  // ideographs are 10 wide, Latin 5
    // Spaces swallowed at a wrap are absent here, while those after a hard break stay as indent.
    std::vector<std::string> lines;
};

class WrapTest : public testing::TestWithParam<WrapCase> {};

// Where a plain fill would leave a closing mark at the start of a line, the glyph before it moves
// down too. "一二三四。五" at 40 has room for four ideographs, but the stop would then open line two, so
// the break falls before 四 and gives "一二三" and "四。五". A last line of one ideograph is avoided the
// same way: seven at width 30 split 3, 2, 2 and not 3, 3, 1.
TEST_P(WrapTest, BreaksLines) {
    const auto& c = GetParam();
    EXPECT_EQ(Lines(Lay(c.input, c.width)), c.lines) << c.input;
}

// "\uFFFC" in an expected line is a sprite.
INSTANTIATE_TEST_SUITE_P(
    Cases, WrapTest,
    testing::Values(WrapCase{"NoWrapWithoutWidth", "一二三四五六七八", 0, {"一二三四五六七八"}},
                    WrapCase{"BreaksBetweenHan", "一二三四五六七八", 30, {"一二三", "四五六", "七八"}},
                    WrapCase{"NoLoneCharacterOnTheLastLine", "一二三四五六七", 30, {"一二三", "四五", "六七"}},
                    WrapCase{"NoLoneCharacterAndStopOnTheLastLine", "不收集您的姓名、电话或位置。", 120,
                             {"不收集您的姓名、电话或", "位置。"}},
                    WrapCase{"ExactFitStays", "一二三四", 40, {"一二三四"}},
                    WrapCase{"FullStopPullsPreviousDown", "一二三四。五", 40, {"一二三", "四。五"}},
                    WrapCase{"CommaPullsPreviousDown", "重置技能树，并恢复", 50, {"重置技能", "树，并恢复"}},
                    WrapCase{"QuestionMarkFullWidth", "恢复所有消耗？好", 60, {"恢复所有消", "耗？好"}},
                    WrapCase{"ClosingQuoteAndBracket", "一二三」四五六", 30, {"一二", "三」四", "五六"}},
                    WrapCase{"ClosingParenAfterPunct", "一二三四五）", 40, {"一二三", "四五）"}},
                    WrapCase{"EllipsisNeverStarts", "一二三四五…", 40, {"一二三", "四五…"}},
                    WrapCase{"TwoClosingMarksStayTogether", "一二三。」", 40, {"一二", "三。」"}},
                    WrapCase{"OpeningBracketNeverEnds", "一二「三四", 30, {"一二", "「三四"}},
                    WrapCase{"AsciiPunctuationAfterHan", "一二三四五!", 40, {"一二三", "四五!"}},
                    WrapCase{"AsciiColonAfterHan", "增强增强: 5", 40, {"增强增", "强: 5"}},
                    WrapCase{"LatinWordsAtSpaces", "gold mine full", 50, {"gold mine", "full"}},
                    WrapCase{"LatinWordsAtHyphens", "walking-speed boost", 50, {"walking-", "speed", "boost"}},
                    WrapCase{"NoBreakAfterALeadingMinus", "cost -25%", 30, {"cost", "-25%"}},
                    WrapCase{"TitleMarksKeepTheirTitle", "请同意《用户协议》后开始", 60,
                             {"请同意", "《用户协议》", "后开始"}},
                    WrapCase{"SpacesAtBreakConsumed", "ab    cd", 20, {"ab", "cd"}},
                    WrapCase{"LongWordCut", "abcdefghij", 20, {"abcd", "efgh", "ij"}},
                    WrapCase{"LongWordCutNotBeforeComma", "abcd,e", 20, {"abc", "d,e"}},
                    WrapCase{
                        "PunctuationRunHangsRatherThanStartsALine", "一。！？」二", 20, {"一。！？」", "二"}},
                    WrapCase{"NumberStaysWithHanAfterIt", "金币12.5K个", 40, {"金币", "12.5K个"}},
                    WrapCase{"HardBreaks", "a\n\nb", 0, {"a", "", "b"}},
                    WrapCase{"HardBreakKeepsIndent",
                             "1.2K\n            <color=\"yellow\">x 2",
                             0,
                             {"1.2K", "            x 2"}},
                    WrapCase{"TrailingBreak", "a\n", 0, {"a", ""}},
                    WrapCase{"SpriteBreaksLikeHan",
                             "<sprite=\"sprites1\" name=\"c\">一二<sprite=\"sprites1\" name=\"c\">三",
                             30,
                             {"\uFFFC一二", "\uFFFC三"}},
                    WrapCase{"NoLineStartsWithCommaAfterSprite",
                             "一二<sprite=\"sprites1\" name=\"c\">，三",
                             30,
                             {"一二", "\uFFFC，三"}},
                    WrapCase{"SingleGlyphWiderThanLine", "一二", 5, {"一", "二"}}),
    [](const auto& info) { return std::string(info.param.name); });

// Two letters of 5 make 10; counting the two spaces would give 20 and would shift centred or
// right-aligned lines.
TEST(RichTextLayout, TrailingSpacesDoNotCountTowardsWidth) {
    const auto layout = Lay("ab  ", 0);
    ASSERT_EQ(layout.lines.size(), 1u);
    EXPECT_FLOAT_EQ(layout.lines[0].width, 10);
}

TEST(RichTextLayout, AlignsEachLineInTheBox) {
    struct Case {
        TextAlign align;
        float width;
        // Expected left edge, indexed by line.
        std::vector<float> lefts;
    };
    // "一二三" / "四五": 30 and 20 wide.
    const Case cases[] = {
        {TextAlign::Left, 30, {0, 0}},
        {TextAlign::Center, 30, {0, 5}},
        {TextAlign::Right, 30, {0, 10}},
        {TextAlign::Center, 35, {2.5f, 7.5f}},
    };
    for (const auto& c : cases) {
        const auto layout = Lay("一二三四五", c.width, c.align);
        // ASSERT ends the test here, which keeps the indexing below within bounds if the text
        // wraps differently.
        ASSERT_EQ(layout.lines.size(), 2u);
        EXPECT_FLOAT_EQ(layout.lines[0].left, c.lefts[0]) << static_cast<int>(c.align) << " " << c.width;
        EXPECT_FLOAT_EQ(layout.lines[1].left, c.lefts[1]) << static_cast<int>(c.align) << " " << c.width;
        // Both lines are plain text and give one run apiece, so run 1 is the whole second line.
        // Its x already includes the alignment offset.
        EXPECT_FLOAT_EQ(layout.runs[1].x, c.lefts[1]);
    }
}

// Without a box width the widest line serves as the box: 30 here, so the line of 10 starts at 20.
TEST(RichTextLayout, UnwrappedTextAlignsOnItsWidestLine) {
    const auto layout = Lay("一二三\n四", 0, TextAlign::Right);
    EXPECT_FLOAT_EQ(layout.width, 30);
    EXPECT_FLOAT_EQ(layout.lines[1].left, 20);
}

TEST(RichTextLayout, SizeTagsSetRunSizeAndLineHeight) {
    // The base size is 20. The 40 is absolute and ends at its closing tag, while 50% gives 10.
    const auto layout = Lay("a<size=40>B</size>c\nd<size=50%>e", 0, TextAlign::Left, 20);
    ASSERT_EQ(layout.lines.size(), 2u);
    // First line holds a 40 px glyph: its height and baseline follow the big one.
    EXPECT_FLOAT_EQ(layout.lines[0].height, 50);
    // 0.8 × 40. The second line's largest glyph is 20 px, which gives it a height of 25 and the
    // whole layout 75.
    EXPECT_FLOAT_EQ(layout.lines[0].baseline, 32);
    EXPECT_FLOAT_EQ(layout.lines[1].top, 50);
    EXPECT_FLOAT_EQ(layout.lines[1].height, 25);
    EXPECT_FLOAT_EQ(layout.height, 75);
    ASSERT_EQ(layout.runs.size(), 5u);
    // The runs in order are a, B, c, d and e. B starts after a's 10 and is 20 wide, so c starts at
    // 30; x starts again from 0 on the second line.
    const int sizes[] = {20, 40, 20, 20, 10};
    const float xs[] = {0, 10, 30, 0, 10};
    for (size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(layout.runs[i].sizePx, sizes[i]) << i;
        EXPECT_FLOAT_EQ(layout.runs[i].x, xs[i]) << i;
    }
    // Runs of one line share the line's baseline whatever their size.
    EXPECT_FLOAT_EQ(layout.runs[0].baseline, layout.runs[1].baseline);
}

TEST(RichTextLayout, SpritesSitAtTextHeightAndTakeTheirWidth) {
    const auto layout = Lay("<sprite=\"sprites1\" name=\"wide\"> 12", 0, TextAlign::Left, 20);
    ASSERT_EQ(layout.sprites.size(), 1u);
    const auto& s = layout.sprites[0];
    EXPECT_EQ(s.atlas, "sprites1");
    EXPECT_EQ(s.name, "wide");
    EXPECT_FLOAT_EQ(s.height, 20);  // ascent + descent of the 20 px font
    EXPECT_FLOAT_EQ(s.width, 40);   // aspect 2
    EXPECT_FLOAT_EQ(s.y, 0);        // top of the glyph box: baseline (16) − ascent
    ASSERT_EQ(layout.runs.size(), 1u);
    // The space after the sprite is kept and belongs to the run, so the run starts right at the
    // sprite's edge.
    EXPECT_FLOAT_EQ(layout.runs[0].x, 40);
    EXPECT_FLOAT_EQ(layout.lines[0].width, 40 + 3 * 10);
}

// A change of weight or colour starts a new run even though the text goes on along the same line.
TEST(RichTextLayout, BoldAndColourSplitRuns) {
    const auto layout = Lay("a<b>b</b><color=red>c", 0);
    ASSERT_EQ(layout.runs.size(), 3u);
    EXPECT_FALSE(layout.runs[0].bold);
    EXPECT_TRUE(layout.runs[1].bold);
    EXPECT_FLOAT_EQ(layout.runs[2].x, 5 + 6);  // bold glyphs are wider in these metrics
    ASSERT_TRUE(layout.runs[2].color.has_value());
    EXPECT_EQ(layout.runs[2].color->R8(), 255);
}

TEST(RichTextLayout, VisibleIndicesFollowTheSourceOrder) {
    // Both kinds of break occur here. At width 10 "ab" fills a line, the sprite fills the next and
    // d wraps below it; then comes the hard break, and "e f", being 15 wide, wraps at its space.
    const auto layout = Lay("ab<sprite=\"sprites1\" name=\"c\">d\ne f", 10);
    // The hard break takes no index, but the space does.
    EXPECT_EQ(layout.visibleCount, 7u);  // a b sprite d e ' ' f
    ASSERT_EQ(layout.sprites.size(), 1u);
    EXPECT_EQ(layout.sprites[0].visibleIndex, 2u);
    std::vector<size_t> firsts;
    for (const auto& r : layout.runs) firsts.push_back(r.firstVisible);
    // Lines "ab", sprite, "d", "e", "f": the space eaten at the wrap keeps its index.
    EXPECT_EQ(firsts, (std::vector<size_t>{0, 3, 4, 6}));
}

// Whatever the text and width, every character lands on exactly one line, in
// order; no wrapped line begins with closing punctuation, and a line is wider
// than the width only by closing marks hanging at its end (or when it holds
// a single glyph).
TEST(RichTextLayout, RandomTextKeepsEveryCharacterInOrder) {
    const std::u32string alphabet = U"一二三四五。，」「！?:ab c1.<>=\"";
    // The standard fixes the output of mt19937 for a given seed, so a failing round comes back on
    // the next run.
    std::mt19937 rng(12345);
    for (int round = 0; round < 400; ++round) {
        std::u32string text;
        const int len = static_cast<int>(rng() % 30);
        for (int i = 0; i < len; ++i) text.push_back(alphabet[rng() % alphabet.size()]);
        // Widths run from 0 to 59. Zero turns wrapping off, and widths below 10 are narrower than
        // one ideograph.
        const float width = static_cast<float>(rng() % 60);
        const auto source = utf8::Encode(text);
        const auto elements = ParseRichText(source);
        static const FixedMetrics metrics;
        const auto layout = LayOutRichText(elements, metrics, {10, width, TextAlign::Left});

        // Taken from the parsed elements and not from the source, because the alphabet holds <, >,
        // = and quotes, which the parser may read as markup. Spaces are left out on both sides
        // since a wrap may swallow them.
        std::u32string expected;
        for (const auto& e : elements)
            for (char32_t cp : e.text) {
                if (!linebreak::IsSpace(cp)) expected.push_back(cp);
            }
        std::u32string got;
        for (size_t i = 0; i < layout.lines.size(); ++i) {
            const auto& line = layout.lines[i].text;
            for (char32_t cp : line) {
                if (!linebreak::IsSpace(cp)) got.push_back(cp);
            }
            // The alphabet has no newline, so lines after the first come from wrapping, and the
            // rule about closing marks applies to them all.
            if (i > 0 && !line.empty()) {
                EXPECT_FALSE(linebreak::NoBreakBefore(line.front())) << source << " / " << width;
            }
            // Closing marks and spaces may hang past the width, so they are stripped and the rest
            // is laid out again without a box to get its natural width.
            std::u32string body = line;
            while (!body.empty() &&
                   (linebreak::NoBreakBefore(body.back()) || linebreak::IsSpace(body.back())))
                body.pop_back();
            const float bodyWidth =
                LayOutRichText(ParseRichText(utf8::Encode(body)), metrics, {10, 0, TextAlign::Left}).width;
            // A single glyph may be wider than the box, since it can't be divided.
            if (width > 0 && body.size() > 1) {
                EXPECT_LE(bodyWidth, width) << source << " / " << width << " line " << utf8::Encode(line);
            }
        }
        EXPECT_EQ(utf8::Encode(got), utf8::Encode(expected)) << source;
    }
}

}  // namespace
}  // namespace dv

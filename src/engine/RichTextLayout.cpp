#include "engine/RichTextLayout.h"

#include <algorithm>
#include <cmath>

#include "engine/LineBreak.h"

namespace dv {

namespace {

constexpr char32_t kHardBreak = U'\n';

struct ResolvedStyle {
    int sizePx;
    bool bold;
    std::optional<Color> color;
    FontLineMetrics line;
};

struct Atom {
    char32_t cp;  // U+FFFC for a sprite, '\n' for a hard break
    size_t style;
    size_t element;
    float advance;
    // For a hard break this is the index of the next visible character, because the break itself
    // takes none.
    size_t visible;
};

class Layouter {
public:
    Layouter(const std::vector<RichElement>& elements, const FontMetrics& metrics, const TextLayoutOptions& o)
        : elements_(elements), metrics_(metrics), options_(o) {}

    // The result is moved out and the arrays are not cleared, so a Layouter serves a single run.
    TextLayout Run() {
        BuildAtoms();
        BreakLines();
        Place();
        return std::move(out_);
    }

private:
    // Returns the index of an equal style or adds one, so two atoms share an index exactly when
    // pixel size, weight and colour all match.
    size_t StyleIndex(const TextStyle& s) {
        // A resolved size of 0.4 rounds to 0 and is raised to 1, so the font is not asked for an
        // empty size.
        const int px = std::max(1, static_cast<int>(std::lround(s.size.Resolve(options_.fontSize))));
        for (size_t i = 0; i < styles_.size(); ++i)
            if (styles_[i].sizePx == px && styles_[i].bold == s.bold && styles_[i].color == s.color) return i;
        styles_.push_back({px, s.bold, s.color, metrics_.Line(px, s.bold)});
        return styles_.size() - 1;
    }

    void BuildAtoms() {
        size_t visible = 0;
        for (size_t e = 0; e < elements_.size(); ++e) {
            const auto& el = elements_[e];
            const size_t style = StyleIndex(el.style);
            const auto& st = styles_[style];
            switch (el.kind) {
                case RichElement::Kind::Text:
                    for (char32_t cp : el.text)
                        atoms_.push_back({cp, style, e, GlyphAdvance(cp, st), visible++});
                    break;
                case RichElement::Kind::Sprite: {
                    const float h = SpriteHeight(st);
                    float aspect = metrics_.SpriteAspect(el.atlas, el.name);
                    if (!(aspect > 0) || !std::isfinite(aspect)) aspect = 1.f;
                    atoms_.push_back({linebreak::kObjectReplacement, style, e, h * aspect, visible++});
                    break;
                }
                case RichElement::Kind::LineBreak:
                    atoms_.push_back({kHardBreak, style, e, 0.f, visible});
                    break;
            }
        }
        out_.visibleCount = visible;
    }

    // An inline icon is as tall as the text, but no taller than 1.25 of its
    // size: fonts that leave room for stacked accents (Noto's CJK faces span
    // 1.45) would otherwise make every icon a fifth bigger than its words.
    static float SpriteHeight(const ResolvedStyle& st) {
        return std::min(st.line.ascent + st.line.descent, 1.25f * static_cast<float>(st.sizePx));
    }

    float GlyphAdvance(char32_t cp, const ResolvedStyle& st) const {
        if (cp == U'\t') return metrics_.Advance(U' ', st.sizePx, st.bold) * 4;
        return metrics_.Advance(cp, st.sizePx, st.bold);
    }

    // Kerning only between glyphs of one font.
    float Kern(size_t prev, size_t cur) const {
        // Style indices also differ by colour, so a colour change inside a word drops the kerning
        // at that point.
        const Atom& a = atoms_[prev];
        const Atom& b = atoms_[cur];
        if (a.style != b.style || a.cp == linebreak::kObjectReplacement ||
            b.cp == linebreak::kObjectReplacement)
            return 0;
        const auto& st = styles_[a.style];
        return metrics_.Kerning(a.cp, b.cp, st.sizePx, st.bold);
    }

    // Per atom: whether it stands inside a pair of title marks (《用户协议》),
    // which a line never breaks.
    std::vector<bool> InsideTitles() const {
        std::vector<bool> inside(atoms_.size(), false);
        int depth = 0;
        for (size_t i = 0; i < atoms_.size(); ++i) {
            const char32_t cp = atoms_[i].cp;
            if (cp == kHardBreak) depth = 0;
            inside[i] = depth > 0;
            if (linebreak::OpensTitle(cp)) ++depth;
            if (linebreak::ClosesTitle(cp) && depth > 0) --depth;
        }
        return inside;
    }

    // Whether what follows `from` to the end of its paragraph is a lone
    // character, with at most a closing mark after it ("七", "置。").
    bool LoneCharacterFrom(size_t from) const {
        std::vector<char32_t> left;
        for (size_t k = from; k < atoms_.size() && atoms_[k].cp != kHardBreak; ++k)
            if (!linebreak::IsSpace(atoms_[k].cp)) left.push_back(atoms_[k].cp);
        return left.size() == 1 || (left.size() == 2 && linebreak::NoBreakBefore(left[1]));
    }

    void BreakLines() {
        const size_t n = atoms_.size();
        const bool wrap = options_.maxWidth > 0;
        const std::vector<bool> inTitle = InsideTitles();
        size_t start = 0;
        size_t i = 0;
        float width = 0;
        size_t lastBreak = 0;  // 0: none yet on this line (a break before the first atom is no break)
        size_t breakBefore = 0;  // the break opportunity before `lastBreak`, 0 when none
        while (i < n) {
            const Atom& a = atoms_[i];
            if (a.cp == kHardBreak) {
                ranges_.push_back({start, i, i});
                start = ++i;
                width = 0;
                lastBreak = breakBefore = 0;
                continue;
            }
            if (i > start && !inTitle[i] && linebreak::CanBreakBetween(atoms_[i - 1].cp, a.cp)) {
                breakBefore = lastBreak;
                lastBreak = i;
            }
            const float adv = a.advance + (i > start ? Kern(i - 1, i) : 0.f);
            if (wrap && i > start && !linebreak::IsSpace(a.cp) && width + adv > options_.maxWidth) {
                size_t b = i;
                const bool cut = lastBreak <= start;
                if (lastBreak > start) {
                    b = lastBreak;
                    // A character alone on a paragraph's last line ("置。") reads as
                    // a mistake: the break before takes one more down with it.
                    if (breakBefore > start && LoneCharacterFrom(b)) b = breakBefore;
                } else if (linebreak::NoBreakBefore(a.cp)) {
                    // A word wider than the line is cut, but never in front of a
                    // closing mark: the characters before it go down with it, and
                    // when the line holds nothing else the mark hangs past the edge.
                    b = i;
                    while (b > start &&
                           (linebreak::NoBreakBefore(atoms_[b].cp) || linebreak::IsSpace(atoms_[b].cp)))
                        --b;
                    if (b == start) {
                        width += adv;
                        ++i;
                        continue;
                    }
                }
                ranges_.push_back({start, b, n, cut});
                start = b;
                while (start < n && linebreak::IsSpace(atoms_[start].cp)) ++start;
                i = start;
                width = 0;
                lastBreak = breakBefore = 0;
                continue;
            }
            width += adv;
            ++i;
        }
        ranges_.push_back({start, n, n});
    }

    void Place() {
        float top = 0;
        const auto base = metrics_.Line(std::max(1, static_cast<int>(std::lround(options_.fontSize))), false);
        for (const auto& r : ranges_) {
            LaidLine line;
            FontLineMetrics m{};
            bool any = false;
            for (size_t k = r.begin; k < r.end; ++k) {
                const auto& lm = styles_[atoms_[k].style].line;
                m.ascent = std::max(m.ascent, lm.ascent);
                m.descent = std::max(m.descent, lm.descent);
                m.lineSkip = std::max(m.lineSkip, lm.lineSkip);
                any = true;
            }
            // An empty line keeps the height of the size it was written in.
            if (!any) m = r.breakAtom < atoms_.size() ? styles_[atoms_[r.breakAtom].style].line : base;
            line.top = top;
            line.cutsWord = r.cut;
            line.height = std::max(m.lineSkip, m.ascent + m.descent);
            line.baseline = top + m.ascent;

            size_t end = r.end;
            while (end > r.begin && linebreak::IsSpace(atoms_[end - 1].cp)) --end;
            float x = 0;
            std::vector<float> xs(end - r.begin);
            for (size_t k = r.begin; k < end; ++k) {
                if (k > r.begin) x += Kern(k - 1, k);
                xs[k - r.begin] = x;
                x += atoms_[k].advance;
            }
            line.width = x;
            for (size_t k = r.begin; k < end; ++k)
                line.text.push_back(atoms_[k].cp == kHardBreak ? U'\n' : atoms_[k].cp);
            out_.width = std::max(out_.width, line.width);
            lineAtoms_.push_back({r.begin, end, std::move(xs)});
            out_.lines.push_back(std::move(line));
            top += out_.lines.back().height;
        }
        out_.height = top;

        const float box = options_.maxWidth > 0 ? options_.maxWidth : out_.width;
        for (size_t li = 0; li < out_.lines.size(); ++li) {
            auto& line = out_.lines[li];
            const float slack = box - line.width;
            line.left = options_.align == TextAlign::Left     ? 0
                        : options_.align == TextAlign::Center ? slack / 2
                                                              : slack;
            EmitRuns(line, lineAtoms_[li]);
        }
    }

    struct LineAtoms {
        size_t begin, end;
        std::vector<float> xs;
    };

    void EmitRuns(const LaidLine& line, const LineAtoms& la) {
        LaidRun* run = nullptr;
        for (size_t k = la.begin; k < la.end; ++k) {
            const Atom& a = atoms_[k];
            const auto& st = styles_[a.style];
            const float x = line.left + la.xs[k - la.begin];
            if (a.cp == linebreak::kObjectReplacement) {
                const auto& el = elements_[a.element];
                const float h = SpriteHeight(st);
                // Placed as the font's ascent and descent would be, shrunk alike.
                const float above = st.line.ascent * h / std::max(1.f, st.line.ascent + st.line.descent);
                out_.sprites.push_back({el.atlas, el.name, x, line.baseline - above, a.advance, h,
                                        st.color, a.visible});
                run = nullptr;
                continue;
            }
            if (!run || out_.runs.back().sizePx != st.sizePx || out_.runs.back().bold != st.bold ||
                out_.runs.back().color != st.color) {
                out_.runs.push_back({{}, {}, x, line.baseline, st.sizePx, st.bold, st.color, a.visible});
                run = &out_.runs.back();
            }
            run->text.push_back(a.cp);
            run->glyphX.push_back(x - run->x);
        }
    }

    struct Range {
        size_t begin, end;
        size_t breakAtom;  // the hard break that ended the line, or past the end
        bool cut = false;  // ended inside a word, there being no place to break it
    };

    const std::vector<RichElement>& elements_;
    const FontMetrics& metrics_;
    TextLayoutOptions options_;
    std::vector<ResolvedStyle> styles_;
    std::vector<Atom> atoms_;
    std::vector<Range> ranges_;
    std::vector<LineAtoms> lineAtoms_;
    TextLayout out_;
};

}  // namespace

TextLayout LayOutRichText(const std::vector<RichElement>& elements, const FontMetrics& metrics,
                          const TextLayoutOptions& options) {
    return Layouter(elements, metrics, options).Run();
}

}  // namespace dv

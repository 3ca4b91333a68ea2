#include "devtools/TextFit.h"

#include <algorithm>
#include <regex>

#include "data/NumberFormatter.h"
#include "data/names/DataText.h"
#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/RichTextLabel.h"
#include "engine/Utf8.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"

namespace dv {

namespace {

// Rectangles as the world (or the canvas) sees them: siblings compare there.
struct Area {
    float left, bottom, right, top;
    float Width() const { return right - left; }
    float Height() const { return top - bottom; }
};

// Maps two opposite corners and sorts them again, because a mirroring scale swaps them; left <=
// right and bottom <= top then hold for Overlap and Letters.
Area InWorld(const GameObject& object, const LocalRect& r) {
    const Affine2 m = object.GetTransform().LocalToWorld();
    const Vector2 a = m.Apply({r.x, r.y});
    const Vector2 b = m.Apply({r.x + r.width, r.y + r.height});
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

float Overlap(const Area& a, const Area& b) {
    const float w = std::min(a.right, b.right) - std::max(a.left, b.left);
    const float h = std::min(a.top, b.top) - std::max(a.bottom, b.bottom);
    // Both sides must be positive before multiplying: areas apart on both axes give, say, -2 and
    // -3, whose product would pass for an overlap of 6. Areas that merely touch give 0.
    return w > 0 && h > 0 ? w * h : 0;
}

bool Shown(const RichTextLabel& label) {
    return label.Enabled() && label.GetColor().a > 0 && !label.Text().empty() &&
           label.GetGameObject().ActiveInHierarchy();
}

// Canvas labels are in canvas pixels; world labels in units of 100 pixels.
float PixelsPerUnit(const RichTextLabel& label) {
    return label.GetGameObject().GetComponentInParent<Canvas>() ? 1.f : 100.f;
}

// Makes a unit name literal before Widen splices it into a pattern: "$&" puts the matched
// character back behind a backslash, so "h." becomes "h\." and its dot no longer matches any
// character.
std::string Escaped(std::string_view text) {
    static const std::regex special(R"([.^$|()\[\]{}*+?\\])");
    return std::regex_replace(std::string(text), special, R"(\$&)");
}

std::string Trimmed(std::string_view text) {
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    return std::string(text);
}

// The widest two-part duration the game shows, in the language in use.
std::string WidestDuration() {
    std::string widest;
    // One second short of a day (23h 59m 59s) and of thirty days (29d 23h 59m 59s), so the parts
    // stand at their largest. The longer string in bytes wins, and a tie keeps the first.
    for (std::int64_t seconds : {86399LL, 30LL * 86400 - 1})
        if (std::string t = NumberFormatter::FormatTimeString(seconds, false); t.size() > widest.size())
            widest = std::move(t);
    return widest;
}

// Each replacement runs on the result of the one before. "1.25K" first becomes "99.9K" and then
// "99.9M"; "5ab" becomes "99.9ab" and then "99.9aw". The amount step must precede the two suffix
// steps, since those match nothing but a literal 99.9.
std::string Widen(const std::string& plain) {
    namespace UNIT = DATA_TEXT::TIME_UNIT;
    std::string units;
    for (TextKey unit : {UNIT::DAY, UNIT::HOUR, UNIT::MINUTE, UNIT::SECOND})
        units += (units.empty() ? "" : "|") + Escaped(Trimmed(Text(unit)));
    // Built on each call because the unit names follow the language, unlike the static patterns
    // below. The outer "+" takes a run such as "2h 5m" as one match, so it is replaced by one
    // duration and not by two.
    const std::regex duration("(?:\\d+(?:" + units + ") ?)+");
    // The lookahead refuses a suffix that goes on as a word: "5cards" stays, although "ca" alone
    // would pass for a two-letter suffix.
    static const std::regex amount(R"(\d+(?:\.\d+)?([KMBT]|[a-c][a-z])(?![A-Za-z]))");
    static const std::regex oneLetter(R"(99\.9[KBT](?![A-Za-z]))");
    static const std::regex twoLetters(R"(99\.9[a-c][a-z])");
    static const std::regex decimal(R"(\d+\.\d+)");
    static const std::regex number(R"((#|NO\.)\d+)");
    std::string out = std::regex_replace(plain, duration, WidestDuration());
    // The same size of amount at its widest: "99.9M" for one letter, "99.9aw" for two.
    out = std::regex_replace(out, amount, "99.9$1");
    out = std::regex_replace(out, oneLetter, "99.9M");
    out = std::regex_replace(out, twoLetters, "99.9aw");
    out = std::regex_replace(out, decimal, "99.9");
    // "$01" is the first group, so the 88 that follows it is text.
    return std::regex_replace(out, number, "$0188");
}

// Widens the text between tags only: a tag's digits (sizes, colours, sprite names) stay.
std::string WidenOutsideTags(const std::string& text) {
    std::string out;
    size_t i = 0;
    while (i < text.size()) {
        const size_t open = text.find('<', i);
        const size_t close = open == std::string::npos ? std::string::npos : text.find('>', open);
        // Covers both the text after the last tag and a "<" that is never closed, which counts as
        // plain text. Pieces are widened one by one, so a number and a suffix with a tag between
        // them are not seen as one amount.
        if (close == std::string::npos) {
            out += Widen(text.substr(i));
            break;
        }
        out += Widen(text.substr(i, open - i));
        out += text.substr(open, close + 1 - open);
        i = close + 1;
    }
    return out;
}

std::string Describe(const LocalRect& r) {
    return std::to_string(static_cast<int>(r.width + 0.5f)) + "x" + std::to_string(static_cast<int>(r.height + 0.5f));
}

}  // namespace

void FillWidestContent(GameObject& root) {
    for (RichTextLabel* label : root.GetComponentsInChildren<RichTextLabel>())
        if (Shown(*label) && label->RichTextEnabled()) {
            std::string widened = WidenOutsideTags(label->Text());
            if (widened != label->Text()) label->SetText(std::move(widened));
        }
}

// The middle of the text's height: lines set close together share their
// line gaps, but their letters do not touch.
Area Letters(const Area& a) {
    // Takes a fifth off the top and the bottom, so a text 50 high is compared by its middle 30.
    // The sides stay, and a sideways collision counts in full.
    const float inset = a.Height() * 0.2f;
    return {a.left, a.bottom + inset, a.right, a.top - inset};
}

// Runs up to three checks per label: box, cut words, neighbours. Each finding is its own entry, so
// one label can appear several times; a label without text bounds is passed over.
std::vector<TextFitProblem> FindTextFitProblems(GameObject& root, TextureCache& textures) {
    std::vector<TextFitProblem> problems;
    for (RichTextLabel* label : root.GetComponentsInChildren<RichTextLabel>()) {
        if (!Shown(*label)) continue;
        const GameObject& object = label->GetGameObject();
        const float ppu = PixelsPerUnit(*label);
        const auto bounds = label->TextBounds(textures, ppu);
        if (!bounds) continue;
        const auto report = [&](std::string problem) {
            problems.push_back({object.Path(), label->Text(), std::move(problem)});
        };
        // A pixel of slack: glyph advances are rounded.
        const float slack = 1.f / ppu;
        // A label without a box has nothing to leave, so this check applies only where Box() has a
        // value. Sizes are compared in label units and multiplied by ppu only for the message.
        if (const auto box = label->Box();
            box && (bounds->width > box->width + slack || bounds->height > box->height + slack))
            report("leaves its box: " + Describe({0, 0, bounds->width * ppu, bounds->height * ppu}) +
                   " of text in a box of " + Describe({0, 0, box->width * ppu, box->height * ppu}));

        const auto& lines = label->Lines(textures, ppu).lines;
        // Written as i + 1 < size because size() - 1 would wrap round to a huge number for an
        // empty list.
        for (size_t i = 0; i + 1 < lines.size(); ++i)
            if (lines[i].cutsWord)
                report("cuts a word: \"" + utf8::Encode(lines[i].text) + "\" / \"" +
                       utf8::Encode(lines[i + 1].text) + "\"");

        const GameObject* parent = object.Parent();
        if (!parent) continue;
        const Area mine = Letters(InWorld(object, *bounds));
        const auto box = label->Box();
        // The seat is the label's box where it has one, since the centre of the text alone shifts
        // with alignment and length. It decides below whether the label is a button's own caption.
        const Area seat = InWorld(object, box ? *box : *bounds);
        const float centreX = (seat.left + seat.right) / 2, centreY = (seat.bottom + seat.top) / 2;
        for (size_t i = 0; i < parent->ChildCount(); ++i) {
            const GameObject& sibling = *parent->Child(i);
            if (&sibling == &object || !sibling.ActiveInHierarchy()) continue;
            // Four square pixels expressed in the label's units: 4 on a canvas, 0.0004 in the
            // world.
            const float tolerance = slack * slack * 4;
            // Two labels running into each other are reported once, by the first of the two.
            if (const auto* other = sibling.GetComponent<RichTextLabel>();
                other && Shown(*other) && object.Path() < sibling.Path())
                if (const auto theirs = other->TextBounds(textures, ppu);
                    theirs && Overlap(mine, Letters(InWorld(sibling, *theirs))) > tolerance)
                    report("runs into the text of " + sibling.Name());
            if (sibling.GetComponent<Button>())
                if (const auto* rect = sibling.GetComponent<RectTransform>()) {
                    const Area button = InWorld(sibling, rect->Rect());
                    const bool sitsOnIt = centreX >= button.left && centreX <= button.right &&
                                          centreY >= button.bottom && centreY <= button.top;
                    // A caption overlaps its button by design, so a button under the seat's centre
                    // is exempt; one that is only grazed by the text from outside is reported.
                    if (!sitsOnIt && Overlap(mine, button) > tolerance) report("runs into the button " + sibling.Name());
                }
        }
    }
    return problems;
}

}  // namespace dv

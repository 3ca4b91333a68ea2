/*
 * Compares a language table with the game's key list and with the source language, and throws at
 * the first mismatch. Each text and its source text are reduced to sorted lists of placeholders
 * and tags, and the lists are then subtracted from each other in both directions. Sorting is what
 * makes this work: the subtraction needs it, and it lets a translation reorder its markup freely.
 */
#include "engine/TextTableCheck.h"

#include <algorithm>
#include <set>

#include "engine/AssetError.h"

namespace dv {

namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// The tags the rich-text parser acts on; anything else between < and > is text.
bool IsTag(std::string_view inside) {
    // One leading slash is dropped, so a closing tag is recognised by the same names as its
    // opening one.
    if (!inside.empty() && inside.front() == '/') inside.remove_prefix(1);
    for (std::string_view name : {"sprite", "color", "size", "br", "b"}) {
        if (inside.substr(0, name.size()) != name) continue;
        const std::string_view rest = inside.substr(name.size());
        // The name must end here: "b" and "size=20" are tags, while "bold" leaves "old" after "b"
        // and stays text.
        if (rest.empty() || rest.front() == '=' || rest.front() == ' ') return true;
    }
    return false;
}

// Both lists as one text for a message: "{0}, {1}".
std::string Listed(const std::vector<std::string>& items) {
    std::string out;
    for (const auto& item : items) out += (out.empty() ? "" : ", ") + item;
    return out;
}

// What `want` has that `have` lacks (both sorted, repeats counted).
std::vector<std::string> Missing(const std::vector<std::string>& want, const std::vector<std::string>& have) {
    std::vector<std::string> out;
    std::set_difference(want.begin(), want.end(), have.begin(), have.end(), std::back_inserter(out));
    return out;
}

void CompareMarkup(const TextTable& table, const TextTable& source, const std::string& key,
                   const std::string& text, const std::string& sourceText) {
    const TextMarkup mine = MarkupOf(text);
    const TextMarkup theirs = MarkupOf(sourceText);
    const std::string from = " that " + source.File() + " has";
    const std::string notFrom = ", which " + source.File() + " does not have";
    // The same subtraction runs both ways, since each direction finds only what the other side
    // lacks.
    if (auto lost = Missing(theirs.placeholders, mine.placeholders); !lost.empty())
        throw AssetError(table.File(), key, "drops the placeholder " + Listed(lost) + from);
    if (auto extra = Missing(mine.placeholders, theirs.placeholders); !extra.empty())
        throw AssetError(table.File(), key, "adds the placeholder " + Listed(extra) + notFrom);
    if (auto lost = Missing(theirs.tags, mine.tags); !lost.empty())
        throw AssetError(table.File(), key, "drops the tag " + Listed(lost) + from);
    if (auto extra = Missing(mine.tags, theirs.tags); !extra.empty())
        throw AssetError(table.File(), key, "adds the tag " + Listed(extra) + notFrom);
}

}  // namespace

TextMarkup MarkupOf(std::string_view text) {
    TextMarkup m;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '{') {
            size_t j = i + 1;
            while (j < text.size() && IsDigit(text[j])) ++j;
            // At least one digit is needed, so "{}" and "{a}" are plain text. On a mismatch i
            // stays put, so in "{{0}" the second brace still starts a placeholder.
            if (j > i + 1 && j < text.size() && text[j] == '}') {
                m.placeholders.emplace_back(text.substr(i, j + 1 - i));
                i = j;
            }
        } else if (text[i] == '<') {
            const size_t close = text.find('>', i + 1);
            // A "<" that opens no tag is passed over alone: in "a < b <b>" the first one reaches
            // to the final ">", is refused, and the scan goes on to find "<b>".
            if (close != std::string_view::npos && IsTag(text.substr(i + 1, close - i - 1))) {
                // The tag is kept whole with its value, so a changed colour or size counts as a
                // difference.
                m.tags.emplace_back(text.substr(i, close + 1 - i));
                i = close;
            }
        }
    }
    // A translation may use a placeholder once where the source repeats it, or the other way round.
    std::sort(m.placeholders.begin(), m.placeholders.end());
    m.placeholders.erase(std::unique(m.placeholders.begin(), m.placeholders.end()), m.placeholders.end());
    // Repeats stay in this list, unlike the placeholders: two bold spans in the source need two in
    // the translation.
    std::sort(m.tags.begin(), m.tags.end());
    return m;
}

void CheckTextTable(const TextTable& table, const TextTable& source, const std::vector<std::string_view>& keys) {
    for (std::string_view key : keys)
        if (!table.Find(key)) throw AssetError(table.File(), std::string(key), "has no text for this key");
    const std::set<std::string_view> known(keys.begin(), keys.end());
    for (const auto& [key, text] : table.Texts()) {
        if (!known.contains(key))
            throw AssetError(table.File(), key, "is not a key of the game (a misspelt key leaves the real one without a text)");
        // A key that the source lacks has nothing to be compared with and passes.
        if (const std::string* sourceText = source.Find(key)) CompareMarkup(table, source, key, text, *sourceText);
    }
}

}  // namespace dv

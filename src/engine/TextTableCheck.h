#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/TextTable.h"

namespace dv {

// What a translation must carry over unchanged from the source text: the
// numbered placeholders ("{0}", "{1}") that code fills, and the rich-text tags
// (sprites, colours, sizes, bold; docs/richtext.md). Both lists are sorted, so
// a translation may put them in its own order; placeholders are listed once each.
struct TextMarkup {
    std::vector<std::string> placeholders;
    std::vector<std::string> tags;
    bool operator==(const TextMarkup&) const = default;
};
TextMarkup MarkupOf(std::string_view text);

// Refuses a language table the game cannot show as it stands, naming the file
// and the key (AssetError): a key in `keys` that the table lacks, a key that is
// not in `keys` (a typo would otherwise leave the real text missing), or a text
// whose markup differs from the same key's text in `source`.
void CheckTextTable(const TextTable& table, const TextTable& source, const std::vector<std::string_view>& keys);

}  // namespace dv

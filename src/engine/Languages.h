#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/TextKey.h"
#include "engine/TextTable.h"

namespace dv {

// The language the player reads, for the whole process. Every table in the
// asset root's Text/ folder is read and checked at start-up; one is in use and
// the others wait for a switch, so switching reads no file and cannot fail
// half-way. Texts handed out stay valid until the tables are loaded again.
class Languages {
public:
    // Reads every <language>.json in `folder` and checks each against the
    // registered keys and `source`'s markup (CheckTextTable); `source` comes
    // into use. Throws AssetError naming the file and key; nothing changes then.
    static void Load(const std::filesystem::path& folder, std::string_view source);
    // Puts tables in place as they are, the first in use: for tests that bring
    // their own few keys.
    static void Install(std::vector<TextTable> tables);

    // The loaded languages, by file name ("en", "zh-Hans"), sorted.
    static std::vector<std::string> Available();
    static bool Has(std::string_view language);
    // Brings a loaded language into use; false, and nothing changes, for one
    // that is not loaded. Labels naming a key show the new text when next
    // drawn; World::ChangeLanguage also tells the behaviours that wrote texts.
    static bool Use(std::string_view language);
    // The language in use; empty before any table is loaded.
    static const std::string& Current();
    // Changes with every Use, so a label knows when to look its text up again.
    static std::uint64_t Generation();

    // The text in the language in use; nullptr when it has none for the key.
    static const std::string* Find(std::string_view key);
};

// The text of `key` in the language in use. A key without a text (only
// possible when tables were installed unchecked) shows its own name, so the
// gap is seen and read instead of shown blank.
std::string_view Text(TextKey key);

}  // namespace dv

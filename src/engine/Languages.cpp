/*
 * Keeps the loaded text tables and answers which text a key has in the language in use. Load reads
 * and checks a whole set before Install replaces the old one, then has Use pick the source
 * language. Picking a table goes through Select, which points at it, rebuilds a cache with one
 * slot per registered key and raises the generation number. Text reads that cache first and looks
 * up by name only for a key beyond its end.
 */
#include "engine/Languages.h"

#include <algorithm>

#include "engine/AssetError.h"
#include "engine/TextTableCheck.h"

namespace dv {

namespace {

struct State {
    std::vector<TextTable> tables;
    // Points into `tables`, as the entries of byIndex do, so both must be reset whenever that
    // vector is replaced.
    const TextTable* current = nullptr;
    // The current table's texts by key index: the game asks every frame.
    std::vector<const std::string*> byIndex;
    std::uint64_t generation = 0;
};

State& TheState() {
    static State state;
    return state;
}

// `table` must be an element of s.tables, since its address is kept. A key registered after this
// call has no slot until Select runs again.
void Select(State& s, const TextTable& table) {
    s.current = &table;
    const auto& keys = RegisteredTextKeys();
    s.byIndex.assign(keys.size(), nullptr);
    for (size_t i = 0; i < keys.size(); ++i) s.byIndex[i] = table.Find(keys[i]);
    ++s.generation;
}

}  // namespace

void Languages::Load(const std::filesystem::path& folder, std::string_view source) {
    std::vector<TextTable> tables;
    std::error_code error;
    // With the error code, a folder that cannot be opened yields no entries, so it ends in the
    // AssetError for the source language below.
    for (const auto& entry : std::filesystem::directory_iterator(folder, error))
        if (entry.is_regular_file() && entry.path().extension() == ".json")
            tables.push_back(TextTable::Load(entry.path(), "Text/" + entry.path().filename().string()));
    std::sort(tables.begin(), tables.end(),
              [](const TextTable& a, const TextTable& b) { return a.Language() < b.Language(); });
    auto sourceTable = std::find_if(tables.begin(), tables.end(),
                                    [&](const TextTable& t) { return t.Language() == source; });
    if (sourceTable == tables.end())
        throw AssetError("Text/" + std::string(source) + ".json", "", "cannot be read (the game's own language)");
    for (const TextTable& table : tables) CheckTextTable(table, *sourceTable, RegisteredTextKeys());

    // Copied because `source` may view a string inside the tables that Install is about to
    // replace.
    const std::string sourceName(source);
    Install(std::move(tables));
    Use(sourceName);
}

void Languages::Install(std::vector<TextTable> tables) {
    State& s = TheState();
    s.tables = std::move(tables);
    s.current = nullptr;
    s.byIndex.clear();
    if (!s.tables.empty()) Select(s, s.tables.front());
}

std::vector<std::string> Languages::Available() {
    std::vector<std::string> names;
    for (const TextTable& t : TheState().tables) names.push_back(t.Language());
    std::sort(names.begin(), names.end());
    return names;
}

bool Languages::Has(std::string_view language) {
    const auto& tables = TheState().tables;
    return std::any_of(tables.begin(), tables.end(), [&](const TextTable& t) { return t.Language() == language; });
}

bool Languages::Use(std::string_view language) {
    State& s = TheState();
    for (const TextTable& t : s.tables)
        if (t.Language() == language) {
            // Asking for the language already in use succeeds without raising the generation, so
            // labels are not made to look their texts up again.
            if (s.current != &t) Select(s, t);
            return true;
        }
    return false;
}

const std::string& Languages::Current() {
    static const std::string none;
    const State& s = TheState();
    return s.current ? s.current->Language() : none;
}

std::uint64_t Languages::Generation() {
    return TheState().generation;
}

const std::string* Languages::Find(std::string_view key) {
    const State& s = TheState();
    return s.current ? s.current->Find(key) : nullptr;
}

std::string_view Text(TextKey key) {
    const State& s = TheState();
    const std::string* text = key.Index() < s.byIndex.size() ? s.byIndex[key.Index()] : Languages::Find(key.Name());
    return text ? std::string_view(*text) : key.Name();
}

}  // namespace dv

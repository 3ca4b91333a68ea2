/*
 * Loads one language's JSON file into a map of key to text and answers lookups in it. Loading is
 * all or nothing: the file is read whole, parsed while a callback watches for repeated keys,
 * checked for shape and copied entry by entry. The first step that does not hold throws, so a
 * table never comes out half filled.
 */
#include "engine/TextTable.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <set>
#include <sstream>

#include "engine/AssetError.h"

namespace dv {

TextTable TextTable::Load(const std::filesystem::path& path, std::string shownAs) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw AssetError(shownAs, "", "cannot be read");
    std::stringstream content;
    content << in.rdbuf();

    // A key written twice would silently lose one of its texts; the parser
    // reports every key of the top object, so the second one is caught here.
    std::set<std::string> seen;
    std::string twice;
    // Depth 1 keeps this to the top object's own keys. Only the first repeat is remembered, and
    // returning true keeps every parsed value.
    const auto watch = [&](int depth, nlohmann::json::parse_event_t event, nlohmann::json& parsed) {
        if (event == nlohmann::json::parse_event_t::key && depth == 1 && twice.empty() &&
            !seen.insert(parsed.get<std::string>()).second)
            twice = parsed.get<std::string>();
        return true;
    };
    nlohmann::json json;
    try {
        json = nlohmann::json::parse(content.str(), watch);
    } catch (const nlohmann::json::exception& e) {
        throw AssetError(shownAs, "", std::string("does not parse: ") + e.what());
    }
    if (!json.is_object()) throw AssetError(shownAs, "", "expected one object of key → text");
    if (!twice.empty()) throw AssetError(shownAs, twice, "the key is written twice");

    std::map<std::string, std::string, std::less<>> texts;
    for (const auto& [key, value] : json.items()) {
        if (!value.is_string())
            throw AssetError(shownAs, key, std::string("expected a text, got ") + value.type_name());
        texts.emplace(key, value.get<std::string>());
    }
    return TextTable(path.stem().string(), std::move(shownAs), std::move(texts));
}

// The pointer leads into the map, so it is good only as long as this table is.
const std::string* TextTable::Find(std::string_view key) const {
    auto it = texts_.find(key);
    return it == texts_.end() ? nullptr : &it->second;
}

}  // namespace dv

// Every picture, template and sound that the code names through the naming
// table ships with the game. A code path that names a missing file would
// otherwise only show itself when a player reaches it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "engine/Resources.h"

namespace dv {
namespace {

namespace fs = std::filesystem;

const fs::path kSource = fs::path(DEEPVEIN_SOURCE_ASSETS).parent_path() / "src";

std::string ReadFile(const fs::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// NAME -> value for each `inline constexpr std::string_view NAME = "value";`
// inside `namespace <table> { … }` of the resource naming table.
std::map<std::string, std::string> Entries(const std::string& header, const std::string& table) {
    const size_t begin = header.find("namespace " + table + " {");
    const size_t end = header.find("}  // namespace " + table, begin);
    EXPECT_NE(begin, std::string::npos) << table;
    std::map<std::string, std::string> entries;
    if (begin == std::string::npos) return entries;
    const std::string body = header.substr(begin, end - begin);
    const std::regex entry(R"re(string_view\s+([A-Z0-9_]+)\s*=\s*"([^"]*)")re");
    for (auto it = std::sregex_iterator(body.begin(), body.end(), entry); it != std::sregex_iterator(); ++it)
        entries[(*it)[1]] = (*it)[2];
    return entries;
}

// The names of `table` that code outside the naming tables uses, by any of its spellings.
std::set<std::string> UsedNames(const std::string& spellings) {
    const std::regex use("\\b(?:" + spellings + ")::([A-Z0-9_]+)\\b");
    std::set<std::string> used;
    for (const auto& file : fs::recursive_directory_iterator(kSource)) {
        if (!file.is_regular_file() || file.path().parent_path().filename() == "names") continue;
        const std::string text = ReadFile(file.path());
        for (auto it = std::sregex_iterator(text.begin(), text.end(), use); it != std::sregex_iterator(); ++it)
            used.insert((*it)[1]);
    }
    return used;
}

// A frame folder ("…/Light" for Light1.png, Light2.png…) counts as shipped too.
bool Ships(const std::string& path) {
    if (Resources::Exists(path)) return true;
    const fs::path asFile = Resources::Root() / path;
    std::error_code ec;
    if (fs::is_directory(asFile, ec)) return true;
    if (!fs::is_directory(asFile.parent_path(), ec)) return false;
    for (const auto& file : fs::directory_iterator(asFile.parent_path()))
        if (file.path().filename().string().rfind(asFile.filename().string(), 0) == 0) return true;
    return false;
}

TEST(NamedResources, EveryOneTheCodeUsesShips) {
    const fs::path previous = Resources::Root();
    Resources::SetRoot(DEEPVEIN_TEST_ASSETS);  // the build's assets: pictures are rasterised there
    const std::string header = ReadFile(kSource / "data" / "names" / "DataResources.h");
    const std::pair<const char*, const char*> tables[] = {
        {"PREFAB", "PREFAB"}, {"IMAGE", "IMAGE|IMG"}, {"AUDIO", "AUDIO"}};
    int checked = 0;
    for (const auto& [table, spellings] : tables) {
        const auto entries = Entries(header, table);
        for (const std::string& name : UsedNames(spellings)) {
            const auto found = entries.find(name);
            if (found == entries.end()) continue;  // a name built from parts, or another table's
            ++checked;
            EXPECT_TRUE(Ships(found->second)) << table << "::" << name << " = \"" << found->second << "\"";
        }
    }
    EXPECT_GT(checked, 20) << "the scan found too few names: has the naming table moved?";
    Resources::SetRoot(previous);
}

}  // namespace
}  // namespace dv

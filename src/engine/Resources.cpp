/*
 * Maps resource paths to files below one root folder, ignoring case and, where the caller allows
 * it, the extension. Find answers from the cache or lets Lookup split the path, InFolders descend
 * one segment at a time and FileIn pick the file. Each name is tried in its exact spelling before
 * looser ones. Root and cache are shared by all callers, and Find writes to the cache, so calls
 * must not overlap between threads.
 */
#include "engine/Resources.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <span>
#include <sstream>
#include <unordered_map>
#include <vector>

namespace dv {

namespace fs = std::filesystem;

namespace {

struct State {
    fs::path root = "assets";
    std::unordered_map<std::string, fs::path> found;  // hits only: assets do not appear while the game runs
};

// Built on the first call, so it is ready even for code that runs during static initialisation.
State& Shared() {
    static State state;
    return state;
}

bool SameIgnoringCase(std::string_view a, std::string_view b) {
    // The sizes are compared first because std::equal reads as many characters of b as a has. The
    // casts are needed since std::tolower is undefined for negative values, which a plain char may
    // hold.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

// Entries of dir whose name satisfies match, sorted so that the pick is the same on every machine.
template <class Match>
std::vector<fs::path> Entries(const fs::path& dir, Match match) {
    std::vector<fs::path> out;
    std::error_code ec;
    // A folder that is missing or cannot be read sets ec and gives an empty list; an error midway
    // keeps the entries gathered so far.
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec))
        if (match(*it)) out.push_back(it->path());
    std::sort(out.begin(), out.end());
    return out;
}

// Folders of dir spelt as name: the exact spelling first, then the others.
std::vector<fs::path> Folders(const fs::path& dir, std::string_view name) {
    std::error_code ec;
    std::vector<fs::path> out;
    if (fs::is_directory(dir / name, ec)) out.push_back(dir / name);
    for (auto& other : Entries(dir, [&](const fs::directory_entry& e) {
             const std::string entry = e.path().filename().string();
             // The exact name was already added above, so it is left out here.
             return e.is_directory() && entry != name && SameIgnoringCase(entry, name);
         }))
        out.push_back(std::move(other));
    return out;
}

std::optional<fs::path> FileNamed(const fs::path& dir, const std::string& name) {
    std::error_code ec;
    // A direct hit saves listing the whole folder.
    if (fs::is_regular_file(dir / name, ec)) return dir / name;
    auto hits = Entries(dir, [&](const fs::directory_entry& e) {
        return e.is_regular_file() && SameIgnoringCase(e.path().filename().string(), name);
    });
    if (hits.empty()) return std::nullopt;
    return hits.front();
}

// The stem lacks only the last extension: "a.b.png" is found as "a.b". If "Mine.csv" and
// "Mine.png" both match "Mine", the sorted order picks "Mine.csv".
std::optional<fs::path> FileWithStem(const fs::path& dir, std::string_view stem) {
    auto exact = Entries(dir, [&](const fs::directory_entry& e) {
        return e.is_regular_file() && e.path().stem().string() == stem;
    });
    if (!exact.empty()) return exact.front();
    auto loose = Entries(dir, [&](const fs::directory_entry& e) {
        return e.is_regular_file() && SameIgnoringCase(e.path().stem().string(), stem);
    });
    if (loose.empty()) return std::nullopt;
    return loose.front();
}

std::optional<fs::path> FileIn(const fs::path& dir, const std::string& last,
                               std::initializer_list<std::string_view> extensions) {
    if (extensions.size() == 0) {
        if (auto whole = FileNamed(dir, last)) return whole;
        return FileWithStem(dir, last);
    }
    // The order of the extensions is their priority: with ".png" before ".jpg", a PNG wins even if
    // only the JPG matches the case exactly.
    for (std::string_view ext : extensions)
        if (auto hit = FileNamed(dir, last + std::string(ext))) return hit;
    // Already written with one of the extensions ("Data/Mine.csv").
    if (auto whole = FileNamed(dir, last)) {
        const std::string ext = whole->extension().string();
        for (std::string_view wanted : extensions)
            if (SameIgnoringCase(ext, wanted)) return whole;
    }
    return std::nullopt;
}

// Both spellings of a folder may exist side by side, each holding part of the
// files: every folder that matches is tried before the lookup gives up.
std::optional<fs::path> InFolders(const fs::path& dir, std::span<const std::string_view> segments,
                                  std::initializer_list<std::string_view> extensions) {
    // The last segment names the file, those before it folders. There must be at least one
    // segment, which Lookup ensures.
    if (segments.size() == 1) return FileIn(dir, std::string(segments.front()), extensions);
    for (const fs::path& next : Folders(dir, segments.front()))
        if (auto hit = InFolders(next, segments.subspan(1), extensions)) return hit;
    return std::nullopt;
}

std::optional<fs::path> Lookup(std::string_view resourcePath,
                               std::initializer_list<std::string_view> extensions) {
    std::vector<std::string_view> segments;
    for (size_t start = 0; start <= resourcePath.size();) {
        size_t slash = resourcePath.find('/', start);
        if (slash == std::string_view::npos) slash = resourcePath.size();
        // Empty pieces are dropped, so "/Data//Mine/" gives "Data" and "Mine". After the last
        // piece, start lies beyond the end and stops the loop.
        if (slash > start) segments.push_back(resourcePath.substr(start, slash - start));
        start = slash + 1;
    }
    if (segments.empty()) return std::nullopt;
    return InFolders(Shared().root, segments, extensions);
}

}  // namespace

void Resources::SetRoot(fs::path root) {
    Shared().root = std::move(root);
    // The cached files lie below the old root and would otherwise still be answered.
    Shared().found.clear();
}

const fs::path& Resources::Root() {
    return Shared().root;
}

std::optional<fs::path> Resources::Find(std::string_view resourcePath,
                                        std::initializer_list<std::string_view> extensions) {
    std::string key(resourcePath);
    // The extensions are part of the key, in order, because the same path may lead to another file
    // with a different list.
    for (std::string_view ext : extensions) (key += '\n') += ext;
    auto& found = Shared().found;
    if (auto it = found.find(key); it != found.end()) return it->second;
    auto hit = Lookup(resourcePath, extensions);
    // A miss is not stored, so asking again searches the disk again.
    if (hit) found.emplace(std::move(key), *hit);
    return hit;
}

std::optional<std::string> Resources::ReadText(std::string_view resourcePath,
                                               std::initializer_list<std::string_view> extensions) {
    auto file = Find(resourcePath, extensions);
    if (!file) return std::nullopt;
    // Binary mode keeps line ends as they are in the file. An empty file answers an empty text,
    // not nullopt.
    std::ifstream in(*file, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Works on the path text alone, without touching the disk: below the root "assets",
// "assets/Data/Mine.csv" becomes "Data/Mine", with forward slashes on every platform.
std::string Resources::PathOf(const fs::path& file) {
    fs::path relative = file.lexically_relative(Shared().root);
    relative.replace_extension();
    return relative.generic_string();
}

}  // namespace dv

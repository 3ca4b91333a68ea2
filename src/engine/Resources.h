#pragma once

#include <filesystem>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

namespace dv {

// Maps a resource path ("Prefabs/Mine/CorridorLevel", "Images/UI/Shop/Boost/x2_1")
// to a file under the asset root. The game spells a few folders two ways
// ("Shop/Boost" and "shop/boost"), so folder and file names match regardless
// of ASCII case, the exact spelling tried first. The root is the binary's assets folder in the
// game and the build or source folder in tests.
class Resources {
public:
    static void SetRoot(std::filesystem::path root);
    static const std::filesystem::path& Root();

    // The file for the path with the first of the extensions (".json", ".png")
    // that exists; an empty list accepts any extension, and a path that already
    // names a file with its extension is taken as it stands.
    static std::optional<std::filesystem::path> Find(std::string_view resourcePath,
                                                     std::initializer_list<std::string_view> extensions = {});
    static bool Exists(std::string_view resourcePath) { return Find(resourcePath).has_value(); }
    // The whole file as text; nullopt when the resource does not exist or cannot be read.
    static std::optional<std::string> ReadText(std::string_view resourcePath,
                                               std::initializer_list<std::string_view> extensions = {});
    // The resource path of a file under the root ("Prefabs/A/B" for <root>/Prefabs/A/B.json).
    static std::string PathOf(const std::filesystem::path& file);
};

}  // namespace dv

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/AssetError.h"
#include "engine/Resources.h"
#include "engine/World.h"

namespace dv {
namespace {

namespace fs = std::filesystem;

std::vector<fs::path> JsonFilesUnder(const fs::path& dir) {
    std::vector<fs::path> files;
    if (!fs::is_directory(dir)) return files;
    for (const auto& entry : fs::recursive_directory_iterator(dir))
        if (entry.is_regular_file() && entry.path().extension() == ".json") files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    return files;
}

// Every template and scene the game ships builds: known components and
// properties of the right type, existing pictures, references that resolve.
// Built without attaching, so no game hook runs.
TEST(AssetFiles, EveryTemplateAndSceneBuilds) {
    const fs::path root = DEEPVEIN_SOURCE_ASSETS;
    const fs::path previous = Resources::Root();
    Resources::SetRoot(root);
    World world;
    for (const fs::path& file : JsonFilesUnder(root / "Prefabs")) {
        try {
            world.CheckTemplate(Resources::PathOf(file));
        } catch (const AssetError& e) {
            ADD_FAILURE() << e.what();
        }
    }
    for (const fs::path& file : JsonFilesUnder(root / "Scenes")) {
        try {
            world.CheckScene(file.stem().string());
        } catch (const AssetError& e) {
            ADD_FAILURE() << e.what();
        }
    }
    Resources::SetRoot(previous);
}

}  // namespace
}  // namespace dv

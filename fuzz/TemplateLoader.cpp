// Any bytes as one template file, checked against every component type the
// game registers: the build either succeeds or throws AssetError naming the
// file and member, and never crashes, hangs or leaks. A template may name
// other templates (itself included), so nesting must stay bounded too.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/AssetError.h"
#include "engine/Resources.h"
#include "engine/World.h"

namespace {

std::filesystem::path AssetRoot() {
    static const std::filesystem::path root = [] {
        char pattern[] = "/tmp/deepvein-fuzz-assets-XXXXXX";
        const std::filesystem::path made = mkdtemp(pattern);
        std::filesystem::create_directories(made / "Prefabs");
        dv::Resources::SetRoot(made);
        return made;
    }();
    return root;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto file = AssetRoot() / "Prefabs" / "Fuzz.json";
    {
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    dv::World world;
    try {
        world.CheckTemplate("Prefabs/Fuzz");
    } catch (const dv::AssetError&) {
    }
    return 0;
}

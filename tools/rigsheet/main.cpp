// Writes a contact sheet of a rig for review:
//   rigsheet Skeletons/Digger sheet.png [--skin NAME] [--row ANIMATION=SKIN]... [--frames N]
// Without --row every animation gets a row in --skin (the first named skin by default).
#include <cstdio>
#include <cstring>
#include <string>

#include "engine/AssetError.h"
#include "engine/Resources.h"
#include "engine/SdlSystem.h"
#include "engine/skeleton/SkeletonLoader.h"
#include "engine/skeleton/SkeletonSheet.h"

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr,
                     "usage: rigsheet RIG OUT.png [--skin NAME] [--row ANIMATION=SKIN]... [--frames N]\n");
        return 2;
    }
    dv::Resources::SetRoot(DEEPVEIN_BUILD_ASSETS);
    dv::SdlSystem sdl{true};
    try {
        std::string skin;
        dv::SkeletonSheet rows;
        int frames = 6;
        // Options come in pairs of flag and value, hence the step of two; the test on i + 1
        // guarantees that argv[i + 1] exists.
        for (int i = 3; i + 1 < argc; i += 2) {
            const std::string flag = argv[i], value = argv[i + 1];
            if (flag == "--skin") skin = value;
            if (flag == "--frames") frames = std::stoi(value);
            if (flag == "--row") {
                // Splits at the first '='. "walk=gold" gives animation "walk" in skin "gold";
                // plain "walk" leaves the skin empty, to be filled in below once the default is
                // known.
                const auto eq = value.find('=');
                rows.rows.push_back(
                    {value.substr(0, eq), eq == std::string::npos ? "" : value.substr(eq + 1)});
            }
        }
        const auto data = dv::LoadSkeleton(argv[1]);
        // Index 0 is passed over, so a rig with two or more skins uses its second entry; otherwise
        // the name "default" stands in.
        if (skin.empty()) skin = data->skins.size() > 1 ? data->skins[1].name : "default";
        dv::SkeletonSheet sheet = rows.rows.empty() ? dv::SkeletonSheet::AllAnimations(argv[1], skin) : rows;
        // Rig and frame count are set after the choice above, so they apply to requested rows and
        // to the generated ones alike.
        sheet.rig = argv[1];
        for (auto& row : sheet.rows)
            if (row.skin.empty()) row.skin = skin;
        sheet.frames = frames;
        return sheet.Write(argv[2]) ? 0 : 1;
    } catch (const dv::AssetError& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
}

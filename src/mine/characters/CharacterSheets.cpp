// The gallery's contact sheets of the mine's characters: every animation at
// several moments in the skin the game plays it in, then every skin.
#include "data/names/Animation.h"
#include "engine/Gallery.h"
#include "engine/skeleton/SkeletonSheet.h"

namespace dv {
namespace {

using namespace ANIMATION;
using Pose = SkeletonSheet::Pose;

std::string S(std::string_view name) {
    return std::string(name);
}

SkeletonSheet DiggerSheet() {
    // Diggers smash with common skins, dig with rare ones and drill with the rest.
    return {"Skeletons/Digger",
            {{S(IDLE), "common1"},
             {S(WALK), "common2"},
             {S(WALK_BAG), "rare1"},
             {S(SMASH), "common3"},
             {S(DIG), "rare2"},
             {S(DRILL), "epic1"},
             {S(T_IDLE_WALK), "common4"},
             {S(T_WALK_DIG), "epic2"},
             {S(T_BAG_IDLE), "legendary"}},
            {}};
}

// The ore pouring out, in one skin per continent; the skins rows show all fifteen.
SkeletonSheet OreSheet() {
    SkeletonSheet sheet{"Skeletons/Ore", {}, {}};
    for (const auto& continent : RESOURCE_SKIN)
        sheet.rows.push_back({S(ANIMATION::ANIMATION), S(continent[0])});
    sheet.frames = 8;
    return sheet;
}

DV_GALLERY_SHEET(RigDigger, {"RigDigger", [](GameObject& canvas) { DiggerSheet().Build(canvas); }});
DV_GALLERY_SHEET(RigOre, {"RigOre", [](GameObject& canvas) { OreSheet().Build(canvas); }});

}  // namespace
}  // namespace dv

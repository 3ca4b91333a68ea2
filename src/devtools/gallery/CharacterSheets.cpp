// The gallery's contact sheets of the mine's characters: every animation at
// several moments in the skin the game plays it in, then every skin.
#include "data/names/Animation.h"
#include "engine/Gallery.h"
#include "engine/skeleton/SkeletonSheet.h"
#include "mine/stations/ElevatorMascot.h"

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

// Transporters idle and walk with the cart of their rarity: common, rare, epic, legendary.
SkeletonSheet TransporterSheet() {
    SkeletonSheet sheet{"Skeletons/Transporter",
                        {{S(IDLE), "common1"},
                         {S(WALK), "common2"},
                         {S(IDLE_RARE), "rare1"},
                         {S(WALK_RARE), "rare3"},
                         {S(IDLE_EPIC), "epic1"},
                         {S(WALK_EPIC), "epic2"},
                         {S(IDLE_LEGENDARY), "legendary"},
                         {S(WALK_LEGENDARY), "legendary"}},
                        {}};
    const std::string_view walks[] = {WALK,      WALK,      WALK,      WALK,      WALK_RARE,
                                      WALK_RARE, WALK_RARE, WALK_EPIC, WALK_EPIC, WALK_LEGENDARY};
    for (size_t k = 0; k < WORKER_SKIN.size(); ++k) sheet.skins.push_back({S(walks[k]), S(WORKER_SKIN[k])});
    return sheet;
}

SkeletonSheet OperatorSheet() {
    SkeletonSheet sheet{"Skeletons/Operator", {}, {}};
    for (const char* skin : {"common1", "rare2", "epic1", "legendary"}) {
        sheet.rows.push_back({S(IDLE), skin});
        sheet.rows.push_back({S(WAVE), skin});
    }
    sheet.frames = 7;
    return sheet;
}

// Each rank idles, waves, and glows with its aura idling and waving.
SkeletonSheet ManagerSheet() {
    SkeletonSheet sheet{"Skeletons/Manager", {}, {}};
    for (size_t rank = 0; rank < MANAGER_SKIN.size(); ++rank) {
        const std::string skin = S(MANAGER_SKIN[rank]);
        sheet.rows.push_back({S(IDLE), skin});
        sheet.rows.push_back({S(WAVE), skin});
        sheet.rows.push_back({S(MANAGER_AURA_IDLE[rank]), skin});
        sheet.rows.push_back({S(MANAGER_AURA_WAVE[rank]), skin});
    }
    sheet.frames = 6;
    return sheet;
}

// The continents' mascots: each sits, cheers the ore on and settles back.
SkeletonSheet MascotSheet() {
    SkeletonSheet sheet{"Skeletons/Mascot", {}, {}};
    for (int continent = 0; continent < 3; ++continent) {
        const std::string skin = S(ElevatorMascot::SkinName(continent));
        for (std::string_view animation : {IDLE, FORWARD, BACKWARD})
            sheet.rows.push_back({S(animation), skin});
    }
    sheet.frames = 6;
    return sheet;
}

DV_GALLERY_SHEET(RigDigger, {"RigDigger", [](GameObject& canvas) { DiggerSheet().Build(canvas); }});
DV_GALLERY_SHEET(RigTransporter,
                 {"RigTransporter", [](GameObject& canvas) { TransporterSheet().Build(canvas); }});
DV_GALLERY_SHEET(RigOperator, {"RigOperator", [](GameObject& canvas) { OperatorSheet().Build(canvas); }});
DV_GALLERY_SHEET(RigManager, {"RigManager", [](GameObject& canvas) { ManagerSheet().Build(canvas); }});
DV_GALLERY_SHEET(RigOre, {"RigOre", [](GameObject& canvas) { OreSheet().Build(canvas); }});
DV_GALLERY_SHEET(RigMascot, {"RigMascot", [](GameObject& canvas) { MascotSheet().Build(canvas); }});

}  // namespace
}  // namespace dv

/*
 * Loads rigs from the built assets and checks them against what the game asks for. The first test
 * takes the rig names from the source folder but loads each through the built root, so a rig that
 * did not reach the build fails. The parameterised test then looks up the animation and skin names
 * from the game's own constants in each character's rig. Both put the asset root back afterwards
 * through BuiltAssets.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "data/names/Animation.h"
#include "engine/AssetError.h"
#include "engine/Resources.h"
#include "engine/skeleton/SkeletonLoader.h"

namespace dv {
namespace {

namespace fs = std::filesystem;

// The built assets as the root for one test, the previous root back after it.
struct BuiltAssets {
    BuiltAssets() { Resources::SetRoot(DEEPVEIN_TEST_ASSETS); }
    ~BuiltAssets() { Resources::SetRoot(previous); }
    // Initialised before the constructor body runs, so it holds the old root and not the one set
    // there.
    fs::path previous = Resources::Root();
};

// Every rig the game ships loads from the built assets (so every part's
// picture was rasterised).
TEST(ShippedRigs, EveryRigLoads) {
    BuiltAssets assets;
    const fs::path dir = fs::path(DEEPVEIN_SOURCE_ASSETS) / "Skeletons";
    ASSERT_TRUE(fs::is_directory(dir));
    for (const auto& entry : fs::directory_iterator(dir)) {
        if (entry.path().extension() != ".json") continue;
        // Caught inside the loop, so one bad rig is reported and the rest are still tried.
        try {
            LoadSkeleton("Skeletons/" + entry.path().stem().string());
        } catch (const AssetError& e) {
            ADD_FAILURE() << e.what();
        }
    }
}

std::vector<std::string> Names(std::initializer_list<std::string_view> names) {
    return {names.begin(), names.end()};
}

// For the name lists of the game's constants; a braced list cannot deduce List, so it picks the
// overload above.
template <class List>
std::vector<std::string> Names(const List& list) {
    return {list.begin(), list.end()};
}

std::vector<std::string> AllResourceSkins() {
    std::vector<std::string> out;
    // The skins are grouped by continent, while the rig is asked for them by name alone, so the
    // groups are joined.
    for (const auto& continent : ANIMATION::RESOURCE_SKIN)
        out.insert(out.end(), continent.begin(), continent.end());
    return out;
}

// The game asks the characters for these names; a missing one would leave a
// character frozen or bare.
struct Character {
    const char* rig;
    std::vector<std::string> animations;
    std::vector<std::string> skins;
};

class ShippedCharacter : public testing::TestWithParam<Character> {};

TEST_P(ShippedCharacter, CarriesEveryAnimationAndSkinTheGameUses) {
    BuiltAssets assets;
    const Character& c = GetParam();
    const auto rig = LoadSkeleton(c.rig);
    // EXPECT and not ASSERT, so one run lists all the missing names.
    for (const std::string& a : c.animations) EXPECT_NE(rig->FindAnimation(a), nullptr) << c.rig << " " << a;
    for (const std::string& s : c.skins) EXPECT_NE(rig->FindSkin(s), nullptr) << c.rig << " " << s;
}

using namespace ANIMATION;

const Character kCharacters[] = {
    {"Skeletons/Digger",
     Names({IDLE, WALK, WALK_BAG, SMASH, DIG, DRILL, T_IDLE_WALK, T_WALK_DIG, T_BAG_IDLE}),
     Names(WORKER_SKIN)},
    {"Skeletons/Transporter",
     Names({IDLE, WALK, IDLE_RARE, WALK_RARE, IDLE_EPIC, WALK_EPIC, IDLE_LEGENDARY, WALK_LEGENDARY}),
     Names(WORKER_SKIN)},
    {"Skeletons/Operator", Names({IDLE, WAVE}), Names(WORKER_SKIN)},
    {"Skeletons/Manager",
     Names({IDLE, WAVE, JUN_AURA_IDLE, JUN_AURA_WAVE, SEN_AURA_IDLE, SEN_AURA_WAVE, EXE_AURA_IDLE,
            EXE_AURA_WAVE}),
     Names(MANAGER_SKIN)},
    {"Skeletons/Ore", Names({ANIMATION::ANIMATION}), AllResourceSkins()},
};

INSTANTIATE_TEST_SUITE_P(Rigs, ShippedCharacter, testing::ValuesIn(kCharacters));

}  // namespace
}  // namespace dv

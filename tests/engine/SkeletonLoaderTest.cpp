/*
 * Checks what the skeleton loader reads from a good rig and how it reports a bad one. The bad rigs
 * are made by parsing the shared test rig, spoiling one thing in it and writing it out under
 * another name. Each must raise an AssetError that names the file and the path of the offending
 * member, so that whoever edits a rig finds the place.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <functional>

#include "SkeletonRig.h"
#include "engine/AssetError.h"
#include "engine/skeleton/SkeletonLoader.h"

namespace dv {
namespace {

using Json = nlohmann::json;

TEST(SkeletonLoader, ReadsTheRigAndSharesItBetweenLoads) {
    test::TempAssets assets;
    test::WriteTestRig(assets);
    const auto rig = LoadSkeleton("Skeletons/Test");
    // Compares the returned handles and not the contents: the second load has to give back the
    // same rig.
    EXPECT_EQ(rig, LoadSkeleton("Skeletons/Test"));
    ASSERT_EQ(rig->bones.size(), 4u);
    EXPECT_EQ(rig->bones[rig->FindBone("hand")].parent, rig->FindBone("arm"));
    EXPECT_EQ(rig->skins.front().name, "default");
    ASSERT_NE(rig->FindSkin("gold"), nullptr);
    // Durations: the last key, or the one given.
    EXPECT_FLOAT_EQ(rig->FindAnimation("a")->duration, 0.5f);
    EXPECT_FLOAT_EQ(rig->FindAnimation("c")->duration, 1.f);
    // Only the keyed bone and what hangs below it can move.
    const AnimationData* a = rig->FindAnimation("a");
    // a keys only the arm; the hand hangs below it and is listed too, while root and body are not.
    EXPECT_EQ(a->moved, (std::vector<int>{rig->FindBone("arm"), rig->FindBone("hand")}));
}

struct BadRig {
    const char* what;
    // Edits a freshly parsed copy, so one case cannot affect another.
    std::function<void(Json&)> spoil;
    const char* member;  // the member the error must name
};

// One run for each row of kBadRigs.
class BadRigs : public testing::TestWithParam<BadRig> {};

TEST_P(BadRigs, TheErrorNamesTheFileAndTheMember) {
    test::TempAssets assets;
    test::WriteTestRig(assets);
    Json rig = Json::parse(test::kTestRig);
    GetParam().spoil(rig);
    assets.Write("Skeletons/Bad.json", rig.dump());
    try {
        LoadSkeleton("Skeletons/Bad");
        // FAIL returns from the test and throws nothing here, so the handler below does not take
        // it for a loader error.
        FAIL() << "loaded a rig with " << GetParam().what;
    } catch (const AssetError& e) {
        EXPECT_EQ(e.File(), (assets.Root() / "Skeletons/Bad.json").string());
        EXPECT_EQ(e.Member(), GetParam().member) << e.what();
    }
}

// Members are joined by dots and list entries are counted from 0. A wrong value is named itself,
// as in "bones[1].y", while a missing one is named by what should hold it: "bones[2]" for a bone
// without a name, and an empty path for a rig without bones. The rows also fix some rules: a
// parent must be listed before its child, so body cannot hang on hand; key times must rise, so a
// second key at 0 after one at 0 is refused; and a duration may not be shorter than the last key.
const BadRig kBadRigs[] = {
    {"no bones", [](Json& j) { j.erase("bones"); }, ""},
    {"a bone without a name", [](Json& j) { j["bones"][2].erase("name"); }, "bones[2]"},
    {"an unknown parent", [](Json& j) { j["bones"][3]["parent"] = "elbow"; }, "bones[3].parent"},
    {"a parent listed after its child", [](Json& j) { j["bones"][1]["parent"] = "hand"; }, "bones[1].parent"},
    {"two bones of one name", [](Json& j) { j["bones"][3]["name"] = "arm"; }, "bones[3].name"},
    {"a text for a number", [](Json& j) { j["bones"][1]["y"] = "fifty"; }, "bones[1].y"},
    {"a misspelt member", [](Json& j) { j["bones"][1]["rotaton"] = 5; }, "bones[1].rotaton"},
    {"a slot on no bone", [](Json& j) { j["slots"][0]["bone"] = "tail"; }, "slots[0].bone"},
    {"a bad colour", [](Json& j) { j["slots"][1]["color"] = "#GG0000"; }, "slots[1].color"},
    {"a set-up attachment no skin has", [](Json& j) { j["slots"][2]["attachment"] = "hat"; },
     "slots[2].attachment"},
    {"a skin for an unknown slot", [](Json& j) { j["skins"]["gold"]["cape"] = Json::object(); },
     "skins.gold.cape"},
    {"a missing picture", [](Json& j) { j["skins"]["gold"]["helmet"]["helmet"]["sprite"] = "Images/None"; },
     "skins.gold.helmet.helmet.sprite"},
    {"a bad pivot", [](Json& j) { j["skins"]["default"]["body"]["body"]["pivot"] = {0.5}; },
     "skins.default.body.body.pivot"},
    {"keys out of order", [](Json& j) { j["animations"]["a"]["bones"]["arm"]["rotate"][1]["time"] = 0; },
     "animations.a.bones.arm.rotate[1].time"},
    {"a key without its angle",
     [](Json& j) { j["animations"]["a"]["bones"]["arm"]["rotate"][1].erase("angle"); },
     "animations.a.bones.arm.rotate[1]"},
    {"an unknown curve",
     [](Json& j) { j["animations"]["swing"]["bones"]["arm"]["rotate"][0]["curve"] = "wobbly"; },
     "animations.swing.bones.arm.rotate[0].curve"},
    {"an animation of an unknown bone",
     [](Json& j) { j["animations"]["b"]["bones"]["tail"] = Json::object(); }, "animations.b.bones.tail"},
    {"a swap to an attachment no skin has",
     [](Json& j) { j["animations"]["raise"]["slots"]["tool"]["attachment"][1]["name"] = "saw"; },
     "animations.raise.slots.tool.attachment[1].name"},
    {"a duration shorter than the keys", [](Json& j) { j["animations"]["c"]["duration"] = 0.5; },
     "animations.c.duration"},
    {"a negative event time", [](Json& j) { j["animations"]["swing"]["events"][0]["time"] = -1; },
     "animations.swing.events[0].time"},
};

INSTANTIATE_TEST_SUITE_P(Table, BadRigs, testing::ValuesIn(kBadRigs));

// Text that is not valid JSON and a file that does not exist both have to come out as AssetError,
// so callers need to catch only one type.
TEST(SkeletonLoader, FilesThatAreNoRigAtAllNameTheFile) {
    test::TempAssets assets;
    // Cut off in the middle of a list, so parsing fails before there are any members to check.
    assets.Write("Skeletons/Broken.json", "{\"bones\": [");
    try {
        LoadSkeleton("Skeletons/Broken");
        FAIL();
    } catch (const AssetError& e) {
        EXPECT_EQ(e.File(), (assets.Root() / "Skeletons/Broken.json").string());
    }
    EXPECT_THROW(LoadSkeleton("Skeletons/Missing"), AssetError);
}

}  // namespace
}  // namespace dv

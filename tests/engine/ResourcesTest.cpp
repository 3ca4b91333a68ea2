/*
 * Looks up resources in a temporary asset tree whose folders differ only in letter case. The first
 * test walks a table of requested paths and the files they must resolve to, then checks reading
 * text and turning a file back into a resource path. The second checks which file wins when two
 * spellings both exist. Both trees need a case-sensitive file system, since otherwise Shop and
 * shop would be one folder.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "TempAssets.h"
#include "engine/Resources.h"

namespace dv {
namespace {

TEST(Resources, FindsFilesUnderEitherSpellingOfAFolder) {
    test::TempAssets assets({{"Images/UI/Shop/Boost/x2_1.png", "p"},
                             {"Images/UI/shop/boost/CoinGroup.png", "p"},
                             {"Prefabs/Dialog/DialogShop.json", "{}"},
                             {"Data/Mine.csv", "a"},
                             {"Audios/Effect/click.wav", "w"},
                             {"Images/UI/skill bar_activated.png", "p"}});
    struct Case {
        const char* path;
        std::initializer_list<std::string_view> extensions;
        // An empty optional means that the lookup must find nothing.
        std::optional<std::string> expected;  // relative to the root
    };
    // The second row is the subtle one: Images/UI/shop/boost exists exactly as asked but holds
    // only CoinGroup.png, so the search must go on to Shop/Boost instead of stopping at the first
    // matching folder.
    const Case cases[] = {
        {"Images/UI/Shop/Boost/x2_1", {".png"}, "Images/UI/Shop/Boost/x2_1.png"},
        {"Images/UI/shop/boost/x2_1", {".png"}, "Images/UI/Shop/Boost/x2_1.png"},
        {"Images/UI/Shop/Boost/CoinGroup", {".png"}, "Images/UI/shop/boost/CoinGroup.png"},
        {"images/ui/SHOP/boost/X2_1", {}, "Images/UI/Shop/Boost/x2_1.png"},
        {"Prefabs/Dialog/DialogShop", {".json"}, "Prefabs/Dialog/DialogShop.json"},
        {"Prefabs/Dialog/DialogShop", {".png"}, std::nullopt},
        {"Data/Mine", {".csv"}, "Data/Mine.csv"},
        {"Data/Mine.csv", {".csv"}, "Data/Mine.csv"},
        {"Audios/Effect/click", {}, "Audios/Effect/click.wav"},
        {"Images/UI/skill bar_activated", {".png"}, "Images/UI/skill bar_activated.png"},
        {"Images/UI/Shop/Boost/x3", {}, std::nullopt},
        {"Images/Nowhere/x2_1", {}, std::nullopt},
        {"", {}, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        const auto found = Resources::Find(c.path, c.extensions);
        // Has to stop the test on a mismatch, because *c.expected below is only valid when both
        // sides hold a value.
        ASSERT_EQ(found.has_value(), c.expected.has_value());
        if (found) {
            // Comparing the path as spelled on disk, not as requested, proves which folder was
            // chosen.
            EXPECT_EQ(found->lexically_relative(assets.Root()).generic_string(), *c.expected);
        }
    }
    EXPECT_EQ(Resources::ReadText("data/mine", {".csv"}), "a");
    // The reverse direction: the root and the extension are both dropped.
    EXPECT_EQ(Resources::PathOf(assets.Root() / "Prefabs/Dialog/DialogShop.json"),
              "Prefabs/Dialog/DialogShop");
}

TEST(Resources, ExactSpellingWinsWhenBothExist) {
    test::TempAssets assets({{"Images/Shop/a.png", "upper"}, {"Images/shop/a.png", "lower"}});
    // The two files differ only in content, so the text read shows which spelling was picked.
    EXPECT_EQ(Resources::ReadText("Images/shop/a"), "lower");
    EXPECT_EQ(Resources::ReadText("Images/Shop/a"), "upper");
}

}  // namespace
}  // namespace dv

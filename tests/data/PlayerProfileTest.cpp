// A player's name and portrait as they are shared: names cleaned or refused, and
// portraits by an address that names only the game's own pictures.
#include <gtest/gtest.h>

#include "data/PlayerProfile.h"

namespace dv::PlayerProfile {
namespace {

TEST(PlayerProfile, NamesAreTrimmedAndRefusedWhenTheyCannotBeShown) {
    struct Case {
        std::string typed;
        std::optional<std::string> kept;
    };
    const Case cases[] = {
        {"  Ruby Ana  ", "Ruby Ana"},
        {"", ""},
        {"\u3000 ", ""},  // only blanks: the default name
        {"阿明", "阿明"},
        {"fourteen chars", "fourteen chars"},  // 14, the most a row shows whole
        {"fifteen chars!!", std::nullopt},
        {"一二三四五六七八九十一二三四", "一二三四五六七八九十一二三四"},
        {"一二三四五六七八九十一二三四五", std::nullopt},
        {"tab\tin", std::nullopt},
        {"line\nbreak", std::nullopt},
        {"bad \xff byte", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(CleanName(c.typed), c.kept) << "'" << c.typed << "'";
    EXPECT_EQ(DefaultName("7hq2w8e4r6ty"), "Delver 7hq2");
}

TEST(PlayerProfile, APortraitIsSharedByAnAddressOnlyTheGameReads) {
    for (std::string_view avatar : kAvatars) {
        const std::string url = AvatarUrl(avatar);
        EXPECT_EQ(url, "deepvein:avatar/" + std::string(avatar));
        EXPECT_EQ(AvatarSprite(url), "Images/UI/avatar/" + std::string(avatar));
    }
    EXPECT_EQ(AvatarUrl(""), "");
    EXPECT_EQ(AvatarUrl("../../secret"), "");
    for (const char* url : {"deepvein:avatar/unavailable", "deepvein:avatar/../Load/logo", "deepvein:avatar/",
                            "https://example.com/a.png", "file:///etc/passwd", ""})
        EXPECT_EQ(AvatarSprite(url), "") << url;
}

}  // namespace
}  // namespace dv::PlayerProfile

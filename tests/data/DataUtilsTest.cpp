/*
 * Checks the lookups that turn manager effects, station areas, rarities and boosts into icons,
 * texts and image paths. Each test walks a table of inputs with the exact result expected, so one
 * wrong entry in a lookup shows up by itself. The tables mix known ids with unknown ones, because
 * an unknown input has to yield a default icon, an empty text or a partial path.
 */
#include "data/DataUtils.h"

#include <gtest/gtest.h>

#include "data/names/DataResources.h"

namespace dv {
namespace {

namespace IMAGE = DATA_RESOURCES::IMAGE;

TEST(DataUtilsTest, EachManagerEffectHasItsIconKindAndStation) {
    using S = ManageEffectSprite;
    using A = ManagerArea;
    struct Case {
        int effect;
        ManageEffectSprite sprite;
        ManagerArea area;
    };
    // Effects without a station (2, 6, 7, 14, 15) give the same pair as an unknown id, Capacity
    // with None. The icon alone does not reveal that, since 5 and 12 show Capacity but belong to a
    // station.
    const Case cases[] = {
        {1, S::Speed, A::Ground},
        {2, S::Capacity, A::None},
        {3, S::Cost, A::Ground},
        {4, S::Load, A::Ground},
        {5, S::Capacity, A::Ground},
        {6, S::Capacity, A::None},
        {7, S::Capacity, A::None},
        {8, S::Mine, A::Corridor},
        {9, S::Speed, A::Corridor},
        {10, S::Cost, A::Corridor},
        {11, S::Speed, A::Elevator},
        {12, S::Capacity, A::Elevator},
        {13, S::Load, A::Elevator},
        {14, S::Capacity, A::None},
        {15, S::Capacity, A::None},
        {16, S::Cost, A::Elevator},
        // Ids the tables do not have.
        {0, S::Capacity, A::None},
        {17, S::Capacity, A::None},
        {-3, S::Capacity, A::None},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DataUtils::GetManagerEffect(c.effect), c.sprite) << c.effect;
        EXPECT_EQ(DataUtils::GetManagerArea(c.effect), c.area) << c.effect;
    }
}

TEST(DataUtilsTest, SkillIconDependsOnWhetherTheSkillIsActive) {
    EXPECT_EQ(DataUtils::GetSpriteEffect(8, true), "Images/UI/Buttons/b_miningboost");
    EXPECT_EQ(DataUtils::GetSpriteEffect(8, false), "Images/UI/Managers/Icon_na5");
    EXPECT_EQ(DataUtils::GetSpriteEffect(16, true), "Images/UI/Buttons/b_active");
    // An unknown id still gets an icon path, not an empty one.
    EXPECT_EQ(DataUtils::GetSpriteEffect(99, false), "Images/UI/Managers/Icon_na2");
}

TEST(DataUtilsTest, AreaTextsAndAvatars) {
    EXPECT_EQ(DataUtils::ManagerAreaText(ManagerArea::Corridor), "矿井");
    EXPECT_EQ(DataUtils::ManagerAreaText(ManagerArea::Ground), "仓库");
    EXPECT_EQ(DataUtils::ManagerAreaText(ManagerArea::Elevator), "电梯");
    EXPECT_EQ(DataUtils::ManagerAreaText(ManagerArea::None), "");

    struct Case {
        ManagerArea area;
        int rarity;
        std::string_view path;
    };
    // Rarity counts from 1, so 1 is junior, 2 senior and 3 executive. Rarity -1 selects the empty
    // avatar whatever the area is, while other values outside the range give an empty path.
    const Case cases[] = {
        {ManagerArea::Corridor, 1, "Images/UI/avatar/corridor_junior"},
        {ManagerArea::Ground, 3, "Images/UI/avatar/ground_executive"},
        {ManagerArea::Elevator, 2, "Images/UI/avatar/elevator_senior"},
        {ManagerArea::Elevator, -1, IMAGE::AVATAR_EMPTY},
        {ManagerArea::None, -1, IMAGE::AVATAR_EMPTY},
        {ManagerArea::None, 1, ""},
        // A rarity outside 1 to 3 must not read past the three avatars.
        {ManagerArea::Corridor, 0, ""},
        {ManagerArea::Corridor, 4, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DataUtils::GetAvatarSprite(c.area, c.rarity), c.path)
            << static_cast<int>(c.area) << "/" << c.rarity;
}

TEST(DataUtilsTest, BoostPictureNamesMultiplierAndDurationClass) {
    struct Case {
        int multiple;
        long long seconds;
        const char* path;
    };
    // Durations match exact values, not ranges: 3600 is class 1 and 43200 is class 2, but 7200
    // between them has no class and leaves the path ending in "x2_".
    const Case cases[] = {
        {2, 300, "Images/UI/Shop/Boost/x2_1"},
        {2, 3600, "Images/UI/Shop/Boost/x2_1"},
        {4, 43200, "Images/UI/Shop/Boost/x4_2"},
        {10, 86400, "Images/UI/Shop/Boost/x10_2"},
        {20, 604800, "Images/UI/Shop/Boost/x20_3"},
        {1000, 1209600, "Images/UI/Shop/Boost/x1000_3"},
        {2, 7200, "Images/UI/Shop/Boost/x2_"},
        {2, 0, "Images/UI/Shop/Boost/x2_"},
        // A duration that only matches once cut to 32 bits is still unknown.
        {2, 4294967296LL + 300, "Images/UI/Shop/Boost/x2_"},
    };
    for (const auto& c : cases) EXPECT_EQ(DataUtils::GetItemBoostImage(c.multiple, c.seconds), c.path);
}

}  // namespace
}  // namespace dv

/*
 * Pins the fixed tables of texts, asset names, colours and numbers to values written out here, so
 * an accidental edit of a table fails a test. Texts are read through Text(), which depends on the
 * language in use, while sprite tags and filled messages are rebuilt with FormatText and compared
 * with the expected form. The later tests check values that are derived instead of stored: folder
 * paths from a continent index, colour channels from hex digits, and screen measures from a size
 * in pixels.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <string_view>

#include "data/CoinType.h"
#include "data/TextFormat.h"
#include "data/UpgradeType.h"
#include "data/names/Animation.h"
#include "data/names/Colors.h"
#include "data/names/Const.h"
#include "data/names/DataResources.h"
#include "data/names/DataText.h"
#include "data/names/MiscParams.h"

namespace dv {
namespace {

namespace TS = DATA_RESOURCES::TEXT_SPRITE;
namespace IMAGE = DATA_RESOURCES::IMAGE;

// A handful of texts copied from the game's script, to catch a Chinese table
// that was retyped with a wrong character (full-width against ASCII
// punctuation, a lost trailing blank).
TEST(NamingTablesTest, ChineseTextsAreExactlyTheGamesOwn) {
    // The expected texts are what the source language holds. With another language in use the rows
    // would fail for a reason unrelated to the tables, so the test ends here instead.
    ASSERT_EQ(Languages::Current(), DATA_TEXT::SOURCE_LANGUAGE);
    const std::pair<TextKey, std::string_view> cases[] = {
        {DATA_TEXT::MAX_PRESTIGE_REACH, "更多声望等级即将到来!"},
        {DATA_TEXT::LEVEL, "等级\n{0}"},
        {DATA_TEXT::UNLOCK_TIME_TEXT, "解锁时间: {0}"},
        {DATA_TEXT::DIALOG_CORRIDOR_UPGRADE_TITLE, "矿井 {0} 等级 {1}"},
        {DATA_TEXT::DIALOG_UPGRADE_NEXT_BOOST, "下次提升等级 {0}."},
        {DATA_TEXT::MANAGER_EFFECT_UPGRADE_COST, "-{0}% 升级费用 "},
        {DATA_TEXT::CONFIRM_BUY_SKILL_POINT, "花费<sprite=\"sprites1\" name=\"button_cash\">{1}，购买{0}"},
        {DATA_TEXT::NOTIFICATION_CONTENT[2], "立即领取奖励: {0}!"},
        {DATA_TEXT::TIPS_TEXT[6], "想在所有的矿井里都有多余的金币吗？去商店看看!"},
        {DATA_TEXT::TIPS_TEXT[8], "观看广告就有几率可以获得宝箱！"},
        {DATA_TEXT::SKILL::MANAGER_COOLDOWN, "激活后，您的{0}恢复快{1}%"},
        {DATA_TEXT::MINES::CONTINENT_MINES[1][3], "黑曜石"},
        {DATA_TEXT::CASH::LIST[2], "樱花币"},
        {DATA_TEXT::DIALOG_UPGRADE_PARAM[static_cast<int>(UpgradeType::Loadpertrans)], "每台运输机装载量"},
        {DATA_TEXT::MINE::BOOST_SUFFIX, "\n            <color=\"yellow\">x "},
        {DATA_TEXT::WORLD_MAP::TOTAL_PREFIX, "<size=60><color=\"yellow\">=</color></size>"},
        {DATA_TEXT::LABORATORY::NODE_TEXT[2], "减少{0}%解锁岩石障碍的成本  "},
        {DATA_TEXT::MINE_OVERVIEW::SHAFT_ROW, " 矿井 {0} 等级 {1}"},
        {DATA_TEXT::TUTORIAL::CLICK_WORKER_AGAIN[1], "在您能够自动化工作流之前，不会太长时间。"},
        {DATA_TEXT::DIALOG_UPGRADE::TITLE_CORRIDOR, "Mine Shaft {0} Level {1}"},
        {DATA_TEXT::TIME_UNIT::HOUR, "小时"},
    };
    for (const auto& [key, expected] : cases) EXPECT_EQ(Text(key), expected) << key.Name();
}

TEST(NamingTablesTest, NamesAreExactlyTheGamesOwn) {
    // Names are compared byte for byte: the blanks in "material out" and "skill bar_activated" are
    // part of the name, and so is upper or lower case.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {ANIMATION::ELEVATOR_HEAD[1], "material out"},
        {ANIMATION::RESOURCE_SKIN[1][3], "obidian"},
        {ANIMATION::WORKER_SKIN[9], "legendary"},
        {IMAGE::MANAGER_SKILL_BAR_ACTIVATED, "Images/UI/Managers/skill bar_activated"},
        {IMAGE::CASH_ICON_LIST[0], "Images/UI/Reward/Daily Reward_solo"},
        {IMAGE::GAMEPLAY_ELEVATOR_FRONT[8], "Images/Gameplay/Elevator/epic/1"},
    };
    for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected);
}

// Each tag is its template filled with the sprite name, so a tag typed by hand
// cannot drift from the form the rich-text renderer parses.
TEST(NamingTablesTest, SpriteTagsFollowTheirTemplates) {
    const std::pair<std::string_view, const char*> sprites1[] = {{TS::CASH, "button_coin"},
                                                                 {TS::SUPER_CASH, "button_cash"},
                                                                 {TS::SKILL_POINT_SAND, "skillpoint2"},
                                                                 {TS::CHEST_LEGENDARY, "chest4"},
                                                                 {TS::CLOCK, "clock_icon"}};
    // The expected tag is built from the template and the bare sprite name, so a change to the
    // template that is not carried over to the written-out tags shows up here.
    for (const auto& [tag, name] : sprites1) EXPECT_EQ(tag, FormatText(TS::BASE_SPRITE_1, name));
    const std::pair<std::string_view, const char*> resources[] = {
        {TS::COAL, "coal"}, {TS::OBSIDIAN, "obsidian"}, {TS::SAKURA, "sakura"}};
    for (const auto& [tag, name] : resources) EXPECT_EQ(tag, FormatText(TS::BASE_SPRITE_RESOURCE, name));

    // SPRITE is indexed by the numeric value of CoinType, so its order has to follow the enum.
    // Inserting a coin type in the middle without moving the table entries would give coins each
    // other's icons.
    EXPECT_EQ(TS::SPRITE[static_cast<int>(CoinType::ChestEpic)], FormatText(TS::BASE_SPRITE_1, "chest3"));
    EXPECT_EQ(TS::SPRITE[static_cast<int>(CoinType::SkillPointGrass)], TS::SKILL_POINT[0]);
    EXPECT_EQ(TS::SPRITE[static_cast<int>(CoinType::Infinity)], TS::INFINITY_SPRITE);
    EXPECT_EQ(TS::RESOURCE[2][4], TS::SAKURA);
    // The prefix check walks the whole table, so an entry left empty or taken from the other
    // sprite sheet fails too, even when no row above names it.
    for (std::string_view tag : TS::SPRITE)
        EXPECT_TRUE(tag.starts_with("<sprite=\"sprites1\" name=\"")) << tag;
    for (const auto& continent : TS::RESOURCE)
        for (std::string_view tag : continent)
            EXPECT_TRUE(tag.starts_with("<sprite=\"resource\" name=\"")) << tag;
}

TEST(NamingTablesTest, ConfirmationsCarryTheSuperCashIcon) {
    // The sentences differ, so the tag is searched for instead of comparing whole texts. The texts
    // spell the tag out themselves, which is why it can come to differ from SUPER_CASH.
    for (TextKey key : {DATA_TEXT::CONFIRM_BUY_SHAFT, DATA_TEXT::CONFIRM_BUY_SKILL_POINT,
                        DATA_TEXT::CONFIRM_BREAK_TIER_ROCK, DATA_TEXT::CONFIRM_BUY_BOOST_ITEM,
                        DATA_TEXT::CONFIRM_BUY_INSTANT_CASH})
        EXPECT_NE(Text(key).find(TS::SUPER_CASH), std::string_view::npos) << key.Name();
}

TEST(NamingTablesTest, PathBuildersNameTheContinentAndMineFolders) {
    // The continent index counts from 0: Grass is 0, Sand is 1 and Sakura is 2. The builders
    // depend on that order.
    EXPECT_EQ(IMAGE::GAMEPLAY_CONTINENT_BASE(1), "Images/Gameplay/Continent/Sand/");
    EXPECT_EQ(IMAGE::GAMEPLAY_CONTINENT_WAREHOUSE(2), "Images/Gameplay/Continent/Sakura/wareHouse");
    EXPECT_EQ(IMAGE::GAMEPLAY_CONTINENT_RESOURCE_SAND(0)[2],
              "Images/Gameplay/Continent/Grass/resourceBase03");
    EXPECT_EQ(IMAGE::GAMEPLAY_RESOURCE_BASE(IMAGE::MINES_NAME[0][0]), "Images/Gameplay/Resource/CoalMine/");
    // The caller passes the bare mine name and the builder adds "Mine" to form the folder, so
    // "Jade" is looked up under "JadeMine".
    EXPECT_EQ(IMAGE::GAMEPLAY_ELEVATOR_RESOURCE("Jade")[1], "Images/Gameplay/Resource/JadeMine/halffull");
    EXPECT_EQ(IMAGE::WORKER_AVATAR_LIST(ManagerArea::Ground, "rare1"),
              "Images/UI/workshop/worker/warehouse/rare1");
    EXPECT_EQ(DATA_RESOURCES::DialogTemplate("DialogIdleCash"), "Prefabs/Dialog/DialogIdleCash");
    // A continent or area outside the tables (a damaged save) gives no path
    // instead of reading past the table.
    for (int continent : {-1, 3, 99}) {
        EXPECT_EQ(IMAGE::GAMEPLAY_CONTINENT_BASE(continent), "") << continent;
        EXPECT_EQ(IMAGE::GAMEPLAY_CONTINENT_CLOUD(continent), "") << continent;
        // The result is indexed straight away, so even for an unknown continent the builder has to
        // return a list with a first element, here an empty path.
        EXPECT_EQ(IMAGE::GAMEPLAY_CONTINENT_RESOURCE_SAND(continent)[0], "") << continent;
    }
    EXPECT_EQ(IMAGE::WORKER_AVATAR_LIST(ManagerArea::None, "rare1"), "");
    // The cast produces an area value outside the table, as a number read from a file could.
    EXPECT_EQ(IMAGE::WORKER_AVATAR_LIST(static_cast<ManagerArea>(7), "rare1"), "");
}

TEST(NamingTablesTest, FormatTextFillsNumberedPlaceholders) {
    struct Case {
        std::string actual;
        const char* expected;
    };
    // A placeholder whose argument was not passed stays as it is: with 5 alone, {0} becomes 5 and
    // {1} remains. An index may have several digits, so {10} takes the eleventh argument and is
    // not read as {1} followed by a 0. Braces without a plain number, such as {x}, {} or {-1}, and
    // an unclosed {0 are copied unchanged.
    const Case cases[] = {
        {FormatText(DATA_TEXT::LEFT_TEXT, 3), "3次"},
        {FormatText(DATA_TEXT::SKILL::MANAGER_BOOST_EFFECT, "速度", "矿井", 25), "您的矿井的速度增强25%"},
        {FormatText(DATA_TEXT::CHEST_MIN_AMOUNT, std::string("2"), "稀有"), "2稀有卡"},
        {FormatText("{0}{0}", "ab"), "abab"},
        {FormatText(DATA_TEXT::DIALOG_CORRIDOR_UPGRADE_TITLE, 5), "矿井 5 等级 {1}"},
        {FormatText("{x} {} {0", 1), "{x} {} {0"},
        {FormatText("{10}", 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10), "10"},
        {FormatText("{-1}", -7), "{-1}"},
        {FormatText(DATA_TEXT::SKILL_POINT_MAX, -7), "技能点 -7 最大"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.actual, c.expected);
}

TEST(NamingTablesTest, ColoursParseFromTheirHexTexts) {
    // Exact equality works because both sides come from the same float division of a byte by 255;
    // 0xE2 is 226, so alpha is 226 / 255, about 0.886.
    EXPECT_EQ(COLOR::COLOR_BUTTON_DISABLE.a, 0xE2 / 255.0f);
    EXPECT_EQ(COLOR::COLOR_BUTTON_DISABLE.r, 0xA5 / 255.0f);
    EXPECT_EQ(COLOR::COLOR_MANAGER_RARITY[2], (Color{0x21 / 255.0f, 0xC8 / 255.0f, 1.0f, 1.0f}));
    EXPECT_EQ(COLOR::COLOR_WORKER_RARITY[3].a, 1.0f);
}

TEST(NamingTablesTest, TierRocksSitOnEveryFifthTier) {
    for (int tier = 0; tier < MISC_PARAMS::CORRIDOR_MAX_TIER; ++tier) {
        // Tier 0 also divides by 5 but has no rock, hence the second condition. The delay and the
        // cost must be positive on the same tiers, or a rock would have a wait without a price or
        // the reverse.
        const bool rock = tier % 5 == 0 && tier > 0;
        EXPECT_EQ(MISC_PARAMS::MILE_STONE_DELAY_TIME[tier] > 0, rock) << tier;
        EXPECT_EQ(MISC_PARAMS::MILESTONE_BREAK_COST[tier] > 0, rock) << tier;
    }
    EXPECT_EQ(MISC_PARAMS::MILE_STONE_DELAY_TIME[20], 72);
    EXPECT_EQ(MISC_PARAMS::MILESTONE_BREAK_COST[15], 3.68e28);
}

TEST(NamingTablesTest, ScreenConstantsFollowTheDeviceScreen) {
    struct Case {
        int width, height;
        float ratio, screenHeight, canvasWidth;
    };
    // The ratio is width / height divided by the design's 0.5625. For 1536 x 2048 that is 0.75 /
    // 0.5625 = 1.333, so the canvas is 1080 * 1.333 = 1440 wide and the screen 19.2 / 1.333 = 14.4
    // high. 540 x 960 has the design's shape at half its size and gives the same results as 1080 x
    // 1920, so the shape counts and not the resolution.
    const Case cases[] = {
        {1080, 1920, 1.0f, 19.2f, 1080.0f},
        {540, 960, 1.0f, 19.2f, 1080.0f},
        {1080, 2340, 0.461538f / 0.5625f, 23.4f, 886.1538f},
        {1536, 2048, 0.75f / 0.5625f, 14.4f, 1440.0f},
        // Before a window exists the size can read as 0; the design size stands in.
        {0, 0, 1.0f, 19.2f, 1080.0f},
    };
    for (const auto& c : cases) {
        const auto s = CONST::ScreenConst::ForScreen(c.width, c.height);
        // The tolerances grow with the size of the values, because the expected figures are
        // rounded decimals.
        EXPECT_NEAR(s.GRAPHIC_SCREEN_RATIO, c.ratio, 1e-4) << c.width << "x" << c.height;
        EXPECT_NEAR(s.SCREEN_HEIGHT, c.screenHeight, 1e-3) << c.width << "x" << c.height;
        EXPECT_NEAR(s.CANVAS_WIDTH, c.canvasWidth, 1e-2) << c.width << "x" << c.height;
        // The width, the design aspect and the orthographic size stay the same for each device,
        // including the 0 x 0 case; the height and the canvas width take up the difference in
        // shape.
        EXPECT_FLOAT_EQ(s.SCREEN_WIDTH, 10.8f);
        EXPECT_FLOAT_EQ(s.GRAPHIC_ASPECT, 0.5625f);
        EXPECT_FLOAT_EQ(s.ORTHOGRAPHIC_SIZE, 9.6f);
        EXPECT_EQ(s.PLATFORM_TYPE, PlatformType::Android);
    }
}

}  // namespace
}  // namespace dv

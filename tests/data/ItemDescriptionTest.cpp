/*
 * Builds one shop item per type and checks the text shown for it, including the types that have no
 * text.
 */
#include "data/ItemDescription.h"

#include <gtest/gtest.h>

namespace dv {
namespace {

ItemsEntity::Param Item(int type) {
    ItemsEntity::Param item;
    item.ItemType = type;
    return item;
}

TEST(ItemDescription, ByItemType) {
    struct Case {
        ItemsEntity::Param item;
        std::string text;
    };
    std::vector<Case> cases;
    auto chest = Item(5);
    chest.ChestNumber = 3;
    chest.ChestType = 1;
    cases.push_back({chest, "3 稀有 宝箱"});
    auto superCash = Item(0);
    superCash.SuperCashAmount = 1500;
    cases.push_back({superCash, "1.5K现金"});
    auto boost = Item(1);
    boost.CompleteIncomeIncreaseFactor = 2.5;
    // 93784 seconds are 1 day, 2 hours, 3 minutes and 4 seconds, and only the two largest parts
    // are shown.
    boost.ActiveTimeSeconds = 93784;
    cases.push_back({boost, "x2.5 收入 1天 2小时"});
    auto points = Item(4);
    points.SkillPointAmount = 3;
    points.SkillPathID = 1;
    cases.push_back({points, "3 沙漠技能点"});
    auto instant = Item(2);
    instant.InstantCashTime = 3600;
    cases.push_back({instant, ""});
    cases.push_back({Item(3), ""});
    // A continent or chest kind past the name lists names nothing rather than reading past them.
    auto oddChest = chest;
    // The unknown kind becomes an empty name, so the blanks on both sides of it remain and the
    // text has two in a row.
    oddChest.ChestType = 4;
    cases.push_back({oddChest, "3  宝箱"});
    for (const Case& c : cases) EXPECT_EQ(ItemDescription(c.item), c.text) << "type " << c.item.ItemType;
}

}  // namespace
}  // namespace dv

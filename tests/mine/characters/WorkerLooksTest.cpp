#include <gtest/gtest.h>

#include <climits>

#include "data/names/Animation.h"
#include "mine/characters/WorkerLooks.h"

namespace dv {
namespace {

using namespace WorkerLooks;

// A card's skin index picks the skin, the digger's tool and the transporter's cart.
TEST(WorkerLooks, TheSkinIndexChoosesToolAndCart) {
    struct Case {
        int k;
        std::string_view skin;
        std::string_view dig;
        std::string_view idle;
        std::string_view walk;
    };
    using namespace ANIMATION;
    const Case cases[] = {
        {0, "common1", SMASH, IDLE, WALK},
        {3, "common4", SMASH, IDLE, WALK},
        {4, "rare1", DIG, IDLE_RARE, WALK_RARE},
        {6, "rare3", DIG, IDLE_RARE, WALK_RARE},
        {7, "epic1", DRILL, IDLE_EPIC, WALK_EPIC},
        {8, "epic2", DRILL, IDLE_EPIC, WALK_EPIC},
        {9, "legendary", DRILL, IDLE_LEGENDARY, WALK_LEGENDARY},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.k);
        EXPECT_EQ(Skin(c.k), c.skin);
        EXPECT_EQ(DigAnimation(c.k), c.dig);
        EXPECT_EQ(TransporterAnimations(c.k).idle, c.idle);
        EXPECT_EQ(TransporterAnimations(c.k).walk, c.walk);
    }
}

// Card identifiers run past 9 and a damaged one may be negative: every one
// still lands on a skin.
TEST(WorkerLooks, AnyCardIdentifierLandsOnASkin) {
    struct Case {
        int cardId;
        int k;
    };
    const Case cases[] = {{0, 0}, {9, 9}, {10, 0}, {27, 7}, {-1, 9}, {-13, 7}, {INT_MIN, 2}, {INT_MAX, 7}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cardId);
        EXPECT_EQ(SkinIndex(c.cardId), c.k);
        EXPECT_FALSE(Skin(c.cardId).empty());
    }
}

}  // namespace
}  // namespace dv

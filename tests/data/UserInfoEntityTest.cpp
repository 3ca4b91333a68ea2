// The friends record: its order, its place key and what of the service's
// answer is believed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/UserInfoEntity.h"

namespace dv {
namespace {

// Ranks hand-made records and feeds JSON text to the parser to fix which entries and which answers
// are accepted. Refusal works on two levels: a bad entry is dropped while its answer still has a
// value, and a bad answer gives no value at all. The id rule, which also decides about entries, is
// tried directly at the end.
UserInfoEntity::Param Player(std::string id, int score) {
    UserInfoEntity::Param p;
    p.UserId = std::move(id);
    p.Score = score;
    return p;
}

// Equal scores still get ranks of their own: a and c both have 5, stay in list order behind b's 9,
// and become 2 and 3.
TEST(UserInfoEntity, SortRanksByScoreAndKeepsTheOrderOfEqualScores) {
    UserInfoEntity list;
    list.Params = {Player("a", 5), Player("b", 9), Player("c", 5)};
    list.Sort();
    std::vector<std::string> ids;
    std::vector<int> ranks;
    for (const auto& p : list.Params) ids.push_back(p.UserId), ranks.push_back(p.Rank);
    EXPECT_EQ(ids, (std::vector<std::string>{"b", "a", "c"}));
    EXPECT_EQ(ranks, (std::vector<int>{1, 2, 3}));

    UserInfoEntity::Param p;
    p.CurrentMine = 2;
    p.CurrentShaft = 7;
    // Each mine before the current one counts 30 shafts, so mine 2 and shaft 7 give 2 * 30 + 7 =
    // 67.
    EXPECT_EQ(p.ShaftTotalIndex(), 67);
}

TEST(UserInfoEntity, OnlyPlayersInPlacesThatExistAreTakenFromTheAnswer) {
    // Continent 2, mine 4 and shaft 30 are the highest places accepted; the refused cases below go
    // one past each of them.
    const std::string good =
        R"({"UserId": "ok-1", "Name": "Ana", "UrlAvatar": "https://x/a.png", "Score": 4, "CurrentContinent": 2, "CurrentMine": 4, "CurrentShaft": 30})";
    struct Case {
        const char* name;
        std::string entry;
        bool kept;
    };
    // Each refused object breaks a single rule, so a failure points at that rule. 4294967296 is
    // 2^32, which would turn into a harmless-looking 0 if it were cut to 32 bits.
    const Case cases[] = {
        {"a whole entry", good, true},
        {"texts absent are empty",
         R"({"UserId": "ok-2", "Score": 0, "CurrentContinent": 0, "CurrentMine": 0, "CurrentShaft": 1})",
         true},
        {"no id", R"({"Score": 1, "CurrentContinent": 0, "CurrentMine": 0, "CurrentShaft": 1})", false},
        {"an id with a slash",
         R"({"UserId": "a/b", "Score": 1, "CurrentContinent": 0, "CurrentMine": 0, "CurrentShaft": 1})",
         false},
        {"a fourth continent",
         R"({"UserId": "x", "Score": 1, "CurrentContinent": 3, "CurrentMine": 0, "CurrentShaft": 1})", false},
        {"a sixth mine",
         R"({"UserId": "x", "Score": 1, "CurrentContinent": 0, "CurrentMine": 5, "CurrentShaft": 1})", false},
        {"shaft 0",
         R"({"UserId": "x", "Score": 1, "CurrentContinent": 0, "CurrentMine": 0, "CurrentShaft": 0})", false},
        {"shaft 31",
         R"({"UserId": "x", "Score": 1, "CurrentContinent": 0, "CurrentMine": 0, "CurrentShaft": 31})",
         false},
        {"a negative score",
         R"({"UserId": "x", "Score": -1, "CurrentContinent": 0, "CurrentMine": 0, "CurrentShaft": 1})",
         false},
        {"a score as text",
         R"({"UserId": "x", "Score": "9", "CurrentContinent": 0, "CurrentMine": 0, "CurrentShaft": 1})",
         false},
        {"a score past int",
         R"({"UserId": "x", "Score": 4294967296, "CurrentContinent": 0, "CurrentMine": 0, "CurrentShaft": 1})",
         false},
        {"a name of 65 bytes",
         R"({"UserId": "x", "Name": ")" + std::string(65, 'n') +
             R"(", "Score": 1, "CurrentContinent": 0, "CurrentMine": 0, "CurrentShaft": 1})",
         false},
        {"not an object", "7", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto answer = ParseFriendsAnswer(200, R"({"Params": [)" + c.entry + "]}");
        // A bad entry must cost only itself, so the answer has a value even when its one entry is
        // dropped.
        ASSERT_TRUE(answer.has_value());
        EXPECT_EQ(answer->Params.size(), c.kept ? 1u : 0u);
    }
    const auto answer = ParseFriendsAnswer(
        200,
        R"({"Params": [)" + good +
            R"(, {"UserId": "me", "IsMe": true, "Score": 1, "CurrentContinent": 0, "CurrentMine": 0, "CurrentShaft": 1}]})");
    ASSERT_TRUE(answer && answer->Params.size() == 2);
    EXPECT_EQ(answer->Params[0].Name, "Ana");
    // This is 150; the entry's continent 2 adds nothing to the index.
    EXPECT_EQ(answer->Params[0].ShaftTotalIndex(), 30 + 4 * 30);
    EXPECT_FALSE(answer->Params[1].IsMe) << "only the game itself says which entry is the player";
}

TEST(UserInfoEntity, AnythingButAListOfPlayersIsNoAnswer) {
    struct Case {
        long status;
        const char* body;
    };
    // The 500 case carries a well-formed body, so the status alone must refuse it.
    const Case cases[] = {
        {500, R"({"Params": []})"}, {200, "<html>captive portal</html>"}, {200, ""},
        {200, R"({"Params": {}})"}, {200, R"([{"UserId": "x"}])"},        {200, R"({"Params": [)"},
    };
    for (const Case& c : cases)
        EXPECT_FALSE(ParseFriendsAnswer(c.status, c.body)) << c.status << " " << c.body;
    // An empty list is a real answer, distinct from no answer.
    EXPECT_TRUE(ParseFriendsAnswer(200, R"({"Params": []})"));
}

TEST(UserInfoEntity, AFriendsIdIsShortAndPlain) {
    // The last id here has 32 characters, the longest accepted; its twin in the refused list has
    // 33.
    for (const char* id : {"a", "ruby-digger", "jade_miner_2", "ABCdef0123456789ABCdef0123456789"})
        EXPECT_TRUE(ValidUserId(id)) << id;
    for (const char* id : {"", "a b", "a&b=c", "../x", "金矿", "ABCdef0123456789ABCdef01234567890"})
        EXPECT_FALSE(ValidUserId(id)) << id;
}

}  // namespace
}  // namespace dv

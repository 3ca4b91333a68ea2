#pragma once

#include <fstream>
#include <sstream>
#include <string>

#include "data/SavegameFixups.h"

namespace dv::test {

inline std::string ReadSaveFixture(const std::string& name) {
    std::ifstream in(std::string(DEEPVEIN_TEST_FIXTURES) + "/saves/" + name, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The tables the fixture saves were written against: cards 0..29 up to level
// 10, skills 0..23, 100..117 and 200..208 up to level 5, a week of daily rewards.
inline SavegameLimits FixtureLimits() {
    SavegameLimits limits;
    for (int id = 0; id < 30; ++id) limits.cards.push_back({id, 10});
    for (int first : {0, 100, 200})
        for (int id = first; id < first + (first == 0 ? 24 : first == 100 ? 18 : 9); ++id)
            limits.skillMaxLevel[id] = 5;
    limits.dailyRewardDays = 7;
    return limits;
}

}  // namespace dv::test

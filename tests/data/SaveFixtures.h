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
// 10 (ten for each station), skills 0..23, 100..117 and 200..208 up to level 5, managers 100..144,
// 200..202 and 300..301, a week of daily rewards.
inline SavegameLimits FixtureLimits() {
    SavegameLimits limits;
    for (int id = 0; id < 30; ++id) limits.cards.push_back({id, 10, 1 + id / 10});
    for (int first : {0, 100, 200})
        for (int id = first; id < first + (first == 0 ? 24 : first == 100 ? 18 : 9); ++id)
            limits.skillMaxLevel[id] = 5;
    for (int id = 100; id < 145; ++id) limits.managerIds.insert(id);
    limits.managerIds.insert({200, 201, 202, 300, 301});
    limits.dailyRewardDays = 7;
    return limits;
}

}  // namespace dv::test

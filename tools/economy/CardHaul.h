#pragma once

#include <cstdint>
#include <filesystem>

namespace dv::economy {

// What the worker cards add by a day of play, averaged over many players
// whose chests fall differently: the workshop's first chest, one daily chest
// a day and the advert chests of `advertsPerDay` adverts, all opened as the
// game opens them, and each station's best card at work.
struct CardHaul {
    double chests = 0;
    // The station factors of the cards at work (shaft, warehouse, elevator).
    double corridor = 1, ground = 1, elevator = 1;
    // The income bonuses of those cards that reach a Grass mine.
    double bonus = 1;
    // The mine's income goes with its slowest station: the smallest station
    // factor, times the bonuses.
    double income = 1;
};

CardHaul HaulAfter(const std::filesystem::path& assets, int days, int advertsPerDay, int players, uint64_t seed);

}  // namespace dv::economy

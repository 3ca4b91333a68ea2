#pragma once

namespace dv {

struct SavegameData;

// What one of the world map's continent adverts (collect, boost all) must
// bring a continent for the bot to make the trip: for the continent in play,
// what the mine on screen makes in the minute the advert and the trip take;
// for another, a hundredth of the cash held there (nothing else earns it).
struct MapAdvertWorth {
    static constexpr double kWorthSeconds = 60;
    static constexpr double kShareOfCash = 0.01;

    static double Of(const SavegameData& save, int continent);
};

}  // namespace dv

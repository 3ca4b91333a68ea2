#pragma once

namespace dv {

class CorridorModel;
class MineModel;

// What the mine moves per second at each stage while it is played (every
// station kept running), as the bot reckons it from the mine's own model.
// A digger's live walk adds a little to each trip beyond the table's figure.
struct MineRates {
    double shafts = 0;
    double elevator = 0;
    double warehouse = 0;

    double Income() const;

    // The mine as it stands, with its first `shafts` shafts bought.
    static MineRates Of(const MineModel& mine, int shafts);

    static double Shaft(const CorridorModel& shaft, int levelsMore);
    static double Elevator(const MineModel& mine, int shafts, int levelsMore);
    static double Warehouse(const MineModel& mine, int levelsMore);
};

}  // namespace dv

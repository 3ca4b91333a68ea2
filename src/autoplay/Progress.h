#pragma once

#include <string>
#include <vector>

namespace dv {

class MineModel;
struct MineSavegame;

// Where the player stands, read from the saved game and the mine's model:
// what the progress log prints and the summary sums up.
struct Progress {
    double playSeconds = 0;  // game time played in this run
    int mine = 0;            // the mine in play, by mine order
    double cash = 0;
    double earned = 0;  // the continent's cash earned in all (its net worth)
    double superCash = 0;
    double income = 0;  // per second while played
    int shafts = 0;
    std::vector<int> shaftLevels;
    int elevatorLevel = 0;
    int warehouseLevel = 0;
    int managers = 0;     // stations with a manager at work
    int rocksBroken = 0;  // rocks between bought shafts
    int rockState = 0;    // the next rock's lock: 0 untouched, 1 paid and waiting, 2 ready to break

    static Progress Read(MineModel& mine, const MineSavegame& record, double playSeconds);

    // One line of the progress log.
    std::string LogLine() const;
    // The closing summary, several lines.
    std::string Summary() const;
};

}  // namespace dv

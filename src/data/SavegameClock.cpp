#include "data/SavegameClock.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "data/names/Const.h"

namespace dv {

namespace {

struct Resetter {
    Ticks now;
    std::vector<std::string> moved;

    bool Ahead(Ticks stamp) const { return stamp > AddTicks(now, kClockToleranceTicks); }
    void Note(const std::string& what, Ticks stamp) {
        moved.push_back(fmt::format("{} was {:.1f} days ahead", what, SecondsFromTicks(stamp - now) / 86400));
    }

    void Past(Ticks& stamp, const std::string& what) {
        if (!Ahead(stamp)) return;
        Note(what, stamp);
        stamp = now;
    }
    // The span from its start is kept: the boost was bought, only its clock was wrong.
    void Span(Ticks& start, Ticks& end, const std::string& what) {
        if (!Ahead(start)) return;
        Note(what, start);
        end = end > start ? AddTicks(now, end - start) : now;
        start = now;
    }
};

}  // namespace

std::vector<std::string> ResetWrongClock(SavegameData& data, Ticks now) {
    Resetter r{now, {}};
    if (r.Ahead(static_cast<Ticks>(std::min(data.LastLoginTime, 9e18)))) {
        r.Note("LastLoginTime", static_cast<Ticks>(std::min(data.LastLoginTime, 9e18)));
        data.LastLoginTime = static_cast<double>(now);
    }
    r.Past(data.DailyRewardLastTime, "DailyRewardLastTime");
    r.Past(data.ChestReceiveLastTime, "ChestReceiveLastTime");
    r.Past(data.ExpeditionLastTime, "ExpeditionLastTime");
    r.Past(data.ExpeditionLastBoostTime, "ExpeditionLastBoostTime");
    if (data.CurrentExpedition) r.Past(data.CurrentExpedition->StartTime, "CurrentExpedition.StartTime");

    for (auto& [multiple, start] : data.BoostMultipleStartTime) {
        int64_t* end = data.BoostMultipleEndTime.Find(multiple);
        int64_t noEnd = start;
        r.Span(start, end ? *end : noEnd, fmt::format("boost x{}", multiple));
    }

    const Ticks advertLimit = AddTicks(now, TicksFromSeconds(std::floor(CONST::AD_BOOST_MAX_SECONDS)));
    for (size_t order = 0; order < data.Mines.size(); ++order) {
        MineSavegame& mine = data.Mines[order];
        const std::string where = fmt::format("Mines[{}].", order);
        // Which clock was wrong shows only later: if the device's clock comes
        // back to the visit it once moved away from, it was the clock of the
        // start in between (set back a day, then right again), and the hours
        // up to that visit were paid already.
        Ticks& ahead = mine.MineLastTimeVisitAhead;
        if (ahead != 0 && !r.Ahead(ahead)) {
            mine.MineLastTimeVisit = std::max(mine.MineLastTimeVisit, ahead);
            ahead = 0;
        }
        if (r.Ahead(mine.MineLastTimeVisit)) ahead = std::max(ahead, mine.MineLastTimeVisit);
        r.Past(mine.MineLastTimeVisit, where + "MineLastTimeVisit");
        r.Past(mine.MileStoneStartTime, where + "MileStoneStartTime");
        r.Span(mine.MineBoostx2StartTime, mine.MineBoostx2EndTime, where + "MineBoostx2StartTime");
        if (mine.MineBoostx2EndTime > AddTicks(advertLimit, kClockToleranceTicks)) {
            r.Note(where + "MineBoostx2EndTime", mine.MineBoostx2EndTime);
            mine.MineBoostx2EndTime = advertLimit;
        }
        for (auto* managers : {&mine.CorridorManagerDictionary, &mine.ElevatorManagerDictionary,
                               &mine.GroundManagerDictionary})
            for (auto& [buyOrder, manager] : *managers)
                r.Past(manager.TimeActiveSkill, fmt::format("{}manager {} skill", where, buyOrder));
    }
    return r.moved;
}

}  // namespace dv

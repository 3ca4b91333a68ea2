/*
 * Defines how a digger's stats are computed from its shaft. Capacity, gain and walking speed come
 * from the worker table and take a bonus from the shaft's container. The times build on them:
 * walking speed and shaft length give the one-way time, capacity and gain give the filling time,
 * and those two give the full turn.
 */
#include "model/CorridorWorkerModel.h"

#include "model/CorridorModel.h"
#include "model/StationFormulas.h"

namespace dv {
namespace {
using Worker = CorridorWorkerModel;

double Capacity(const Worker& w, int level) {
    const CorridorModel& c = w.Corridor();
    return c.WorkerData().Capacity(level, c.Tier(), c.StatsIncreaseModel());
}
double GainPerSecond(const Worker& w, int level) {
    const CorridorModel& c = w.Corridor();
    return c.WorkerData().GainPerSecond(level, c.Tier(), c.StatsIncreaseModel());
}
double WalkingSpeed(const Worker& w, int level) {
    return w.Corridor().WorkerData().WalkingSpeedPerSecond(level, w.Corridor().Tier());
}

// The length takes the query's offset directly because it is not a stat; only the walking speed
// can differ between the bonused and bonus-free reading.
double OneWayFormula(const Worker& w, StatQuery q) {
    return SecondsOneWay(w.Corridor().GetFullLengthMinedAtNextLevel(q.Offset()),
                         q.Read(w.WalkingSpeedPerSecondStat()));
}
double TillFullFormula(const Worker& w, StatQuery q) {
    return SecondsTillCapacityReached(q.Read(w.CapacityStat()), q.Read(w.GainPerSecondStat()));
}
double OneTurnFormula(const Worker& w, StatQuery q) {
    return CorridorSecondsOneTurn(q.Read(w.SecondsOneWayStat()), q.Read(w.SecondsTillCapacityReachedStat()));
}
}  // namespace

// The turn lists two stats that are declared after it. Only their addresses are stored during
// construction; their values are read later, when a stat is asked.
CorridorWorkerModel::CorridorWorkerModel(const CorridorModel& corridor)
    : corridor_(corridor),
      capacity_(*this, Capacity, [](const Worker& w) { return w.Corridor().BonusContainer().Capacity(); }),
      gainPerSecond_(*this, GainPerSecond,
                     [](const Worker& w) { return w.Corridor().BonusContainer().GainPerSecond(); }),
      secondsOneTurn_(*this, OneTurnFormula, {&secondsOneWay_, &secondsTillCapacityReached_, nullptr}),
      secondsOneWay_(*this, OneWayFormula, {&walkingSpeed_, nullptr, nullptr}),
      secondsTillCapacityReached_(*this, TillFullFormula, {&capacity_, &gainPerSecond_, nullptr}),
      walkingSpeed_(*this, WalkingSpeed,
                    [](const Worker& w) { return w.Corridor().BonusContainer().WalkingSpeed(); }) {}

// Defined here because the header only forward-declares the shaft.
int CorridorWorkerModel::Level() const {
    return corridor_.Level();
}
int CorridorWorkerModel::MaxLevel() const {
    return corridor_.MaxLevel();
}

}  // namespace dv

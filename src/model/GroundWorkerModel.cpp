/*
 * Builds a transporter's three basic stats from table values and bonus factors, then derives the
 * one-way time and the carrying rate from them. Everything is read through the owning
 * `GroundModel`, so a transporter holds no level or bonus of its own.
 */
#include "model/GroundWorkerModel.h"

#include "model/GroundModel.h"
#include "model/StationFormulas.h"

namespace dv {
namespace {
using Worker = GroundWorkerModel;

// The corridor length is the same at any level, so the time varies with walking speed alone.
double OneWayFormula(const Worker& w, StatQuery q) {
    return SecondsOneWay(w.Ground().GroundLength(), q.Read(w.WalkingSpeedPerSecondStat()));
}
double TransportFormula(const Worker& w, StatQuery q) {
    return GroundWorkerTransportingPerSecond(q.Read(w.SecondsOneWayStat()), q.Read(w.CapacityStat()),
                                             q.Read(w.LoadingPerSecondStat()));
}
}  // namespace

// The lambdas must not run during construction: the prototype is built while its `GroundModel` is
// still incomplete.
GroundWorkerModel::GroundWorkerModel(const GroundModel& ground)
    : ground_(ground),
      walkingSpeed_(
          *this,
          [](const Worker& w, int level) {
              return double(w.Ground().WorkerData().WalkingSpeedPerSecond(level));
          },
          [](const Worker& w) { return w.Ground().BonusContainer().WalkingSpeed(); }),
      loadingPerSecond_(
          *this,
          [](const Worker& w, int level) {
              return w.Ground().WorkerData().LoadingPerSecond(level, w.Ground().StatsIncreaseModel());
          },
          [](const Worker& w) { return w.Ground().BonusContainer().LoadingPerSecond(); }),
      capacity_(
          *this,
          [](const Worker& w, int level) {
              return w.Ground().WorkerData().Capacity(level, w.Ground().StatsIncreaseModel());
          },
          [](const Worker& w) { return w.Ground().BonusContainer().Capacity(); }),
      secondsOneWay_(*this, OneWayFormula, {&walkingSpeed_, nullptr, nullptr}),
      transportingPerSecond_(*this, TransportFormula, {&capacity_, &walkingSpeed_, &loadingPerSecond_}) {}

// Asked afresh each time, so a level change reaches every transporter at once.
int GroundWorkerModel::Level() const {
    return ground_.Level();
}
int GroundWorkerModel::MaxLevel() const {
    return ground_.MaxLevel();
}

}  // namespace dv

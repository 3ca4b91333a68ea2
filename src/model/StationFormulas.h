#pragma once

// The throughput formulas of the three stations, shared by the stats and by the
// table-only calculators of the idle income: with no bonus acting both must give
// the same number to the last bit, so each formula is written once, here.
namespace dv {

// A shaft grows linearly from its start length at level 1 by `maxLength` over
// the level range.
inline double CorridorLength(int level, int startLength, int maxLength, int maxCorridorLevel) {
    const double quotientMined = static_cast<double>(level - 1) / maxCorridorLevel;
    return startLength + quotientMined * maxLength;
}

inline double SecondsOneWay(double length, double walkingSpeedPerSecond) {
    return length / walkingSpeedPerSecond;
}

inline double SecondsTillCapacityReached(double capacity, double gainPerSecond) {
    return capacity / gainPerSecond;
}

inline double CorridorSecondsOneTurn(double secondsOneWay, double secondsTillCapacityReached) {
    return secondsOneWay * 2 + secondsTillCapacityReached;
}

inline double CorridorCompleteGainPerSecond(int numberOfWorkers, double workerCapacity,
                                            double workerSecondsOneTurn) {
    return workerCapacity / workerSecondsOneTurn * numberOfWorkers;
}

// One trip of n + 1 tier lengths down and back, plus loading and unloading a full cab.
inline double ElevatorTransportingPerSecond(int corridorCount, double speed, double capacity,
                                            double loadingPerSecond) {
    return capacity / (2.0 * (corridorCount + 1) / speed + 2.0 * capacity / loadingPerSecond);
}

// One transporter's walk there and back, loading and unloading one capacity.
inline double GroundWorkerTransportingPerSecond(double secondsOneWay, double capacity,
                                                double loadingPerSecond) {
    return capacity / (secondsOneWay * 2 + 2.0 * capacity / loadingPerSecond);
}

inline double GroundTransportingPerSecond(int numberOfWorkers, double workerTransportingPerSecond) {
    return numberOfWorkers * workerTransportingPerSecond;
}

}  // namespace dv

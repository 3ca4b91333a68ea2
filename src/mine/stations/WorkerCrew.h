#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

#include "engine/Handle.h"

namespace dv {

// The workers of one station and whether its cycle runs. Shafts and the
// warehouse start, repeat and stop their crews by the same rules; only the way
// a worker sets out again at once (`restart`) differs.
template <class Worker>
class WorkerCrew {
public:
    using Restart = void (Worker::*)();

    std::vector<Handle<Worker>>& Workers() { return workers_; }
    const std::vector<Handle<Worker>>& Workers() const { return workers_; }
    bool IsWorking() const { return isWorking_; }

    // Every worker not on a trip sets out, each after its own delay.
    void StartIdle() {
        isWorking_ = true;
        for (const auto& handle : workers_)
            if (Worker* worker = handle.Get(); worker && !worker->InAnimation()) worker->StartWithDelay();
    }

    // A tap: the idle workers set out unless a cycle already runs.
    void CheckStart() {
        if (!isWorking_) StartIdle();
    }

    // Workers added from `first` on join a cycle a manager runs at once.
    void JoinFrom(std::size_t first, bool managed, Restart restart) {
        if (!managed || !isWorking_) return;
        for (std::size_t i = first; i < workers_.size(); ++i)
            if (Worker* worker = workers_[i].Get()) (worker->*restart)();
    }

    // After `worker` finished a trip. Under a manager it goes again and so does
    // every worker not on a trip, whoever finished: a managed station never
    // waits for one particular worker. Without one the cycle ends once nobody
    // is on a trip.
    void AfterTrip(Worker& worker, bool managed, Restart restart) {
        if (managed) {
            (worker.*restart)();
            StartIdle();
            return;
        }
        const bool anyOnTrip = std::any_of(workers_.begin(), workers_.end(), [](const auto& handle) {
            return handle && handle->InAnimation();
        });
        if (!anyOnTrip) isWorking_ = false;
    }

private:
    std::vector<Handle<Worker>> workers_;
    bool isWorking_ = false;
};

}  // namespace dv

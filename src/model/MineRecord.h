#pragma once

#include <vector>

namespace dv {

// What a mine model reads and writes of its mine's saved record. The record can
// be replaced under the model (a prestige rebuilds it), so implementations look
// it up afresh on every call.
class IMineRecord {
public:
    virtual ~IMineRecord() = default;
    virtual int MineIndex() const = 0;
    virtual int PrestigeCount() const = 0;
    virtual int ElevatorLevel() const = 0;
    virtual int GroundLevel() const = 0;
    // Index tier − 1; 0 for a shaft not bought.
    virtual const std::vector<int>& CorridorLevel() const = 0;
    // Whether a manager that is still hired is assigned; a stale assignment counts as none.
    virtual bool HasElevatorManager() const = 0;
    virtual bool HasGroundManager() const = 0;
    virtual bool HasCorridorManager(int tier) const = 0;
    virtual void SetIdleCash(double cashPerSecond) = 0;
};

}  // namespace dv

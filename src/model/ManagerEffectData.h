#pragma once

namespace dv {

// What a manager's skill multiplies, asked with the active skill's effect and
// manager ids. An operation answers the manager's strength for its own effect
// and 1 for any other.
class ICorridorManagerEffectData {
public:
    virtual ~ICorridorManagerEffectData() = default;
    virtual double GainPerSecondFactor(int effectId, int managerId) const = 0;
    virtual double UpgradeCostReductionFactor(int effectId, int managerId) const = 0;
    virtual double WalkingSpeedFactor(int effectId, int managerId) const = 0;
    virtual double CapacityFactor(int effectId, int managerId) const = 0;
};

class IElevatorManagerEffectData {
public:
    virtual ~IElevatorManagerEffectData() = default;
    virtual double TiersPerSecondFactor(int effectId, int managerId) const = 0;
    virtual double UpgradeCostReductionFactor(int effectId, int managerId) const = 0;
    virtual double LoadingPerSecondFactor(int effectId, int managerId) const = 0;
    virtual double CapacityFactor(int effectId, int managerId) const = 0;
};

class IGroundManagerEffectData {
public:
    virtual ~IGroundManagerEffectData() = default;
    virtual double WalkingSpeedFactor(int effectId, int managerId) const = 0;
    virtual double UpgradeCostReductionFactor(int effectId, int managerId) const = 0;
    virtual double LoadingPerSecondFactor(int effectId, int managerId) const = 0;
    virtual double CapacityFactor(int effectId, int managerId) const = 0;
};

}  // namespace dv

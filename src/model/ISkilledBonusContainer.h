#pragma once

namespace dv {

// The part of a station's bonus container that prices upgrades; the bulk-upgrade
// helper sees every station through it.
class ISkilledBonusContainer {
public:
    virtual ~ISkilledBonusContainer() = default;
    virtual double UpgradeCostFactor() const = 0;
    // The manager's factor times the laboratory's, whether or not the manager acts.
    virtual double TotalUpgradeCostFactor() const = 0;
    virtual int EffectID() const = 0;
};

}  // namespace dv

/*
 * Answers the three stations' manager effect questions from the loaded data tables. Each importer
 * method names the effect it stands for and leaves the decision to `ManagerStrength`, so the
 * classes hold no state beyond a reference to the tables. As a skill has one effect id, a single
 * query method at most answers with a strength and the others give 1.
 */
#pragma once

#include "data/DataTables.h"
#include "data/ManagerEffect.h"
#include "model/ManagerEffectData.h"

namespace dv {

// A manager's strength (`ValueX`) for `wanted` when `effectId` is that effect,
// else 1. Managers are found by `ManagerID`, so the table's row order does not
// matter; an id the table lacks has no effect rather than borrowing a
// neighbour's strength.
double ManagerStrength(const DataTables& tables, ManagerEffect wanted, int effectId, int managerId);

// Serves the corridor's diggers. To let a manager raise a further value, its method must name the
// matching `ManagerEffect`.
class CorridorManagerEffectImporter final : public ICorridorManagerEffectData {
public:
    // Keeps a reference, so the tables must outlive the importer.
    explicit CorridorManagerEffectImporter(const DataTables& tables) : tables_(tables) {}

    double GainPerSecondFactor(int effectId, int managerId) const override {
        return ManagerStrength(tables_, ManagerEffect::CorridorWorkerGainMultiplier, effectId, managerId);
    }
    // The stored strength is returned as the factor itself: a `ValueX` of 0.4 comes back as 0.4,
    // not as 0.6.
    double UpgradeCostReductionFactor(int effectId, int managerId) const override {
        return ManagerStrength(tables_, ManagerEffect::CorridorUpgradeCostReduction, effectId, managerId);
    }
    double WalkingSpeedFactor(int effectId, int managerId) const override {
        return ManagerStrength(tables_, ManagerEffect::CorridorWorkerWalkingSpeedMultiplier, effectId,
                               managerId);
    }
    // No manager raises a digger's capacity.
    double CapacityFactor(int, int) const override { return 1.0; }

private:
    // Read on each call and never copied, so the importer has nothing to refresh.
    const DataTables& tables_;
};

// Serves the elevator, where all four values, capacity included, have an effect of their own.
class ElevatorManagerEffectImporter final : public IElevatorManagerEffectData {
public:
    explicit ElevatorManagerEffectImporter(const DataTables& tables) : tables_(tables) {}

    double TiersPerSecondFactor(int effectId, int managerId) const override {
        return ManagerStrength(tables_, ManagerEffect::ElevatorTiersPerSecondsMultiplier, effectId,
                               managerId);
    }
    double UpgradeCostReductionFactor(int effectId, int managerId) const override {
        return ManagerStrength(tables_, ManagerEffect::ElevatorUpgradeCostReduction, effectId, managerId);
    }
    double LoadingPerSecondFactor(int effectId, int managerId) const override {
        return ManagerStrength(tables_, ManagerEffect::ElevatorLoadingSpeedPerSecondMultiplier, effectId,
                               managerId);
    }
    double CapacityFactor(int effectId, int managerId) const override {
        return ManagerStrength(tables_, ManagerEffect::ElevatorCapacityMultiplier, effectId, managerId);
    }

private:
    const DataTables& tables_;
};

// Serves the warehouse. `GroundModel` keeps a reference to such an object and passes its address
// to the bonus containers it makes, so the importer has to outlive the model.
class WarehouseManagerEffectImporter final : public IGroundManagerEffectData {
public:
    explicit WarehouseManagerEffectImporter(const DataTables& tables) : tables_(tables) {}

    double WalkingSpeedFactor(int effectId, int managerId) const override {
        return ManagerStrength(tables_, ManagerEffect::GroundWalkingSpeedBoost, effectId, managerId);
    }
    double UpgradeCostReductionFactor(int effectId, int managerId) const override {
        return ManagerStrength(tables_, ManagerEffect::GroundUpgradeCostReduction, effectId, managerId);
    }
    double LoadingPerSecondFactor(int effectId, int managerId) const override {
        return ManagerStrength(tables_, ManagerEffect::GroundLoadingSpeedPerSecondMultiplier, effectId,
                               managerId);
    }
    double CapacityFactor(int effectId, int managerId) const override {
        return ManagerStrength(tables_, ManagerEffect::GroundWorkerCapacityMultiplier, effectId, managerId);
    }

private:
    const DataTables& tables_;
};

}  // namespace dv

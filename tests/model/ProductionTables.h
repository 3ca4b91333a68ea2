#pragma once

#include <cmath>
#include <functional>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "data/DataTables.h"
#include "model/ManagerSkillEffects.h"
#include "model/MineRecord.h"
#include "model/ProductionData.h"

namespace dv::test {

// Small, readable station tables for the model tests. Every row the models may
// read exists (800 shaft levels per tier, 2400 elevator and warehouse levels),
// and each column is a curve a test can replace.
struct ProductionCurves {
    // Shafts: C(1..4) = 5, 10, 20, 40, then 100 per level above 4 (C(5) = 100, C(6) = 200, ...).
    std::function<double(int tier, int level)> corridorCost = [](int tier, int level) {
        const double base = level <= 4 ? 5.0 * (1 << (level - 1)) : 100.0 * (level - 4);
        return base * tier;
    };
    std::function<int(int tier, int level)> corridorWorkers = [](int, int level) { return 1 + level / 100; };
    std::function<double(int tier, int level)> corridorGain = [](int tier, int level) {
        return 10.0 * tier * level;
    };
    std::function<double(int tier, int level)> corridorCapacity = [](int tier, int level) {
        return 20.0 * tier * level;
    };
    std::function<int(int tier, int level)> corridorWalk = [](int, int level) { return 2 + level / 200; };
    // Big upgrades at 25, 100, 300 and 800; each pays super cash equal to its level.
    std::function<bool(int level)> corridorBig = [](int level) {
        return level == 25 || level == 100 || level == 300 || level == 800;
    };

    std::function<double(int level)> elevatorCost = [](int level) { return 10.0 * level; };
    std::function<double(int level)> elevatorCapacity = [](int level) { return 100.0 * level; };
    std::function<double(int level)> elevatorSpeed = [](int level) { return 2.0 + (level - 1) / 1000.0; };
    std::function<double(int level)> elevatorLoading = [](int level) { return 50.0 * level; };
    // Big upgrades at 10 and 50 only, so the table has a level past the last one.
    std::function<bool(int level)> elevatorBig = [](int level) { return level == 10 || level == 50; };

    std::function<double(int level)> warehouseCost = [](int level) { return 10.0 * level; };
    std::function<int(int level)> warehouseWorkers = [](int level) { return 4 + level / 600; };
    std::function<double(int level)> warehouseCapacity = [](int level) { return 50.0 * level; };
    std::function<int(int level)> warehouseWalk = [](int) { return 5; };
    std::function<double(int level)> warehouseLoading = [](int level) { return 25.0 * level; };
    std::function<bool(int level)> warehouseBig = [](int level) { return level == 10 || level == 2400; };
};

// Manager strengths the tests use; every other manager has ValueX 1.5.
inline constexpr int GainManager = 21;            // effect 8, x2
inline constexpr int WalkManager = 24;            // effect 9, x2
inline constexpr int CorridorCostManager = 27;    // effect 10, x0.8
inline constexpr int ElevatorSpeedManager = 30;   // effect 11, x1.5
inline constexpr int ElevatorCostManager = 45;    // effect 16, x0.8
inline constexpr int GroundCapacityManager = 12;  // effect 5, x2

class ProductionTables {
public:
    explicit ProductionTables(const ProductionCurves& curves = {}, int tiers = 3);

    DataTables tables;
    std::unique_ptr<ProductionData> data;
};

// A saved mine the tests write directly.
class FakeMineRecord final : public IMineRecord {
public:
    int mineIndex = 0;
    int prestigeCount = 0;
    int elevatorLevel = 0;
    int groundLevel = 0;
    std::vector<int> corridorLevel;
    bool elevatorManager = false;
    bool groundManager = false;
    std::vector<int> managedTiers;
    double idleCash = -1;

    int MineIndex() const override { return mineIndex; }
    int PrestigeCount() const override { return prestigeCount; }
    int ElevatorLevel() const override { return elevatorLevel; }
    int GroundLevel() const override { return groundLevel; }
    const std::vector<int>& CorridorLevel() const override { return corridorLevel; }
    bool HasElevatorManager() const override { return elevatorManager; }
    bool HasGroundManager() const override { return groundManager; }
    bool HasCorridorManager(int tier) const override {
        for (int t : managedTiers)
            if (t == tier) return true;
        return false;
    }
    void SetIdleCash(double cashPerSecond) override { idleCash = cashPerSecond; }
};

// Laboratory factors are process-wide; every model test starts and ends with them at 1.
class ModelTest : public ::testing::Test {
protected:
    void SetUp() override { ManagerSkillEffects::Instance().Reset(); }
    void TearDown() override { ManagerSkillEffects::Instance().Reset(); }
};

}  // namespace dv::test

#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "devtools/fakes/FakeClock.h"
#include "engine/Clock.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Scheduler.h"
#include "engine/World.h"
#include "mine/stations/CorridorController.h"
#include "mine/stations/CorridorLevelController.h"
#include "mine/stations/ElevatorController.h"
#include "mine/stations/ElevatorWorkerController.h"
#include "mine/stations/GroundController.h"
#include "model/MineModel.h"
#include "model/ProductionTables.h"

namespace dv::test {

// Station tables with round numbers, so the times of a trip read off at once:
// a digger walks 2 s one way and fills its bag of 10 in 3 s; the cabin holds
// 100, loads 10 a second and drives 2 shafts a second; a transporter walks 2 s
// one way, carries 100 and loads 50 a second.
inline ProductionCurves RoundCurves() {
    ProductionCurves c;
    c.corridorWorkers = [](int, int level) { return level < 10 ? 2 : 3; };
    c.corridorCapacity = [](int, int) { return 10.0; };
    c.corridorGain = [](int, int) { return 10.0 / 3.0; };
    c.corridorWalk = [](int, int) { return 1; };  // start length 2: 2 s one way
    c.elevatorCapacity = [](int) { return 100.0; };
    c.elevatorLoading = [](int) { return 10.0; };
    c.elevatorSpeed = [](int) { return 2.0; };
    c.warehouseWorkers = [](int level) { return level < 10 ? 2 : 3; };
    c.warehouseCapacity = [](int) { return 100.0; };
    c.warehouseLoading = [](int) { return 50.0; };
    c.warehouseWalk = [](int) { return 5; };  // ground length 10: 2 s one way
    return c;
}

// A headless mine scene on a fake clock: the shaft column, the elevator and
// the warehouse built over a mine model whose record the test writes.
struct MineWorld {
    static constexpr double kFrame = 1.0 / 60.0;
    // Frames quantise every wait and walk; a run of several legs may end this much late.
    static constexpr double kSlack = 0.1;

    explicit MineWorld(const ProductionCurves& curves = RoundCurves()) : tables(curves) {
        // The workers wear the game's rigs.
        Resources::SetRoot(DEEPVEIN_TEST_ASSETS);
        world.CreateScene("Mine");
        scheduler.Attach(world);
    }

    // Builds the stations; `bought` shafts are bought, one more is offered.
    void Build(int bought, int shafts = -1) {
        if (shafts < 0) shafts = bought;
        record.corridorLevel.assign(static_cast<size_t>(bought), 1);
        record.elevatorLevel = 1;
        record.groundLevel = 1;
        mine = std::make_unique<MineModel>(0, record, *tables.data);
        column = world.CreateObject("Corridors")->AddComponent<CorridorController>();
        for (int tier = 1; tier <= shafts; ++tier) {
            CorridorLevelController& shaft = column->CreateCorridorLevel(mine->GetCorridorModel(tier));
            shaft.SetActiveMine(tier <= bought);
        }
        GameObject* station = world.CreateObject("Elevator");
        GameObject* cabin = world.CreateObject("Cabin", station);
        cabin->GetTransform().SetLocalPosition({0, 1.f});
        elevator = station->AddComponent<ElevatorController>();
        elevator->Init(mine->Elevator(), *column, *cabin->AddComponent<ElevatorWorkerController>());
        ground = world.CreateObject("Ground")->AddComponent<GroundController>();
        WarehouseSink sink;
        sink.addCash = [this](double cash) { credited.push_back({clock.Time(), cash}); };
        sink.totalBoostFactor = [this] { return boost; };
        sink.stampDelivery = [this] { stamps.push_back(clock.Time()); };
        ground->Init(mine->Ground(), *elevator, sink);
    }

    CorridorLevelController& Shaft(int tier) { return *column->Shaft(tier); }

    void Frame() {
        clock.Advance(kFrame);
        world.Step(clock.DeltaTime());
    }
    // Runs frames until the game time reaches `t`.
    void RunUntil(double t) {
        while (clock.Time() + kFrame / 2 < t) Frame();
    }

    struct Credit {
        double at;
        double cash;
    };

    FakeClock clock;
    World world;
    Scheduler scheduler{clock};
    ProductionTables tables;
    FakeMineRecord record;
    std::unique_ptr<MineModel> mine;
    CorridorController* column = nullptr;
    ElevatorController* elevator = nullptr;
    GroundController* ground = nullptr;
    double boost = 1;
    std::vector<Credit> credited;
    std::vector<double> stamps;
};

class MineStage : public ::testing::Test, public MineWorld {};

}  // namespace dv::test

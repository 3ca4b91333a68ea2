#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "devtools/fakes/FakeClock.h"
#include "engine/Clock.h"
#include "engine/GameObject.h"
#include "engine/Scheduler.h"
#include "engine/World.h"

namespace dv::test {

// A behaviour with nothing of its own: something for routines and tweens to belong to.
class Host : public Behaviour {};

// A world whose frames run on a fake clock, with a scheduler attached.
class SchedulerFixture : public ::testing::Test {
protected:
    SchedulerFixture() {
        world.CreateScene("Test");
        scheduler.Attach(world);
    }

    // One frame of `seconds`, the way the main loop runs it.
    void Frame(double seconds) {
        clock.Advance(seconds);
        world.Step(clock.DeltaTime());
    }
    void Frames(int count, double seconds) {
        for (int i = 0; i < count; ++i) Frame(seconds);
    }
    GameObject& NewObject(const std::string& name = "O") { return *world.CreateObject(name); }
    Host& MakeHost(const std::string& name = "H") { return *NewObject(name).AddComponent<Host>(); }

    FakeClock clock;
    World world;
    Scheduler scheduler{clock};
    std::vector<std::string> journal;
};

}  // namespace dv::test

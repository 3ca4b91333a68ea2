/*
 * Checks the order of events when scenes are loaded, replaced, added and unloaded. The fixture
 * registers builder functions for three scenes, and each puts a Recorder in its scene that writes
 * its callbacks to one shared journal. The loaded and unloaded events write to the same journal,
 * so a single comparison covers object callbacks and scene events together. Tests clear the
 * journal after their setup to keep only the entries under test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Recorder.h"
#include "engine/World.h"

namespace dv {
namespace {

using test::Recorder;
using Journal = std::vector<std::string>;

// Looks for another object of its scene at Awake.
struct Seeker : Behaviour {
    std::string wanted;
    bool found = false;
    // The result depends on when Awake runs: both the wanted name and the other object must be in
    // place by then.
    void Awake() override { found = GetWorld().Find(wanted) != nullptr; }
};

// Asks for a scene load from its Update, once.
struct Loader : Behaviour {
    std::string scene;
    void Update() override {
        // The exchange empties the field while passing on its old value, so later updates ask for
        // nothing.
        if (!scene.empty()) GetWorld().LoadScene(std::exchange(scene, ""));
    }
};

std::vector<std::string> SceneNames(const World& world) {
    std::vector<std::string> names;
    for (Scene* s : world.Scenes()) names.push_back(s->Name());
    return names;
}

class Scenes : public ::testing::Test {
protected:
    Scenes() {
        // Each scene holds one recorded object named after it.
        for (const char* name : {"One", "Two", "WorldMap"})
            world.RegisterScene(name, [this, name](World& w, Scene& s) {
                w.CreateObject(std::string(name) + "Object", s)->AddComponent<Recorder>(&journal);
            });
        world.SceneLoaded().AddUnowned([this](const std::string& n) { journal.push_back("loaded " + n); });
        world.SceneUnloaded().AddUnowned(
            [this](const std::string& n) { journal.push_back("unloaded " + n); });
    }
    // Declared before the world so that it is destroyed after it. The recorders and event handlers
    // in the world point to this journal.
    Journal journal;
    World world;
};

TEST_F(Scenes, EveryAwakeOfALoadedSceneRunsBeforeAnyStart) {
    world.RegisterScene("Init", [this](World& w, Scene& s) {
        auto* seeker = w.CreateObject("A", s)->AddComponent<Seeker>();
        // The name is set after AddComponent has returned, and B is created later still. An Awake
        // run inside AddComponent would search for an empty name and find nothing.
        seeker->wanted = "B";
        w.CreateObject("B", s)->AddComponent<Recorder>(&journal);
        journal.push_back("built");
    });
    world.LoadScene("Init");
    EXPECT_TRUE(world.Find("A")->GetComponent<Seeker>()->found) << "A's Awake ran after B existed";
    EXPECT_EQ(journal, (Journal{"built", "B.Awake", "B.OnEnable", "loaded Init"}))
        << "the loaded event comes once the objects are awake";
    journal.clear();
    // Start belongs to the first step after the load, directly before the first Update, and not to
    // the load itself.
    world.Step(0.016);
    EXPECT_EQ(journal, (Journal{"B.Start", "B.Update", "B.LateUpdate"}));
}

TEST_F(Scenes, ReplaceUnloadsAllButThePersistentObjects) {
    world.LoadScene("One");
    world.LoadSceneAdditive("WorldMap");
    GameObject* keeper = world.CreateObject("Keeper");
    GameObject* keptChild = world.CreateObject("Child", keeper);
    keptChild->AddComponent<Recorder>(&journal);
    // The child is passed on purpose. Persistence applies to whole trees, so Keeper moves with it
    // and the path Keeper/Child can still be found afterwards.
    world.DontDestroyOnLoad(keptChild);  // takes its whole root along
    // The handle turns false once its object is destroyed, which a raw pointer couldn't show.
    Handle<GameObject> one = world.Find("OneObject");
    journal.clear();

    world.LoadScene("Two");
    EXPECT_FALSE(one);
    EXPECT_TRUE(world.Find("Keeper/Child"));
    EXPECT_EQ(SceneNames(world), (std::vector<std::string>{"DontDestroyOnLoad", "Two"}));
    EXPECT_EQ(world.ActiveScene()->Name(), "Two");
    // Scenes go in the reverse of their load order, WorldMap before One, and each unloaded event
    // follows the callbacks of its objects. Child has a recorder too but adds no entry, so
    // surviving the load neither disables nor re-enables it.
    EXPECT_EQ(journal, (Journal{"WorldMapObject.OnDisable", "WorldMapObject.OnDestroy", "unloaded WorldMap",
                                "OneObject.OnDisable", "OneObject.OnDestroy", "unloaded One",
                                "TwoObject.Awake", "TwoObject.OnEnable", "loaded Two"}));
}

TEST_F(Scenes, AdditiveLoadKeepsTheActiveSceneAndUnloadsAlone) {
    world.LoadScene("One");
    world.LoadSceneAdditive("WorldMap");
    EXPECT_EQ(world.ActiveScene()->Name(), "One");
    EXPECT_EQ(SceneNames(world), (std::vector<std::string>{"DontDestroyOnLoad", "One", "WorldMap"}));
    world.Step(0.016);
    // One update in each scene shows that a step runs the added scene alongside the active one.
    EXPECT_EQ(world.Find("OneObject")->GetComponent<Recorder>()->updates, 1);
    EXPECT_EQ(world.Find("WorldMapObject")->GetComponent<Recorder>()->updates, 1);
    journal.clear();

    world.UnloadScene("WorldMap");
    EXPECT_EQ(journal,
              (Journal{"WorldMapObject.OnDisable", "WorldMapObject.OnDestroy", "unloaded WorldMap"}));
    EXPECT_NE(world.Find("OneObject"), nullptr);
    EXPECT_EQ(world.ActiveScene()->Name(), "One");
}

TEST_F(Scenes, LoadAskedForDuringAFrameWaitsForItsEnd) {
    world.LoadScene("One");
    // The scene name is set after AddComponent, in time for the Update of the next step, where the
    // loader asks for the change.
    world.Find("OneObject")->AddComponent<Loader>()->scene = "Two";
    journal.clear();
    world.Step(0.016);
    // The request is made during Update, yet LateUpdate of the old scene still runs before it is
    // unloaded. Two wakes within the same step, but its Start waits for the next one.
    EXPECT_EQ(journal, (Journal{"OneObject.Start", "OneObject.Update", "OneObject.LateUpdate",
                                "OneObject.OnDisable", "OneObject.OnDestroy", "unloaded One",
                                "TwoObject.Awake", "TwoObject.OnEnable", "loaded Two"}));
    journal.clear();
    world.Step(0.016);
    EXPECT_EQ(journal, (Journal{"TwoObject.Start", "TwoObject.Update", "TwoObject.LateUpdate"}));
}

TEST_F(Scenes, LoadAskedForByAnAwakeFollowsTheLoadInProgress) {
    world.RegisterScene("Init", [](World& w, Scene& s) {
        struct Boot : Behaviour {
            void Awake() override {
                // Boot has to leave Init before asking for the next scene, or it would be
                // destroyed along with Init.
                GetWorld().DontDestroyOnLoad(&GetGameObject());
                GetWorld().LoadScene("One");
            }
        };
        w.CreateObject("Boot", s)->AddComponent<Boot>();
    });
    world.LoadScene("Init");
    // The nested request is queued: Init finishes loading and announces it before being unloaded
    // for One. All of this happens inside the single outer LoadScene call, without a step. Boot
    // has no recorder, so it leaves no entries.
    EXPECT_EQ(journal, (Journal{"loaded Init", "unloaded Init", "OneObject.Awake", "OneObject.OnEnable",
                                "loaded One"}));
    EXPECT_NE(world.Find("Boot"), nullptr);
}

}  // namespace
}  // namespace dv

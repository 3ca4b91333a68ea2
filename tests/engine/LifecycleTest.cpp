/*
 * Checks the order in which a World calls the hooks of its behaviours. Behaviours append
 * "Object.Hook" entries to one shared journal, and a test steps the world and compares the journal
 * as a whole, so an extra or missing call fails just as a wrong order does. Within a step, Start
 * comes first, then Update, then LateUpdate, and destroyed objects go at the end. Awake and
 * OnEnable don't wait for a step, which is why tests clear the journal after building their scene.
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

class Lifecycle : public ::testing::Test {
protected:
    Lifecycle() { world.CreateScene("Test"); }
    Recorder* Make(const std::string& name, GameObject* parent = nullptr) {
        // On an active object this already writes Awake and OnEnable to the journal. Under an
        // inactive parent it writes nothing until the parent is activated.
        return world.CreateObject(name, parent)->AddComponent<Recorder>(&journal);
    }
    Journal journal;  // outlives the world, whose teardown still reports OnDestroy
    World world;
};

// Writes to the journal, with no per-frame hook of its own.
struct Noter : Behaviour {
    explicit Noter(Journal* journal) : journal(journal) {}
    void Note(const char* hook) { journal->push_back(GetGameObject().Name() + "." + hook); }
    Journal* journal;
};
struct UpdateOnly : Noter {
    using Noter::Noter;
    void Update() override { Note("Update"); }
};
struct LateOnly : Noter {
    using Noter::Noter;

protected:
    // The override is protected here and private in PrivateUpdate, so code outside these classes
    // cannot name it. The world must call it all the same.
    void LateUpdate() override { Note("LateUpdate"); }
};
// Its Update comes from the base between it and Behaviour.
struct InheritedUpdate : UpdateOnly {
    using UpdateOnly::UpdateOnly;
};
class PrivateUpdate : public Noter {
public:
    using Noter::Noter;

private:
    void Update() override { Note("Update"); }
};
// Destroys its victim's object from its Update.
struct Killer : UpdateOnly {
    using UpdateOnly::UpdateOnly;
    void Update() override {
        UpdateOnly::Update();
        // The handle is still empty in the test's first frame, so Destroy has to accept what Get
        // returns for an empty handle. The call is logged first to show that this Update did run.
        GetWorld().Destroy(victim.Get());
    }
    Handle<GameObject> victim;
};

TEST_F(Lifecycle, FirstFrameStartsThenUpdatesThenLateUpdates) {
    Make("A");
    EXPECT_EQ(journal, (Journal{"A.Awake", "A.OnEnable"}))
        << "an active object awakes when the component is added";
    journal.clear();
    world.Step(0.016);
    EXPECT_EQ(journal, (Journal{"A.Start", "A.Update", "A.LateUpdate"}));
    journal.clear();
    world.Step(0.016);
    EXPECT_EQ(journal, (Journal{"A.Update", "A.LateUpdate"})) << "Start runs once";
}

TEST_F(Lifecycle, InactiveObjectWaitsForItsFirstActivation) {
    GameObject* parent = world.CreateObject("P");
    parent->SetActive(false);
    Recorder* r = Make("C", parent);
    world.Step(0.016);
    EXPECT_TRUE(journal.empty()) << "nothing runs under an inactive parent, not even Awake";
    EXPECT_FALSE(r->IsAwake());

    parent->SetActive(true);
    // Activation alone brings Awake and OnEnable, before any step. Start waits for the next frame.
    EXPECT_EQ(journal, (Journal{"C.Awake", "C.OnEnable"}));
    journal.clear();
    world.Step(0.016);
    EXPECT_EQ(journal, (Journal{"C.Start", "C.Update", "C.LateUpdate"}));
}

TEST_F(Lifecycle, DisabledBehaviourAwakesButDoesNotStart) {
    GameObject* o = world.CreateObject("A");
    auto* r = o->AddComponent<Recorder>(&journal);
    // The object was active when the component was added, so Awake has already run by now.
    // Clearing the journal drops that entry, and Awake must not appear again after the behaviour
    // is enabled.
    r->SetEnabled(false);
    journal.clear();
    world.Step(0.016);
    EXPECT_TRUE(journal.empty());
    EXPECT_FALSE(r->HasStarted());
    r->SetEnabled(true);
    world.Step(0.016);
    EXPECT_EQ(journal, (Journal{"A.OnEnable", "A.Start", "A.Update", "A.LateUpdate"}));
}

TEST_F(Lifecycle, DeactivationStopsUpdatesAndReportsOnDisableOnce) {
    Recorder* r = Make("A");
    world.Step(0.016);
    journal.clear();
    r->GetGameObject().SetActive(false);
    // The repeated call changes nothing, so it must not add a second OnDisable.
    r->GetGameObject().SetActive(false);
    world.Step(0.016);
    EXPECT_EQ(journal, (Journal{"A.OnDisable"}));
    journal.clear();
    r->GetGameObject().SetActive(true);
    world.Step(0.016);
    EXPECT_EQ(journal, (Journal{"A.OnEnable", "A.Update", "A.LateUpdate"})) << "no second Start";
}

TEST_F(Lifecycle, DestroyWaitsForTheEndOfTheFrame) {
    Recorder* parent = Make("P");
    Make("C", &parent->GetGameObject());
    // Handles turn false once their object is gone. The raw parent pointer can't be tested that
    // way, as it dangles after the step that removes the object.
    Handle<GameObject> p = &parent->GetGameObject();
    Handle<Recorder> r = parent;
    world.Step(0.016);
    journal.clear();

    world.Destroy(p.Get());
    EXPECT_TRUE(p) << "still there until the frame ends";
    EXPECT_TRUE(p->IsDestroying());
    world.Step(0.016);
    EXPECT_EQ(journal, (Journal{"P.OnDisable", "C.OnDisable", "P.OnDestroy", "C.OnDestroy"}))
        << "a dying object gets no more Updates; every OnDisable comes before any OnDestroy";
    EXPECT_FALSE(p);
    EXPECT_FALSE(r);
}

TEST_F(Lifecycle, EveryComponentOfADestroyedTreeIsDestroyingFromTheCallOn) {
    Recorder* parent = Make("P");
    Recorder* child = Make("C", &parent->GetGameObject());
    Recorder* grandchild = Make("G", &child->GetGameObject());
    Recorder* sibling = Make("S");
    world.Step(0.016);

    world.Destroy(&child->GetGameObject());
    // Added after the Destroy call, so it must count as dying at once although it wasn't part of
    // the tree when that call was made.
    Recorder* late = child->GetGameObject().AddComponent<Recorder>(&journal);
    EXPECT_FALSE(parent->IsDestroying());
    EXPECT_FALSE(sibling->IsDestroying());
    EXPECT_TRUE(child->IsDestroying());
    EXPECT_TRUE(grandchild->IsDestroying()) << "a destroyed object takes its subtree with it";
    EXPECT_TRUE(late->IsDestroying()) << "added to an object already on its way out";
    journal.clear();
    world.Step(0.016);
    // The survivors P and S finish both their Update and LateUpdate before the dying tree is taken
    // down, parent before child in each round.
    EXPECT_EQ(journal, (Journal{"P.Update", "S.Update", "P.LateUpdate", "S.LateUpdate", "C.OnDisable",
                                "G.OnDisable", "C.OnDestroy", "G.OnDestroy"}))
        << "the late component never awoke, so it hears nothing";
}

TEST_F(Lifecycle, ComponentDestroyLeavesItsObject) {
    Recorder* r = Make("A");
    Handle<Recorder> h = r;
    // Taken now because r is no longer valid after the step, while the object itself lives on.
    GameObject& o = r->GetGameObject();
    world.Step(0.016);
    journal.clear();
    world.Destroy(r);
    world.Step(0.016);
    EXPECT_EQ(journal, (Journal{"A.OnDisable", "A.OnDestroy"}));
    EXPECT_FALSE(h);
    EXPECT_EQ(o.GetComponent<Recorder>(), nullptr);
}

TEST_F(Lifecycle, ObjectMadeDuringUpdateStartsNextFrame) {
    struct Spawner : Behaviour {
        Journal* journal;
        bool done = false;
        void Update() override {
            // Without this guard the second frame would make another object, and its Awake and
            // OnEnable would end up in the expected journal.
            if (done) return;
            done = true;
            GetWorld().CreateObject("Late")->AddComponent<Recorder>(journal);
        }
    };
    auto* s = world.CreateObject("S")->AddComponent<Spawner>();
    s->journal = &journal;
    world.Step(0.016);
    // Update runs after the frame's Start calls, so the newcomer awakes at once but has missed its
    // chance to start. It gets no Update either, since Start must come first.
    EXPECT_EQ(journal, (Journal{"Late.Awake", "Late.OnEnable"})) << "no Update before its Start";
    journal.clear();
    world.Step(0.016);
    EXPECT_EQ(journal, (Journal{"Late.Start", "Late.Update", "Late.LateUpdate"}));
}

TEST_F(Lifecycle, WorkQueuedByHooksIsDoneInTheSamePass) {
    // A Start that makes an object: the newcomer starts in the same frame.
    struct Maker : Behaviour {
        Journal* journal;
        // Unlike an object made in Update, this one appears while Start calls are still being
        // made, so the same pass must pick it up and give it a full first frame.
        void Start() override { GetWorld().CreateObject("Made")->AddComponent<Recorder>(journal); }
    };
    // An OnDestroy that takes another object along: it goes at the same frame's end.
    struct Taker : Behaviour {
        Handle<GameObject> other;
        // Called while the world is already removing objects. The new request must be handled
        // before the step ends, which the empty handle at the end of the test confirms.
        void OnDestroy() override { GetWorld().Destroy(other.Get()); }
    };
    world.CreateObject("M")->AddComponent<Maker>()->journal = &journal;
    Handle<GameObject> other = world.CreateObject("Other");
    GameObject* dying = world.CreateObject("Dying");
    dying->AddComponent<Taker>()->other = other;
    world.Destroy(dying);
    world.Step(0.016);
    EXPECT_EQ(journal,
              (Journal{"Made.Awake", "Made.OnEnable", "Made.Start", "Made.Update", "Made.LateUpdate"}));
    EXPECT_FALSE(other);
}

TEST_F(Lifecycle, FrameCallsEveryHookATypeHasOfItsOwnInAwakeOrder) {
    // Has no per-frame hook, so its name must not show up in the journal at all.
    world.CreateObject("Quiet")->AddComponent<Noter>(&journal);
    world.CreateObject("Late")->AddComponent<LateOnly>(&journal);
    world.CreateObject("Update")->AddComponent<UpdateOnly>(&journal);
    world.CreateObject("Inherited")->AddComponent<InheritedUpdate>(&journal);
    world.CreateObject("Private")->AddComponent<PrivateUpdate>(&journal);
    Make("Both");
    world.Step(0.016);
    journal.clear();
    world.Step(0.016);
    EXPECT_EQ(journal, (Journal{"Update.Update", "Inherited.Update", "Private.Update", "Both.Update",
                                "Late.LateUpdate", "Both.LateUpdate"}));
}

TEST_F(Lifecycle, DestroyedBehavioursLeaveEveryFrameWalk) {
    Make("A");
    GameObject* b = world.CreateObject("B");
    b->AddComponent<UpdateOnly>(&journal);
    world.CreateObject("C")->AddComponent<LateOnly>(&journal);
    Recorder* d = Make("D");
    // So far Update goes through A, B, D and LateUpdate through A, C, D, which makes D third in
    // both. With B gone, D is second in one and third in the other, so one shared position could
    // not serve to remove it.
    world.Step(0.016);
    world.Destroy(b);
    world.Step(0.016);
    // B's gap has closed: D now sits at a different place in each walk.
    world.Destroy(&d->GetGameObject());
    Make("E");
    world.Step(0.016);
    journal.clear();
    world.Step(0.016);
    EXPECT_EQ(journal, (Journal{"A.Update", "E.Update", "A.LateUpdate", "C.LateUpdate", "E.LateUpdate"}));
}

TEST_F(Lifecycle, BehaviourDestroyedByAnEarlierUpdateMissesTheRestOfTheFrame) {
    auto* killer = world.CreateObject("Killer")->AddComponent<Killer>(&journal);
    Recorder* victim = Make("Victim");
    // Gets the victim's Start and first frame out of the way, so that the second frame would hold
    // its Update and LateUpdate if they weren't suppressed.
    world.Step(0.016);
    journal.clear();
    killer->victim = &victim->GetGameObject();
    world.Step(0.016);
    EXPECT_EQ(journal, (Journal{"Killer.Update", "Victim.OnDisable", "Victim.OnDestroy"}));
}

TEST_F(Lifecycle, ApplicationHooksReachLiveBehavioursOnly) {
    Make("On");
    // This one has awoken and was then switched off, so having been awake isn't enough to hear the
    // application hooks. No step is made, which shows that a behaviour needn't have started to
    // hear them.
    Make("Off")->GetGameObject().SetActive(false);
    journal.clear();
    world.ApplicationPause(true);
    world.ApplicationPause(false);
    world.ApplicationQuit();
    EXPECT_EQ(journal, (Journal{"On.Pause", "On.Resume", "On.Quit"}));
}

TEST_F(Lifecycle, FrameHooksRunAtTheirPhase) {
    Make("A");
    journal.clear();
    // The hooks are added in a different order from the one they run in, so the result can only
    // come from their phases.
    world.AddFrameHook(FramePhase::Render, [&](double) { journal.push_back("render"); });
    world.AddFrameHook(FramePhase::AfterUpdate,
                       [&](double dt) { journal.push_back("tweens " + std::to_string(dt)); });
    const int input = world.AddFrameHook(FramePhase::Input, [&](double) { journal.push_back("input"); });
    world.Step(0.5);
    EXPECT_EQ(journal,
              (Journal{"input", "A.Start", "A.Update", "tweens 0.500000", "A.LateUpdate", "render"}));
    journal.clear();
    world.RemoveFrameHook(input);
    world.Step(0.5);
    // Start ran in the first frame, so Update leads now. Had the hook stayed, "input" would be the
    // first entry.
    EXPECT_EQ(journal.front(), "A.Update");
}

}  // namespace
}  // namespace dv

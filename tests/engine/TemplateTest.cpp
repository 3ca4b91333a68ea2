/*
 * Exercises building objects from JSON templates and scene files, from the values that reach
 * components to the errors that bad files raise. The fixture writes files into a temporary asset
 * root and creates a world whose registry knows two test component types. One of these, Probe,
 * maps JSON names to its members, so the tests can read back what the loader set. The error tests
 * swap in files with one mistake each and check the file, the member path and the message of the
 * AssetError, and that the world is left without half-built objects.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "TempAssets.h"
#include "engine/AssetError.h"
#include "engine/World.h"

namespace dv::template_test {

enum class Kind { Small, Large };

// Reads one member of every kind a template can hold.
struct Probe : Behaviour {
    int count = 0;
    float speed = 0.f;
    bool flag = false;
    std::string label;
    Vector2 size;
    ResourcePath picture;
    Kind kind = Kind::Small;
    Color tint;
    std::vector<int> counts;
    Handle<GameObject> target;
    Handle<Probe> buddy;
    std::vector<Handle<GameObject>> items;

    // Left out of Describe, so a file can't set it. It stays at -1 when Awake has not run or found
    // no buddy.
    int buddyCountAtAwake = -1;
    // Records what the reference showed at the moment of Awake. The buddy in the digger template
    // is a child, so a value of 7 proves that the child was built and filled before its parent
    // woke.
    void Awake() override { buddyCountAtAwake = buddy ? buddy->count : -1; }

    // Ties each JSON key to a member; the member's type decides which values are accepted. The
    // same keys appear in the error paths checked below, such as A.Probe.count.
    static void Describe(PropertyTable<Probe>& t) {
        t.Add("count", &Probe::count)
            .Add("speed", &Probe::speed)
            .Add("flag", &Probe::flag)
            .Add("label", &Probe::label)
            .Add("size", &Probe::size)
            .Add("picture", &Probe::picture)
            .Add("kind", &Probe::kind)
            .Add("tint", &Probe::tint)
            .Add("counts", &Probe::counts)
            .Add("target", &Probe::target)
            .Add("buddy", &Probe::buddy)
            .Add("items", &Probe::items);
    }
};

// Describes no properties, so a file that gives it one must be refused.
struct Plain : Component {};

}  // namespace dv::template_test

// The order here is the order in which the error for an unknown name lists the choices: "one of
// Small, Large".
DV_ENUM_NAMES(dv::template_test::Kind, {"Small", dv::template_test::Kind::Small},
              {"Large", dv::template_test::Kind::Large});

namespace dv::template_test {
namespace {

ComponentRegistry& TestTypes() {
    static ComponentRegistry registry;
    // The comma expression runs both registrations while the static is initialised, so they happen
    // on the first call only. All worlds in these tests share the one registry.
    static bool once = (registry.Register<Probe>("Probe"), registry.Register<Plain>("Plain"), true);
    (void)once;
    return registry;
}

// Sets each member that Probe describes. References are paths from the template's root, so
// Body/Hand skips the name Digger. Body carries a second Probe whose count differs from the
// root's, which lets a test tell the two apart.
const char* kDigger = R"({
  "name": "Digger", "tag": "worker", "position": [1, 2], "scale": 2,
  "components": [{
    "type": "Probe", "count": 3, "speed": 1.5, "flag": true, "label": "挖", "size": [4, 5],
    "picture": "Images/UI/Shop/Boost/x2_1", "kind": "Large", "tint": "#FF000080", "counts": [1, 2, 3],
    "target": {"ref": "Body/Hand"}, "buddy": {"ref": "Body"}, "items": [{"ref": ""}, {"ref": "Body/Hand"}]
  }],
  "children": [
    {"name": "Body", "components": [{"type": "Probe", "count": 7}],
     "children": [{"name": "Hand", "rotation": 45, "active": false}]}
  ]
})";

class Templates : public ::testing::Test {
protected:
    Templates()
        : assets({{"Prefabs/Mine/Digger.json", kDigger},
                  // The picture's folder is spelt in lower case on disk, as one of the game's two spellings.
                  {"Images/UI/shop/boost/x2_1.svg", "<svg/>"}}) {
        world.CreateScene("Test");
    }
    // Must stay above world. Members are built in this order and destroyed in reverse, so the
    // files exist before the world does and outlast it.
    test::TempAssets assets;
    World world{TestTypes()};
};

TEST_F(Templates, InstantiateSetsEveryKindOfProperty) {
    GameObject* parent = world.CreateObject("Column");
    GameObject* digger = world.Instantiate("Prefabs/Mine/Digger", parent);
    ASSERT_EQ(digger->Parent(), parent);
    EXPECT_EQ(digger->Name(), "Digger");
    EXPECT_EQ(digger->Tag(), "worker");
    // Two numbers are enough for a position; z becomes 0.
    EXPECT_EQ(digger->GetTransform().LocalPosition(), (Vector3{1, 2, 0}));
    // A single number for scale applies to both axes.
    EXPECT_EQ(digger->GetTransform().LocalScale(), (Vector2{2, 2}));
    GameObject* hand = digger->Find("Body/Hand");
    ASSERT_NE(hand, nullptr);
    EXPECT_FALSE(hand->ActiveSelf());
    EXPECT_FLOAT_EQ(hand->GetTransform().LocalRotation(), 45);

    const Probe* p = digger->GetComponent<Probe>();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->count, 3);
    EXPECT_FLOAT_EQ(p->speed, 1.5f);
    EXPECT_TRUE(p->flag);
    EXPECT_EQ(p->label, "挖");
    EXPECT_EQ(p->size, (Vector2{4, 5}));
    // The path keeps the template's spelling, although the folder on disk is spelt in lower case.
    EXPECT_EQ(p->picture.path, "Images/UI/Shop/Boost/x2_1");
    EXPECT_EQ(p->kind, Kind::Large);
    // The last two hex digits are alpha: 80 is 128 of 255.
    EXPECT_EQ(p->tint, Color::FromBytes(255, 0, 0, 128));
    EXPECT_EQ(p->counts, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(p->target.Get(), hand);
    EXPECT_EQ(p->buddy.Get(), digger->Find("Body")->GetComponent<Probe>());
    ASSERT_EQ(p->items.size(), 2u);
    EXPECT_EQ(p->items[0].Get(), digger) << "an empty path is the template's root";
    EXPECT_EQ(p->items[1].Get(), hand);
    EXPECT_EQ(p->buddyCountAtAwake, 7) << "Awake runs once the whole tree and its references are set";
}

TEST_F(Templates, EachInstanceReferencesItsOwnObjects) {
    GameObject* first = world.Instantiate("Prefabs/Mine/Digger");
    GameObject* second = world.Instantiate("Prefabs/Mine/Digger");
    // Names are the same in both instances, so a reference resolved by a search through the whole
    // world could hit the other digger's hand. Each must be looked up inside its own tree.
    EXPECT_EQ(first->GetComponent<Probe>()->target.Get(), first->Find("Body/Hand"));
    EXPECT_EQ(second->GetComponent<Probe>()->target.Get(), second->Find("Body/Hand"));
    EXPECT_EQ(world.ActiveScene()->RootCount(), 2u);
}

TEST_F(Templates, SceneFileInstantiatesTemplatesAndReferencesIntoThem) {
    // The references run both ways: Body, inside Column, points to Hud, which is listed later, and
    // Hud points back into the instance by its new name First. Neither order of building would do
    // on its own, so references have to wait until all objects of the file exist.
    assets.Write("Scenes/Mine.json", R"({"objects": [
        {"name": "Column", "children": [
            {"template": "Prefabs/Mine/Digger", "name": "First", "position": [0, -3], "active": false,
             "set": [{"path": "Body", "type": "Probe", "count": 9, "target": {"ref": "Hud"}}]}]},
        {"name": "Hud", "components": [{"type": "Probe", "target": {"ref": "Column/First/Body"}}]}
    ]})");
    world.LoadScene("Mine");
    GameObject* first = world.ActiveScene()->FindRoot("Column")->FindChild("First");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->GetTransform().LocalPosition(), (Vector3{0, -3, 0})) << "the instance's own values win";
    // The scene gives no tag, so the template's own is kept.
    EXPECT_EQ(first->Tag(), "worker");
    EXPECT_FALSE(first->GetComponent<Probe>()->IsAwake()) << "built inactive: no Awake yet";
    GameObject* hud = world.Find("Hud");
    EXPECT_EQ(hud->GetComponent<Probe>()->target.Get(), first->Find("Body"));
    const Probe* body = first->Find("Body")->GetComponent<Probe>();
    EXPECT_EQ(body->count, 9) << "set changes the instance's own component";
    EXPECT_EQ(body->target.Get(), hud) << "a set reference resolves in the file that writes it";
    EXPECT_EQ(first->GetComponents<Probe>().size(), 1u);
}

TEST_F(Templates, BadFilesNameTheFileAndTheMember) {
    // One broken template and the error it must raise. The message needs to occur only somewhere
    // in the full text.
    struct Case {
        const char* what;
        const char* text;  // written as Prefabs/Bad.json
        // Object names are joined by slashes, then the component type and property follow after
        // dots, as in A/B.Probe.count. An object without a name appears as its index among its
        // siblings, counted from 0, so the second child of A is A/[1]. The path is empty when the
        // text doesn't parse, as there is no member to name.
        std::string member;
        std::string message;
    };
    const Case cases[] = {
        {"does not parse", R"({"name": "A",)", "", "does not parse"},
        {"number too large for a double", R"({"name": "A", "position": [1e400, 0]})", "", "does not parse"},
        {"unknown component", R"({"name": "A", "components": [{"type": "Nope"}]})", "A.components[0]",
         "unknown component type 'Nope'"},
        {"component without a type", R"({"name": "A", "components": [{"count": 1}]})", "A.components[0]",
         "type"},
        {"unknown property", R"({"name": "A", "components": [{"type": "Probe", "cuont": 1}]})",
         "A.Probe.cuont", "unknown property"},
        {"plain component with a property", R"({"name": "A", "components": [{"type": "Plain", "x": 1}]})",
         "A.Plain.x", "unknown property"},
        {"text for an integer", R"({"name": "A", "components": [{"type": "Probe", "count": "3"}]})",
         "A.Probe.count", "expected an integer"},
        {"fraction for an integer", R"({"name": "A", "components": [{"type": "Probe", "count": 1.5}]})",
         "A.Probe.count", "expected an integer"},
        {"number for a flag", R"({"name": "A", "components": [{"type": "Probe", "flag": 1}]})",
         "A.Probe.flag", "expected true or false"},
        {"short vector", R"({"name": "A", "components": [{"type": "Probe", "size": [1]}]})", "A.Probe.size",
         "expected [x, y]"},
        {"unknown enum name", R"({"name": "A", "components": [{"type": "Probe", "kind": "Huge"}]})",
         "A.Probe.kind", "unknown value 'Huge' (one of Small, Large)"},
        {"bad list element", R"({"name": "A", "components": [{"type": "Probe", "counts": [1, "x"]}]})",
         "A.Probe.counts[1]", "expected an integer"},
        {"short colour form", R"({"name": "A", "components": [{"type": "Probe", "tint": "#F00"}]})",
         "A.Probe.tint", "expected a colour"},
        {"colour not in hex", R"({"name": "A", "components": [{"type": "Probe", "tint": "red"}]})",
         "A.Probe.tint", "expected a colour"},
        {"missing resource", R"({"name": "A", "components": [{"type": "Probe", "picture": "Images/None"}]})",
         "A.Probe.picture", "no resource 'Images/None'"},
        {"reference not written as one", R"({"name": "A", "components": [{"type": "Probe", "target": "B"}]})",
         "A.Probe.target", "expected a reference"},
        {"missing reference", R"({"name": "A", "components": [{"type": "Probe", "target": {"ref": "B"}}]})",
         "A.Probe.target", "no object at 'B'"},
        {"referenced object lacks the component",
         R"({"name": "A", "components": [{"type": "Probe", "buddy": {"ref": "B"}}], "children": [{"name": "B"}]})",
         "A.Probe.buddy", "'B' has no Probe"},
        {"unknown object member", R"({"name": "A", "colour": "#fff"})", "A.colour", "unknown member"},
        {"bad child value", R"({"name": "A", "children": [{"name": "B", "position": "up"}]})", "A/B.position",
         "expected [x, y]"},
        {"unnamed child", R"({"name": "A", "children": [{}, {"scale": "big"}]})", "A/[1].scale",
         "expected [x, y]"},
        {"set on no object",
         R"({"name": "A", "children": [{"name": "B"}], "set": [{"path": "C", "type": "Probe"}]})", "A.set[0]",
         "no object at 'C'"},
        {"set on an object without the component",
         R"({"name": "A", "children": [{"name": "B"}], "set": [{"path": "B", "type": "Probe"}]})", "A.set[0]",
         "'B' has no Probe"},
        {"set with a bad value",
         R"({"name": "A", "children": [{"name": "B", "components": [{"type": "Probe"}]}],
             "set": [{"path": "B", "type": "Probe", "count": "x"}]})",
         "A/B.Probe.count", "expected an integer"},
        {"includes itself", R"({"name": "A", "children": [{"template": "Prefabs/Bad"}]})", "A/[0].template",
         "includes itself"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Takes over the resource root from the fixture's assets for this one case and hands it
        // back at the end of the round.
        test::TempAssets bad({{"Prefabs/Bad.json", c.text},
                              {"Prefabs/Outer.json", R"({"children": [{"template": "Prefabs/Bad"}]})"}});
        // Outer holds Bad as a child, so the same mistake is met once directly and once through an
        // include. The expected member path is the same for both: it starts at the root of Bad,
        // not of Outer.
        for (const char* path : {"Prefabs/Bad", "Prefabs/Outer"}) {
            // A new world for each path, so that a root count of 0 below speaks for this build
            // alone.
            World fresh(TestTypes());
            fresh.CreateScene("Test");
            try {
                fresh.Instantiate(path);
                // Reached only if Instantiate returned normally; without it, a mistake that is
                // silently accepted would pass.
                ADD_FAILURE() << "no error for " << path;
            } catch (const AssetError& e) {
                // From the outer template too, the error names the file at fault.
                EXPECT_EQ(e.File(), (bad.Root() / "Prefabs/Bad.json").string());
                EXPECT_EQ(e.Member(), c.member);
                EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
            }
            EXPECT_EQ(fresh.ActiveScene()->RootCount(), 0u) << "a failed build leaves nothing behind";
        }
    }
}

TEST_F(Templates, MissingFilesAreNamedAndLeaveTheWorldAsItWas) {
    // Stands for what the world held before the failing call; it must still be found after both
    // cases.
    world.CreateObject("Keep");
    // The calls are wrapped in functions so that they run inside the try block below, not while
    // the table is built.
    const std::pair<std::function<void()>, std::string> cases[] = {
        {[&] { world.Instantiate("Prefabs/Nowhere"); }, "Prefabs/Nowhere.json"},
        {[&] { world.LoadScene("Nowhere"); }, "Scenes/Nowhere.json"},
    };
    for (const auto& [load, file] : cases) {
        SCOPED_TRACE(file);
        try {
            load();
            ADD_FAILURE() << "no error";
        } catch (const AssetError& e) {
            // A file that was never found is named relative to the asset root, with its folder and
            // extension added, while errors inside an existing file give the full path.
            EXPECT_EQ(e.File(), file);
        }
        EXPECT_NE(world.Find("Keep"), nullptr) << "a missing file fails before the loaded scene goes";
    }
}

}  // namespace
}  // namespace dv::template_test

/*
 * Checks the object tree of a World: sibling order, lookup by path, tag and component type, active
 * state, reparenting and destruction. Each test starts from a new world holding Root with the
 * children A, B, C and D, and adds what it needs. The world owns the objects and the tests hold
 * plain pointers, which stay good only until an object is destroyed; the last test uses handles
 * for that reason.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/World.h"

namespace dv {
namespace {

// Two empty component types, enough to tell whether a search filters by type.
struct Marker : Component {};
struct Other : Component {};

std::vector<std::string> ChildNames(const GameObject& o) {
    std::vector<std::string> names;
    for (size_t i = 0; i < o.ChildCount(); ++i) names.push_back(o.Child(i)->Name());
    return names;
}

class Hierarchy : public ::testing::Test {
protected:
    Hierarchy() {
        world.CreateScene("Test");
        root = world.CreateObject("Root");
        for (const char* name : {"A", "B", "C", "D"}) world.CreateObject(name, root);
    }
    World world;
    GameObject* root;
};

TEST_F(Hierarchy, SiblingOrderMoves) {
    struct Case {
        const char* move;
        size_t to;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"A", 2, {"B", "C", "A", "D"}},
        {"D", 0, {"D", "A", "B", "C"}},
        {"B", 99, {"A", "C", "D", "B"}},  // past the end clamps to last
        {"C", 2, {"A", "B", "C", "D"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.move);
        // The index is the place in the finished order. Moving A to 2 takes it out, leaving B C D,
        // and puts it back after C: B C A D.
        root->FindChild(c.move)->SetSiblingIndex(c.to);
        EXPECT_EQ(ChildNames(*root), c.expected);
        // Back to A B C D for the next case.
        for (size_t i = 0; const char* name : {"A", "B", "C", "D"})
            root->FindChild(name)->SetSiblingIndex(i++);
    }
    root->FindChild("A")->SetAsLastSibling();
    root->FindChild("D")->SetAsFirstSibling();
    // Sending A last gives B C D A, then D first gives D B C A, which leaves C at index 2.
    EXPECT_EQ(ChildNames(*root), (std::vector<std::string>{"D", "B", "C", "A"}));
    EXPECT_EQ(root->FindChild("C")->SiblingIndex(), 2u);
}

TEST_F(Hierarchy, FindByPathNameAndTag) {
    GameObject* deep = world.CreateObject("Deep", root->FindChild("B"));
    deep->SetTag("effect");
    GameObject* hidden = world.CreateObject("Hidden", root->FindChild("C"));
    hidden->SetTag("effect");
    hidden->SetActive(false);

    // A path given to an object starts at its children, so Root itself is not named. The empty
    // path is the object itself.
    EXPECT_EQ(root->Find("B/Deep"), deep);
    EXPECT_EQ(root->Find(""), root);
    EXPECT_EQ(root->Find("B/Nope"), nullptr);
    EXPECT_EQ(root->Find("C/Hidden"), hidden) << "a relative path finds inactive objects too";
    // A bare name finds an object at depth, while a path given to the world starts with the root
    // object's name.
    EXPECT_EQ(world.Find("Deep"), deep);
    EXPECT_EQ(world.Find("Root/B/Deep"), deep);
    EXPECT_EQ(world.Find("Hidden"), nullptr) << "scene-wide finds see active objects only";
    EXPECT_EQ(world.FindWithTag("effect"), deep);
    EXPECT_EQ(world.FindGameObjectsWithTag("effect"), std::vector<GameObject*>{deep});
    EXPECT_EQ(deep->Path(), "Root/B/Deep");
}

// Siblings that share a name (the shafts of a mine) are told apart by their place among them.
TEST_F(Hierarchy, APathStepWithAnIndexTakesThatSiblingOfTheName) {
    // These two follow A to D, so they are children 4 and 5 of Root, yet the paths call them
    // Shaft[0] and Shaft[1]: the index counts only siblings of the same name. A step without an
    // index takes the first. An index that is out of range, negative, empty or not a number finds
    // nothing.
    GameObject* first = world.CreateObject("Shaft", root);
    GameObject* second = world.CreateObject("Shaft", root);
    GameObject* inSecond = world.CreateObject("Slot", second);
    struct Case {
        const char* path;
        GameObject* expected;
    };
    const Case cases[] = {
        {"Shaft", first},       {"Shaft[0]", first},
        {"Shaft[1]", second},   {"Shaft[1]/Slot", inSecond},
        {"Shaft[2]", nullptr},  {"Shaft[0]/Slot", nullptr},
        {"Shaft[x]", nullptr},  {"Shaft[]", nullptr},
        {"Shaft[-1]", nullptr},
    };
    for (const Case& c : cases) EXPECT_EQ(root->Find(c.path), c.expected) << c.path;
    EXPECT_EQ(world.Find("Root/Shaft[1]/Slot"), inSecond);
}

TEST_F(Hierarchy, ComponentsInChildrenDepthFirst) {
    auto* onRoot = root->AddComponent<Marker>();
    auto* onB = root->FindChild("B")->AddComponent<Marker>();
    GameObject* c = root->FindChild("C");
    auto* onC = c->AddComponent<Marker>();
    c->AddComponent<Other>();
    // Switching C off hides its components from the searches below unless they pass true. Listing
    // the components of C directly still gives both.
    c->SetActive(false);

    EXPECT_EQ(root->GetComponentInChildren<Marker>(), onRoot) << "the object itself comes first";
    EXPECT_EQ(root->GetComponentsInChildren<Marker>(), (std::vector<Marker*>{onRoot, onB}));
    EXPECT_EQ(root->GetComponentsInChildren<Marker>(true), (std::vector<Marker*>{onRoot, onB, onC}));
    EXPECT_EQ(root->GetComponentInChildren<Other>(), nullptr);
    EXPECT_EQ(root->GetComponentInChildren<Other>(true), c->GetComponent<Other>());
    EXPECT_EQ(c->GetComponents().size(), 2u);
    EXPECT_EQ(world.FindObjectOfType<Other>(), nullptr);
    EXPECT_EQ(world.FindObjectOfType<Other>(true), c->GetComponent<Other>());
}

// An object's own flag is separate from its effective state. Switching Root off leaves the leaf's
// flag set, so the leaf is active again as soon as Root is.
TEST_F(Hierarchy, ActiveInHierarchyFollowsParents) {
    GameObject* b = root->FindChild("B");
    GameObject* leaf = world.CreateObject("Leaf", b);
    root->SetActive(false);
    EXPECT_TRUE(leaf->ActiveSelf());
    EXPECT_FALSE(leaf->ActiveInHierarchy());
    root->SetActive(true);
    EXPECT_TRUE(leaf->ActiveInHierarchy());
}

// Putting B under its own leaf would cut both off from Root in a loop. The call changes nothing,
// and an object counts as part of its own subtree.
TEST_F(Hierarchy, ParentInsideOwnSubtreeIsRefused) {
    GameObject* b = root->FindChild("B");
    GameObject* leaf = world.CreateObject("Leaf", b);
    b->SetParent(leaf);
    EXPECT_EQ(b->Parent(), root);
    EXPECT_EQ(leaf->Parent(), b);
    b->SetParent(b);
    EXPECT_EQ(b->Parent(), root);
}

TEST_F(Hierarchy, HandlesReadNullOnceTheObjectIsGone) {
    GameObject* b = root->FindChild("B");
    Handle<GameObject> child = world.CreateObject("Leaf", b);
    Handle<Marker> marker = child->AddComponent<Marker>();
    world.Destroy(b);
    // The results are checked after one step of the world. From here on b must not be used, as it
    // may point to a destroyed object.
    world.Step(0.016);
    EXPECT_FALSE(child) << "destroying a parent takes its children";
    EXPECT_FALSE(marker);
    EXPECT_EQ(ChildNames(*root), (std::vector<std::string>{"A", "C", "D"}));
}

}  // namespace
}  // namespace dv

// Lookups by type remember, for each component type, whether it is a T and
// where its T lies: the answers must be those of dynamic_cast whatever order
// the types are met in, for every object of the type.
#include <gtest/gtest.h>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/World.h"

namespace dv {
namespace {

class Tappable {
public:
    virtual ~Tappable() = default;
};
class Plain : public Component {};
class Lamp : public Behaviour {};
class Button : public Behaviour, public Tappable {};
class BigButton : public Button {};

TEST(ComponentCast, AnswersAsDynamicCastForEveryTypeMet) {
    World world;
    world.CreateScene("Test");
    GameObject& a = *world.CreateObject("A");
    GameObject& b = *world.CreateObject("B");
    GameObject& c = *world.CreateObject("C");
    a.AddComponent<Plain>();
    a.AddComponent<Lamp>();
    auto* big = b.AddComponent<BigButton>();
    auto* button = a.AddComponent<Button>();
    c.AddComponent<Lamp>();
    auto* another = c.AddComponent<Button>();
    // Each pair asked twice: once learning the answer, once reading it back.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        EXPECT_EQ(a.GetComponent<Tappable>(), static_cast<Tappable*>(button));
        EXPECT_EQ(b.GetComponent<Tappable>(), static_cast<Tappable*>(big));
        EXPECT_EQ(b.GetComponent<Button>(), big);
        EXPECT_EQ(a.GetComponent<Button>(), button);
        EXPECT_EQ(a.GetComponent<BigButton>(), nullptr);
        EXPECT_EQ(b.GetComponent<Lamp>(), nullptr);
        EXPECT_EQ(a.GetComponents<Behaviour>().size(), 2u);
        EXPECT_EQ(b.GetComponents<Component>().size(), 1u);
        // Another object of a type already met: its own T, not the first one's.
        EXPECT_EQ(c.GetComponent<Tappable>(), static_cast<Tappable*>(another));
    }
}

}  // namespace
}  // namespace dv
